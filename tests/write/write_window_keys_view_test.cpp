// The Write window's editor under the user's keys, offscreen, one table of cases: the link
// command's placeholder takes (and shows) the typing and the paste that follow it, a format
// command is an undo step of its own, and the account's copy of the open draft keeps the caret.
// Each change of the text reaches the editor model and the saved file exactly, and a key changes
// the draft's one string in place instead of copying it.

#include "support/write/write_window_services.h"
#include "write/write_window.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the shown window with keys, pastes, compositions and arriving copies of the draft, then
// compares the view, the editor model, the current draft and the store. The table of key cases
// describes each scenario as a list of steps, which the fixture's run() carries out one by one on
// the window's current text view, letting posted events run after each. Other tests act on the
// view directly. Checks of the store need saveUnsaved() first, because saved() reads the store and
// not the model. The last test stands outside the fixture, since it must open its draft before the
// window shows.
struct Step {
    // Decides which field run() reads: keys for a key step, text for the other three. The unused
    // field keeps its default.
    enum Kind { type, key, paste, remote } kind;
    QString text = {};
    QKeyCombination keys = {};
};
Step typed(const char* text)
{
    return {Step::type, QString::fromUtf8(text)};
}
Step pressed(QKeyCombination keys)
{
    return {Step::key, {}, keys};
}
Step pasted(const char* text)
{
    return {Step::paste, QString::fromUtf8(text)};
}
// The account's copy of the open draft arrives with this text.
Step arrives(const char* text)
{
    return {Step::remote, QString::fromUtf8(text)};
}

// One row of the table: the draft's starting text and selection, the steps, and the text and caret
// they must leave. An empty starting text opens the draft with newDraft() instead of
// newDraftWithText().
struct KeyCase {
    const char* name;
    const char* text;
    Markdown::Range selection;
    std::vector<Step> steps;
    const char* expected;
    // Where the caret must stand at the end, with nothing selected.
    qsizetype caret;
};

class WriteWindowKeysTest : public testing::Test {
protected:
    // Owns what the four references below refer to, so it has to stay declared above them.
    BareWriteWindow bare;
    DraftStore& store = bare.store;
    ManualClock& clock = bare.clock;
    WriteWindowModel& model = bare.model;
    WriteWindow& window = bare.window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Looks up the view and focuses it at every step, so no step relies on a view or focus left by
    // an earlier one. A failed ASSERT in here ends only this call, and the calling test goes on to
    // its own checks.
    void run(const Step& step)
    {
        DraftTextView* view = window.textView();
        view->setFocus();
        switch (step.kind) {
        case Step::type: QTest::keyClicks(view, step.text); break;
        case Step::key: QTest::keyClick(view, step.keys.key(), step.keys.keyboardModifiers()); break;
        case Step::paste:
            // Replaces whatever the clipboard held, so a later paste step has to bring its own
            // text.
            QGuiApplication::clipboard()->setText(step.text);
            view->paste();
            break;
        case Step::remote: {
            // A copy of the open draft, so it keeps the draft's id and counts as another version
            // of it, not as a new draft.
            Draft theirs = model.currentDraft();
            theirs.text = step.text;
            // The clock moves before the time is taken, so the arriving copy is dated one second
            // later than anything stamped at the clock's previous time.
            clock.advance(std::chrono::seconds(1));
            theirs.modified = clock.now();
            ASSERT_TRUE(model.receive(theirs, QStringLiteral("Laptop"), true));
            break;
        }
        }
        // Lets events posted by this step run before the next step or check.
        QCoreApplication::processEvents();
    }
    // Empty when the store lists no draft with this id; otherwise a copy of the stored draft,
    // images included.
    std::optional<Draft> saved(const QUuid& id) const
    {
        for (const Draft& draft : store.list(clock.now()))
            if (draft.id == id)
                return draft;
        return std::nullopt;
    }
};

const DraftImage picture{QStringLiteral("0b9c4d3e-6a1f-4c2d-9e8f-1a2b3c4d5e6f"), 40, 30};

