/*
 * Drives the draft editor from both ends. Keys, input method events and controller commands go
 * into the text view and must arrive at the model's side as the right text, selection and images;
 * changes made at the model's side through the port reach the view when the coordinator's update
 * runs, and should touch it only where the text really differs. Counters of writes, beeps, cuts
 * and refusals show how a change got there, not just its result. Two tests with very long drafts
 * check that styling and layout keep to what shows.
 */
#include "support/write/draft_editor_harness.h"
#include "write/editor/draft_editor.h"
#include "write/editor/draft_image_attachment.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// A draft of `size` units in lines of 100.
QString linesOfSize(qsizetype size)
{
    // Adds whole lines, then cuts the surplus: a size of 250 builds 300 units and returns two full
    // lines and 50 letters. The text starts with an "a", which the limit tests look for right
    // after what they inserted.
    QString text;
    while (text.size() < size)
        text += QString(99, u'a') + u'\n';
    return text.left(size);
}

TEST(DraftEditor, MakingTheViewLoadsWithoutWritingBack)
{
    DraftEditorHarness editor(QStringLiteral("## Plan\n- item"));
    EXPECT_EQ(editor.view->text(), QStringLiteral("## Plan\n- item"));
    // Loading changes the document, so a view that told its own load would send the model its own
    // text back as an edit.
    EXPECT_EQ(editor.textWrites, 0);
    EXPECT_FALSE(editor.view->document()->isUndoAvailable());
    EXPECT_EQ(editor.view->objectName(), QStringLiteral("write.draft"));
    EXPECT_EQ(editor.view->accessibleName(), QStringLiteral("Draft"));
    EXPECT_EQ(editor.controller.textView, editor.view);
    // The styling marks the hidden prefix.
    EXPECT_EQ(editor.view->markAt(0), Markdown::Span::Style{Markdown::Span::Style::mark});
    // Units 0 to 2 are the prefix "## "; unit 3 is the P of Plan, which is ordinary text.
    EXPECT_EQ(editor.view->markAt(3), std::nullopt);
}

TEST(DraftEditor, TypingWritesBackAndUndoes)
{
    DraftEditorHarness editor(QStringLiteral("Hello"));
    editor.caret(5);
    editor.type(QStringLiteral(" you"));
    EXPECT_EQ(editor.modelText, QStringLiteral("Hello you"));
    EXPECT_EQ(editor.modelSelection, (Markdown::Range{9, 0}));
    // One undo takes back all of " you", so a run of typing is a single step in the history.
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.modelText, QStringLiteral("Hello"));
    editor.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.modelText, QStringLiteral("Hello you"));
}

TEST(DraftEditor, SourceTextFollowsEveryKindOfChange)
{
    DraftEditorHarness editor(QStringLiteral("ab\ncd\u00A0e"));
    // toRawText keeps the no-break space, which toPlainText would turn into a plain one, and
    // separates blocks with U+2029, turned into line feeds here to compare with the source text.
    const auto documentText = [&] { return editor.view->document()->toRawText().replace(QChar(0x2029), u'\n'); };
    // Compares after each change, not at the end, so a slip in following the edits shows at the
    // step that made it. The view's text and the model's are both held against the document.
    const auto step = [&](auto&& change) {
        change();
        EXPECT_EQ(editor.view->text(), documentText());
        EXPECT_EQ(editor.modelText, documentText());
    };
    step([&] { editor.caret(1), editor.key(Qt::Key_Return); });
    // Return has made the text "a", "b" and "cd e" on three lines, so position 5 lies between c
    // and d and Backspace removes the c.
    step([&] { editor.caret(5), editor.key(Qt::Key_Backspace); });
    // Replaces the first two lines with their breaks by "x", "y" and "z" in one change: blocks go
    // and come at once, and the z joins the rest of the third line.
    step([&] { editor.view->changeText({0, 4}, QStringLiteral("x\ny\nz")); });
    step([&] { editor.key(Qt::Key_Z, Qt::ControlModifier); });
    step([&] { editor.key(Qt::Key_Z, Qt::ControlModifier); });
    step([&] { editor.view->setSelectedRange({0, 3}), editor.key(Qt::Key_X, Qt::ControlModifier); });
    // The no-break space has come through the edits, both undos and the cut.
    EXPECT_TRUE(editor.modelText.contains(QChar(0x00A0)));
    // Every one reached the model as a range and its replacement, never as the whole text.
    EXPECT_EQ(editor.port.wholeTexts, 0);
    // Six steps ran, and a step may reach the model as more than one edit, hence at least six.
    EXPECT_GE(editor.port.edits.size(), 6u);
}

