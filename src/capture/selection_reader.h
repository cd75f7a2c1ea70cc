#pragma once
// Reads what the user has selected in the app in front into a SelectionContext, or says why
// nothing usable could be read. Reads are synchronous calls into the other app, bounded by the
// element's messaging timeout; the reader blocks the main thread while it reads and keeps no state
// but the apps whose accessibility it switched on.
//
// Browsers have no text markers on Linux: a web selection is the AT-SPI text selection of the
// focused node inside the web area (or of the web area itself), where U+FFFC stands for embedded
// objects and is left out of the text.

#include "capture/selection_context.h"
#include "platform/workspace.h"

#include <QSet>

#include <chrono>
#include <functional>

class SelectionReader {
public:
    using BlockingSleep = std::function<void(std::chrono::milliseconds)>;

    SelectionReader(Accessibility& ax, Workspace& workspace, qint64 ownProcessId, BlockingSleep sleep = {});

    // The press router reads with waitForManualAccessibility true and no timeout; the selection
    // pill with false and 0.3 s.
    SelectionRead readContext(bool waitForManualAccessibility, std::optional<double> messagingTimeout = std::nullopt);

    // The selected text of an ordinary text element.
    std::optional<QString> readSelectedText(const AXElement& element);

    struct WebSelection {
        QString text;
        AXElement webArea;
        std::optional<QRectF> bounds;
    };
    std::optional<WebSelection> readWebAreaSelection(const AXElement& element);
    std::optional<AXElement> findWebArea(const AXElement& element, int depth);
    SelectionContext readOnlyWebSelection(const WebSelection& selection);

    bool hasReadableValue(AXRange range, const AXElement& element);
    bool isEditable(const AXElement& element);
    // Up to 600 UTF-16 units each side of the selection, cut to the sentences that hold it.
    std::optional<QString> surroundingText(const SelectionContext& context);

    // For a Chromium or Electron app, once per process, switches its web content's accessibility
    // on; true when it has just done so.
    bool enableManualAccessibility(qint64 processId, const AXElement& application);

private:
    Accessibility& m_ax;
    Workspace& m_workspace;
    qint64 m_ownProcessId;
    BlockingSleep m_sleep;
    QSet<qint64> m_manualAccessibilityOn;
};