TEST_F(WriteWindowKeysTest, EachEditReachesTheSavedFileExactly)
{
    struct EditCase {
        const char* name;
        QString text;
        Markdown::Range range;
        QString replacement;
        std::vector<std::optional<DraftImage>> entries;
        bool undo;
        QString expected;
        // One entry for each image character in the expected text. "Text around an image" opens
        // its draft from text alone, so its image character has no details and the entry is empty.
        std::vector<std::optional<DraftImage>> images;
    };
    const QString image(Draft::imageCharacter);
    // Ranges are a start and a length. In "a replacement across lines", {6, 11} covers "line", the
    // line feed and "second" (4 + 1 + 6), so "and" joins what is left of the two lines.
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
        // Every case adds a draft to the same store, so the id is what finds this case's draft
        // after the save.
        const QUuid id = model.currentDraft().id;
        DraftTextView* view = window.textView();
        // A mismatch ends the whole test, later cases included, since the ranges only make sense
        // on this text.
        ASSERT_EQ(view->text(), c.text);
        if (c.replacement == u"\u2029"_qs) {
            // The document's own paragraph break, as Return makes it.
            view->setFocus();
            view->setSelectedRange(c.range);
            QTest::keyClick(view, Qt::Key_Return);
        } else
            ASSERT_TRUE(view->changeText(c.range, c.replacement, c.entries.empty() ? nullptr : &c.entries, true));
        // One undo must take back the whole change: removing {4, 5} leaves "Keep", and the undo
        // brings " this" back.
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

TEST_F(WriteWindowKeysTest, ACompositionOverASelectionTakesTheSelectionOutOfTheDraft)
{
    // A composition started over a selected word, then erased before anything was committed.
    model.newDraftWithText(u"alpha beta gamma"_qs);
    const QUuid id = model.currentID();
    DraftTextView* view = window.textView();
    view->setFocus();
    // Selects "beta", four characters from position 6.
    view->setSelectedRange({6, 4});
    // The first argument is preedit text, which Qt shows at the caret without putting it into the
    // document. No commit string is set.
    QInputMethodEvent compose(u"\uAC00"_qs, {});
    QApplication::sendEvent(view, &compose);
    // An empty preedit with no commit ends the composition and inserts nothing.
    QInputMethodEvent erased(QString(), {});
    QApplication::sendEvent(view, &erased);
    QCoreApplication::processEvents();
    // Two spaces remain, the ones on either side of the removed word.
    const QString expected = u"alpha  gamma"_qs;
    EXPECT_EQ(view->documentText(), expected);
    EXPECT_EQ(window.editorModel()->text(), expected);
    EXPECT_EQ(model.currentDraft().text, expected);
    ASSERT_TRUE(model.saveUnsaved());
    EXPECT_EQ(saved(id)->text, expected);
    // The removal is one undo step: the word comes back, and the draft follows.
    view->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.editorModel()->text(), u"alpha beta gamma"_qs);
}

