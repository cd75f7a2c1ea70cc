// The report-a-problem panel's model: the note's limit, what is sent, the phases and messages of
// a send, the close after a sent report; and the panel's place beside the badge.
#include "cards/report_problem_model.h"
#include "cards/report_problem_window.h"
#include "common/task_scope.h"
#include "support/common/manual_clock.h"
#include "support/review/review_fakes.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

// Tests the report panel's model against a recorded delivery, and the panel's placement as plain
// geometry. In the rig, deliver notes each report, waits if held is set, then fails with failure
// or succeeds; announcements and close requests are recorded too. Without held a send finishes
// before send() returns, so results can be checked on the next line. Set held before send();
// failure is read only after the wait. Time moves only when a test advances the clock.
Q_LOGGING_CATEGORY(lcReportTest, "test.report")

using ReportPhase = ProblemReportModel::Phase::Case;

AppProblemReport sampleReport(QString version = QStringLiteral("1.2"))
{
    AppProblemReport report;
    report.app = QStringLiteral("org.xfce.mousepad");
    report.appVersion = std::move(version);
    report.os = QStringLiteral("Debian GNU/Linux 12");
    report.osBuild = QStringLiteral("6.1.0-18-amd64");
    return report;
}

struct ReportRig {
    ReportRig()
    {
        services.deliver = [this](AppProblemReport report) -> QCoro::Task<> {
            // Recorded before the wait and the failure, so delivered counts attempts, not
            // successes.
            delivered.push_back(report);
            if (held) {
                co_await held->wait();
            }
            // A null failure means success; otherwise the error reaches whoever awaits the
            // delivery.
            if (failure)
                std::rethrow_exception(failure);
        };
        services.announcer = &announcer;
        services.clock = &clock;
        services.sends = &sends;
        model = std::make_unique<ProblemReportModel>(sampleReport(), QStringLiteral("Mousepad"), services);
        QObject::connect(model.get(), &ProblemReportModel::closeRequested, [this] { ++closes; });
    }

    ManualClock clock;
    RecordingAnnouncer announcer;
    std::vector<AppProblemReport> delivered;
    std::exception_ptr failure;
    std::shared_ptr<AsyncEvent> held;
    int closes = 0;
    ProblemReportModel::Services services;
    std::unique_ptr<ProblemReportModel> model;
    // Belongs to the rig and not to the model, so a send can outlive the model. Declared last, it
    // is destroyed before the things a delivery uses.
    TaskScope sends{lcReportTest};
};

}  // namespace