TEST(DraftEditor, AKeyBeforeTheViewFollowedAChangeOfTheModelWritesTheTextAsTyped)
{
    DraftEditorHarness editor(QStringLiteral("Hello"));
    editor.caret(5);
    editor.type(QStringLiteral(","));
    // The model's own change, of the same length, whose update has not reached the view yet.
    editor.port.changeText(QStringLiteral("Jello,"));
    // The view still shows "Hello,". Sending just the "!" as an edit at 6 would fit the model's
    // "Jello,!" too, as both texts have six units, and leave model and view different with no sign
    // of it. So the length alone cannot tell that the two still agree.
    editor.type(QStringLiteral("!"));
    EXPECT_EQ(editor.modelText, QStringLiteral("Hello,!"));
    EXPECT_EQ(editor.view->documentText(), QStringLiteral("Hello,!"));
    editor.type(QStringLiteral("?"));
    EXPECT_EQ(editor.modelText, QStringLiteral("Hello,!?"));
}

TEST(DraftEditor, TheModelReadsTheViewsDocumentWhileItHoldsTheModelsText)
{
    DraftEditorHarness editor(QStringLiteral("One\ntwo"));
    // Lending spares the model a copy of its own: while the pointer is set, its text is read from
    // the view's document.
    EXPECT_EQ(editor.port.lentDocument, editor.view);
    // A change of the model's own: the model holds its text until the view has reloaded it.
    editor.port.changeText(QStringLiteral("Newer"));
    editor.caret(0);
    // Typing before the update writes the view's text to the model, so the two agree again and the
    // document is lent once more, without a reload.
    editor.type(QStringLiteral("!"));
    EXPECT_EQ(editor.port.lentDocument, editor.view);
    editor.port.changeText(QStringLiteral("Newer still"));
    editor.coordinator->update(editor.editor());
    EXPECT_EQ(editor.view->text(), QStringLiteral("Newer still"));
    EXPECT_EQ(editor.port.lentDocument, editor.view);
    // A text the document holds otherwise (CR LF) is not read out of it.
    editor.port.changeText(QStringLiteral("a\r\nb"));
    editor.coordinator->update(editor.editor());
    // The model's text has four units and the document's three, since the document keeps one
    // separator for CR LF. Reading it from the document would give another text, with positions
    // shifted after the break.
    EXPECT_EQ(editor.port.lentDocument, nullptr);
    editor.port.changeText(QStringLiteral("Last"));
    editor.coordinator->update(editor.editor());
    // A document must be lent at this point, or the null check after the deletion would pass
    // without having tested anything.
    ASSERT_EQ(editor.port.lentDocument, editor.view);
    // The model takes its text back before the view goes.
    delete editor.view;
    // A pointer left here would lead the model's next read into a destroyed view.
    EXPECT_EQ(editor.port.lentDocument, nullptr);
}

// Here the test plays the host: it takes the told edits itself and applies them to the text it had
// before, which must give the view's text.
TEST(DraftEditor, AViewReadByItsHostTellsOnlyWhatReallyChanged)
{
    struct Case {
        const char* name;
        std::function<void(DraftTextView&)> change;
        // The ranges count in the text the host still holds, not in the text between two changes.
        std::vector<DraftTextView::Edit> told;
    };
    // In the first case "teh" becomes "the": the t is the same in both, so the edit told is the
    // two units from 5, "eh" to "he", and not the three that were asked for.
    const Case cases[] = {
        {"a fix tells the units it changes", [](DraftTextView& view) { view.changeText({4, 3}, u"the"_qs); },
         {{{5, 2}, u"he"_qs}}},
        {"a replacement by the same text tells nothing", [](DraftTextView& view) { view.changeText({0, 3}, u"Fix"_qs); }, {}},
        {"two changes before the host took the first are told as one that spans both",
         [](DraftTextView& view) {
             // After this insertion the s of "spelling" is at 9, though it is at 8 in the host's
             // text. The joined edit therefore replaces the host's first nine units, "Fix teh s",
             // by the ten units ">Fix teh S".
             view.changeText({0, 0}, u">"_qs);
             view.changeText({9, 1}, u"S"_qs);
         },
         {{{0, 9}, u">Fix teh S"_qs}}},
        {"a change to the left of the first joins it too",
         [](DraftTextView& view) {
             // The "!" goes in before "spelling", then "Fix " is removed. In the host's text that
             // spans units 0 to 7, "Fix teh ", which become "teh !".
             view.changeText({8, 0}, u"!"_qs);
             view.changeText({0, 4}, QString());
         },
         {{{0, 8}, u"teh !"_qs}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so changes not yet taken cannot run over into the next one.
        DraftTextView view;
        const QString before = u"Fix teh spelling"_qs;
        view.setText(before);
        view.tellEdits(true);
        c.change(view);
        const std::vector<DraftTextView::Edit> told = view.takeChanges();
        ASSERT_EQ(told.size(), c.told.size());
        QString applied = before;
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].range, c.told[i].range);
            EXPECT_EQ(told[i].replacement, c.told[i].replacement);
            // Applied in the order told, to a text the earlier edits have already changed.
            applied.replace(told[i].range.location, told[i].range.length, told[i].replacement);
        }
        EXPECT_EQ(applied, view.documentText());
    }
}

