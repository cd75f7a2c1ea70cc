// The issues card's state: where the focus goes when the list changes, accept all's offer, the
// dictionary add with its undo window, and reports on one issue.

#include "cards/inline_issues_card_model.h"

#include "cards/dictionary_marks.h"
#include "support/common/manual_clock.h"
#include "support/review/recording_report_delivery.h"
#include "support/review/review_fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace std::chrono_literals;
using Outcome = DictionaryStore::AddOutcome;
using Added = InlineIssuesCardModel::Added;

namespace {

// Each call draws a fresh id, so two issues made for the same word are different issues; tests
// that need the same issue in two lists must reuse the variable. The range length counts UTF-16
// units, as QString::size does, and the added "x" makes the replacement differ from the original.
InlineIssue issue(qint64 location, const QString& original, bool spelling = true)
{
    InlineIssue made;
    made.id = QUuid::createUuid();
    made.range = {location, original.size()};
    made.original = original;
    made.replacement = original + u"x"_qs;
    made.spelling = spelling;
    return made;
}

// Plays the model's owner: it answers dictionary requests as the test has set it up and records
// the other signals for checking. Tests change `outcome`, `answers` and `duringAdd` between calls,
// since the handler reads them anew on each request.
struct ModelBench {
    explicit ModelBench(std::vector<InlineIssue> list = {})
        : model(std::move(list), u"Mousepad"_qs,
                InlineIssuesCardModel::Services{.clock = clock,
                                                .reports = {.delivery = &reports, .announcer = &announcer, .clock = &clock}})
    {
        // This runs inside addToDictionary, before that call returns: the word is recorded,
        // `duringAdd` does its work, and only then does the model get its answer. Tests can
        // therefore check the result straight after the add.
        QObject::connect(&model, &InlineIssuesCardModel::addToDictionaryRequested, [this](const InlineIssue& each) {
            adds.push_back(each.original);
            duringAdd();
            if (answers)
                model.answerDictionaryAdd(outcome);
        });
        QObject::connect(&model, &InlineIssuesCardModel::undoAddRequested, [this](const QString& word) { undone.push_back(word); });
        QObject::connect(&model, &InlineIssuesCardModel::addedEnded, [this] { ++addedEnds; });
        QObject::connect(&model, &InlineIssuesCardModel::reportChanged, [this] { ++reportChanges; });
        QObject::connect(&model, &InlineIssuesCardModel::skipRequested, [this](const InlineIssue& each) { skipped.push_back(each.id); });
    }

    ManualClock clock;
    RecordingAnnouncer announcer;
    RecordingReportDelivery reports;
    Outcome outcome = Outcome::added;
    bool answers = true;
    // The default is a lambda that does nothing because the handler calls this unconditionally,
    // and calling an empty std::function throws.
    std::function<void()> duringAdd = [] {};  // what the owner's add sets off before it answers
    QStringList adds;
    QStringList undone;
    int addedEnds = 0;
    // Counts changes of the auto check offer as well as of the report, since both come through the
    // same signal.
    int reportChanges = 0;
    std::vector<QUuid> skipped;
    // Must stay the last member: the clock and fakes handed to it are then built before it and
    // destroyed after it, and the counters its signals touch outlive it too.
    InlineIssuesCardModel model;
};

}  // namespace

