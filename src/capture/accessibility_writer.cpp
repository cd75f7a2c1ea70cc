/*
 * Writes text into another app's field and reads it back before reporting success, since an app
 * may accept a change without making it. writeReplacement() and insertBelow() work synchronously
 * through the selected text. replace() and replaceInOneStep() share the coroutine write(), which
 * chooses between setting the selected text and paste(), a clipboard loan with a posted keystroke.
 * Each road first compares the live text with what the caller expects, then selects the target,
 * writes and verifies; most failures put the user's selection back.
 */
#include "capture/accessibility_writer.h"

#include "capture/ax_attributes.h"
#include "capture/marked_keystroke.h"
#include "capture/pasteboard_loan.h"
#include "capture/write_activity.h"
#include "common/clock.h"
#include "common/icu_text.h"
#include "common/logging.h"
#include "platform/key_poster.h"
#include "platform/pasteboard.h"
#include "platform/workspace.h"

#include <QThread>

#include <chrono>

PARLAVENT_LOGGER(lcAccessibilityWriter, "AccessibilityWriter")

using namespace std::chrono_literals;

namespace {

constexpr auto writerPollPause = 20ms;
// Serves three waits: for the range to read as selected, for the paste at the least, and for the
// undo to bring the text back.
constexpr auto pasteWatchSpan = 1000ms;
// How long a fetched fix may take to show in the app's text.
constexpr auto pasteSettleSpan = 500ms;
// An X11 app fetches the fix only when it handles the keystroke. A busy one that has not fetched it
// when the watch ends would, once it does, paste the user's clipboard given back into the text: the
// watch goes on while the fix is unfetched, up to this long.
constexpr auto unfetchedPasteWatchSpan = 5000ms;
constexpr auto frontmostWait = 500ms;
// An app brought to the front gives its keyboard focus back to the field a moment later (a mail
// composer's body can take a good part of a second): a paste sent before lands nowhere.
constexpr auto focusReturnWait = 2000ms;

// The accessibility API's range value; none for a range it cannot express.
std::optional<AXValue> writerRangeValue(qint64 location, qint64 length)
{
    if (location < 0 || length < 0)
        return std::nullopt;
    return AXValue(AXRange{location, length});
}

// A range that cannot be expressed comes back as a failure without the app being asked.
AXError selectRange(Accessibility& ax, const AXElement& element, qint64 location, qint64 length)
{
    const auto value = writerRangeValue(location, length);
    if (!value)
        return AXError::failure;
    return ax.setAttribute(element, AXAttribute::selectedTextRange, *value);
}

// None when the app gives no readable selection; callers then have nothing to put back and go on
// with the write.
std::optional<AXRange> savedSelection(Accessibility& ax, const AXElement& element)
{
    return axRangeValue(ax.copyAttribute(element, AXAttribute::selectedTextRange).toOptional());
}

// Canonical equivalence counts é as one code point and as e with a combining accent as the same
// text, which a plain comparison would not.
bool foldedEqual(const QString& a, const QString& b)
{
    return icu_text::canonicallyEqual(foldTypography(a), foldTypography(b));
}

// Carriage returns, alone or before a line feed, become line feeds: what a paste puts in.
QString pastedForm(const QString& text)
{
    QString fix = text;
    // Pairs go first: with single returns replaced first, "a\r\nb" would end up with two line
    // feeds.
    fix.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    fix.replace(u'\r', u'\n');
    return fix;
}

// Whether a character (extended grapheme cluster) starts or ends at the offset (0 ≤ offset ≤ size).
bool isCharacterBoundary(QStringView text, qint64 offset)
{
    if (offset == 0 || offset == text.size())
        return true;
    // In an e followed by a combining accent, offset 1 lies inside the character: the boundary at
    // or before it is 0, so the answer is false.
    return icu_text::graphemeBoundaryAtOrBefore(text, offset) == offset;
}

}  // namespace

