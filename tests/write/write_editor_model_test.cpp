/*
 * Tests the model behind the writing editor: checking a draft, placing the suggested fixes in it,
 * and keeping them right while the text changes. A check sends the draft or its selection to a
 * fake leg, whose reply becomes rows with ranges in the draft. Each later `setText` is compared
 * with the text before it, and rows are moved or marked stale; accepting or skipping removes a
 * row. Replies can be held back, so tests can edit, cancel or start another check before one
 * arrives.
 */
#include "write/write_editor_model.h"

#include "model/check_size_limits.h"
#include "model/check_targets.h"

#include "support/common/manual_clock.h"
#include "support/write/manual_check_fakes.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using Range = ManualInputViewModel::Range;
using namespace test_support;

// The services capture `this` and read `profile` and `languages` when called, so a test can change
// either after making a model. `sawSuggestion` and `textChanges` are shared by the models made in
// one test, and the fixture must outlive them.
class WriteEditorModelTest : public testing::Test {
protected:
    ManualClock clock;
    FakeCheckLeg leg;
    WritingProfile profile;
    QStringList languages{QStringLiteral("en-US")};
    int sawSuggestion = 0;
    int textChanges = 0;

    std::unique_ptr<ManualInputViewModel> make(const QString& text)
    {
        ManualInputServices services = manualCheckServices(leg, clock);
        services.profile = [this](const std::optional<QUuid>&) { return profile; };
        services.preferredLanguages = [this] { return languages; };
        services.markSawSuggestion = [this] { ++sawSuggestion; };
        auto model = std::make_unique<ManualInputViewModel>(text, std::move(services));
        QObject::connect(model.get(), &ManualInputViewModel::draftTextChanged, [this] { ++textChanges; });
        return model;
    }

    // A model whose check of `text` shows `fixes`.
    std::unique_ptr<ManualInputViewModel> checked(const QString& text, std::vector<Suggestion> fixes)
    {
        auto model = make(text);
        // The reply has to be in place before `runCheck`, because the check finishes within that
        // call unless `leg.held` holds it.
        leg.next = answered(std::move(fixes));
        model->runCheck();
        return model;
    }

    static std::vector<SuggestionRange> ranges(const ManualInputViewModel& model)
    {
        std::vector<SuggestionRange> result;
        for (const auto& suggestion : model.suggestions())
            result.push_back(suggestion.range);
        return result;
    }
};

// The model gets whole texts, not keystrokes, so it has to work out the edit from what the old and
// new text have in common. An edit that ends at the row's start moves it, one that begins at its
// end leaves it alone, and one that reaches inside makes it stale.
TEST_F(WriteEditorModelTest, EditsShiftRowsOrMarkThemStale)
{
    // One row over "word" at (4, 4) of "the word here".
    struct Case {
        const char* name;
        QString edited;
        std::optional<qint64> location;  // none: stale
    } cases[] = {
        {"typing just before", QStringLiteral("the Xword here"), 5},
        {"typing inside", QStringLiteral("the woXrd here"), std::nullopt},
        {"typing just after", QStringLiteral("the wordX here"), 4},
        {"deleting up to its start", QStringLiteral("theword here"), 3},
        {"deleting across it", QStringLiteral("the ere"), std::nullopt},
        // "word" → "wword": the common prefix reaches into the row, so the edit is inside it.
        {"repeating its first letter", QStringLiteral("the wword here"), std::nullopt},
        // " " → "  " before it: the new unit counts as typed before the row.
        {"repeating the space before", QStringLiteral("the  word here"), 5},
    };
    for (const auto& c : cases) {
        // A fresh model for each case, so no shift or stale mark carries over. For "the Xword
        // here" the common prefix is "the ", which puts one new unit at 4, the row's own start,
        // and the row moves to 5.
        auto model = checked(QStringLiteral("the word here"), {fix(4, QStringLiteral("word"), QStringLiteral("world"))});
        model->setText(c.edited);
        EXPECT_EQ(model->isStale(0), !c.location.has_value()) << c.name;
        if (c.location) {
            EXPECT_EQ(model->suggestions()[0].range.location, *c.location) << c.name;
        }
    }
}

