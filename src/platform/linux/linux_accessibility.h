#pragma once
// The accessibility port over AT-SPI2 (libatspi). This class keeps the elements, the messaging
// timeouts and the bus switch, and hands the rest to its parts: AtSpiAttributes reads attributes,
// AtSpiTextElement reads and writes text, AtSpiEventHub follows focus and feeds observers.
//
// AT-SPI counts text offsets in characters (code points); this port counts UTF-16 units and
// converts both ways against the element's text, read afresh for each call (once for a read
// batch, see AtSpiReadCache; writes always read afresh). Apps that answer in
// UTF-16 units themselves (their character count equals the UTF-16 length of a text that holds
// characters outside the BMP) are left unconverted.
//
// Events come through libatspi's D-Bus connection on the default GLib main context, which Qt's
// event dispatcher runs on Linux; with another dispatcher a timer pumps the context.
//
// The Chromium/Electron switch ("AXManualAccessibility") maps to the session bus's org.a11y.Status
// properties IsEnabled and ScreenReaderEnabled, which the toolkits honour as apps start. Chromium
// and Electron apps already running do not follow it: they show their pages only when started with
// accessibility on (--force-renderer-accessibility, or the switch on before they start), so the
// switch answers cannotComplete for such an app, which then needs a restart.
//
// The application element of a process is kept while the app's bus name lives
// (AtSpiApplicationCache).
//
// Every write (a selection, a range's replacement, the whole value) is read back before it counts:
// browsers answer success to writes they ignore, or apply them at other offsets.

#include "common/clock.h"
#include "platform/accessibility.h"

#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>

enum class TextToolkit;

class IBusComposition;

class LinuxAccessibility final : public QObject, public Accessibility {
public:
    // The clock times how long apps that stopped answering are left alone.
    explicit LinuxAccessibility(Clock& clock, QObject* parent = nullptr);
    ~LinuxAccessibility() override;

    // Whether the accessibility bus could be reached.
    bool isAvailable() const;

    AXElement systemWideElement() override;
    AXElement applicationElement(qint64 processId) override;
    AXResult<AXValue> copyAttribute(const AXElement& element, const QString& attribute) override;
    AXResult<AXValue> copyParameterizedAttribute(const AXElement& element, const QString& attribute,
                                                 const AXValue& parameter) override;
    AXError setAttribute(const AXElement& element, const QString& attribute, const AXValue& value) override;
    AXResult<bool> isAttributeSettable(const AXElement& element, const QString& attribute) override;
    AXResult<qint64> processIdentifier(const AXElement& element) override;
    AXError setMessagingTimeout(const AXElement& element, double seconds) override;
    bool isChromiumElement(const AXElement& element) override;
    bool takesTextOnlyByPaste(const AXElement& element) override;
    // False while the element's app is held back after its calls ran out of time (AtSpiStalls).
    bool isAnswering(const AXElement& element) override;
    // Asked over our own connection to the accessibility bus (the one that pings), answered
    // through Qt's event loop, and mapped as the synchronous reads are (window coordinates moved by
    // the kept window origin, the app's scale). Apps without range rectangles (GTK 4) are asked for
    // the first and last characters. Gecko's fields are left to the synchronous reads.
    bool requestBoundsForRange(const AXElement& element, AXRange range, const QString& text, RectAnswer answered) override;
    bool requestFrame(const AXElement& element, RectAnswer answered) override;
    // The focus search of the synchronous read, its walk asked element by element (AtSpiFocusSearch):
    // what the focus events named is tested at once, the walk below it (or below the app) waits on
    // nothing.
    bool requestFocusedUIElement(const AXElement& application, ElementAnswer answered) override;
    std::unique_ptr<AXObserver> createObserver(qint64 processId, AXObserver::Callback callback) override;
    // Every app the registry adds to the desktop calls each watch: the app's process is not told.
    ArrivalWatch watchArrival(qint64 processId, std::function<void()> arrived) override;
    CompositionWatch watchComposition(std::function<void()> changed) override;
    // The input method's composition, where IBus tells it (see IBusComposition).
    IBusComposition& composition();
    void beginReadBatch() override;
    void endReadBatch() override;
    void beginNotificationHold() override;
    void endNotificationHold() override;
    bool cutsSelectedTextFromRange() const override;

    // Where the window that holds the element lies on screen, from the window manager's list: the
    // window of the element's process, told apart by its title when the process has several. In
    // the units the element's app counts in.
    std::optional<QPointF> windowOrigin(const AXElement& element);
    // Whether the element's app is a browser: its desktop entry is of the WebBrowser category or
    // handles both http and https links. Known once per process.
    bool opensWebPages(const AXElement& element);
    // Whether the element is an editable document of blocks (isDocumentOfBlocks) outside a browser:
    // an HTML mail's body.
    bool isWrittenDocumentOfBlocks(const AXElement& element);
    // Where the user writes while the element holds the focus: in such a document, the block that
    // holds the caret (see caretBlockOf), unless the selection spans blocks; the element itself
    // anywhere else.
    AXElement writingElementOf(const AXElement& element);
    // Whether the element is a writable block (isWritableBlock) of such a document.
    bool isBlockOfDocument(const AXElement& element);
    // A rectangle the element's app gave (in its own units) in the screen's pixels. GTK 3 drawn at
    // twice the size (GDK_SCALE=2) counts two of the screen's pixels as one, in its coordinates
    // as in its sizes.
    QRectF inScreenPixels(const AXElement& element, const QRectF& inAppUnits);
    // How many of the screen's pixels the element's app counts as one: 1 unless drawn larger.
    int appScale(const AXElement& element);

private:
    // The calls themselves, made once the element's app is not held back (AtSpiStalls).
    AXResult<AXValue> copyAttributeNow(const AXElement& element, const QString& attribute);
    AXResult<AXValue> copyParameterizedAttributeNow(const AXElement& element, const QString& attribute,
                                                    const AXValue& parameter);
    AXError setAttributeNow(const AXElement& element, const QString& attribute, const AXValue& value);
    AXResult<bool> isAttributeSettableNow(const AXElement& element, const QString& attribute);
    AXResult<qint64> processIdentifierNow(const AXElement& element);
    bool isToolkitNow(const AXElement& element, TextToolkit toolkit);

    struct Private;
    std::unique_ptr<Private> d;
};
