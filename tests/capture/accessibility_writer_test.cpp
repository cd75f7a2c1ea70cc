/*
 * Checks how the writer puts text into other apps' fields: by setting the selected text directly,
 * or by clipboard and Ctrl+V where the field needs that. The desk below plays the app, answering
 * the posted keys on the event loop, and its switches make it slow, deaf or wilful. The tests then
 * compare the field's text, the selection, the clipboard and the log with what the writer
 * reported. Offsets and lengths count UTF-16 units. The replace and paste calls are tasks that run
 * to their end in runTask, on the real clock, so delayed cases take their full time.
 */
#include "capture/accessibility_writer.h"

#include "support/common/log_capture.h"
#include "support/common/run_task.h"
#include "support/platform/simulated_desktop.h"
#include "support/platform/simulated_key_poster.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/platform/simulated_workspace.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// GoogleTest finds this by argument-dependent lookup, so it stays outside the unnamed namespace. A
// failed comparison then prints the kind, and for a write error the code as well.
void PrintTo(const WriteResult& result, std::ostream* out)
{
    // Indexed by the kind's number, so the order must follow that of WriteResult::Kind.
    static const char* const kinds[] = {"success", "stale", "writeError"};
    *out << kinds[int(result.kind())];
    if (result.kind() == WriteResult::Kind::writeError)
        *out << "(" << codeOf(result.error()) << ")";
}

namespace {

const QString writerCategory = QStringLiteral("com.tessivan.parlavent.AccessibilityWriter");

// The location counts from the start of the selection handed to writeReplacement, not from the
// start of the text: fixOf(0, 3, …) with the selection {4, 13} means units 4 to 7.
Suggestion fixOf(qint64 location, qint64 length, const QString& original, const QString& replacement)
{
    Suggestion suggestion;
    suggestion.range = {location, length};
    suggestion.original = original;
    suggestion.replacement = replacement;
    return suggestion;
}

// One app in front with one text area; the app answers Ctrl+V by pasting the clipboard's text over
// its selection (through `pasteEdit`, which may change it on the way in) and Ctrl+Z by going back
// to the text before the last paste.
class WriterDesk {
public:
    explicit WriterDesk(const QString& text, bool chromium = false)
        : app(desktop.addApp(501, QStringLiteral("Notes"), chromium)),
          window(desktop.addWindow(app, QStringLiteral("Draft"), {100, 100, 600, 400})),
          field(desktop.addTextArea(window, text, {110, 140, 500, 300}))
    {
        desktop.focus(field);
        workspace.launch({501, QStringLiteral("notes"), QStringLiteral("Notes"), {}});
        workspace.activateWindow(workspace.windowList.back().id);
        keys.onPost = [this](const SimulatedKeyPoster::Keystroke& keystroke) { react(keystroke); };
    }

    void react(const SimulatedKeyPoster::Keystroke& keystroke)
    {
        // Keys go to the focused element: a field its app has not given the focus back misses them.
        const bool focused = desktop.copyAttribute(field.element(), AXAttribute::focused).toOptional() == AXValue(true);
        // The app fetches the fix from our event loop: nothing of ours may ask it anything meanwhile.
        if (keystroke.keyCode == 55)
            heldNotificationsAtPaste = desktop.notificationHolds() > 0;
        // The hold on notifications has been recorded by now, so it is known even for a paste that
        // the app then drops.
        if (keystroke.modifiers != Qt::ControlModifier || !takesKeys || !focused)
            return;
        if (keystroke.keyCode == 55) {
            // The pasteboard is the timer's context: if the desk is gone before the delay ends,
            // the paste is dropped.
            if (pasteDelay > 0ms)
                QTimer::singleShot(pasteDelay, &pasteboard, [this] { pasteNow(); });
            else
                pasteNow();
        } else if (keystroke.keyCode == 52 && undoes && undoText) {
            field.setText(*undoText);
        }
    }

    // Reads the clipboard when the app gets round to it, not when the key arrived. If the writer
    // had given the user's copy back by then, that copy would go into the text. The fetched text
    // is carried to land, so what happens to the clipboard during landDelay no longer matters.
    void pasteNow()
    {
        const QString fetched = pasteboard.string().value_or(QString());
        clipboardAtPaste = pasteboard.string();
        if (landDelay > 0ms)
            QTimer::singleShot(landDelay, &pasteboard, [this, fetched] { land(fetched); });
        else
            land(fetched);
    }