// None means that the range does not fit the text or would cut a character in two. Callers that
// guard a write treat this as stale text, so half a character is not replaced.
std::optional<QString> textAtRange(QStringView text, qint64 location, qint64 length)
{
    // Subtracting instead of adding location and length cannot overflow, and the earlier test
    // keeps the difference from going below zero. With size 10 and location 8, length 3 fails
    // because 3 > 2.
    if (location < 0 || length < 0 || location > text.size() || length > text.size() - location)
        return std::nullopt;
    if (!isCharacterBoundary(text, location) || !isCharacterBoundary(text, location + length))
        return std::nullopt;
    return text.mid(location, length).toString();
}

// Looks up to five times with four pauses of 20 ms between, because some apps show a change a
// moment late. It blocks the thread for those 80 ms and more if the app answers slowly;
// directWriteTaken() is the waiting form for coroutines.
bool AccessibilityWriter::liveTextMatches(const QString& expected, qint64 location, qint64 length, const AXElement& element,
                                          std::optional<qint64> expectedValueLength)
{
    Accessibility& ax = m_ports.accessibility;
    for (int attempt = 1;; ++attempt) {
        bool matches = false;
        if (const auto value = axStringAttribute(ax, element, AXAttribute::value)) {
            const QString live = textAtRange(*value, location, length).value_or(QString());
            // The length matters when the replacement is empty: the text of an empty range matches
            // whether or not the old words went away. It also catches a fix that was put in beside
            // the old text.
            matches =
                icu_text::canonicallyEqual(live, expected) && (!expectedValueLength || value->size() == *expectedValueLength);
        } else {
            const auto live = axTextOfRange(ax, element, location, length);
            if (!live)
                return true;  // neither route reads the element: nothing contradicts the write
            matches = icu_text::canonicallyEqual(*live, expected);
        }
        if (matches)
            return true;
        if (attempt == 5)
            return false;
        QThread::msleep(std::chrono::milliseconds(writerPollPause).count());
    }
}

// A failure here is not reported; the caller returns the error of the write itself. The saved
// range is used as the app gave it, with no offset mapping.
void AccessibilityWriter::putBack(std::optional<AXRange> saved, const AXElement& element)
{
    if (saved)
        selectRange(m_ports.accessibility, element, saved->location, saved->length);
}

// The suggestion's range counts from the start of the selection it was made for: with the
// selection at 40, a fix at 5 of length 3 covers 45 to 48 in the field. A fix reaching beyond the
// selection is refused.
WriteResult AccessibilityWriter::writeReplacement(const Suggestion& suggestion, const AXElement& element,
                                                  std::optional<AXRange> selectedRange)
{
    Accessibility& ax = m_ports.accessibility;
    const SuggestionRange fix = suggestion.range;
    if (!selectedRange || selectedRange->location < 0 || fix.location < 0 || fix.length < 0
        || selectedRange->length < fix.location + fix.length) {
        qCInfo(lcAccessibilityWriter) << "writeReplacement: selected range unavailable or invalid";
        return WriteResult::writeError(AXError::illegalArgument);
    }
    const qint64 location = selectedRange->location + fix.location;
    const qint64 length = fix.length;

    std::optional<QString> live;
    std::optional<qint64> valueLength;
    // The whole value is preferred because it also gives the length for the check after the write.
    // A field that gives no value is read by range, and its read-back then compares the text
    // alone.
    if (const auto value = axStringAttribute(ax, element, AXAttribute::value)) {
        live = textAtRange(*value, location, length);
        valueLength = value->size();
    } else {
        live = axTextOfRange(ax, element, location, length);
        if (!live) {
            qCInfo(lcAccessibilityWriter) << "writeReplacement: could not read element text";
            return WriteResult::writeError(AXError::cannotComplete);
        }
    }
    // Nothing has been touched up to here, so a stale answer leaves both text and selection as
    // they were.
    if (!live || !icu_text::canonicallyEqual(*live, suggestion.original)) {
        qCInfo(lcAccessibilityWriter).noquote()
            << QStringLiteral("writeReplacement: stale -- live text at range(%1, %2) no longer matches original")
                   .arg(location)
                   .arg(length);
        return WriteResult::stale();
    }

    // Read before the target is selected, or it would hold the target and not the user's own
    // selection.
    const auto saved = savedSelection(ax, element);
    if (const AXError selected = selectRange(ax, element, location, length); selected != AXError::success) {
        qCCritical(lcAccessibilityWriter).noquote()
            << QStringLiteral("writeReplacement: could not select target range (AXError %1)").arg(codeOf(selected));
        return WriteResult::writeError(selected);
    }
    // Setting the selected text replaces just the selected range, so the rest of the field is not
    // rewritten.
    if (const AXError written = ax.setAttribute(element, AXAttribute::selectedText, suggestion.replacement);
        written != AXError::success) {
        putBack(saved, element);
        qCCritical(lcAccessibilityWriter).noquote()
            << QStringLiteral("writeReplacement: surgical write failed (AXError %1)").arg(codeOf(written));
        return WriteResult::writeError(written);
    }
    const qint64 written = suggestion.replacement.size();
    // A value of 100 units in which 5 are replaced by 7 must read 102 afterwards.
    const auto lengthAfter = valueLength ? std::optional(*valueLength + written - length) : std::nullopt;
    if (liveTextMatches(suggestion.replacement, location, written, element, lengthAfter)) {
        qCInfo(lcAccessibilityWriter).noquote()
            << QStringLiteral("writeReplacement: surgical write succeeded (%1 UTF-16 units replaced)").arg(length);
        return WriteResult::success();
    }
    putBack(saved, element);
    qCCritical(lcAccessibilityWriter) << "writeReplacement: the app answered success but did not take the change";
    return WriteResult::writeError(AXError::cannotComplete);
}

