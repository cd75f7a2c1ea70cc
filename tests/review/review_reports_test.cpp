// Problem reports: the reporter's phases and texts, and the reports the review opens.

#include "common/task_scope.h"
#include "review_harness.h"
#include "support/common/run_task.h"
#include "support/review/recording_report_delivery.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Phase = SuggestionReporter::Phase;
using Reason = SuggestionReport::Reason;

namespace {

Q_LOGGING_CATEGORY(lcReporterTest, "com.tessivan.parlavent.ReporterTest")

// A reporter whose sends are answered by the test, one outcome per send.
struct ReporterBench {
    // The delivery comes out of a lambda so that its sign-in state is set before the reporter is
    // built: the phase a reporter starts in depends on it.
    explicit ReporterBench(SuggestionReporter::Kind kind, bool ownKey = false, bool signedIn = true)
        : delivery([signedIn] {
              RecordingReportDelivery signedInOrNot;
              signedInOrNot.isSignedIn = signedIn;
              return signedInOrNot;
          }()),
          reporter(std::make_shared<SuggestionReporter>(
            SuggestionReporter::Services{.delivery = &delivery, .announcer = &announcer, .clock = &clock},
            sends, std::nullopt, kind, ownKey, [](Reason reason) {
                // The report made here carries a reason and nothing else, so a note found in a
                // sent report was put there by the reporter.
                SuggestionReport report;
                report.reason = reason;
                return report;
            }))
    {
        // The starting phase is set before this connection exists, so changes counts later
        // assignments only.
        QObject::connect(reporter.get(), &SuggestionReporter::phaseAssigned, [this] { ++changes; });
        QObject::connect(reporter.get(), &SuggestionReporter::finished, [this] { ++sentCalls; });
    }

    ManualClock clock;
    RecordingAnnouncer announcer;
    RecordingReportDelivery delivery;
    int changes = 0;
    int sentCalls = 0;
    // Stands above the reporter because the reporter's constructor takes it, and members are built
    // in the order they are declared.
    TaskScope sends{lcReporterTest};
    std::shared_ptr<SuggestionReporter> reporter;
};

}  // namespace

// Signed out, the reporter is open but takes no reason: choose returns false, and the delivery has
// no report on record.
TEST(ProblemReports, SignedOutStartsAtSignInAndStaysOpen)
{
    ReporterBench bench(SuggestionReporter::Kind::check, false, false);
    EXPECT_EQ(bench.reporter->phase(), Phase::of(Phase::Case::signInNeeded));
    EXPECT_TRUE(bench.reporter->isOpen());
    EXPECT_FALSE(bench.reporter->choose(Reason::fixWrong));
    EXPECT_TRUE(bench.delivery.sent.empty());
}

TEST(ProblemReports, MissedHasOneReasonAndReturnSendsIt)
{
    ReporterBench bench(SuggestionReporter::Kind::missed);
    // With a single reason both steps have nowhere to go, so the index is 0 again after one down
    // and one up.
    bench.reporter->moveFocus(1);
    bench.reporter->moveFocus(-1);
    EXPECT_EQ(bench.reporter->focusedIndex(), 0);
    // No reason was chosen first: confirm sends the one in focus. The fake delivery answers at
    // once, so the sent phase can be checked without moving the clock.
    EXPECT_TRUE(bench.reporter->confirm());
    ASSERT_EQ(bench.delivery.sent.size(), 1u);
    EXPECT_EQ(bench.delivery.sent[0].reason, Reason::missed);
    EXPECT_EQ(bench.reporter->phase(), Phase::sent("Report sent. Thanks!"));
    EXPECT_EQ(bench.announcer.texts(), QStringList{"Report sent. Thanks!"});
    // The thanks hold ends in finish; an early finish calls onSent once only.
    bench.reporter->finish();
    // Two seconds outlast the thanks hold. By the end finish has been asked for early, by the hold
    // and once more by hand, and the count must still be 1.
    bench.clock.advance(2s);
    bench.reporter->finish();
    EXPECT_EQ(bench.sentCalls, 1);
}

// Three reporters get the same reason under different settings: notes off, notes on, and notes on
// with the user's own key. In the last the key wins over the setting.
TEST(ProblemReports, SomethingElseTakesANoteOnlyWhenAsked)
{
    ReporterBench plain(SuggestionReporter::Kind::check);
    // Notes are off unless asked for, so this reason is sent at once like the others.
    plain.reporter->choose(Reason::other);
    ASSERT_EQ(plain.delivery.sent.size(), 1u);
    EXPECT_FALSE(plain.delivery.sent[0].note);

    ReporterBench noted(SuggestionReporter::Kind::check);
    noted.reporter->setTakesNote(true);
    // Returns false although the phase moves on to noting: the reason is held back until confirm,
    // and the result alone does not tell that something changed.
    EXPECT_FALSE(noted.reporter->choose(Reason::other));
    EXPECT_EQ(noted.reporter->phase(), Phase::of(Phase::Case::noting));
    EXPECT_FALSE(noted.reporter->choose(Reason::fixWrong));  // noting: choosing changes nothing
    noted.reporter->setNote(QStringLiteral("   \n"));
    EXPECT_TRUE(noted.reporter->confirm());
    ASSERT_EQ(noted.delivery.sent.size(), 1u);
    EXPECT_FALSE(noted.delivery.sent[0].note);  // only white space: no note

    // With an own key the note step is skipped: choose sends straight away, and the note already
    // set is left out. That keeps the promise of the privacy line checked below, which says that
    // only the reason goes out.
    ReporterBench ownKey(SuggestionReporter::Kind::check, true);
    ownKey.reporter->setTakesNote(true);
    ownKey.reporter->setNote(QStringLiteral("mine"));
    ownKey.reporter->choose(Reason::other);
    ASSERT_EQ(ownKey.delivery.sent.size(), 1u);
    EXPECT_FALSE(ownKey.delivery.sent[0].note);
    EXPECT_EQ(ownKey.reporter->privacyLine(), QStringLiteral("Sends your reason, not your text or your key."));
}