TEST(ProblemReportModel, TheNoteKeepsAtMost500UnitsOfWholeCharacters)
{
    ReportRig rig;
    rig.model->setNote(QString(600, QLatin1Char('a')));
    // Anything past the limit is cut off: 600 units become 500.
    EXPECT_EQ(rig.model->note().size(), 500);
    // A character whose two units would cross the 500th is dropped whole.
    rig.model->setNote(QString(499, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600"));
    // 499 units and a two-unit character make 501. Cutting at 500 would leave half a surrogate
    // pair, so the note ends at 499.
    EXPECT_EQ(rig.model->note(), QString(499, QLatin1Char('a')));
}

TEST(ProblemReportModel, SendsTheNoteTrimmedOrNone)
{
    // A note of nothing but white space is sent as no note, not as an empty one. Each row needs a
    // new rig, because a model that has sent its report does not send again.
    for (const auto& [note, sent] : std::vector<std::pair<QString, std::optional<QString>>>{
             {" \n\t ", std::nullopt}, {"  It skips lines \n", QStringLiteral("It skips lines")}, {"", std::nullopt}}) {
        ReportRig rig;
        rig.model->setNote(note);
        rig.model->send();
        ASSERT_EQ(rig.delivered.size(), 1u);
        EXPECT_EQ(rig.delivered[0].note, sent);
        EXPECT_EQ(rig.delivered[0].app, "org.xfce.mousepad");
    }
}

TEST(ProblemReportModel, ASentReportThanksAndClosesTwoSecondsLater)
{
    ReportRig rig;
    rig.held = std::make_shared<AsyncEvent>();
    rig.model->send();
    EXPECT_EQ(rig.model->phase().kind, ReportPhase::sending);
    rig.model->send();  // a second Send (Return in the field) while sending
    EXPECT_EQ(rig.delivered.size(), 1u);
    // Setting the event resumes the waiting delivery at once, so the new phase can be read right
    // after.
    rig.held->set();
    EXPECT_EQ(rig.model->phase().kind, ReportPhase::sent);
    EXPECT_EQ(rig.announcer.texts(), QStringList({"Thanks. Parlavent reads every report like this."}));
    // A send after success is ignored, just as one during sending is.
    rig.model->send();
    EXPECT_EQ(rig.delivered.size(), 1u);
    // 1999 ms is one short of the 2 seconds; the next millisecond brings the close.
    rig.clock.advance(std::chrono::milliseconds(1999));
    EXPECT_EQ(rig.closes, 0);
    rig.clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(rig.closes, 1);
}

TEST(ProblemReportModel, AFailedSendShowsItsMessageAndCanBeSentAgain)
{
    using Kind = SuggestionReport::Failure::Kind;
    // An error that is not a report failure gets the same message as the failed kind; its own
    // text, here "socket", is not shown.
    const std::vector<std::pair<std::exception_ptr, QString>> rows{
        {std::make_exception_ptr(SuggestionReport::Failure(Kind::paused)), "Reports are paused right now."},
        {std::make_exception_ptr(SuggestionReport::Failure(Kind::limited)), "Report limit reached for now. Thanks!"},
        {std::make_exception_ptr(SuggestionReport::Failure(Kind::signedOut)), "Sign in to send a report"},
        {std::make_exception_ptr(SuggestionReport::Failure(Kind::failed)),
         "Couldn\u2019t send the report. Check your connection, then try once more."},
        {std::make_exception_ptr(std::runtime_error("socket")),
         "Couldn\u2019t send the report. Check your connection, then try once more."},
    };
    for (const auto& [error, message] : rows) {
        SCOPED_TRACE(message.toStdString());
        ReportRig rig;
        rig.failure = error;
        rig.model->setNote(QStringLiteral("note"));
        rig.model->send();
        EXPECT_EQ(rig.model->phase(), (ProblemReportModel::Phase{ReportPhase::failed, message}));
        EXPECT_EQ(rig.announcer.texts(), QStringList({message}));
        // The note survives the failure, so the user need not type it again.
        EXPECT_EQ(rig.model->note(), "note");
        rig.failure = nullptr;
        rig.model->send();
        // The failed attempt and the retry: unlike sending and sent, the failed phase lets send()
        // through.
        EXPECT_EQ(rig.delivered.size(), 2u);
        EXPECT_EQ(rig.model->phase().kind, ReportPhase::sent);
    }
}

TEST(ProblemReportModel, AReportInFlightWhenThePanelClosesIsStillDeliveredAndAnnounced)
{
    ReportRig rig;
    rig.held = std::make_shared<AsyncEvent>();
    rig.model->send();
    // Destroys the model while its delivery is still waiting on held.
    rig.model.reset();
    rig.held->set();
    EXPECT_EQ(rig.delivered.size(), 1u);
    EXPECT_EQ(rig.announcer.texts(), QStringList({"Thanks. Parlavent reads every report like this."}));
    rig.clock.advance(std::chrono::seconds(2));
    // The thanks are still announced, but with the model gone nothing asks for a close after the 2
    // seconds.
    EXPECT_EQ(rig.closes, 0);
}

TEST(ProblemReportModel, TheDisclosureNamesTheVersionWhenKnown)
{
    ReportRig rig;
    EXPECT_EQ(rig.model->disclosure(),
              "Sends Mousepad 1.2, Debian GNU/Linux 12 and how auto-check works there. Never your text.");
    // The literal version "unknown" is left out of the text instead of being printed after the
    // app's name.
    ProblemReportModel unknown(sampleReport(QStringLiteral("unknown")), QStringLiteral("Mousepad"), rig.services);
    EXPECT_EQ(unknown.disclosure(), "Sends Mousepad, Debian GNU/Linux 12 and how auto-check works there. Never your text.");
    EXPECT_EQ(unknown.title(), "Report a problem in Mousepad");
}

TEST(ProblemReportWindow, ThePanelSitsUnderTheBadgeInsideTheVisibleFrame)
{
    // The usable area runs from 0 to 1000 across and from 30 to 730 down.
    const QRectF area(0, 30, 1000, 700);
    const QSizeF size(400, 150);
    struct Row {
        const char* name;
        QRectF badge;
        QPointF origin;
    };
    // Below: the badge's right edge 520 less the width 400 gives 120, and its bottom 120 plus a
    // gap of 6 gives 126. Near the bottom, 670 + 6 + 150 = 826 would pass 730, so the panel goes
    // above, at 494. Sideways it stays 8 from the edges: 30 - 400 = -370 becomes 8, and 1010 - 400
    // = 610 becomes 592.
    const std::vector<Row> rows{
        {"below, right edges aligned", QRectF(500, 100, 20, 20), QPointF(120, 126)},
        {"near the bottom: above", QRectF(500, 650, 20, 20), QPointF(120, 650 - 6 - 150)},
        {"near the left edge", QRectF(10, 100, 20, 20), QPointF(8, 126)},
        {"near the right edge", QRectF(990, 100, 20, 20), QPointF(1000 - 400 - 8, 126)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ProblemReportWindow::origin(size, row.badge, area), row.origin);
    }
    const QList<PanelScreen> screens{{QRectF(0, 0, 1000, 800), area, 1},
                                     {QRectF(1000, 0, 800, 600), QRectF(1000, 0, 800, 560), 1}};
    // The badge lies on the second screen, so that screen's visible frame is used, not its full
    // height of 600.
    EXPECT_EQ(ProblemReportWindow::area(QRectF(1200, 10, 20, 20), screens), QRectF(1000, 0, 800, 560));
    // A badge on no screen falls back to the first screen's visible frame, and with no screens at
    // all to the badge's own rectangle.
    EXPECT_EQ(ProblemReportWindow::area(QRectF(5000, 10, 20, 20), screens), area);
    EXPECT_EQ(ProblemReportWindow::area(QRectF(5000, 10, 20, 20), {}), QRectF(5000, 10, 20, 20));
}