// Puts the answer after the given range, or at the end of the field when there is none. The range
// must still hold the expected text; no existing text is replaced in either case.
WriteResult AccessibilityWriter::insertBelow(const QString& answer, std::optional<AXRange> range, const QString& expected,
                                             const AXElement& element)
{
    Accessibility& ax = m_ports.accessibility;
    const auto text = axStringAttribute(ax, element, AXAttribute::value);
    if (!text)
        return WriteResult::writeError(AXError::cannotComplete);

    qint64 point = text->size();
    if (range) {
        const auto live = textAtRange(*text, range->location, range->length);
        if (!live || !icu_text::canonicallyEqual(*live, expected)) {
            qCInfo(lcAccessibilityWriter) << "insertBelow: stale -- the live text at the range has changed";
            return WriteResult::stale();
        }
        point = range->location + range->length;
    }

    // The text before the point, unless the point splits a surrogate pair.
    const bool splitsPair =
        point > 0 && point < text->size() && text->at(point - 1).isHighSurrogate() && text->at(point).isLowSurrogate();
    const QStringView before = splitsPair ? QStringView() : QStringView(*text).first(point);
    // A line break goes in when something other than white space stands before the point: after
    // "Hi" the answer starts on a new line, in an empty field it stands alone.
    const QString inserted = icu_text::trimmed(before).isEmpty() ? answer : QStringLiteral("\n") + answer;

    const auto saved = savedSelection(ax, element);
    // Length 0 makes the selection a caret, so the text set next is inserted and replaces nothing.
    if (const AXError selected = selectRange(ax, element, point, 0); selected != AXError::success)
        return WriteResult::writeError(selected);
    const AXError written = ax.setAttribute(element, AXAttribute::selectedText, inserted);
    if (written == AXError::success
        && liveTextMatches(inserted, point, inserted.size(), element, text->size() + inserted.size())) {
        qCInfo(lcAccessibilityWriter).noquote() << QStringLiteral("insertBelow: wrote %1 UTF-16 units").arg(inserted.size());
        return WriteResult::success();
    }
    putBack(saved, element);
    qCCritical(lcAccessibilityWriter).noquote()
        << QStringLiteral("insertBelow: the app did not take the answer (AXError %1)").arg(codeOf(written));
    // An app that reported success without taking the text must not pass its success code on as
    // the error.
    return WriteResult::writeError(written == AXError::success ? AXError::cannotComplete : written);
}