TEST(DraftEditor, APreeditAloneTellsNoChange)
{
    DraftEditorHarness editor(QStringLiteral("ab"));
    editor.caret(2);
    // Taken after the caret was placed, so the comparison sees just what the composition does.
    const int writes = editor.textWrites;
    // The event carries composing text and no commit string. Qt shows such text in the line's
    // layout but does not put it in the document, so there is nothing to write.
    QInputMethodEvent compose(QStringLiteral("ka"), {});
    QApplication::sendEvent(editor.view, &compose);
    EXPECT_EQ(editor.textWrites, writes);
    EXPECT_EQ(editor.modelText, QStringLiteral("ab"));
}

TEST(DraftEditor, UpdatesReloadOnlyOnRealDifferencesAndAReloadClearsUndo)
{
    DraftEditorHarness editor(QStringLiteral("One"));
    editor.caret(3);
    editor.type(QStringLiteral("!"));
    ASSERT_TRUE(editor.view->document()->isUndoAvailable());
    const int writes = editor.textWrites;
    // The model already holds the typed text: nothing is touched.
    editor.modelSelection = {0, 0};
    editor.coordinator->update(editor.editor());
    EXPECT_TRUE(editor.view->document()->isUndoAvailable());
    // The model's selection was set to 0 before the update, and the caret still stands at 4:
    // without a text to reload, the update does not move it.
    EXPECT_EQ(editor.view->selectedRange(), (Markdown::Range{4, 0}));
    // A canonically equal text is no difference either.
    editor.port.changeText(QStringLiteral("Cafe\u0301"));
    editor.coordinator->update(editor.editor());
    editor.port.changeText(QStringLiteral("Caf\u00E9"));
    editor.coordinator->update(editor.editor());
    // The view keeps the first form, e with a combining accent in five units, although the model
    // now has the four-unit form. Reloading for that would cost the user the undo history.
    EXPECT_EQ(editor.view->text(), QStringLiteral("Cafe\u0301"));
    // The account's newer copy replaces the text, writes nothing back, and leaves nothing to undo
    // (undoing local edits over it would corrupt it).
    EXPECT_FALSE(editor.view->document()->isUndoAvailable());
    editor.port.changeText(QStringLiteral("Newer copy"));
    editor.coordinator->update(editor.editor());
    EXPECT_EQ(editor.view->text(), QStringLiteral("Newer copy"));
    // The count from before the updates still holds, so neither reload came back to the model as a
    // write.
    EXPECT_EQ(editor.textWrites, writes);
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.view->text(), QStringLiteral("Newer copy"));
}

