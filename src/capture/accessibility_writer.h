#pragma once
// The one component that writes text into other apps' text elements. Every write first checks
// that the text at the range is still the text it was made for (otherwise: stale, nothing
// written), and is confirmed by reading the element back.
//
// writeReplacement and insertBelow are synchronous (a fix or an answer over a read selection);
// replace is asynchronous and, where the element takes no direct write (Chromium fields, text
// that cannot be set), pastes through a borrowed clipboard and watches what the app made of it.
// Offsets and lengths are UTF-16 units. Main thread only.

#include "capture/write_result.h"
#include "model/suggestion.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class Clock;
class KeyPoster;
class Pasteboard;
class Workspace;
class WriteActivity;

class AccessibilityWriter {
public:
    struct Ports {
        Accessibility& accessibility;
        Pasteboard& pasteboard;
        KeyPoster& keys;
        Workspace& workspace;
        Clock& clock;
        // Told while a write that waits on the event loop (replace) is under way.
        WriteActivity* activity = nullptr;
    };

    // What a paste came to.
    enum class PasteOutcome { landed, untouched, undone, changed };

    // The app last written to by replace, and how: "selectedText" or "paste".
    struct WriteRoute {
        qint32 processIdentifier = 0;
        QString route;
        friend bool operator==(const WriteRoute&, const WriteRoute&) = default;
    };

    explicit AccessibilityWriter(Ports ports) : m_ports(ports) {}

    // True when the element's text at the range equals `expected` within five reads 20 ms apart,
    // or when the element's text cannot be read at all. With `expectedValueLength`, a readable
    // value must also have that UTF-16 length (a write that changes the length is confirmed only
    // once the length has changed, so an ignored deletion does not pass).
    bool liveTextMatches(const QString& expected, qint64 location, qint64 length, const AXElement& element,
                         std::optional<qint64> expectedValueLength = std::nullopt);

    // One fix whose range is relative to the selection at `selectedRange` of the element.
    WriteResult writeReplacement(const Suggestion& suggestion, const AXElement& element, std::optional<AXRange> selectedRange);
    // An answer on a line of its own after `range` (the end of the text without one), when the
    // text at the range is still `expected`.
    WriteResult insertBelow(const QString& answer, std::optional<AXRange> range, const QString& expected,
                            const AXElement& element);
    // Selects the range, through the table of read offsets onto live ones when given. Failures
    // are ignored.
    void setSelectedRange(std::optional<AXRange> range, const AXElement& element, const std::optional<QList<qint64>>& table);

    // Replaces the text at (location, length) of the element's value, which must still read
    // `oldText`, and puts the user's selection back where it belongs after the write.
    QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement, AXElement element);
    // As replace, in one step of the app's undo: by paste once the element's app is in front
    // (within half a second), directly where the paste leaves the text untouched.
    QCoro::Task<WriteResult> replaceInOneStep(qint64 location, qint64 length, QString oldText, QString replacement,
                                              AXElement element);
    // Pastes `fix` over the range (selected at `liveRange`), borrowing the clipboard; `before` is
    // the element's whole text before the write.
    QCoro::Task<PasteOutcome> paste(QString fix, AXRange range, std::optional<AXRange> liveRange, QString before,
                                    AXElement element);
    // Whether the element's app is the app in front.
    bool isFrontmost(const AXElement& element);

    const std::optional<WriteRoute>& lastWriteRoute() const { return m_lastWriteRoute; }

private:
    enum class Road { direct, oneStep };
    QCoro::Task<WriteResult> write(qint64 location, qint64 length, QString oldText, QString replacement, AXElement element,
                                   Road road);
    QCoro::Task<bool> becomesFrontmost(const AXElement& element);
    // Whether the element (or, for a block of a document, the document) has the keyboard focus.
    bool holdsKeyboardFocus(const AXElement& element);
    // Waits, within a limit, for the focus to come back to the element once its app is in front.
    QCoro::Task<void> awaitKeyboardFocus(const AXElement& element);
    std::optional<QList<qint64>> liveOffsetTable(const AXElement& element, const QString& text);
    void putBack(std::optional<AXRange> saved, const AXElement& element);
    QCoro::Task<bool> directWriteTaken(const QString& replacement, qint64 location, qint64 valueLength, const AXElement& element);
    QCoro::Task<bool> rangeReadsSelected(AXRange expected, const AXElement& element);

    Ports m_ports;
    std::optional<WriteRoute> m_lastWriteRoute;
};

// The slice of `text` at the range when it ends within the text and both its ends fall on
// character boundaries; none otherwise.
std::optional<QString> textAtRange(QStringView text, qint64 location, qint64 length);