TEST_F(WriteWindowKeysTest, WhileADraftIsOpenOnlyTheEditorsDocumentHoldsItsText)
{
    QString text;
    while (text.size() < 20'000)
        text += u"A line of the draft that goes on for a while.\n"_qs;
    model.newDraftWithText(text);
    DraftTextView* view = window.textView();
    view->setFocus();
    // The caret stands inside a line, far from both ends of a text of 20,010 characters.
    view->setSelectedRange({10'000, 0});
    QTest::keyClicks(view, u"xy"_qs);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "while typing" : "after the save");
        QTest::keyClick(view, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        // The editor model reads the document, and the list keeps the draft's start alone.
        EXPECT_TRUE(window.editorModel()->readsDocument());
        const Draft& listed = model.sidebarDrafts().front();
        ASSERT_EQ(listed.id, model.currentID());
        // The listed draft must stay far shorter than the 20,010 characters that are open, even
        // after a save.
        EXPECT_LT(listed.text.size(), 1'000);
        EXPECT_EQ(window.editorModel()->text(), view->documentText());
        EXPECT_EQ(model.currentDraft().text, view->documentText());
        ASSERT_TRUE(model.saveUnsaved());
    }
    // Each round erased one of the two typed letters, so the saved text is the starting one again.
    EXPECT_TRUE(saved(model.currentDraft().id)->text == text);
}

TEST_F(WriteWindowKeysTest, EditorKeyCases)
{
    const Step link = pressed(Qt::CTRL | Qt::Key_K);
    // Steps over the closing parenthesis, which takes the caret out of the link.
    const Step right = pressed(QKeyCombination(Qt::Key_Right));
    // In the first case "see [docs](" takes 11 characters, so "xy" brings the caret to 13, the
    // Right key to 14 and " more" to 19. In the second, the pasted 17 characters end at 28, "/b"
    // at 30, the Right key at 31 and "!" at 32.
    const KeyCase cases[] = {
        {"the address typed into the link's placeholder stays in it, and the caret leaves after )",
         "see docs", {4, 4}, {link, typed("xy"), right, typed(" more")}, "see [docs](xy) more", 19},
        {"a pasted address and the typing after it stay in the placeholder", "see docs", {4, 4},
         {link, pasted("https://a.example"), typed("/b"), right, typed("!")}, "see [docs](https://a.example/b)!", 32},
        {"a format command is an undo step of its own", "", {0, 0},
         {typed("Plain words"), pressed(Qt::CTRL | Qt::Key_B), pressed(Qt::CTRL | Qt::Key_Z)}, "Plain words", 11},
        {"the account's copy keeps the caret with the text it followed", "Hello world", {5, 0},
         {arrives("Dear all,\nHello world"), typed("!")}, "Dear all,\nHello! world", 16},
        {"the caret of a longer text is kept within the account's shorter copy", "Hello world", {11, 0},
         {arrives("Hello"), typed("!")}, "Hello!", 6},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.text)
            model.newDraftWithText(QString::fromUtf8(c.text));
        else
            model.newDraft();
        ASSERT_EQ(window.textView()->text(), QString::fromUtf8(c.text));
        window.textView()->setSelectedRange(c.selection);
        for (const Step& step : c.steps)
            run(step);
        // For the undo case this shows that Ctrl+Z took back only the bold command: had the typing
        // been part of the same step, "Plain words" would be gone too.
        EXPECT_EQ(window.editorModel()->text(), QString::fromUtf8(c.expected));
        // When the longer copy arrives, the 10 characters put before "Hello" move the caret from 5
        // to 15, and "!" makes it 16. When the shorter one arrives, the caret goes from 11 to the
        // new end, 5, and "!" makes it 6.
        EXPECT_EQ(window.textView()->selectedRange(), (Markdown::Range{c.caret, 0}));
    }

    // The address shows while it is typed, and hides with the other marks once the caret left.
    const auto drawn = [this](int position) {
        const QTextBlock block = window.textView()->document()->findBlock(position);
        // Format ranges count from the start of their block, hence the subtraction. The first
        // range that covers the position decides, and hidden marks are those with a transparent
        // foreground.
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (position - block.position() >= range.start && position - block.position() < range.start + range.length)
                return range.format.foreground().color() != QColor(Qt::transparent);
        // No range covers the position, so the character has the view's ordinary colour and is
        // visible.
        return true;
    };
    model.newDraftWithText(QStringLiteral("see docs"));
    window.textView()->setSelectedRange({4, 4});
    run(link);
    run(typed("u"));
    EXPECT_EQ(window.textView()->selectedRange(), (Markdown::Range{12, 0}));  // in "see [docs](u)", before ")"
    // Position 11 is the typed "u" and 12 the closing parenthesis: the address shows while the
    // mark beside it stays hidden.
    EXPECT_TRUE(drawn(11));
    EXPECT_FALSE(drawn(12));
    run(right);
    EXPECT_FALSE(drawn(11));
}

}  // namespace

// Opened on the first sample (a draft that is not empty), the window gives the keys to the draft,
// not to the first widget of its chain.
TEST(WriteWindowFocus, TheFirstSampleOpensWithTheDraftFocused)
{
    BareWriteWindow bare;
    // Opened before the window shows, so the focus checked below is the one the window gives on
    // opening.
    bare.model.openFirstSample();
    ASSERT_FALSE(bare.model.currentDraft().text.trimmed().isEmpty());
    bare.window.show();
    bare.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bare.window));
    QCoreApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    // There is no focus widget when none of the application's windows has the keys, and the
    // failure message below reads through this pointer.
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused, bare.window.textView()) << focused->metaObject()->className() << " "
                                               << focused->objectName().toStdString();
}