TEST(DraftEditor, LimitRefusesOrShortensGrowingChanges)
{
    const QString full = linesOfSize(DraftEditor::limit);
    {
        DraftEditorHarness editor(full);
        editor.caret(10);
        editor.type(QStringLiteral("b"));
        // A single typed unit with no room is refused with a beep, while the longer insertions
        // below count as cuts.
        EXPECT_EQ(editor.beeps, 1);
        EXPECT_EQ(editor.refusals, 1);
        EXPECT_EQ(editor.view->text(), full);
        // An emoji is two units: cut, not beeped.
        editor.view->insertText(QStringLiteral("\U0001F600"));
        EXPECT_EQ(editor.cuts, 1);
        EXPECT_EQ(editor.view->text(), full);
        // Typing over a selection does not grow the text.
        editor.view->setSelectedRange({0, 1});
        // One unit replaces one, so a full draft stays at the limit and the change passes whole.
        editor.type(QStringLiteral("z"));
        EXPECT_EQ(editor.view->text().front(), u'z');
        // Deleting is always allowed.
        editor.key(Qt::Key_Backspace);
        EXPECT_EQ(editor.view->text().size(), DraftEditor::limit - 1);
    }
    {
        DraftEditorHarness editor(linesOfSize(DraftEditor::limit - 5));
        editor.caret(0);
        auto paste = std::make_unique<QMimeData>();
        paste->setText(QStringLiteral("0123456789"));
        // The clipboard takes ownership of the data, hence the release.
        QApplication::clipboard()->setMimeData(paste.release());
        editor.key(Qt::Key_V, Qt::ControlModifier);
        // There is room for five of the ten pasted units: "01234" goes in, followed by the a the
        // draft began with.
        EXPECT_TRUE(editor.modelText.startsWith(QStringLiteral("01234a")));
        EXPECT_EQ(editor.modelText.size(), DraftEditor::limit);
        // The caret stands after what really went in, 5, not after the ten units of the paste.
        EXPECT_EQ(editor.view->selectedRange(), (Markdown::Range{5, 0}));
        EXPECT_EQ(editor.cuts, 1);
    }
    {
        // The fifth and sixth units form one emoji: only whole characters go in.
        DraftEditorHarness editor(linesOfSize(DraftEditor::limit - 5));
        editor.caret(0);
        // Room for five units would end the insertion in the middle of the surrogate pair, so it
        // stops after "0123", one unit short of the limit. False tells the caller that the change
        // did not go in as asked.
        EXPECT_FALSE(editor.view->changeText({0, 0}, QStringLiteral("0123\U0001F600789")));
        EXPECT_TRUE(editor.view->text().startsWith(QStringLiteral("0123a")));
    }
    {
        // A draft loaded above the limit can be edited, never grown.
        DraftEditorHarness editor(linesOfSize(120'000));
        EXPECT_TRUE(editor.view->changeText({0, 3}, QStringLiteral("xyz")));
        // Four units for three would grow the draft. The text still starts with "xyza" afterwards,
        // so not even "wxy", which would fit the replaced range, has gone in.
        EXPECT_FALSE(editor.view->changeText({0, 3}, QStringLiteral("wxyz")));
        EXPECT_EQ(editor.cuts, 1);
        EXPECT_TRUE(editor.view->text().startsWith(QStringLiteral("xyza")));
    }
}

TEST(DraftEditor, InputMethodCommitGoesThroughTheGate)
{
    DraftEditorHarness editor(QStringLiteral("ab"));
    editor.caret(2);
    QInputMethodEvent compose(QStringLiteral("ka"), {});
    QApplication::sendEvent(editor.view, &compose);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u304B"));
    // The commit takes the place of the composing "ka", which must leave no trace in the model's
    // text.
    QApplication::sendEvent(editor.view, &commit);
    EXPECT_EQ(editor.modelText, QStringLiteral("ab\u304B"));

    DraftEditorHarness full(linesOfSize(DraftEditor::limit - 1));
    full.caret(0);
    QInputMethodEvent tooLong;
    tooLong.setCommitString(QStringLiteral("\u304B\u304B"));
    // One unit of room for two characters: the first goes in and the second is dropped, as with a
    // paste that is too long.
    QApplication::sendEvent(full.view, &tooLong);
    EXPECT_EQ(full.view->text().size(), DraftEditor::limit);
    EXPECT_TRUE(full.view->text().startsWith(QStringLiteral("\u304Ba")));
    EXPECT_EQ(full.cuts, 1);
}

TEST(DraftEditor, ReturnAndTabEditListsInMarkdownOnly)
{
    DraftEditorHarness editor(QStringLiteral("- one"));
    editor.caret(5);
    editor.key(Qt::Key_Return);
    EXPECT_EQ(editor.modelText, QStringLiteral("- one\n- "));
    // The item just begun is still empty, so Return ends the list by taking its marker away and
    // adds no line. The next Return is an ordinary one.
    editor.key(Qt::Key_Return);
    EXPECT_EQ(editor.modelText, QStringLiteral("- one\n"));
    editor.key(Qt::Key_Return);
    EXPECT_EQ(editor.modelText, QStringLiteral("- one\n\n"));
    // Two undos take back the last two Returns, one each, which brings the empty item back.
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.modelText, QStringLiteral("- one\n- "));
    editor.caret(2);
    // The caret is after the marker, at 2, yet the tab goes to the start of the line: the item is
    // indented, not its text.
    editor.key(Qt::Key_Tab);
    EXPECT_EQ(editor.modelText, QStringLiteral("\t- one\n- "));

    // Without Markdown, Return adds a bare line break without a marker, and Tab types a tab at the
    // caret.
    DraftEditorHarness plain(QStringLiteral("- one"), false);
    plain.caret(5);
    plain.key(Qt::Key_Return);
    plain.key(Qt::Key_Tab);
    EXPECT_EQ(plain.modelText, QStringLiteral("- one\n\t"));
}

// Tab belongs to the text, so Ctrl+Tab and Ctrl+Shift+Tab take the focus out of the draft, and
// type nothing.
TEST(DraftEditor, CtrlTabLeavesTheDraftBothWays)
{
    DraftEditorHarness editor(QStringLiteral("Title"));
    // Declared after the harness, the two fields are destroyed before their parent window, which
    // would otherwise try to delete objects on the stack. They also have to be shown, since
    // tabbing skips hidden widgets.
    QLineEdit before(&editor.window);
    QLineEdit after(&editor.window);
    QWidget::setTabOrder(&before, editor.view);
    QWidget::setTabOrder(editor.view, &after);
    before.show();
    after.show();
    editor.view->setFocus();
    editor.key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(after.hasFocus());
    editor.view->setFocus();
    // Qt reports Shift+Tab as the key Backtab, so the way back has a key code of its own.
    editor.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
    EXPECT_EQ(editor.modelText, QStringLiteral("Title"));
}

TEST(DraftEditor, KeyEquivalentsFormatThroughTheController)
{
    DraftEditorHarness editor(QStringLiteral("word"));
    editor.view->setSelectedRange({0, 4});
    editor.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(editor.modelText, QStringLiteral("**word**"));
    // The selection has moved by the two opening marks and still covers "word", so a further
    // command acts on the same word.
    EXPECT_EQ(editor.view->selectedRange(), (Markdown::Range{2, 4}));
    // One modifier more makes another shortcut: neither of these may take the bold off again.
    editor.key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    editor.key(Qt::Key_B, Qt::ControlModifier | Qt::MetaModifier);
    EXPECT_EQ(editor.modelText, QStringLiteral("**word**"));
    // Digits by physical key: Ctrl+Shift+8 is a bullet list on any layout.
    QKeyEvent bullet(QEvent::KeyPress, Qt::Key_Asterisk, Qt::ControlModifier | Qt::ShiftModifier, 17, 0, 0, QStringLiteral("*"));
    QApplication::sendEvent(editor.view, &bullet);
    EXPECT_EQ(editor.modelText, QStringLiteral("- **word**"));
    QKeyEvent heading(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier, 11, 0, 0, QStringLiteral("2"));
    QApplication::sendEvent(editor.view, &heading);
    // The heading prefix takes the place of the list marker instead of standing before it, and a
    // single undo brings the marker back.
    EXPECT_EQ(editor.modelText, QStringLiteral("## **word**"));
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.modelText, QStringLiteral("- **word**"));

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        std::optional<Markdown::Command> command;
    };
    using Markdown::Command;
    // The digit rows carry the key that the layout gives, such as an ampersand, and a scan code
    // that decides. Codes 10, 11 and 13 come with 1, 2 and 4, so 16 is 7 and 18 is 9; 20 lies past
    // the digits and gives no command. Heading 4 has none either, and the keypad modifier does not
    // stop Ctrl+B.
    const Case cases[] = {
        {Qt::Key_I, Qt::ControlModifier, 0, Command{Command::italic}},
        {Qt::Key_K, Qt::ControlModifier, 0, Command{Command::link}},
        {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, 0, Command{Command::strikethrough}},
        {Qt::Key_Ampersand, Qt::ControlModifier | Qt::ShiftModifier, 16, Command{Command::numberedList}},
        {Qt::Key_ParenLeft, Qt::ControlModifier | Qt::ShiftModifier, 18, Command{Command::checklist}},
        {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, 20, std::nullopt},
        {Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, 10, Command::headingLevel(1)},
        {Qt::Key_4, Qt::ControlModifier | Qt::AltModifier, 13, std::nullopt},
        {Qt::Key_B, Qt::ControlModifier | Qt::KeypadModifier, 0, Command{Command::bold}},
        {Qt::Key_B, Qt::NoModifier, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
        // The mapping is static and needs no view, so it is tested on bare events.
        EXPECT_EQ(DraftTextView::commandForKey(event), c.command) << c.key;
    }

    DraftEditorHarness plain(QStringLiteral("word"), false);
    plain.view->setSelectedRange({0, 4});
    plain.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(plain.modelText, QStringLiteral("word"));
}