TEST(IssuesCardModel, FocusFollowsListChanges)
{
    // The lists below hold copies of these four, so an issue keeps its id from `before` to
    // `after`; that is how it can be recognised at a new position.
    const InlineIssue a = issue(0, u"aa"_qs), b = issue(5, u"bb"_qs), c = issue(10, u"cc"_qs), d = issue(15, u"dd"_qs);
    struct Case {
        const char* name;
        std::vector<InlineIssue> before;
        QUuid focus;
        std::vector<InlineIssue> after;
        std::optional<QUuid> expected;
    };
    // A lost focus keeps its position, cut to the new length. With c at index 2 gone and two
    // issues left, the focus lands on index 1, which is b; with a at index 0 gone, index 0 is now
    // b.
    const std::vector<Case> cases = {
        {"the focused last one left: the new last", {a, b, c}, c.id, {a, b}, b.id},
        {"focused one still there, list grew", {a, b, c}, c.id, {a, b, c, d}, c.id},
        {"focused one still there, moved to the front", {a, b, c}, c.id, {c, d}, c.id},
        {"the first left: the one that moved into its place", {a, b, c}, a.id, {b, c}, b.id},
        {"emptied", {a, b}, b.id, {}, std::nullopt},
    };
    for (const Case& each : cases) {
        ModelBench bench(each.before);
        bench.model.setFocusedID(each.focus);
        bench.model.setIssues(each.after);
        EXPECT_EQ(bench.model.focusedID(), each.expected) << each.name;
    }
}

TEST(IssuesCardModel, FocusMovesWithoutWrapping)
{
    // Without issues there is no focus to move, so a step leaves it unset instead of picking an
    // index.
    ModelBench empty;
    EXPECT_FALSE(empty.model.focusedID());
    EXPECT_EQ(empty.model.focusedIssue(), nullptr);
    empty.model.moveFocus(1);
    EXPECT_FALSE(empty.model.focusedID());

    const InlineIssue a = issue(0, u"aa"_qs), b = issue(5, u"bb"_qs);
    ModelBench bench({a, b});
    // Nothing has set a focus yet: a new model starts on its first issue.
    EXPECT_EQ(bench.model.focusedID(), a.id);
    bench.model.moveFocus(-1);
    EXPECT_EQ(bench.model.focusedID(), a.id);
    bench.model.moveFocus(1);
    bench.model.moveFocus(1);
    EXPECT_EQ(bench.model.focusedID(), b.id);
    // An id that is in no row counts as no position, so the next step down enters the list at the
    // first issue, not the second.
    bench.model.setFocusedID(QUuid::createUuid());
    bench.model.moveFocus(1);
    EXPECT_EQ(bench.model.focusedID(), a.id);
}

TEST(IssuesCardModel, AcceptAllNeedsTwoSeparateFixesAndNothingElseGoingOn)
{
    // The ranges are 0 to 5, 2 to 7 and 10 to 15. The first two share units 2 to 5, so only one of
    // them can be applied; b is clear of both.
    const InlineIssue a = issue(0, u"hello"_qs), overlapping = issue(2, u"llo w"_qs), b = issue(10, u"there"_qs);
    EXPECT_FALSE(ModelBench({a, overlapping}).model.offersAcceptAll());
    ModelBench bench({a, overlapping, b});
    EXPECT_TRUE(bench.model.offersAcceptAll());
    // Three issues give two fixes, since one of the overlapping pair is left out.
    EXPECT_EQ(bench.model.acceptAllFixes().size(), 2u);
    bench.model.setWriting(true);
    EXPECT_FALSE(bench.model.offersAcceptAll());
    bench.model.setWriting(false);
    // The report gets a copy of a with an answer attached, because an issue without one opens no
    // report. While the report is open, accept all is withdrawn even though the two fixes are
    // still there.
    bench.model.report([&] {
        InlineIssue answered = a;
        answered.answer = SuggestionReport::ParlaventAnswer{u"r1"_qs, SuggestionReport::Endpoint::inline_};
        return answered;
    }());
    EXPECT_FALSE(bench.model.offersAcceptAll());
}

