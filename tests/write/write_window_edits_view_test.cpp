// The Write window's edits on their way to the draft's file, offscreen: each change of the text
// view reaches the editor model and the saved file exactly, and a key changes the draft's one
// string in place instead of copying it.

#include "support/write/write_window_services.h"
#include "write/write_window.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Puts edits through a shown, active window and compares the view, the editor model and the stored
// draft. Each test opens a draft in the model, edits the window's current text view and lets
// posted events run before checking. The saved() helper reads the store, not the model, so
// saveUnsaved() has to come before it. The last test also compares buffer addresses, so a second
// holder of the text would change its result.
const DraftImage picture{QStringLiteral("0b9c4d3e-6a1f-4c2d-9e8f-1a2b3c4d5e6f"), 40, 30};

class WriteWindowEditsTest : public testing::Test {
protected:
    // Declared before the references below, which bind to its members: members are initialised in
    // order of declaration.
    BareWriteWindow bare;
    WriteWindowModel& model = bare.model;
    WriteWindow& window = bare.window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Lists the store afresh and returns a copy, empty when no listed draft has this id.
    std::optional<Draft> saved(const QUuid& id) const
    {
        for (const Draft& draft : bare.store.list(bare.clock.now()))
            if (draft.id == id)
                return draft;
        return std::nullopt;
    }
};

TEST_F(WriteWindowEditsTest, EachEditReachesTheSavedFileExactly)
{
    struct EditCase {
        const char* name;
        QString text;
        Markdown::Range range;
        QString replacement;
        // When empty, changeText gets a null pointer and not an empty list.
        std::vector<std::optional<DraftImage>> entries;
        bool undo;
        QString expected;
        std::vector<std::optional<DraftImage>> images;
    };
    // An image takes one character of the text, so the range {7, 2} in "an image's line deleted"
    // covers the image and its line feed.
    const QString image(Draft::imageCharacter);
    const EditCase cases[] = {
        {"an insertion inside a line", u"One two"_qs, {3, 0}, u" and a half"_qs, {}, false, u"One and a half two"_qs, {}},
        {"an insertion at the start", u"Body"_qs, {0, 0}, u"# Title\n"_qs, {}, false, u"# Title\nBody"_qs, {}},
        {"a deletion at the end", u"Last words!!"_qs, {10, 2}, {}, {}, false, u"Last words"_qs, {}},
        {"a replacement across lines", u"first line\nsecond line\nthird"_qs, {6, 11}, u"and"_qs, {}, false,
         u"first and line\nthird"_qs, {}},
        {"the whole text replaced", u"old\ntext"_qs, {0, 8}, u"new"_qs, {}, false, u"new"_qs, {}},
        {"a paragraph separator becomes a line feed", u"onetwo"_qs, {3, 0}, u"\u2029"_qs, {}, false, u"one\ntwo"_qs, {}},
        {"a line with an image", u"Before\nafter"_qs, {7, 0}, image + u"\n"_qs, {picture}, false,
         u"Before\n"_qs + image + u"\nafter"_qs, {picture}},
        {"an image's line deleted", u"Before\n"_qs + image + u"\nafter"_qs, {7, 2}, {}, {}, false, u"Before\nafter"_qs, {}},
        {"text around an image", u"a\n"_qs + image + u"\nb"_qs, {4, 1}, u"bee"_qs, {}, false, u"a\n"_qs + image + u"\nbee"_qs,
         {std::nullopt}},
        {"an edit undone", u"Keep this"_qs, {4, 5}, {}, {}, true, u"Keep this"_qs, {}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        model.newDraftWithText(c.text);
        const QUuid id = model.currentDraft().id;
        // Fetched again for each case, because opening a draft makes a new text view.
        DraftTextView* view = window.textView();
        ASSERT_EQ(view->text(), c.text);
        // Here the replacement only marks the case: the break comes from the Return key pressed at
        // position 3 of "onetwo".
        if (c.replacement == u"\u2029"_qs) {
            // The document's own paragraph break, as Return makes it.
            view->setFocus();
            view->setSelectedRange(c.range);
            QTest::keyClick(view, Qt::Key_Return);
        } else
            ASSERT_TRUE(view->changeText(c.range, c.replacement, c.entries.empty() ? nullptr : &c.entries, true));
        if (c.undo)
            view->undo();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.editorModel()->text(), c.expected);
        EXPECT_EQ(view->documentText(), c.expected);
        ASSERT_TRUE(model.saveUnsaved());
        const std::optional<Draft> written = saved(id);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->text, c.expected);
        EXPECT_EQ(written->images, c.images);
    }
}

TEST_F(WriteWindowEditsTest, AKeyChangesTheDraftsOneStringInPlace)
{
    // Lines of 46 characters up to the first length of at least 20,000: 435 lines, 20,010
    // characters.
    QString text;
    while (text.size() < 20'000)
        text += u"A line of the draft that goes on for a while.\n"_qs;
    model.newDraftWithText(text);
    DraftTextView* view = window.textView();
    view->setFocus();
    view->setSelectedRange({10'000, 0});
    QTest::keyClicks(view, u"xy"_qs);
    const auto string = [this] { return window.editorModel()->text().constData(); };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "while typing" : "after the save");
        // Only the address is kept, because a QString held here would share the buffer and force
        // the copy itself. Backspace needs no more room, so a full buffer cannot be the reason for
        // a new address.
        const QChar* before = string();
        QTest::keyClick(view, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        // No second owner made the key copy the text.
        EXPECT_EQ(string(), before);
        EXPECT_TRUE(model.currentDraft().text.isSharedWith(window.editorModel()->text()));
        EXPECT_EQ(window.editorModel()->text(), view->documentText());
        ASSERT_TRUE(model.saveUnsaved());
    }
    // The two rounds erased "y" and then "x", so the file must hold the text from before the
    // typing.
    EXPECT_TRUE(saved(model.currentDraft().id)->text == text);
}

}  // namespace