TEST(DraftEditor, CaretStaysOutOfHiddenMarksAndTypingOutOfHiddenPrefixes)
{
    DraftEditorHarness editor(QStringLiteral("## Title\n- item\n3. item"));
    editor.caret(0);
    editor.key(Qt::Key_Right);
    // One step to the right passes the whole hidden "## ": positions 1 and 2 are no places for the
    // caret.
    EXPECT_EQ(editor.view->selectedRange(), (Markdown::Range{3, 0}));
    editor.key(Qt::Key_Left);
    EXPECT_EQ(editor.view->selectedRange(), (Markdown::Range{0, 0}));
    // Position 9 is the start of the second line, before its hidden "- ". The x lands after the
    // marker, since before it the line would stop being a list item.
    editor.caret(9);
    editor.type(QStringLiteral("x"));
    EXPECT_EQ(editor.modelText, QStringLiteral("## Title\n- xitem\n3. item"));
    // The x has moved the third line to 17. Its number is not held off like the bullet: a 1 typed
    // before "3." makes it "13.".
    editor.caret(17);
    editor.type(QStringLiteral("1"));
    EXPECT_EQ(editor.modelText, QStringLiteral("## Title\n- xitem\n13. item"));
}

TEST(DraftEditor, BackspaceAndDeleteTakeWholeMarks)
{
    DraftEditorHarness closing(QStringLiteral("a **bold** b"));
    // Position 10 is just after the closing marks, so one Backspace takes both stars.
    closing.caret(10);
    closing.key(Qt::Key_Backspace);
    EXPECT_EQ(closing.modelText, QStringLiteral("a **bold b"));
    DraftEditorHarness opening(QStringLiteral("a **bold** b"));
    opening.caret(2);
    opening.key(Qt::Key_Delete);
    EXPECT_EQ(opening.modelText, QStringLiteral("a bold** b"));
    // The two stars left have no partner and are plain text now, so this Delete takes a single
    // letter.
    opening.key(Qt::Key_Delete);
    EXPECT_EQ(opening.modelText, QStringLiteral("a old** b"));
    // The hidden prefix of a task item goes as a whole.
    DraftEditorHarness task(QStringLiteral("- [ ] milk"));
    task.caret(5);
    // Position 5 is right after the closing bracket. The five units "- [ ]" go together, and the
    // space after them stays.
    task.key(Qt::Key_Backspace);
    EXPECT_EQ(task.modelText, QStringLiteral(" milk"));
}