    // Replaces whatever is selected at this moment and leaves a caret behind the pasted text: "teh
    // dog" with {0, 3} selected and "it's" fetched becomes "it's dog" with the caret at 4. The old
    // text is kept first, as Ctrl+Z has nothing else to go back to.
    void land(const QString& fetched)
    {
        undoText = field.text();
        const QString pasted = pasteEdit(fetched);
        const AXRange selection = field.selection();
        field.setText(field.text().replace(selection.location, selection.length, pasted));
        field.setSelection({selection.location + pasted.size(), 0});
    }

    // The desktop comes before app, window and field, which refer to elements it makes, and before
    // the writer, which uses all four simulations.
    SimulatedDesktop desktop;
    SimulatedPasteboard pasteboard;
    SimulatedKeyPoster keys;
    SimulatedWorkspace workspace;
    SimulatedElement& app;
    SimulatedElement& window;
    SimulatedElement& field;
    AccessibilityWriter writer{{desktop, pasteboard, keys, workspace, Clock::system()}};

    // Off, the app drops paste and undo alike; undoes turns off the undo alone.
    bool takesKeys = true;
    bool undoes = true;
    // A busy app handles the keystroke this late, and puts the fetched text in this long after.
    std::chrono::milliseconds pasteDelay{0};
    std::chrono::milliseconds landDelay{0};
    std::function<QString(QString)> pasteEdit = [](QString text) { return text; };
    std::optional<QString> undoText;
    std::optional<QString> clipboardAtPaste;
    bool heldNotificationsAtPaste = false;
};

}  // namespace

TEST(AccessibilityWriter, WriteReplacementWritesConfirmsAndRefusesWhatNoLongerFits)
{
    struct Case {
        const char* name;
        Suggestion fix;
        std::optional<AXRange> selection;
        WriteResult expected;
        QString textAfter;
    };
    // Units 4 to 17 are "teh the word."; the accented character starts at 18 and takes more than
    // one unit, so the range {18, 1} ends inside it.
    const QString text = QStringLiteral("Say teh the word. é\u0301 end");
    // Fix ranges are added to the selection's start. " the" at 3 from 4 is units 7 to 11, and an
    // insertion at 3 in {0, 3} sits at the selection's very end, which is allowed. A fix at 2 of
    // length 3 ends at 5, past a selection of 4, and is refused although the text at 6 does read
    // "h t". An error means the request makes no sense as given; stale means the text no longer
    // bears it out.
    const std::vector<Case> cases{
        {"a fix in the selection", fixOf(0, 3, "teh", "the"), AXRange{4, 13}, WriteResult::success(),
         QStringLiteral("Say the the word. é\u0301 end")},
        {"an insertion over an empty range", fixOf(3, 0, "", ","), AXRange{0, 3}, WriteResult::success(),
         QStringLiteral("Say, teh the word. é\u0301 end")},
        {"a deletion", fixOf(3, 4, " the", ""), AXRange{4, 13}, WriteResult::success(),
         QStringLiteral("Say teh word. é\u0301 end")},
        {"no selection range", fixOf(0, 3, "teh", "the"), std::nullopt, WriteResult::writeError(AXError::illegalArgument),
         text},
        {"a fix past the selection's end", fixOf(2, 3, "h t", "x"), AXRange{4, 4},
         WriteResult::writeError(AXError::illegalArgument), text},
        {"a negative selection", fixOf(0, 1, "S", "s"), AXRange{-1, 4}, WriteResult::writeError(AXError::illegalArgument),
         text},
        {"text that changed", fixOf(0, 3, "tea", "the"), AXRange{4, 13}, WriteResult::stale(), text},
        {"a range past the text", fixOf(0, 3, "end", "END"), AXRange{24, 6}, WriteResult::stale(), text},
        {"a range ending inside a character", fixOf(0, 1, "e", "a"), AXRange{18, 1}, WriteResult::stale(), text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriterDesk desk(text);
        EXPECT_EQ(desk.writer.writeReplacement(c.fix, desk.field.element(), c.selection), c.expected);
        EXPECT_EQ(desk.field.text(), c.textAfter);
    }
}

TEST(AccessibilityWriter, WriteReplacementLogsItsOutcomes)
{
    WriterDesk desk(QStringLiteral("one teh two"));
    LogCapture log;
    EXPECT_EQ(desk.writer.writeReplacement(fixOf(4, 3, "teh", "the"), desk.field.element(), AXRange{0, 11}),
              WriteResult::success());
    // The same fix again: units 4 to 7 now read "the", so its original no longer matches.
    EXPECT_EQ(desk.writer.writeReplacement(fixOf(4, 3, "teh", "the"), desk.field.element(), AXRange{0, 11}),
              WriteResult::stale());
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("writeReplacement: surgical write succeeded (3 UTF-16 units replaced)")));
    EXPECT_TRUE(
        log.contains(QtInfoMsg, QStringLiteral("writeReplacement: stale -- live text at range(4, 3) no longer matches original")));
    for (const auto& line : log.lines)
        EXPECT_FALSE(line.message.contains(u"teh")) << "the user's text is never logged";
}