TEST_F(WriteEditorModelTest, EditedRangesFollowEditsAfterACheck)
{
    auto model = checked(QStringLiteral("0123456789"), {});
    model->setText(QStringLiteral("01234567abcd89"));  // (8, 4)
    model->setText(QStringLiteral("01234567abcdXY89"));  // (12, 2)
    // The second insertion begins at 12, just where the first range ends. Touching ranges stay
    // separate and are not joined into (8, 6).
    EXPECT_EQ(model->editedRanges(), (std::vector<Range>{{8, 4}, {12, 2}}));
    // Three new units at 10, unlike both neighbours: (8, 4) is cut and goes, (12, 2) moves.
    model->setText(QStringLiteral("01234567ab___cdXY89"));
    // The surviving range moves by three, from 12 to 15. The new range is added at the end, so the
    // list follows the order of the edits and not their positions.
    EXPECT_EQ(model->editedRanges(), (std::vector<Range>{{15, 2}, {10, 3}}));
}

TEST_F(WriteEditorModelTest, TheSameTextAgainChangesNothingAndOnlyPasteToTranslateSurvivesAnEdit)
{
    auto model = make(QStringLiteral("text"));
    model->setArrival(DraftArrival::unreadable(QStringLiteral("App")));
    // Setting an equal text must return without a signal and keep the arrival; the real edit below
    // sends one signal and clears it.
    model->setText(QStringLiteral("text"));
    EXPECT_EQ(textChanges, 0);
    EXPECT_TRUE(model->arrival());
    model->setText(QStringLiteral("texts"));
    EXPECT_EQ(textChanges, 1);
    EXPECT_FALSE(model->arrival());

    model->setArrival(DraftArrival::pasteToTranslate(QStringLiteral("Ctrl+Shift+Super+T")));
    model->setText(QStringLiteral("texts!"));
    EXPECT_TRUE(model->arrival());
}

TEST_F(WriteEditorModelTest, SelectionDecidesWhatIsCheckedAndRead)
{
    auto model = make(QStringLiteral("Hello there.\n\uFFFC\n  "));
    // The draft has 17 units: 12 in the sentence, a line break, the image character, another break
    // and two spaces. An empty or unusable selection falls back to the whole draft for both
    // questions. In the last case they differ: the selection is what would be checked, but it
    // holds nothing to read, so reading falls back to the whole.
    struct Case {
        Range selection;
        QString toCheck;
        std::optional<Range> toRead;
    } cases[] = {
        {{0, 0}, model->text(), Range{0, 17}},
        {{6, 5}, QStringLiteral("there"), Range{6, 5}},
        {{6, 50}, model->text(), Range{0, 17}},  // past the end: not usable
        {{12, 5}, QStringLiteral("\n\uFFFC\n  "), Range{0, 17}},  // only an image line and spaces
    };
    for (const auto& c : cases) {
        model->setSelection(c.selection);
        EXPECT_EQ(model->textToCheck(), c.toCheck);
        EXPECT_EQ(model->rangeToRead(), c.toRead);
    }
    // With no words anywhere there is nothing to fall back to, so the range is absent rather than
    // empty.
    auto blank = make(QStringLiteral(" \n\uFFFC\n"));
    EXPECT_EQ(blank->rangeToRead(), std::nullopt);
}

TEST_F(WriteEditorModelTest, LengthHintBudgets)
{
    // The budget shrinks as variations grow: a whole text gets 21300 characters at one, 7000 at
    // three and 2000 at ten. The language counts too, with 9700 for Japanese against 11700 for
    // English.
    struct Case {
        bool whole;
        qint64 variations;
        QString language;
        qint64 maxChars;
    } cases[] = {
        {false, 1, QStringLiteral("en"), 11700}, {true, 1, QStringLiteral("en"), 21300}, {true, 3, QStringLiteral("en"), 7000},
        {true, 10, QStringLiteral("en"), 2000},  {false, 1, QStringLiteral("ja"), 9700},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ManualInputViewModel::maxCheckChars(c.whole, c.variations, c.language), c.maxChars) << c.variations;

    // No tokens: the cap is 5000, below every budget.
    auto model = make(QString());
    EXPECT_EQ(model->count(), (ManualInputViewModel::Count{QString(), 0, false, 3, 5000, false}));
    // A text far past one check.
    auto longModel = make(QString(30000, QLatin1Char('a')) + QStringLiteral(". "));
    EXPECT_TRUE(longModel->count().isOverLimit);
}