// Takes a range in offsets of the field's value and maps it to the app's own offsets. The table
// has to belong to the text now in the field, which is why write() builds a fresh one after a
// change.
void AccessibilityWriter::setSelectedRange(std::optional<AXRange> range, const AXElement& element,
                                           const std::optional<QList<qint64>>& table)
{
    if (!range)
        return;
    const AXRange live = mapRangeToLive(*range, table);
    selectRange(m_ports.accessibility, element, live.location, live.length);
}

// Compares processes and not windows: another window of the same app in front counts as well. An
// unknown process counts as not in front.
bool AccessibilityWriter::isFrontmost(const AXElement& element)
{
    const auto process = m_ports.accessibility.processIdentifier(element);
    if (!process.ok())
        return false;
    const auto front = m_ports.workspace.frontmostApplication();
    return front && front->processIdentifier == *process;
}

// Chromium fields count line feeds (and embedded objects) their value lacks.
std::optional<QList<qint64>> AccessibilityWriter::liveOffsetTable(const AXElement& element, const QString& text)
{
    Accessibility& ax = m_ports.accessibility;
    // No table is built unless the element has the Chromium attribute and the text holds a line
    // feed.
    if (!ax.copyAttribute(element, AXAttribute::chromeNodeId).ok() || !text.contains(u'\n'))
        return std::nullopt;
    const auto live = axStringForRange(ax, element, text.size());
    if (!live)
        return std::nullopt;
    return buildLiveOffsetMap(text, *live);
}

// 25 polls 20 ms apart and one final check, about half a second.
QCoro::Task<bool> AccessibilityWriter::directWriteTaken(const QString& replacement, qint64 location, qint64 valueLength,
                                                        const AXElement& element)
{
    Accessibility& ax = m_ports.accessibility;
    const auto taken = [&] {
        const auto value = axStringAttribute(ax, element, AXAttribute::value);
        // Both length and text must fit: the replacement may already have stood at that place by
        // chance, or the old words may still follow it.
        if (!value || value->size() != valueLength)
            return false;
        const auto live = textAtRange(*value, location, replacement.size());
        return live && icu_text::canonicallyEqual(*live, replacement);
    };
    for (int poll = 1; poll <= 25 && !taken(); ++poll)
        co_await m_ports.clock.sleep(writerPollPause);
    // The loop ends after its 25th pause without looking again, so this look covers the change
    // that came during that pause.
    co_return taken();
}

// Prefers the direct write and pastes where the field does not take one.
QCoro::Task<WriteResult> AccessibilityWriter::replace(qint64 location, qint64 length, QString oldText, QString replacement,
                                                      AXElement element)
{
    return write(location, length, std::move(oldText), std::move(replacement), std::move(element), Road::direct);
}

// Prefers the paste, so that one undo in the app takes the whole replacement back; it still writes
// directly if the field allows that and the paste left the text untouched.
QCoro::Task<WriteResult> AccessibilityWriter::replaceInOneStep(qint64 location, qint64 length, QString oldText,
                                                               QString replacement, AXElement element)
{
    return write(location, length, std::move(oldText), std::move(replacement), std::move(element), Road::oneStep);
}

// Just waits and does not bring the app forward itself. The element is held by reference across
// the pauses, so the caller has to keep it alive, as write() does with its own copy.
QCoro::Task<bool> AccessibilityWriter::becomesFrontmost(const AXElement& element)
{
    const auto deadline = m_ports.clock.uptime() + frontmostWait;
    while (!isFrontmost(element)) {
        if (m_ports.clock.uptime() >= deadline)
            co_return false;
        co_await m_ports.clock.sleep(writerPollPause);
    }
    co_return true;
}

bool AccessibilityWriter::holdsKeyboardFocus(const AXElement& element)
{
    Accessibility& ax = m_ports.accessibility;
    // Either sign is enough: the element calls itself focused, or its app names it as the focused
    // element.
    if (axBoolAttribute(ax, element, AXAttribute::focused).value_or(false))
        return true;
    const auto process = ax.processIdentifier(element);
    return process.ok() && axElementAttribute(ax, ax.applicationElement(*process), AXAttribute::focusedUIElement) == element;
}

