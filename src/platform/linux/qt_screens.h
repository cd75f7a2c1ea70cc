#pragma once
// The screens as Qt's GUI application knows them.

#include "platform/screens.h"

class QtScreens final : public Screens {
public:
    QList<DisplayScreen> screens() const override;
    std::optional<DisplayScreen> mainScreen() const override;
    QPointF pointerLocation() const override;
};