TEST(AccessibilityWriter, WriteReplacementReportsAppsThatRefuseOrIgnoreTheWrite)
{
    {
        SCOPED_TRACE("the app refuses the text");
        WriterDesk desk(QStringLiteral("one teh two"));
        // A selection other than the fix's range, so that leaving the range selected after the
        // refusal would show.
        desk.field.setSelection({1, 2});
        desk.field.failSetting(AXAttribute::selectedText, AXError::notImplemented);
        LogCapture log;
        EXPECT_EQ(desk.writer.writeReplacement(fixOf(4, 3, "teh", "the"), desk.field.element(), AXRange{0, 11}),
                  WriteResult::writeError(AXError::notImplemented));
        EXPECT_EQ(desk.field.selection(), (AXRange{1, 2})) << "the earlier selection is put back";
        EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("writeReplacement: surgical write failed (AXError -25208)")));
    }
    {
        SCOPED_TRACE("the app refuses the selection");
        WriterDesk desk(QStringLiteral("one teh two"));
        desk.field.failSetting(AXAttribute::selectedTextRange, AXError::cannotComplete);
        EXPECT_EQ(desk.writer.writeReplacement(fixOf(4, 3, "teh", "the"), desk.field.element(), AXRange{0, 11}),
                  WriteResult::writeError(AXError::cannotComplete));
    }
    {
        SCOPED_TRACE("the app answers success and keeps its text");
        WriterDesk desk(QStringLiteral("one the the two"));
        desk.field.ignoreWrites();
        desk.field.setSelection({0, 3});
        LogCapture log;
        // A deletion whose confirmation would read the replacement ("the") at the range unchanged.
        EXPECT_EQ(desk.writer.writeReplacement(fixOf(4, 7, "the the", "the"), desk.field.element(), AXRange{0, 15}),
                  WriteResult::writeError(AXError::cannotComplete));
        EXPECT_EQ(desk.field.selection(), (AXRange{0, 3})) << "an ignored write leaves the user's selection";
        EXPECT_TRUE(
            log.contains(QtCriticalMsg, QStringLiteral("writeReplacement: the app answered success but did not take the change")));
    }
    {
        SCOPED_TRACE("the text cannot be read at all");
        WriterDesk desk(QStringLiteral("one teh two"));
        // Both ways of reading are closed, the whole value and the string for a range. The writer
        // then answers cannotComplete, not the noValue it met.
        desk.field.fail(AXAttribute::value, AXError::noValue);
        desk.field.fail(AXParameterizedAttribute::stringForRange, AXError::noValue);
        LogCapture log;
        EXPECT_EQ(desk.writer.writeReplacement(fixOf(4, 3, "teh", "the"), desk.field.element(), AXRange{0, 11}),
                  WriteResult::writeError(AXError::cannotComplete));
        EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("writeReplacement: could not read element text")));
    }
}

TEST(AccessibilityWriter, WriteReplacementReadsThroughStringForRangeWithoutAValue)
{
    WriterDesk desk(QStringLiteral("one teh two"));
    // Only the whole value is refused; the string for a range still answers, and it is enough for
    // both the check and the write.
    desk.field.fail(AXAttribute::value, AXError::noValue);
    EXPECT_EQ(desk.writer.writeReplacement(fixOf(4, 3, "teh", "the"), desk.field.element(), AXRange{0, 11}),
              WriteResult::success());
    EXPECT_EQ(desk.field.text(), QStringLiteral("one the two"));
}