TEST(IssuesCardModel, OnlyQualifyingWordsReachTheDictionary)
{
    const QString decomposed = u"cafe\u0301"_qs;  // 5 units, 4 once composed
    struct Case {
        QString original;
        bool spelling;
        bool qualifies;
    };
    const std::vector<Case> cases = {
        {QString(50, u'a'), true, true},
        {QString(51, u'a'), true, false},
        {QString(49, u'a') + u"\U0001F600"_qs, true, false},  // 51 units: an emoji counts 2
        {QString(45, u'a') + decomposed, true, true},  // 50 once composed
        {u"two words"_qs, true, false},
        {u"line\nbreak"_qs, true, false},
        {u"tab\tbed"_qs, true, false},
        {u"bell\u0007"_qs, true, false},
        {u"don't"_qs, true, true},
        {u"well-known"_qs, true, true},
        {u"grammar"_qs, false, false},
        {QString(), true, false},
    };
    // Each word is tried twice: on the check itself, and through the model, which must send its
    // owner no request for a word that fails the check.
    for (const Case& each : cases) {
        const InlineIssue candidate = issue(0, each.original, each.spelling);
        EXPECT_EQ(canAddToDictionary(candidate), each.qualifies) << each.original.size();
        ModelBench bench({candidate});
        bench.model.addToDictionary(candidate);
        EXPECT_EQ(bench.adds.size(), each.qualifies ? 1 : 0) << each.original.size();
    }
    // The added line keeps the word as the issue holds it.
    const InlineIssue accented = issue(0, decomposed);
    ModelBench bench({accented});
    bench.model.addToDictionary(accented);
    // Added holds the word, the index of its issue in the list, and whether the add can be undone.
    EXPECT_EQ(bench.model.added(), (Added{decomposed, 0, true}));
}

TEST(IssuesCardModel, AddedWordCanBeUndoneForFourSeconds)
{
    const InlineIssue a = issue(0, u"recieve"_qs), b = issue(10, u"teh"_qs);
    ModelBench bench({a, b});
    bench.model.addToDictionary(b);
    EXPECT_EQ(bench.model.added(), (Added{u"teh"_qs, 1, true}));
    bench.clock.advance(3s);
    // At 3 s the second word takes over the line. At 6 s its window is 3 s old, so the line still
    // shows, though the first window would have ended at 4 s. At 7 s it closes, with one end
    // signal for both words.
    bench.model.addToDictionary(a);  // restarts the window
    EXPECT_EQ(bench.model.added(), (Added{u"recieve"_qs, 0, true}));
    bench.clock.advance(3s);
    EXPECT_TRUE(bench.model.added());
    bench.clock.advance(1s);
    EXPECT_FALSE(bench.model.added());
    EXPECT_EQ(bench.addedEnds, 1);
    bench.model.undoAdd();  // too late
    EXPECT_TRUE(bench.undone.isEmpty());

    // Undo at once: no end call, and the word's issue takes the focus when it comes back.
    bench.model.setIssues({a});
    bench.model.addToDictionary(a);
    bench.model.setIssues({});
    bench.model.undoAdd();
    EXPECT_EQ(bench.undone, QStringList{u"recieve"_qs});
    EXPECT_FALSE(bench.model.added());
    // The returning issue has a new id, so it can only be recognised by its word. It is placed
    // second so that taking the focus can't be confused with the default of the first issue.
    InlineIssue back = issue(0, u"recieve"_qs);
    bench.model.setIssues({b, back});
    EXPECT_EQ(bench.model.focusedID(), back.id);
    // Goes past the four seconds to show that undo stopped the timer: the count stays at the 1
    // from the earlier window.
    bench.clock.advance(5s);
    EXPECT_EQ(bench.addedEnds, 1);
}