TEST_F(WriteEditorModelTest, LengthHintIsCachedByTextAndVariationsOnly)
{
    auto model = make(QStringLiteral("Some words here."));
    const auto english = model->count();
    languages = {QStringLiteral("ja")};
    // The count was already made for this text, so the changed language is not noticed. A new
    // variation count is, since it belongs to what the cache compares.
    EXPECT_EQ(model->count(), english);
    profile.variationCount = 5;
    EXPECT_EQ(model->count().variations, 5);
}

TEST_F(WriteEditorModelTest, ALongTextIsCountedByItsStart)
{
    QString text;
    // Far longer than `countStart`, so the count has to work from a sample of the text.
    while (text.size() < 2'000'000)
        text += QStringLiteral("Some **bold** words and a [link](https://example.com/a/page). ");
    auto model = make(text);
    const auto count = model->count();
    EXPECT_TRUE(count.isOverLimit);
    EXPECT_LE(count.text.size(), ManualInputViewModel::countStart);
    // The start has the density of the whole.
    const qint64 wholeCap = qint64(text.size()) * 5000 / estimatedTokenCount(CheckTargets::plainText(text, false, false));
    // `wholeCap` is the number of units that hold 5000 tokens at the density of the full text. At
    // four units a token it would be 20000, and the budget of 11700 would win. The 2 percent
    // leaves room for the start differing a little from the whole. The product is about ten
    // thousand million, hence the 64-bit arithmetic.
    EXPECT_NEAR(double(count.limit), double(std::min<qint64>(wholeCap, 11700)), 0.02 * double(count.limit));

    // An edit after the start changes nothing the count shows; one in the start is counted again
    // (characters that weigh more tokens each: one check takes fewer).
    model->setText(text + QStringLiteral("More."));
    // Equality covers the sampled text as well as the numbers, so an edit past the start must
    // leave the sample unchanged.
    EXPECT_EQ(model->count(), count);
    model->setText(QString(4000, QChar(0x4E00)) + text);
    EXPECT_LT(model->count().limit, count.limit);
    // A text no longer than the start is counted whole.
    model->setText(text.left(ManualInputViewModel::countStart));
    EXPECT_FALSE(model->count().byStart);
}

TEST_F(WriteEditorModelTest, FirstCheckLengthEndsAtASentenceWithinTheBudget)
{
    // 200 sentences of 100 units: far more than one check takes.
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("A") + QString(97, QLatin1Char('a')) + QStringLiteral(". ");
    auto model = make(text);
    const qint64 length = model->firstCheckLength();
    EXPECT_GT(length, 0);
    EXPECT_LT(length, text.size());
    EXPECT_EQ(text.at(length - 1), QLatin1Char('.'));
    // Each sentence takes 100 units: "A", 97 letters, a full stop and a space. A cut after a full
    // stop, without the space that follows, therefore leaves 99 as the remainder.
    EXPECT_EQ(length % 100, 99);
}