TEST(AccessibilityWriter, InsertBelowPutsTheAnswerOnALineOfItsOwn)
{
    struct Case {
        const char* name;
        QString text;
        std::optional<AXRange> range;
        QString expected;
        WriteResult result;
        QString textAfter;
    };
    // Without a range the answer goes to the end of the text, and the line break is left out where
    // only white space comes before. With {4, 3} it goes in at 7, and the space before "three"
    // stays behind it. {2, 3} ends at 5 in a text of 3 units, so it is stale.
    const std::vector<Case> cases{
        {"at the end", "Question?", std::nullopt, "", WriteResult::success(), "Question?\nAnswer"},
        {"only white space before", " \n ", std::nullopt, "", WriteResult::success(), " \n Answer"},
        {"after a word", "one two three", AXRange{4, 3}, "two", WriteResult::success(), "one two\nAnswer three"},
        {"the word changed", "one too three", AXRange{4, 3}, "two", WriteResult::stale(), "one too three"},
        {"a range past the text", "one", AXRange{2, 3}, "e", WriteResult::stale(), "one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriterDesk desk(c.text);
        EXPECT_EQ(desk.writer.insertBelow(QStringLiteral("Answer"), c.range, c.expected, desk.field.element()), c.result);
        EXPECT_EQ(desk.field.text(), c.textAfter);
    }

    WriterDesk ignoring(QStringLiteral("Question?"));
    ignoring.field.ignoreWrites();
    LogCapture log;
    EXPECT_EQ(ignoring.writer.insertBelow(QStringLiteral("Answer"), std::nullopt, QString(), ignoring.field.element()),
              WriteResult::writeError(AXError::cannotComplete));
    // The app answered success, hence 0 in the log, and still the result is cannotComplete because
    // the text did not change.
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("insertBelow: the app did not take the answer (AXError 0)")));
}

TEST(AccessibilityWriter, SetSelectedRangeGoesThroughTheOffsetTable)
{
    WriterDesk desk(QStringLiteral("abcdefgh"));
    // The table maps each offset the caller knows to one in the field. {2, 2} runs from table[2] =
    // 2 to table[4] = 5, which gives {2, 3}. Offsets past the table's last index take its last
    // entry, so {7, 1} becomes a caret at 5. No range at all leaves the selection alone.
    const QList<qint64> table{0, 1, 2, 4, 5};
    desk.writer.setSelectedRange(AXRange{2, 2}, desk.field.element(), table);
    EXPECT_EQ(desk.field.selection(), (AXRange{2, 3}));
    desk.writer.setSelectedRange(AXRange{7, 1}, desk.field.element(), table);
    EXPECT_EQ(desk.field.selection(), (AXRange{5, 0}));
    desk.writer.setSelectedRange(std::nullopt, desk.field.element(), table);
    EXPECT_EQ(desk.field.selection(), (AXRange{5, 0}));
}