TEST(ProblemReports, FailuresEndInTheirPhasesAndTryAgainResendsTheNote)
{
    ReporterBench bench(SuggestionReporter::Kind::check);
    bench.reporter->setTakesNote(true);
    // One outcome is used up per send: the first send fails, the second has no failure.
    bench.delivery.outcomes = {SuggestionReport::Failure::Kind::failed, std::nullopt};
    bench.reporter->choose(Reason::other);
    bench.reporter->setNote(QStringLiteral(" too formal "));
    bench.reporter->confirm();
    EXPECT_EQ(bench.reporter->phase(), Phase::of(Phase::Case::failed));
    EXPECT_TRUE(bench.reporter->showsFailure());
    // The failure is spoken as well as shown, so the announcer's last text must be the failure and
    // not an earlier message.
    EXPECT_EQ(bench.announcer.texts().back(),
              QStringLiteral("Couldn\u2019t send the report. Check your connection, then try once more."));
    EXPECT_TRUE(bench.reporter->confirm());  // Try Again: the same reason, the note again, no note field
    ASSERT_EQ(bench.delivery.sent.size(), 2u);
    EXPECT_EQ(bench.delivery.sent[1].reason, Reason::other);
    // The note was typed with a space at each end, 12 units, and is sent trimmed to 10. The retry
    // has to bring it along by itself, since the user is not asked for it a second time.
    EXPECT_EQ(bench.delivery.sent[1].note, QStringLiteral("too formal"));
    // Read after the second report is on record, so the mark of a retry outlasts the send.
    EXPECT_TRUE(bench.reporter->retriesFailure());

    // What a refusal leads to depends on the failure, and for a reached limit also on the kind:
    // check and ask word it differently. A delivery that answers signedOut ends in the same phase
    // as a reporter that starts signed out.
    const std::vector<std::tuple<SuggestionReporter::Kind, SuggestionReport::Failure::Kind, Phase>> cases{
        {SuggestionReporter::Kind::check, SuggestionReport::Failure::Kind::limited,
         Phase::refused("Report limit reached for now. Thanks!")},
        {SuggestionReporter::Kind::ask, SuggestionReport::Failure::Kind::limited,
         Phase::refused("You\u2019ve sent all the reports you can for now. Thanks for every one.")},
        {SuggestionReporter::Kind::check, SuggestionReport::Failure::Kind::paused,
         Phase::refused("Reports are paused right now.")},
        {SuggestionReporter::Kind::check, SuggestionReport::Failure::Kind::signedOut, Phase::of(Phase::Case::signInNeeded)},
    };
    for (const auto& [kind, failure, phase] : cases) {
        // Each case needs a reporter of its own, because these phases cannot be left again.
        ReporterBench refused(kind);
        refused.delivery.outcomes = {failure};
        // As no reason was chosen, this sends the one in focus, and the single outcome set above
        // answers it.
        refused.reporter->confirm();
        EXPECT_EQ(refused.reporter->phase(), phase);
        EXPECT_FALSE(refused.reporter->confirm());  // nothing leaves these phases
    }
}

TEST(ProblemReports, NotesAreClippedToWholeCharactersAndPhasesAlwaysReportChange)
{
    // The emoji takes two UTF-16 units, so the first 499 letters and the emoji make 501. A cut
    // after 500 would keep half of the pair; the clipped note drops the whole emoji and ends at
    // 499.
    const QString note = QString(499, u'n') + QStringLiteral("\U0001F600") + QStringLiteral("tail");
    EXPECT_EQ(clippedNote(note), QString(499, u'n'));
    ReporterBench bench(SuggestionReporter::Kind::check);
    bench.reporter->setNote(note);
    EXPECT_EQ(bench.reporter->note().size(), 499);
    // Counted just before the call, so that whatever setNote reported does not matter. Assigning
    // the phase it already has must still add exactly one, so a listener may not take the signal
    // as proof of a new value.
    const int changes = bench.changes;
    bench.reporter->setPhase(bench.reporter->phase());
    EXPECT_EQ(bench.changes, changes + 1);
}