QCoro::Task<void> AccessibilityWriter::awaitKeyboardFocus(const AXElement& element)
{
    const auto deadline = m_ports.clock.uptime() + focusReturnWait;
    while (!holdsKeyboardFocus(element)) {
        if (m_ports.clock.uptime() >= deadline) {
            // The read-back after the paste still tells whether it went in.
            qCInfo(lcAccessibilityWriter) << "paste: the field did not read as focused again; pasting all the same";
            co_return;
        }
        co_await m_ports.clock.sleep(writerPollPause);
    }
}

// Strings and element come by value because the coroutine runs on after the caller's own may be
// gone. All offsets here count in the field's value; they are mapped to the app's offsets just for
// setting and reading selections.
QCoro::Task<WriteResult> AccessibilityWriter::write(qint64 location, qint64 length, QString oldText, QString replacement,
                                                    AXElement element, Road road)
{
    // Lives in the coroutine's frame, so it spans each wait and ends on every return.
    const WriteActivity::Scope underWay(m_ports.activity);
    Accessibility& ax = m_ports.accessibility;
    const auto before = axStringAttribute(ax, element, AXAttribute::value);
    if (!before)
        co_return WriteResult::writeError(AXError::cannotComplete);
    const QString text = *before;

    const auto current = textAtRange(text, location, length);
    // Looser than writeReplacement(): both sides pass through foldTypography() first, so
    // differences it evens out do not make the text stale.
    if (!current || !foldedEqual(*current, oldText)) {
        qCInfo(lcAccessibilityWriter) << "replace: stale -- the live text at the range has changed";
        co_return WriteResult::stale();
    }

    const auto table = liveOffsetTable(element, text);
    auto saved = savedSelection(ax, element);
    // Brought into value offsets, in which the shift after the write is worked out.
    if (saved && table)
        saved = mapRangeFromLive(*saved, text, table);

    const AXRange target{location, length};
    const AXRange live = mapRangeToLive(target, table);
    if (const AXError selected = selectRange(ax, element, live.location, live.length); selected != AXError::success)
        co_return WriteResult::writeError(selected);

    qint64 written = 0;
    QString route;
    const bool chromium = ax.copyAttribute(element, AXAttribute::chromeNodeId).ok();
    // Chromium elements are taken as not settable without being asked, which sends them to the
    // paste.
    const auto settable = chromium ? AXResult<bool>(false) : ax.isAttributeSettable(element, AXAttribute::selectedText);
    const bool direct = settable.ok() && *settable && !ax.takesTextOnlyByPaste(element);
    // The apps record a paste as one step of their undo, and a direct write (a deletion, then an
    // insertion) as two: a write in one step pastes where the app comes to the front, and goes in
    // directly where the paste left the text untouched. A field that takes text only by paste
    // waits for its app to come to the front all the same.
    const bool front = (!direct || road == Road::oneStep) && co_await becomesFrontmost(element);
    // A field without a direct road comes here even if its app stayed in the back; paste() checks
    // the front again and then answers untouched.
    if (!direct || front) {
        // The paste is verified against this form: a replacement with "\r\n" would be one unit
        // longer per line break than what is looked for in the field.
        const QString fix = pastedForm(replacement);
        const PasteOutcome outcome = co_await paste(fix, target, live, text, element);
        // The selection is not restored here: the text is no longer the one its offsets were taken
        // from.
        if (outcome == PasteOutcome::changed)
            co_return WriteResult::writeError(AXError::cannotComplete);
        // After an undone paste there is no direct attempt, even where the field allows one. An
        // untouched paste is an error just without a direct road; otherwise the code goes on
        // below.
        if (outcome == PasteOutcome::undone || (outcome == PasteOutcome::untouched && !direct)) {
            setSelectedRange(saved, element, table);
            co_return WriteResult::writeError(AXError::cannotComplete);
        }
        if (outcome == PasteOutcome::landed) {
            written = fix.size();
            route = QStringLiteral("paste");
        }
    }
    // Still empty when no paste was tried or the paste left the text alone. The target was
    // selected above, and setting the selected text depends on that.
    if (route.isEmpty()) {
        if (const AXError set = ax.setAttribute(element, AXAttribute::selectedText, replacement); set != AXError::success) {
            setSelectedRange(saved, element, table);
            co_return WriteResult::writeError(set);
        }
        written = replacement.size();
        if (!co_await directWriteTaken(replacement, location, text.size() + written - length, element)) {
            // The user's selection stays theirs when nothing was written.
            setSelectedRange(saved, element, table);
            qCCritical(lcAccessibilityWriter) << "replace: the app did not take the change";
            co_return WriteResult::writeError(AXError::cannotComplete);
        }
        route = QStringLiteral("selectedText");
    }

    if (saved) {
        // The write moved the offsets, so the mapping is built from the text as it reads now; an
        // unreadable field falls back to the earlier text.
        const QString after = axStringAttribute(ax, element, AXAttribute::value).value_or(text);
        const auto freshTable = liveOffsetTable(element, after);
        const qint64 start = saved->location;
        const qint64 span = saved->length;
        AXRange selection = *saved;
        // Say 4 units at 10 became 6. A caret at 12 was inside the replaced text and goes to its
        // end, 16. A selection from 20 to 25 lies after it and moves by 2, to 22 to 27. One from 3
        // to 10 ends where the change begins and stays.
        if (location < start + span && start < location + length)
            selection = {location + written, 0};
        else if (location < start + span)
            selection = {start + written - length, span};
        setSelectedRange(selection, element, freshTable);
    }
    qCInfo(lcAccessibilityWriter).noquote() << QStringLiteral("replace: wrote %1 UTF-16 units").arg(length);
    if (const auto process = ax.processIdentifier(element); process.ok())
        m_lastWriteRoute = WriteRoute{qint32(*process), route};
    co_return WriteResult::success();
}

