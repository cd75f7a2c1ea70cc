#pragma once
// A selection read from the front app (or handed over by a Service, or copied), and the result of
// one read with the reason when nothing usable came back.

#include "model/draft_arrival.h"
#include "platform/accessibility.h"

#include <QRectF>
#include <QString>

#include <optional>

// What a shortcut press asks for besides a check (an absent action means check).
enum class SelectionAction { translate, pronounce };

struct SelectionContext {
    QString text{};
    // The focused element, the web area of a web selection, or the front app's application
    // element (system-wide without a front app) for copied and Services text.
    AXElement element{};
    // UTF-16 units of the element's text; none for web-area, copied and Services text.
    std::optional<AXRange> selectedTextRange{};
    // Where windows anchor: the range's bounds, else the element's frame; 1 × 1 at the pointer
    // for copied and Services text. Screen coordinates, origin at the top left.
    std::optional<QRectF> selectionRect{};
    bool canWriteBack = false;
    bool viaServices = false;
    bool isReadOnly = false;
    bool viaCopy = false;
    std::optional<QRectF> selectionBounds{};
    friend bool operator==(const SelectionContext&, const SelectionContext&) = default;
};

struct SelectionRead {
    std::optional<SelectionContext> context;
    // Why nothing usable was read; looked at only when there is no context.
    std::optional<DraftArrival> miss = DraftArrival::nothingSelected();
    // The front app's focused element, once one was found.
    std::optional<AXElement> focus{};
    // Nothing is selected in a focused element the user cannot edit: an app that keeps a caret in
    // text it only shows tells its selections itself, so nothing was selected anywhere in it.
    bool nothingSelectedInReadOnlyText = false;
};