TEST(ProblemReports, LabelsFollowTheKind)
{
    ReporterBench translation(SuggestionReporter::Kind::translation);
    EXPECT_EQ(translation.reporter->reasonLabel(Reason::fixWrong), QStringLiteral("The translation is wrong"));
    EXPECT_EQ(translation.reporter->title(), QStringLiteral("What\u2019s wrong with this translation?"));
    ReporterBench ask(SuggestionReporter::Kind::ask);
    EXPECT_EQ(ask.reporter->reasonLabel(Reason::wrongTone), QStringLiteral("Wrong tone or language"));
    // The thanks depend on the reason too: an offensive answer gets this longer text, where a
    // missed mistake gets "Report sent. Thanks!".
    EXPECT_EQ(ask.reporter->thanksText(Reason::offensive), QStringLiteral("Report sent. Every report like this is reviewed."));
    EXPECT_EQ(ask.reporter->reasons().size(), 5u);
}

// ---- The review's reports ----

TEST(ReviewReports, MissedReportIsOfferedUnderAGenuineEmptyAnswerOnce)
{
    ReviewHarness h(QStringLiteral("Fine text."));
    h.begin(reviewProfile("A"));
    // The arguments are the 10 characters checked, the 0 suggestions left out and the origin of
    // the answer. The origin is kept for a later report, which is why the reporter below knows it
    // is about an own-key answer.
    h.model.showNoSuggestions(10, 0, SuggestionReport::OwnKeyAnswer{"openai", "m"});
    EXPECT_TRUE(h.model.status()->offersMissedReport());
    h.model.reportMissed();
    ASSERT_TRUE(h.model.reporter());
    EXPECT_TRUE(h.model.reporter()->isOwnKey());
    EXPECT_EQ(h.model.reporter()->kind(), SuggestionReporter::Kind::missed);
    h.model.reporter()->confirm();
    // Runs out the thanks hold. Only then does the review let go of the reporter, and with
    // reportedMissed set the offer does not come back.
    h.clock.advance(2s);
    EXPECT_TRUE(h.model.reportedMissed());
    EXPECT_FALSE(h.model.reporter());
    EXPECT_FALSE(h.model.status()->offersMissedReport());
    ASSERT_EQ(h.reports.sent.size(), 1u);
    EXPECT_EQ(h.reports.sent[0].surface, SuggestionReport::Surface::review);
    // A missed mistake has no fix behind it, so there is no category to send, unlike the row
    // report in the next test.
    EXPECT_FALSE(h.reports.sent[0].category);

    h.model.setEmptyDetail(QStringLiteral("Nothing here to check: only numbers, images or code."));
    EXPECT_FALSE(h.model.status()->offersMissedReport());
}

TEST(ReviewReports, ARowReportSendsGrammarForAFixWithoutCategoryAndDropsTheRow)
{
    ReviewHarness h(QStringLiteral("teh cat"));
    h.begin(reviewProfile("A"));
    // reviewFix sets no category, so both rows arrive without one; the sent report must then say
    // grammar.
    h.model.showAnswer({reviewFix(0, "teh", "the"), reviewFix(4, "cat", "dog")}, 0, SuggestionReport::ParlaventAnswer{"r", {}});
    // The argument is the row's index, so this report is about "cat".
    h.model.makeReporter(1);
    ASSERT_TRUE(h.model.reporter());
    // A reporter made by the review takes notes from the start, while a bare one has to be told
    // to.
    EXPECT_TRUE(h.model.reporter()->takesNote());
    // Escape in the note step goes back to the reasons; in the reasons it closes the report.
    h.model.reporter()->choose(Reason::other);
    h.model.reports()->backOut();
    ASSERT_TRUE(h.model.reporter());
    EXPECT_EQ(h.model.reporter()->phase(), Phase::of(Phase::Case::choosing));
    // This reason needs no note and is sent at once. The clock then ends the thanks, and the
    // reported row goes with the reporter: of "teh" and "cat" only "teh" is left.
    h.model.reporter()->choose(Reason::notAMistake);
    h.clock.advance(2s);
    ASSERT_EQ(h.reports.sent.size(), 1u);
    EXPECT_EQ(h.reports.sent[0].category, SuggestionCategory::grammar);
    EXPECT_EQ(h.model.suggestions().size(), 1u);
    EXPECT_EQ(h.model.suggestions()[0].original, QStringLiteral("teh"));
    EXPECT_FALSE(h.model.reporter());

    // Index 0 is the row that stayed. Nothing is chosen here, so a single step back is enough to
    // close the report.
    h.model.makeReporter(0);
    h.model.reports()->backOut();
    EXPECT_FALSE(h.model.reporter());
}

TEST(ReviewReports, AFailureClosesAnOpenReport)
{
    ReviewHarness h(QStringLiteral("teh"));
    h.begin(reviewProfile("A"));
    h.model.showAnswer({reviewFix(0, "teh", "the")}, 0, SuggestionReport::ParlaventAnswer{"r", {}});
    h.model.makeReporter(0);
    // The failure takes away the answer as well as the open reporter, so no later report can refer
    // to an answer that is no longer on show.
    h.model.fail("Title", std::nullopt);
    EXPECT_FALSE(h.model.reporter());
    EXPECT_FALSE(h.model.reportAnswer());
}