TEST_F(WriteEditorModelTest, ACheckOfTheSelectionPlacesItsRowsInTheDraft)
{
    const QString text = QString(120, QLatin1Char('x')) + QStringLiteral("Thes are words.");
    auto model = make(text);
    // The selection covers the last 15 units. The leg sees just those, so its fix at 0 has to be
    // moved by 120 to land on "Thes" in the draft.
    model->setSelection({120, 15});
    leg.next = answered({fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    model->runCheck();
    ASSERT_EQ(leg.requests.size(), 1u);
    EXPECT_EQ(leg.requests[0].text, QStringLiteral("Thes are words."));
    EXPECT_EQ(leg.requests[0].steering.replacementScope(), ReplacementScope::sentence);
    EXPECT_EQ(ranges(*model), (std::vector<SuggestionRange>{{120, 4}}));
    EXPECT_TRUE(model->displayState().isReady());
    EXPECT_EQ(model->statusText(), QStringLiteral("Suggestions ready"));
    EXPECT_EQ(sawSuggestion, 1);
    EXPECT_EQ(model->sources().cloud->provider, QStringLiteral("Parlavent"));
}

TEST_F(WriteEditorModelTest, OnlyTheLatestCheckIsShown)
{
    auto model = make(QStringLiteral("Thes are words."));
    // Replies now wait for `release`, which lets them go one at a time, oldest first. `leg.next`
    // is read at that point, which is why it can be set after the checks have started.
    leg.held.holds = true;
    model->runCheck();
    model->runCheck();
    ASSERT_EQ(leg.requests.size(), 2u);
    EXPECT_TRUE(model->displayState().isLoading());
    EXPECT_EQ(model->statusText(), QStringLiteral("Checking with Parlavent"));
    leg.next = answered({fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    leg.held.release();  // the first: cancelled, dropped
    // Still loading, because the reply that arrived belonged to the check that the second one
    // replaced.
    EXPECT_TRUE(model->displayState().isLoading());
    leg.held.release();
    EXPECT_EQ(model->suggestions().size(), 1u);

    // A cancel drops the reply too and leaves the state alone.
    model->runCheck();
    model->cancelCheck();
    leg.next = answered({});
    leg.held.release();
    EXPECT_TRUE(model->displayState().isLoading());
    // The row of the earlier check is still there: starting a check does not clear the rows, and
    // the cancelled reply, which had none, did not replace them.
    EXPECT_EQ(model->suggestions().size(), 1u);

    // The reply of a check replaced by one that failed the size test is dropped too.
    model->runCheck();
    model->setText(QString(40000, QLatin1Char('a')));
    model->runCheck();
    // This fix fits the new text, so it would show up as a row if the old check's reply were still
    // accepted.
    leg.next = answered({fix(0, QStringLiteral("aaaa"), QStringLiteral("b"))});
    leg.held.release();
    EXPECT_EQ(model->statusText(), CheckSources::tooLongTitle());
    EXPECT_TRUE(model->suggestions().empty());
}

TEST_F(WriteEditorModelTest, EditsWhileTheCheckRunsMoveItsRows)
{
    auto model = make(QStringLiteral("Thes are wrds here."));
    leg.held.holds = true;
    model->runCheck();
    model->setText(QStringLiteral("Oh. Thes are wrds here."));  // before both
    model->setText(QStringLiteral("Oh. Thes are wrrds here."));  // inside the second
    // The positions refer to the text as it was sent. The first edit puts four units in front,
    // moving "Thes" from 0 to 4 and "wrds" from 9 to 13. The second adds a unit at 15, inside the
    // moved "wrds", so that row arrives stale.
    leg.next = answered(
        {fix(0, QStringLiteral("Thes"), QStringLiteral("These")), fix(9, QStringLiteral("wrds"), QStringLiteral("words"))});
    leg.held.release();
    EXPECT_EQ(model->suggestions()[0].range.location, 4);
    EXPECT_FALSE(model->isStale(0));
    EXPECT_TRUE(model->isStale(1));
    model->accept(0);
    EXPECT_EQ(model->text(), QStringLiteral("Oh. These are wrrds here."));
}

TEST_F(WriteEditorModelTest, FormattingAndImageFixesAreLeftOut)
{
    auto model = make(QStringLiteral("A **bold** wrd and \uFFFC pic."));
    model->setMarkdown(true);
    // The first fix strips the asterisks and is left out. The second changes the word but keeps
    // them, so it stays. The message says "more" because a row is shown beside it.
    leg.next = answered({fix(2, QStringLiteral("**bold**"), QStringLiteral("bold")),
                         fix(2, QStringLiteral("**bold**"), QStringLiteral("**bald**"))});
    model->runCheck();
    EXPECT_EQ(model->suggestions().size(), 1u);
    EXPECT_EQ(model->leftOutText(), QStringLiteral("Left out 1 more that changed the formatting."));

    model->setMarkdown(false);
    // The image character sits at 19. A fix that touches it is dropped without being counted, so
    // the count of left out fixes stays at zero.
    leg.next = answered(
        {fix(19, QStringLiteral("\uFFFC"), QStringLiteral("x")), fix(11, QStringLiteral("wrd"), QStringLiteral("word"))});
    model->runCheck();
    EXPECT_EQ(model->suggestions().size(), 1u);
    EXPECT_EQ(model->leftOutCount(), 0);

    model->setMarkdown(true);
    const auto drop = fix(2, QStringLiteral("**bold**"), QStringLiteral("bold"));
    // The same fix three times counts as three. With no row left to show, the state is empty, but
    // its wording must differ from that of a text without issues.
    leg.next = answered({drop, drop, drop});
    model->runCheck();
    EXPECT_TRUE(model->displayState().isEmpty());
    EXPECT_EQ(model->statusText(), QStringLiteral("No fixes to show"));
    EXPECT_EQ(model->detailText(), QStringLiteral("Left out 3 suggestions that changed the formatting."));
}

TEST_F(WriteEditorModelTest, ChecksThatEndWithoutRows)
{
    // Nothing but white space: nothing is sent.
    auto blank = make(QStringLiteral("  \n "));
    blank->runCheck();
    EXPECT_TRUE(leg.requests.empty());
    // A blank draft does not count as checked, unlike the draft further down that is too long.
    EXPECT_FALSE(blank->hasChecked());

    auto model = make(QStringLiteral("Fine words."));
    model->runCheck();
    EXPECT_EQ(model->statusText(), QStringLiteral("No issues found"));
    // The empty state carries the length of the checked text, here the 11 units of "Fine words.".
    EXPECT_EQ(model->displayState(), SuggestionsDisplayState::empty(11));
    EXPECT_TRUE(model->canReportMissed());
    // A check that finds nothing is still marked as seen, and it is the first one here to get a
    // reply.
    EXPECT_EQ(sawSuggestion, 1);

    leg.next = {CheckOutcome::Failed{QStringLiteral("Couldn’t check"), QStringLiteral("Try again.")}};
    model->runCheck();
    EXPECT_EQ(model->statusText(), QStringLiteral("Couldn’t check"));
    EXPECT_EQ(model->detailText(), QStringLiteral("Try again."));
    EXPECT_FALSE(model->reportAnswer());

    // Too long: nothing sent, yet the check's state is reset.
    auto tooLong = make(QString(40000, QLatin1Char('a')));
    // Set so that the test can see it cleared: the check resets the arrival even though the text
    // never reaches the leg.
    tooLong->setArrival(DraftArrival::unreadable(std::nullopt));
    const auto sent = leg.requests.size();
    tooLong->runCheck();
    EXPECT_EQ(leg.requests.size(), sent);
    EXPECT_TRUE(tooLong->hasChecked());
    EXPECT_FALSE(tooLong->arrival());
    EXPECT_EQ(tooLong->statusText(), CheckSources::tooLongTitle());
    EXPECT_TRUE(tooLong->detailText()->startsWith(QStringLiteral("Select up to about ")));
}

TEST_F(WriteEditorModelTest, AcceptingShiftsLaterRowsAndStalesOverlappingOnes)
{
    const QString text = QStringLiteral("ab cdefghijklmnopqrstuvwxyz0123");
    // Row 1 covers 10 to 14 and grows from four units to six. Row 0 ends at 10 and row 3 starts at
    // 14, so both merely touch it; row 2 starts at 12 and overlaps.
    auto model = checked(text,
                         {fix(2, text.mid(2, 8), QStringLiteral("x")), fix(10, text.mid(10, 4), QStringLiteral("123456")),
                          fix(12, text.mid(12, 5), QStringLiteral("y")), fix(14, text.mid(14, 3), QStringLiteral("z")),
                          fix(20, text.mid(20, 3), QStringLiteral("w"))});
    model->setText(text + QStringLiteral("!"));  // an edited range after the fixes
    model->accept(1);
    // Rows at or after the old end move by two: 14 to 16 and 20 to 22. The overlapping row keeps
    // its place and goes stale. Indexes close up after the removal, so the stale row is now number
    // 1.
    EXPECT_EQ(ranges(*model), (std::vector<SuggestionRange>{{2, 8}, {12, 5}, {16, 3}, {22, 3}}));
    EXPECT_FALSE(model->isStale(0));
    EXPECT_TRUE(model->isStale(1));
    EXPECT_FALSE(model->isStale(2));
    EXPECT_EQ(model->text().mid(10, 6), QStringLiteral("123456"));
    // The "!" was typed at 31 and moves by two as well. The accepted fix adds no edited range of
    // its own.
    EXPECT_EQ(model->editedRanges(), (std::vector<Range>{{33, 1}}));
    EXPECT_EQ(model->removals(), 1);
}

TEST_F(WriteEditorModelTest, AcceptRefusesChangedTextAndSkipRemovesTheRow)
{
    auto model = checked(
        QStringLiteral("Thes are wrds."),
        {fix(0, QStringLiteral("Thes"), QStringLiteral("These")), fix(9, QStringLiteral("wrds"), QStringLiteral("words"))});
    // Setting the same text leaves both rows live. The next line changes "e" to "i" inside the
    // first row, which makes that one stale.
    model->setText(QStringLiteral("Thes are wrds."));
    model->setText(QStringLiteral("This are wrds."));  // the row goes stale by the edit
    model->setSelection({0, 0});
    ASSERT_TRUE(model->isStale(0));
    model->accept(0);
    EXPECT_EQ(model->text(), QStringLiteral("This are wrds."));
    model->skip(0);
    EXPECT_EQ(model->suggestions().size(), 1u);
    // The remaining row takes over index 0, so the stale mark has to leave with the skipped row
    // instead of staying at its index.
    EXPECT_FALSE(model->isStale(0));
    // Indexes outside the list are ignored, whether too high or negative.
    model->accept(5);
    model->accept(-1);
    EXPECT_EQ(model->suggestions().size(), 1u);

    // Accepting the last row ends in the clean state with the whole draft's length.
    int written = 0;
    // With this callback set, accepting writes through it. It calls `setText` while the accept is
    // still running, so the model meets its own change as an edit inside the row being accepted,
    // and must still remove that row and write just once.
    model->replaceText = [&](Range range, const QString& replacement) {
        ++written;
        QString text = model->text();
        model->setText(text.replace(range.location, range.length, replacement));
        return true;
    };
    model->accept(0);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(model->text(), QStringLiteral("This are words."));
    EXPECT_EQ(model->displayState(), SuggestionsDisplayState::empty(15));
}

TEST_F(WriteEditorModelTest, AStaleAcceptOfChangedTextMarksTheRow)
{
    auto model = checked(QStringLiteral("Thes are wrds."), {fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    model->setText(QStringLiteral("That are wrds."));
    model->skip(0);
    // The service answers for text that is no longer there.
    leg.next = answered({fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    model->runCheck();
    // The row expects "Thes" at 0 but the draft has "That". Accepting compares the two first, so
    // it marks the row stale and leaves the text alone.
    model->accept(0);
    EXPECT_TRUE(model->isStale(0));
    EXPECT_EQ(model->text(), QStringLiteral("That are wrds."));
}

TEST_F(WriteEditorModelTest, ReportsStepBackCloseAndAreOfferedOncePerCheck)
{
    auto model = checked(QStringLiteral("Thes are words."), {fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    model->startReport(0);
    ASSERT_TRUE(model->reporter());
    // The report is tied to the row's id and not to its index, which changes when an earlier row
    // is removed.
    EXPECT_EQ(model->reporter()->rowID(), model->rowIDs()[0]);
    model->reporter()->setPhase(SuggestionReporter::Phase::of(SuggestionReporter::Phase::Case::noting));
    // Cancelling goes back one step at a time: from noting to choosing, and from choosing to
    // closed.
    model->cancelReport();
    ASSERT_TRUE(model->reporter());
    EXPECT_EQ(model->reporter()->phase().kind, SuggestionReporter::Phase::Case::choosing);
    model->cancelReport();
    EXPECT_FALSE(model->reporter());

    leg.next = answered({});
    model->runCheck();
    ASSERT_TRUE(model->canReportMissed());
    model->reportMissed();
    ASSERT_TRUE(model->reporter());
    model->reporter()->confirm();
    // The manual clock passes the reporter's hold time without a real wait. After that the offer
    // is gone until another check runs.
    clock.advance(SuggestionReporter::thanksHold);
    EXPECT_TRUE(model->reportedMissed());
    EXPECT_FALSE(model->canReportMissed());
    model->runCheck();
    EXPECT_TRUE(model->canReportMissed());
}

TEST_F(WriteEditorModelTest, ClearCheckEndsTheShownCheck)
{
    auto model = checked(QStringLiteral("Thes are words."), {fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    model->clearCheck();
    EXPECT_FALSE(model->hasChecked());
    EXPECT_TRUE(model->suggestions().empty());
    // The length is 0 here, whereas a finished check without rows carries the length of its text.
    EXPECT_EQ(model->displayState(), SuggestionsDisplayState::empty(0));
    EXPECT_TRUE(model->reportAnswer());  // kept for the column's source line
}

TEST_F(WriteEditorModelTest, UnderlinesMarkTheChangedWordsOfLiveRows)
{
    auto model = checked(QStringLiteral("I has a dog."), {fix(0, QStringLiteral("I has"), QStringLiteral("I have"))});
    EXPECT_EQ(model->issueMarks(0), (std::vector<DraftIssueMark>{{{2, 3}, false, true}}));
    EXPECT_EQ(model->issueMarks(std::nullopt), (std::vector<DraftIssueMark>{{{2, 3}, false, false}}));
    // The edit falls inside the row and makes it stale, and stale rows get no mark.
    model->setText(QStringLiteral("I hxas a dog."));
    EXPECT_TRUE(model->issueMarks(0).empty());
}

}  // namespace
