#pragma once
// The Ask cards that features below Ask's wiring open: an Ask about the user's own text in the
// field they type in, and the summary of the chat an app shows. The app implements it over the
// action windows; a feature that has none offers neither.

#include "platform/accessibility.h"

#include <QRectF>
#include <QString>

#include <optional>

class AskCards {
public:
    virtual ~AskCards() = default;

    // The Ask card for the selection `range` (the field's own offsets) of the editor `in` that the
    // user types in: the answer can replace the text (when there is any) and go below it (when
    // `canInsert`: the editor's selection can be set).
    virtual void askAboutOwnText(const QString& text, bool canInsert, const AXElement& in, AXRange range,
                                 std::optional<QRectF> near, std::optional<QString> bundleID) = 0;
    // Whether a chat reader knows the app `appID` and its focused element `in` shows an open chat.
    virtual bool chatReadable(const QString& appID, const AXElement& in) = 0;
    // The chat summary card for the chat around `in`, the focused element of the app `appID`
    // (shown to the user as `appName`). Nothing when no reader knows the app.
    virtual void summarizeChat(const QString& appName, const QString& appID, const AXElement& in,
                               std::optional<QRectF> near) = 0;
};
