#pragma once
// The floating Translate and Pronounce windows for a read selection.

#include "accessibility/selection_context.h"

class SelectionActionWindows {
public:
    virtual ~SelectionActionWindows() = default;
    virtual void showTranslate(const SelectionContext& context) = 0;
    virtual void showPronounce(const SelectionContext& context) = 0;
};
