#pragma once
// What a floating card that takes the keyboard holds while it is shown (the report-a-problem
// panel, the update card): its overlay entry, its watch of the active window and its panel, and
// the rule by which another app coming forward closes it. Main thread only.

#include "platform/workspace.h"
#include "review/suggestions_panel.h"

#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

struct FloatingCardHold {
    std::function<void()> layerOut;
    QMetaObject::Connection activation;
    QPointer<SuggestionsPanel> panel;
    bool hadFocus = false;

    // Takes the overlay entry out, ends the watch and fades the panel out; nothing when nothing
    // is held.
    void release(std::chrono::milliseconds fade);

    // Whether `front` is another app than ours (`own`), which closes the card. Until the card has
    // had the focus, the app in front before it (`before`) still counts: X11 gives it the focus
    // back first (and between two windows briefly has none active).
    static bool anotherAppInFront(const std::optional<RunningApplication>& front, qint64 own, bool hadFocus,
                                  const std::optional<RunningApplication>& before);
};