TEST(IssuesCardModel, DictionaryOutcomes)
{
    const InlineIssue a = issue(0, u"recieve"_qs), b = issue(10, u"teh"_qs);
    ModelBench bench({a, b});

    // A word the dictionary already holds still gets its line, but with the undo flag false, so
    // undoAdd sends no request and leaves the line up.
    bench.outcome = Outcome::already;
    bench.model.addToDictionary(a);
    EXPECT_EQ(bench.model.added(), (Added{u"recieve"_qs, 0, false}));
    bench.model.undoAdd();
    EXPECT_TRUE(bench.undone.isEmpty());

    // Full: the earlier line stays with its timer, the issue is marked.
    bench.clock.advance(2s);
    bench.outcome = Outcome::full;
    bench.model.addToDictionary(b);
    EXPECT_EQ(bench.model.added(), (Added{u"recieve"_qs, 0, false}));
    EXPECT_EQ(bench.model.dictionaryFull(), b.id);
    // 2 s before the refused add and 2 s after it make up the four seconds, so the refusal did not
    // restart the window.
    bench.clock.advance(2s);
    EXPECT_FALSE(bench.model.added());
    EXPECT_EQ(bench.addedEnds, 1);

    // This outcome shows no line and leaves the earlier mark for a full dictionary on b.
    bench.outcome = Outcome::notAWord;
    bench.model.addToDictionary(a);
    EXPECT_FALSE(bench.model.added());
    EXPECT_EQ(bench.model.dictionaryFull(), b.id);

    // A successful add clears the mark, as the dictionary evidently has room again.
    bench.outcome = Outcome::added;
    bench.model.addToDictionary(b);
    EXPECT_FALSE(bench.model.dictionaryFull());
}

TEST(IssuesCardModel, TheAddedLineShowsBeforeTheDictionaryChangesAndGoesUnanswered)
{
    const InlineIssue a = issue(0, u"recieve"_qs), b = issue(10, u"teh"_qs);
    ModelBench bench({a, b});
    // The owner's add refreshes the card with the word's issues gone: the line is there already.
    std::optional<Added> seen;
    // By the time `seen` is read, b has left the list, yet the line still says index 1: the
    // position is taken before the owner is asked, and the refresh does not disturb the line.
    bench.duringAdd = [&] {
        bench.model.setIssues({a});
        seen = bench.model.added();
    };
    bench.model.addToDictionary(b);
    EXPECT_EQ(seen, (Added{u"teh"_qs, 1, true}));
    EXPECT_EQ(bench.model.added(), (Added{u"teh"_qs, 1, true}));

    // An owner that does not answer (the dictionary is not there): no line, no timer.
    bench.duringAdd = [] {};
    bench.answers = false;
    // Lets the line for "teh" run out first, so that a line found after the next add could only
    // belong to that add.
    bench.clock.advance(5s);
    bench.model.addToDictionary(a);
    EXPECT_EQ(bench.adds, (QStringList{u"teh"_qs, u"recieve"_qs}));
    EXPECT_FALSE(bench.model.added());
    EXPECT_FALSE(bench.model.dictionaryFull());
    // Taken after the unanswered add, so only a timer left running could raise the count in the
    // next 5 s.
    const int ends = bench.addedEnds;
    bench.clock.advance(5s);
    EXPECT_EQ(bench.addedEnds, ends);
}