TEST(DraftEditor, ImagesStayOnLinesOfTheirOwn)
{
    const DraftImage image{QStringLiteral("0b8c4c1e-1111-4222-8333-444455556666"), 800, 600};
    DraftEditorHarness editor(QStringLiteral("a\n\uFFFC"), true, {image});
    // The document holds the image's data at the U+FFFC; the text alone carries nothing but that
    // placeholder.
    EXPECT_EQ(imageEntries(*editor.view->document()), (std::vector<std::optional<DraftImage>>{image}));
    // Typing right after an image starts a line below it.
    editor.caret(3);
    editor.type(QStringLiteral("b"));
    EXPECT_EQ(editor.modelText, QStringLiteral("a\n\uFFFC\nb"));
    EXPECT_EQ(editor.modelImages, (std::vector<std::optional<DraftImage>>{image}));
    // Typing at the start of an image line puts the text on a line above it.
    editor.caret(2);
    editor.type(QStringLiteral("c"));
    EXPECT_EQ(editor.modelText, QStringLiteral("a\nc\n\uFFFC\nb"));
    // Backspace after the line break that follows the image selects it; again removes its line.
    editor.caret(6);
    // The text is now a, c, the image and b on four lines: the image is at 4, its line break at 5,
    // and the caret at 6 before the b. The first press only selects, so the image does not vanish
    // by a slip.
    editor.key(Qt::Key_Backspace);
    EXPECT_EQ(editor.view->selectedRange(), (Markdown::Range{4, 1}));
    editor.key(Qt::Key_Backspace);
    EXPECT_EQ(editor.modelText, QStringLiteral("a\nc\nb"));
    EXPECT_TRUE(editor.modelImages.empty());
    // An image alone on the last line goes with the line break before it.
    DraftEditorHarness last(QStringLiteral("a\n\uFFFC"), true, {image});
    last.caret(3);
    // Here the caret stands right after the image, and one press is enough.
    last.key(Qt::Key_Backspace);
    EXPECT_EQ(last.modelText, QStringLiteral("a"));
}

TEST(DraftEditor, TaskBoxesToggle)
{
    DraftEditorHarness editor(QStringLiteral("- [ ] task\n- [X] done"));
    EXPECT_TRUE(editor.view->toggleCheckbox(2));
    EXPECT_EQ(editor.modelText, QStringLiteral("- [x] task\n- [X] done"));
    // The second line starts at 11, so its box is at 13. The capital X counts as ticked and
    // becomes a space.
    EXPECT_TRUE(editor.view->toggleCheckbox(13));
    EXPECT_EQ(editor.modelText, QStringLiteral("- [x] task\n- [ ] done"));
    // Position 6 is the t of "task", outside the box, so nothing toggles.
    EXPECT_FALSE(editor.view->toggleCheckbox(6));
}

TEST(DraftEditor, ControllerEditsWithUndoAndIgnoresStaleRanges)
{
    DraftEditorHarness editor(QStringLiteral("abc"));
    // The text has three units. A range made for an older, longer text is dropped whole, not
    // clipped to the end, which could overwrite the wrong words.
    editor.controller.replace({{0, 9}, QStringLiteral("x"), {0, 0}});
    EXPECT_EQ(editor.view->text(), QStringLiteral("abc"));
    EXPECT_TRUE(editor.controller.replaceText({1, 1}, QStringLiteral("B")));
    EXPECT_EQ(editor.modelText, QStringLiteral("aBc"));
    EXPECT_FALSE(editor.controller.replaceText({2, 5}, QStringLiteral("B")));
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.modelText, QStringLiteral("abc"));
    delete editor.view;
    // The controller outlives the view here: it must notice that the view is gone, and apply below
    // must simply return.
    EXPECT_FALSE(editor.controller.replaceText({0, 0}, QStringLiteral("x")));
    editor.controller.apply({Markdown::Command::bold});
}