TEST(AccessibilityWriter, ReplaceWritesDirectlyAndKeepsTheUsersSelection)
{
    struct Case {
        const char* name;
        AXRange range;
        QString oldText;
        QString replacement;
        AXRange selection;
        AXRange selectionAfter;
        QString textAfter;
    };
    // A selection behind the range shifts by the growth: 7 - 3 = 4 takes {8, 2} to {12, 2}. One
    // that overlaps it has no counterpart in the new text and becomes a caret behind the
    // replacement, at 4 + 5 = 9. A caret at the range's start stays put, also for an insertion, so
    // " down" appears after the caret.
    const std::vector<Case> cases{
        {"a selection after the range moves", {0, 3}, "teh", "the cat", {8, 2}, {12, 2}, "the cat dog sat"},
        {"a selection before the range stays", {8, 3}, "sat", "sits", {0, 3}, {0, 3}, "teh dog sits"},
        {"an overlapping selection becomes a caret", {4, 3}, "dog", "hound", {5, 4}, {9, 0}, "teh hound sat"},
        {"a prediction at the caret leaves the caret", {11, 0}, "", " down", {11, 0}, {11, 0}, "teh dog sat down"},
        {"a caret at the range's start stays", {0, 3}, "teh", "The", {0, 0}, {0, 0}, "The dog sat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriterDesk desk(QStringLiteral("teh dog sat"));
        desk.field.setSelection(c.selection);
        EXPECT_EQ(runTask(desk.writer.replace(c.range.location, c.range.length, c.oldText, c.replacement,
                                              desk.field.element())),
                  WriteResult::success());
        EXPECT_EQ(desk.field.text(), c.textAfter);
        EXPECT_EQ(desk.field.selection(), c.selectionAfter);
        EXPECT_EQ(desk.writer.lastWriteRoute(), (AccessibilityWriter::WriteRoute{501, QStringLiteral("selectedText")}));
        EXPECT_TRUE(desk.keys.posted.isEmpty());
    }
}

TEST(AccessibilityWriter, ReplaceFoldsTypographyInItsStaleCheck)
{
    WriterDesk emoji(QStringLiteral("Say the \U0001F600 word"));
    // The emoji is a surrogate pair, so it takes the two units 8 and 9.
    EXPECT_EQ(runTask(emoji.writer.replace(8, 2, QStringLiteral("\U0001F600"), QStringLiteral("big"), emoji.field.element())),
              WriteResult::success());
    EXPECT_EQ(emoji.field.text(), QStringLiteral("Say the big word"));

    WriterDesk desk(QStringLiteral("it\u2019s\u00A0ok"));
    // The curly apostrophe and the no-break space match their plain forms, and each is one unit,
    // so the length 7 fits both spellings.
    EXPECT_EQ(runTask(desk.writer.replace(0, 7, QStringLiteral("it's ok"), QStringLiteral("fine"), desk.field.element())),
              WriteResult::success());
    EXPECT_EQ(desk.field.text(), QStringLiteral("fine"));

    LogCapture log;
    EXPECT_EQ(runTask(desk.writer.replace(0, 4, QStringLiteral("fire"), QStringLiteral("x"), desk.field.element())),
              WriteResult::stale());
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("replace: stale -- the live text at the range has changed")));
}

TEST(AccessibilityWriter, ReplaceReportsADirectWriteTheAppDidNotTake)
{
    WriterDesk desk(QStringLiteral("one the the two"));
    desk.field.ignoreWrites();
    desk.field.setSelection({0, 3});
    LogCapture log;
    EXPECT_EQ(runTask(desk.writer.replace(4, 7, QStringLiteral("the the"), QStringLiteral("the"), desk.field.element())),
              WriteResult::writeError(AXError::cannotComplete));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("replace: the app did not take the change")));
    EXPECT_EQ(desk.field.selection(), (AXRange{0, 3})) << "an ignored write leaves the user's selection";
    EXPECT_TRUE(desk.keys.posted.isEmpty()) << "no paste after a direct write";
    EXPECT_FALSE(desk.writer.lastWriteRoute());

    WriterDesk refusing(QStringLiteral("one teh"));
    refusing.field.setSelection({1, 1});
    // A refusal passes the app's own error on, unlike an ignored write, which has none to pass on
    // and reports cannotComplete.
    refusing.field.failSetting(AXAttribute::selectedText, AXError::failure);
    EXPECT_EQ(runTask(refusing.writer.replace(4, 3, QStringLiteral("teh"), QStringLiteral("the"), refusing.field.element())),
              WriteResult::writeError(AXError::failure));
    EXPECT_EQ(refusing.field.selection(), (AXRange{1, 1}));
}