// The app may apply a selection late, and a paste sent before that would go to the old one. Waits
// up to 1 s for exactly this range, given in the app's own offsets.
QCoro::Task<bool> AccessibilityWriter::rangeReadsSelected(AXRange expected, const AXElement& element)
{
    const auto deadline = m_ports.clock.uptime() + pasteWatchSpan;
    for (;;) {
        if (savedSelection(m_ports.accessibility, element) == expected)
            co_return true;
        if (m_ports.clock.uptime() >= deadline)
            co_return false;
        co_await m_ports.clock.sleep(writerPollPause);
    }
}

// Reports what became of the text: untouched means it reads as before or nothing was sent, landed
// that the fix stands in place, undone that an altered fix was taken back, and changed that the
// text is left altered. write() picks its next move from this.
QCoro::Task<AccessibilityWriter::PasteOutcome>
AccessibilityWriter::paste(QString fix, AXRange range, std::optional<AXRange> liveRange, QString before, AXElement element)
{
    Accessibility& ax = m_ports.accessibility;
    Clock& clock = m_ports.clock;
    if (!co_await rangeReadsSelected(liveRange.value_or(range), element)) {
        qCCritical(lcAccessibilityWriter) << "paste: the range never read as selected; nothing pasted";
        co_return PasteOutcome::untouched;
    }
    // Checked before the clipboard is borrowed, so a paste that cannot go ahead does not disturb
    // it.
    if (!isFrontmost(element)) {
        qCInfo(lcAccessibilityWriter) << "paste: the app isn't in front; nothing pasted";
        co_return PasteOutcome::untouched;
    }
    co_await awaitKeyboardFocus(element);
    auto loan = PasteboardLoan::make(m_ports.pasteboard);
    if (!loan)
        co_return PasteOutcome::untouched;
    // From here on each way out has to give the loan back, so that the user gets the clipboard
    // returned.
    if (!loan->lendFix(fix)) {
        loan->giveBack();
        co_return PasteOutcome::untouched;
    }
    // Asked again because the wait for the focus can take 2 s, in which the user may have switched
    // apps; the keystroke would then paste into the wrong one.
    if (!isFrontmost(element)) {
        qCInfo(lcAccessibilityWriter) << "paste: the app left the front; nothing pasted";
        loan->giveBack();
        co_return PasteOutcome::untouched;
    }
    // Until the watch is over the app may be waiting on our event loop for the fix.
    const AXNotificationHold quiet(ax);
    postMarkedKeystroke(m_ports.keys, QStringLiteral("v"), FallbackKeyCode::v);

    enum class Watched { notTaken, landed, changed };
    const QString foldedBefore = foldTypography(before);
    const QString foldedFix = foldTypography(fix);
    // Stays like this if the fix is not fetched or the field cannot be read, so the outcome is
    // then untouched.
    Watched state = Watched::notTaken;
    const auto posted = clock.uptime();
    std::optional<std::chrono::milliseconds> fetchedAt;
    for (;;) {
        // An X11 app fetches the fix when it handles the keystroke, from our event loop: reading
        // its text meanwhile would block both sides, so the text is read once the fix is fetched.
        const bool fetched = m_ports.pasteboard.contentFetched();
        // Keeps the time of the first fetch; a later poll must not move it, or the settle time
        // would not run out.
        if (fetched && !fetchedAt)
            fetchedAt = clock.uptime();
        const auto value = fetched ? axStringAttribute(ax, element, AXAttribute::value) : std::nullopt;
        if (value) {
            const QString folded = foldTypography(*value);
            const auto landedText = textAtRange(folded, range.location, foldedFix.size());
            // Landed takes both a matching growth and the fix in its place: 7 units over 5 must
            // lengthen the text by 2. Changed is not final during the watch, since an app may show
            // the deletion before the insertion, and a later poll can still find the fix landed.
            if (icu_text::canonicallyEqual(folded, foldedBefore))
                state = Watched::notTaken;
            else if (folded.size() - foldedBefore.size() == foldedFix.size() - range.length && landedText
                     && icu_text::canonicallyEqual(*landedText, foldedFix))
                state = Watched::landed;
            else
                state = Watched::changed;
        }
        // The app puts the fix in a moment after it has fetched it, and some fetch late (Firefox
        // after a wait of a second of its own): the watch lasts a while from the fetch.
        const auto now = clock.uptime();
        // A fix fetched at 200 ms is watched until 1000 ms, one fetched at 900 ms until 1400 ms,
        // and one not fetched until 5000 ms. That last limit holds after a late fetch too: one at
        // 4800 ms gets 200 ms.
        if (state == Watched::landed || now - posted >= unfetchedPasteWatchSpan
            || (fetchedAt && now - posted >= pasteWatchSpan && now - *fetchedAt >= pasteSettleSpan))
            break;
        co_await clock.sleep(writerPollPause);
    }
    // The app has fetched the fix by now (it is in the text), or the watch is over: a slow app
    // never pastes the user's old clipboard while the watch lasts.
    loan->giveBack();

    switch (state) {
    case Watched::notTaken:
        qCCritical(lcAccessibilityWriter) << "paste: the app did not take the paste";
        co_return PasteOutcome::untouched;
    case Watched::landed: co_return PasteOutcome::landed;
    case Watched::changed: break;
    }
    // The undo keystroke goes to the app in front, so it must not be sent once the user has moved
    // to another.
    if (!isFrontmost(element)) {
        qCCritical(lcAccessibilityWriter)
            << "paste: the app changed the fix as it went in, and left the front before it could be undone";
        co_return PasteOutcome::changed;
    }
    postMarkedKeystroke(m_ports.keys, QStringLiteral("z"), FallbackKeyCode::z);
    const auto undoDeadline = clock.uptime() + pasteWatchSpan;
    for (;;) {
        const auto value = axStringAttribute(ax, element, AXAttribute::value);
        // The undo counts when the whole text reads as before the paste, not just the target
        // range.
        if (value && icu_text::canonicallyEqual(foldTypography(*value), foldedBefore)) {
            qCCritical(lcAccessibilityWriter) << "paste: the app changed the fix as it went in; undone";
            co_return PasteOutcome::undone;
        }
        // Tested after the look, so the text is read at least once more when the deadline has
        // passed during a pause.
        if (clock.uptime() >= undoDeadline)
            break;
        co_await clock.sleep(writerPollPause);
    }
    qCCritical(lcAccessibilityWriter) << "paste: the app changed the fix as it went in, and the undo didn't bring the text back";
    co_return PasteOutcome::changed;
}