TEST(DraftEditor, TintsSkipRangesPastTheEnd)
{
    DraftEditorHarness editor(QStringLiteral("abcdef"));
    DraftEditor inputs = editor.editor();
    // The text has six units. {4, 3} and {5, 2} would end at 7, past it, while {2, 4} ends exactly
    // at the end and is still a valid range.
    inputs.marked = {{0, 2}, {4, 3}};
    inputs.issues = {{{2, 4}, true, true}, {{3, 1}, false, false}, {{5, 2}, false, true}};
    editor.coordinator->update(inputs);
    EXPECT_EQ(editor.view->extraSelections().size(), 2);
    EXPECT_EQ(editor.view->issueMarks().size(), 3);
    // Tints are laid over the view and not written into the document, so the user's undo does not
    // step through them.
    EXPECT_FALSE(editor.view->document()->isUndoAvailable());
}

// The blocks of the view's document that show, with their character formats.
std::vector<std::pair<QString, QList<QTextLayout::FormatRange>>> shownBlocks(DraftTextView& view)
{
    // repaint paints at once, where update would wait for the event loop. The styling follows what
    // is painted, so the formats must be read after it.
    view.viewport()->repaint();
    // The viewport in document coordinates: the scroll bars hold the offset of its top left
    // corner.
    const QRectF shown(QPointF(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()),
                       QSizeF(view.viewport()->size()));
    std::vector<std::pair<QString, QList<QTextLayout::FormatRange>>> blocks;
    // From the block at the top, as the view finds it: laying out all before it would move them.
    QAbstractTextDocumentLayout* layout = view.document()->documentLayout();
    const int top = layout->hitTest(shown.topLeft(), Qt::FuzzyHit);
    // A hit test that finds nothing gives -1, taken as the start of the document. The walk ends at
    // the first block below the view, so blocks further down are not touched.
    for (QTextBlock block = view.document()->findBlock(std::max(0, top)); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.intersects(shown))
            blocks.emplace_back(block.text(), block.layout()->formats());
        else if (box.top() > shown.bottom())
            break;
    }
    return blocks;
}

// A long draft is styled as it shows: what is in view looks as in a short draft of the same
// paragraphs, at the top and after a scroll to the end, and what never showed is not styled.
TEST(DraftEditor, ALongDraftIsStyledAsItShows)
{
    const QString paragraphs = QStringLiteral("## Part\nSome **bold words**, an _aside_, a [link](https://example.com) and "
                                              "`code`.\n- a list item\n- [ ] a task\n> a quote\n\n");
    DraftEditorHarness shortDraft(paragraphs);
    std::map<QString, QList<QTextLayout::FormatRange>> looks;
    for (QTextBlock block = shortDraft.view->document()->begin(); block.isValid(); block = block.next())
        looks[block.text()] = block.layout()->formats();
    // If the short draft were not styled, empty formats would be compared with empty formats and
    // the test would pass for nothing.
    ASSERT_FALSE(looks[QStringLiteral("## Part")].isEmpty());

    DraftEditorHarness longDraft(paragraphs.repeated(1000));
    const auto compare = [&] {
        const auto blocks = shownBlocks(*longDraft.view);
        // A failed assertion here leaves the lambda, not the test. It guards against a view that
        // shows next to nothing.
        ASSERT_GT(blocks.size(), 5u);
        for (const auto& [text, formats] : blocks) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(formats, looks[text]);
        }
    };
    compare();
    // Copies count from 0, so 999 lengths in is the start of the thousandth and last one. Not
    // having been shown, it must have no formats yet.
    const QTextBlock last = longDraft.view->document()->findBlock(int(paragraphs.size() * 999));  // the last "## Part"
    EXPECT_TRUE(last.layout()->formats().isEmpty());

    // To the end, once the draft is laid out and the scroll bar knows its height.
    QScrollBar* bar = longDraft.view->verticalScrollBar();
    // Asking for the last block's box makes the layout work down to it, which gives a true height
    // to measure the scroll bar against.
    const double height = longDraft.view->document()->documentLayout()->blockBoundingRect(last).bottom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->maximum() <= height; }, 10000));
    bar->setValue(bar->maximum());
    compare();
    // The same block was without formats above, so it is the scroll that styled it.
    EXPECT_FALSE(last.layout()->formats().isEmpty());
    // What the caret's styling tells holds anywhere, shown or not.
    EXPECT_EQ(longDraft.view->markAt(paragraphs.size() * 500), Markdown::Span::Style{Markdown::Span::Style::mark});
}