TEST(IssuesCardModel, ReportOnOneIssue)
{
    InlineIssue plain = issue(0, u"aa"_qs);
    InlineIssue answered = issue(5, u"bb"_qs);
    answered.item = 7;
    answered.answer = SuggestionReport::OwnKeyAnswer{u"OpenAI"_qs, u"gpt"_qs};
    ModelBench bench({plain, answered});

    // This issue carries no answer, so there is nothing to report: no reporter is made and no
    // change is signalled.
    bench.model.report(plain);
    EXPECT_FALSE(bench.model.reporter());
    EXPECT_EQ(bench.reportChanges, 0);

    bench.model.setSurface(SuggestionReport::Surface::write);
    bench.model.report(answered);
    ASSERT_TRUE(bench.model.reporter());
    // The focus began on the first issue; opening a report moves it to the reported one.
    EXPECT_EQ(bench.model.focusedID(), answered.id);
    EXPECT_TRUE(bench.model.reporter()->isOwnKey());
    EXPECT_EQ(bench.model.reporter()->rowID(), answered.id);
    // Choosing a reason sends the report at once. It carries the surface set on the model and the
    // item number of the issue.
    EXPECT_TRUE(bench.model.reporter()->choose(SuggestionReport::Reason::fixWrong));
    ASSERT_EQ(bench.reports.sent.size(), 1u);
    EXPECT_EQ(bench.reports.sent[0].surface, SuggestionReport::Surface::write);
    EXPECT_EQ(bench.reports.sent[0].item, 7);
    EXPECT_EQ(bench.reports.sent[0].mode, SuggestionReport::Mode::check);
    // Finishing closes the reporter and asks the owner to skip the reported issue, once. The model
    // has no reporter after this, which is why the test asks for it anew each time.
    bench.model.reporter()->finish();
    EXPECT_FALSE(bench.model.reporter());
    EXPECT_EQ(bench.skipped, std::vector<QUuid>{answered.id});

    // Signed out, the report asks to sign in first.
    bench.reports.isSignedIn = false;
    bench.model.report(answered);
    EXPECT_EQ(bench.model.reporter()->phase().kind, SuggestionReporter::Phase::Case::signInNeeded);
}

TEST(IssuesCardModel, AutoCheckOfferAlwaysTellsTheOwner)
{
    ModelBench bench;
    int turnedOn = 0;
    QObject::connect(&bench.model, &InlineIssuesCardModel::autoCheckTurnOnRequested, [&] { ++turnedOn; });
    bench.model.setAutoCheckOffer(InlineIssuesCardModel::AutoCheckOffer::asking);
    // Setting the same offer again is signalled again, so two equal calls give two changes; the
    // model does not filter out repeats.
    bench.model.setAutoCheckOffer(InlineIssuesCardModel::AutoCheckOffer::asking);
    EXPECT_EQ(bench.reportChanges, 2);
    // Taking the offer sends one request to turn the check on and moves the offer to its turnedOn
    // state.
    bench.model.takeAutoCheckOffer();
    EXPECT_EQ(turnedOn, 1);
    EXPECT_EQ(bench.model.autoCheckOffer(), InlineIssuesCardModel::AutoCheckOffer::turnedOn);
}

TEST(IssuesCardModel, RowsNameTheirProblems)
{
    const InlineIssue a = issue(0, u"aa"_qs), b = issue(5, u"bb"_qs);
    ModelBench bench({a, b});
    // Problems are set by issue id, while rows follow list order, so a is row 0 and b is row 1.
    bench.model.setProblem(a.id, ReviewCardProblem{ReviewCardProblem::Kind::writeRefused, std::nullopt});
    bench.model.setProblem(b.id, ReviewCardProblem{ReviewCardProblem::Kind::stale, std::nullopt});
    const QVariantList rows = bench.model.rows();
    EXPECT_EQ(rows[0].toMap()[u"problem"_qs].toString(), u"writeRefused"_qs);
    EXPECT_EQ(rows[0].toMap()[u"problemText"_qs].toString(), u"Couldn’t write to the app."_qs);
    EXPECT_EQ(rows[1].toMap()[u"problemText"_qs].toString(), u"This text changed — the fix no longer fits."_qs);
    // The number in the identifier is the row index, counted from 0, so the second row ends in 1.
    EXPECT_EQ(rows[1].toMap()[u"identifier"_qs].toString(), u"inline.issue.1"_qs);
    // The row carries this text although no add was refused here, so its presence does not mean
    // that the dictionary is full.
    EXPECT_EQ(rows[1].toMap()[u"fullMessage"_qs].toString(), u"Your dictionary holds 1,000 words. Remove one in Settings."_qs);
    EXPECT_EQ(bench.model.title(), u"2 things in this message"_qs);
    // The detail line turns the language code into a name and joins it to the app name given to
    // the constructor.
    bench.model.setLanguage(u"fr"_qs);
    EXPECT_EQ(bench.model.detail(), u"French · Mousepad"_qs);
}