TEST(AccessibilityWriter, ReplacePastesWhereTheTextCannotBeSet)
{
    WriterDesk desk(QStringLiteral("teh dog sat"));
    desk.field.setSettable(AXAttribute::selectedText, false);
    desk.field.setSelection({8, 3});
    desk.pasteboard.copyTextFromApp(QStringLiteral("the user's copy"));
    // Each line end becomes a single \n before the paste, so 9 units shrink to 8. The text then
    // grows by 8 - 3 = 5, which moves the selection from 8 to 13; counting the replacement as
    // given would put it at 14.
    EXPECT_EQ(runTask(desk.writer.replace(0, 3, QStringLiteral("teh"), QStringLiteral("the\r\ncat\r"), desk.field.element())),
              WriteResult::success());
    EXPECT_EQ(desk.field.text(), QStringLiteral("the\ncat\n dog sat"));
    EXPECT_EQ(desk.clipboardAtPaste, QStringLiteral("the\ncat\n"));
    EXPECT_EQ(desk.pasteboard.string(), QStringLiteral("the user's copy")) << "the clipboard is given back";
    EXPECT_EQ(desk.field.selection(), (AXRange{13, 3})) << "moved by the pasted text's length";
    EXPECT_EQ(desk.writer.lastWriteRoute(), (AccessibilityWriter::WriteRoute{501, QStringLiteral("paste")}));
    EXPECT_EQ(desk.keys.posted, (QList<SimulatedKeyPoster::Keystroke>{{55, Qt::ControlModifier}}));
}

// Chromium fields, and fields whose app drops a selection's text set directly (Gecko), though
// "AXSelectedText" is settable in both.
TEST(AccessibilityWriter, FieldsThatTakeTextByPasteArePastedEvenWhenTheTextIsSettable)
{
    for (const bool chromium : {true, false}) {
        SCOPED_TRACE(chromium ? "Chromium" : "paste only");
        WriterDesk desk(QStringLiteral("teh dog"), chromium);
        // Each pass turns on one of the two reasons alone: a Chromium app, or an ordinary app
        // whose field takes text by paste only.
        desk.field.takeTextOnlyByPaste(!chromium);
        EXPECT_EQ(runTask(desk.writer.replace(0, 3, QStringLiteral("teh"), QStringLiteral("the"), desk.field.element())),
                  WriteResult::success());
        EXPECT_EQ(desk.field.text(), QStringLiteral("the dog"));
        EXPECT_EQ(desk.writer.lastWriteRoute()->route, QStringLiteral("paste"));
    }
}