// A jump into a long draft (a search hit, Ctrl+End) lays out what shows, not all before it: the
// caret shows, a click there finds its character, and typing there goes on.
TEST(DraftEditor, AJumpInALongDraftLaysOutWhatShows)
{
    const QString paragraph = QStringLiteral("## Part\nA line of words, and then a few more of them.\n");
    DraftEditorHarness editor(paragraph.repeated(4000));
    DraftTextView& view = *editor.view;
    // Counts the blocks whose layout has lines, that is, those laid out so far. Reading the count
    // lays out nothing, or the limits below could not hold.
    const auto laidOut = [&] {
        int count = 0;
        for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
            count += block.layout()->lineCount() > 0 ? 1 : 0;
        return count;
    };
    // Goes both ways: from the position to the caret's rectangle, which must lie in the viewport,
    // and from the middle of that rectangle back to the same position.
    const auto caretShows = [&](qsizetype position) {
        QCoreApplication::processEvents();
        view.viewport()->repaint();
        const QRect caret = view.cursorRect();
        EXPECT_TRUE(view.viewport()->rect().contains(caret.center())) << position;
        EXPECT_EQ(view.cursorForPosition(caret.center()).position(), position);
    };
    // A copy has 54 units, so this is 108010: ten units into copy 2001, just after "A " on its
    // second line.
    const qsizetype middle = paragraph.size() * 2000 + 10;
    view.setSelectedRange({middle, 0});
    caretShows(middle);
    // The draft has 8001 blocks, the empty last one included, so a layout from the top down to the
    // middle would count about 4000.
    EXPECT_LT(laidOut(), 200);

    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    const qsizetype end = view.text().size();
    EXPECT_EQ(view.selectedRange().location, end);
    caretShows(end);
    // The blocks laid out around the middle still count, hence a higher limit than after the first
    // jump.
    EXPECT_LT(laidOut(), 400);
    // Removes the last line break, and the empty last block with it, so the caret goes up to the
    // end of the line above.
    view.deleteBackward();
    EXPECT_EQ(view.text().size(), end - 1);
    caretShows(end - 1);
}

}  // namespace

TEST(DraftEditor, WindowsLineBreaksKeepTheImagesThroughLoadEditAndSave)
{
    const DraftImage picture{QStringLiteral("0b9c4d3e-6a1f-4c2d-9e8f-1a2b3c4d5e6f"), 40, 30};
    DraftEditorHarness editor(u"x\r\n\uFFFC\r\ny"_qs, true, {picture});
    // Each CR LF becomes one unit, which moves the image from 3 to 2. Its entry has to follow the
    // placeholder, not the old position.
    EXPECT_EQ(editor.view->text(), u"x\n\uFFFC\ny"_qs);
    EXPECT_EQ(imageEntries(*editor.view->document()), (std::vector<std::optional<DraftImage>>{picture}));
    // The same text for the host: no reload, so the history stays.
    editor.caret(editor.view->text().size());
    editor.type(QStringLiteral("z"));
    // The host's text differs from the document just in its line breaks. Since a reload clears the
    // history, undo being available after the update shows that there was none.
    editor.port.changeText(u"x\r\n\uFFFC\r\nyz"_qs);
    editor.coordinator->update(editor.editor());
    EXPECT_TRUE(editor.view->document()->isUndoAvailable());
    editor.type(QStringLiteral("!"));
    // What the view writes has bare line feeds, even after the host last held CR LF.
    EXPECT_EQ(editor.modelText, u"x\n\uFFFC\nyz!"_qs);
    EXPECT_EQ(editor.modelImages, (std::vector<std::optional<DraftImage>>{picture}));
}

TEST(DraftEditor, UndoOfAGroupedEditPutsTheCaretBackAtTheEdit)
{
    DraftEditorHarness editor(QString(40, u'a') + u"\nhello world"_qs);
    // The first line has 40 letters and a break, so "hello" starts at 41 and "world" at 47.
    editor.view->setSelectedRange({47, 5});
    editor.controller.apply(Markdown::Command{Markdown::Command::bold});
    ASSERT_EQ(editor.modelText.right(11), u"**world**"_qs.prepend(u"o "_qs));
    editor.view->undo();
    EXPECT_EQ(editor.modelText.right(11), u"hello world"_qs);
    // Bold puts marks on both sides of the word as one step. After its undo the caret must be at
    // the word or later, not back at the start of the draft.
    EXPECT_GE(editor.view->textCursor().position(), 47);
}