TEST(AccessibilityWriter, PasteOutcomes)
{
    struct Case {
        const char* name;
        std::function<void(WriterDesk&)> arrange;
        AccessibilityWriter::PasteOutcome outcome;
        QString textAfter;
        int keystrokes;
        QString logLine;
    };
    // Two keystrokes mean a paste and then an undo; none means the writer gave up before touching
    // the keyboard. Where the app turns the straight quote into a curly one, the fix still counts
    // as landed, while capitals count as a change and are undone.
    const std::vector<Case> cases{
        {"curly quotes on the way in still land", [](WriterDesk& d) { d.pasteEdit = [](QString t) { return t.replace(u'\'', u'\u2019'); }; },
         AccessibilityWriter::PasteOutcome::landed, QStringLiteral("it\u2019s dog"), 1, {}},
        {"the app ignores the paste", [](WriterDesk& d) { d.takesKeys = false; }, AccessibilityWriter::PasteOutcome::untouched,
         QStringLiteral("teh dog"), 1, QStringLiteral("paste: the app did not take the paste")},
        // Given the user's clipboard back after a second, it would paste that into the text.
        {"a busy X11 app fetches the fix after the watch's second",
         [](WriterDesk& d) {
             d.pasteboard.tracksFetches = true;
             // The app reads the clipboard only 1.5 s after the key, so the fix must still be
             // there at that time and the user's copy must come back later.
             d.pasteDelay = 1500ms;
         },
         AccessibilityWriter::PasteOutcome::landed, QStringLiteral("it's dog"), 1, {}},
        // Firefox, after its own wait of a second, fetches the fix and puts it in a moment later.
        {"the text changes a moment after a fetch at the watch's end",
         [](WriterDesk& d) {
             d.pasteboard.tracksFetches = true;
             // Fetched at 1 s, in the text at 1.15 s: the fetch alone does not yet show how the
             // paste ends.
             d.pasteDelay = 1000ms;
             d.landDelay = 150ms;
         },
         AccessibilityWriter::PasteOutcome::landed, QStringLiteral("it's dog"), 1, {}},
        {"the app gives the field its focus back a moment after coming to the front",
         [](WriterDesk& d) {
             // While the window has the focus, the desk drops keys sent to it. The single
             // keystroke expected here therefore has to come after the 300 ms.
             d.desktop.focusUntold(d.window);
             QTimer::singleShot(300ms, [&d] { d.desktop.focusUntold(d.field); });
         },
         AccessibilityWriter::PasteOutcome::landed, QStringLiteral("it's dog"), 1, {}},
        {"the field never has the focus back", [](WriterDesk& d) { d.desktop.focusUntold(d.window); },
         AccessibilityWriter::PasteOutcome::untouched, QStringLiteral("teh dog"), 1,
         QStringLiteral("paste: the field did not read as focused again; pasting all the same")},
        {"the app capitalises, the undo brings the text back", [](WriterDesk& d) { d.pasteEdit = [](QString t) { return t.toUpper(); }; },
         AccessibilityWriter::PasteOutcome::undone, QStringLiteral("teh dog"), 2,
         QStringLiteral("paste: the app changed the fix as it went in; undone")},
        {"the app capitalises and cannot undo",
         [](WriterDesk& d) {
             d.pasteEdit = [](QString t) { return t.toUpper(); };
             // The undo key is still posted, which makes two keystrokes, but the app does nothing
             // with it, so the capitals stay.
             d.undoes = false;
         },
         AccessibilityWriter::PasteOutcome::changed, QStringLiteral("IT'S dog"), 2,
         QStringLiteral("paste: the app changed the fix as it went in, and the undo didn't bring the text back")},
        {"another app is in front", [](WriterDesk& d) { d.workspace.active = std::nullopt; },
         AccessibilityWriter::PasteOutcome::untouched, QStringLiteral("teh dog"), 0,
         QStringLiteral("paste: the app isn't in front; nothing pasted")},
        {"the range never reads as selected", [](WriterDesk& d) { d.field.setSelection({0, 0}); },
         AccessibilityWriter::PasteOutcome::untouched, QStringLiteral("teh dog"), 0,
         QStringLiteral("paste: the range never read as selected; nothing pasted")},
        {"the clipboard refuses the fix", [](WriterDesk& d) { d.pasteboard.refuseWrites = true; },
         AccessibilityWriter::PasteOutcome::untouched, QStringLiteral("teh dog"), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriterDesk desk(QStringLiteral("teh dog"));
        desk.pasteboard.copyTextFromApp(QStringLiteral("kept"));
        desk.field.setSelection({0, 3});
        // Arranged after the selection is made, because one case takes that selection away again.
        c.arrange(desk);
        LogCapture log;
        EXPECT_EQ(runTask(desk.writer.paste(QStringLiteral("it's"), {0, 3}, AXRange{0, 3}, desk.field.text(), desk.field.element())),
                  c.outcome);
        EXPECT_EQ(desk.field.text(), c.textAfter);
        EXPECT_EQ(desk.keys.posted.size(), c.keystrokes);
        // The hold is noted when the paste key arrives; without a keystroke the flag stays false
        // and says nothing.
        if (c.keystrokes > 0) {
            EXPECT_TRUE(desk.heldNotificationsAtPaste);
        }
        EXPECT_EQ(desk.desktop.notificationHolds(), 0);
        if (!c.logLine.isEmpty()) {
            EXPECT_TRUE(log.contains(QtInfoMsg, c.logLine) || log.contains(QtCriticalMsg, c.logLine)) << c.logLine.toStdString();
        }
        if (!desk.pasteboard.refuseWrites) {
            EXPECT_EQ(desk.pasteboard.string(), QStringLiteral("kept"));
        }
    }
}

TEST(AccessibilityWriter, AFailedPasteEndsTheReplaceWithTheSelectionBack)
{
    WriterDesk desk(QStringLiteral("teh dog"));
    desk.field.setSettable(AXAttribute::selectedText, false);
    desk.field.setSelection({5, 1});
    desk.takesKeys = false;
    // An untouched paste comes out of replace as cannotComplete. Nothing was added to the text, so
    // the selection returns as {5, 1}, unshifted.
    EXPECT_EQ(runTask(desk.writer.replace(0, 3, QStringLiteral("teh"), QStringLiteral("the"), desk.field.element())),
              WriteResult::writeError(AXError::cannotComplete));
    EXPECT_EQ(desk.field.selection(), (AXRange{5, 1}));
    EXPECT_FALSE(desk.writer.lastWriteRoute());
}
