/*
 * Drives the reporter over in-memory settings, a manual clock and uploads that only record their
 * batch sizes. The queue lives in the settings as JSON, so a test can plant one before the
 * reporter is built and read back what is left of it. After start(), nothing is sent until the
 * clock is advanced past the wait, and the tests then compare the batches, the reporter's own
 * results and the stored queue.
 */
#include "inline/app_results_reporter.h"

#include "platform/settings_keys.h"
#include "support/common/manual_clock.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/in_memory_defaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(AppResultsReporter, TheSwitchIsOnUnlessTurnedOff)
{
    struct Case {
        const char* name;
        std::optional<Json> stored;
        bool on;
    };
    // Only a stored false turns the reports off; a value of the wrong type counts as absent and
    // leaves them on.
    const std::vector<Case> cases = {
        {"absent", std::nullopt, true},
        {"not a Bool", Json("no"), true},
        {"off", Json(false), false},
        {"on", Json(true), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryDefaults defaults;
        ManualClock clock;
        if (c.stored)
            defaults.setValue(SettingKeys::inlineProbeReports.name, *c.stored);
        EXPECT_EQ(AppResultsReporter(defaults, clock).isOn(), c.on);
    }
}

TEST(AppResultsReporter, EveryWriteIsStoredAndOffEmptiesTheQueue)
{
    InMemoryDefaults defaults;
    // The queue is compared as stored bytes, so even a rewrite that kept its meaning would show
    // up.
    const QByteArray queued = R"({"lines":[{"app":"x"}],"tried":"2026-12-01"})";
    defaults.write(SettingKeys::inlineProbeReportsPending, queued);
    ManualClock clock;
    AppResultsReporter reporter(defaults, clock);
    QSignalSpy changed(&reporter, &AppResultsReporter::isOnChanged);

    reporter.setOn(true);  // on over on: stored, nothing else
    // The switch was already on by default with nothing stored, so this write turns the default
    // into an explicit choice without a change signal.
    EXPECT_EQ(defaults.stored(SettingKeys::inlineProbeReports), true);
    EXPECT_EQ(defaults.read(SettingKeys::inlineProbeReportsPending), queued);
    EXPECT_EQ(changed.count(), 0);

    reporter.setOn(false);
    EXPECT_FALSE(reporter.isOn());
    // The date in "tried" goes together with the lines, so nothing of the old queue remains.
    EXPECT_EQ(defaults.read(SettingKeys::inlineProbeReportsPending), R"({"lines":[]})");
    EXPECT_EQ(changed.count(), 1);

    reporter.setOn(true);  // turning it back on brings nothing back
    EXPECT_EQ(defaults.read(SettingKeys::inlineProbeReportsPending), R"({"lines":[]})");
    EXPECT_EQ(changed.count(), 2);
}

namespace {

// Days are counted in UTC so that "yesterday" and the expected dates do not depend on the
// machine's time zone.
const DayCalendar utc{QCalendar(), QTimeZone::utc()};

ProbeOutcome outcome(const QString& app)
{
    return {app, u"1.0"_qs, u"Debian GNU/Linux 12"_qs, u"6.1.0-18-amd64"_qs, std::nullopt, u"ranges"_qs, 40ms, 10ms};
}

// A reporter over a manual clock whose uploads answer what the test set; each upload waits 60 s.
struct ReporterFixture {
    explicit ReporterFixture(int yesterdaysLines)
    {
        // Written as a queue may hold them, past the 200 lines that recording keeps.
        AppResults queue;
        // One line is recorded the regular way, dated yesterday because only past days are sent,
        // and then copied under the names app.0, app.1 and so on. Adding the copies directly to
        // the queue avoids the limit that record() applies.
        AppResults one;
        one.record(outcome(u"app"_qs), clock.now().addDays(-1), utc);
        for (int i = 0; i < yesterdaysLines; ++i) {
            AppResultLine line = one.lines.front();
            line.app = u"app.%1"_qs.arg(i);
            queue.lines.push_back(line);
        }
        defaults.write(SettingKeys::inlineProbeReportsPending, json::serialize(Json(queue)));
    }
    // Building the reporter is a separate step so that a test can first change the session, the
    // answer or the stored settings.
    void make()
    {
        reporter = std::make_unique<AppResultsReporter>(defaults, clock, &uploads, utc);
    }

    InMemoryDefaults defaults;
    ManualClock clock;
    RecordingAppResultsUploads uploads;
    // These references bind to members of uploads, which must therefore be declared before them.
    // The reporter comes last so that it is destroyed first, while the clock, settings and uploads
    // it was given still exist.
    bool& session = uploads.session;
    std::optional<AppResults::UploadOutcome>& answer = uploads.answer;
    std::vector<std::size_t>& batches = uploads.batches;
    std::unique_ptr<AppResultsReporter> reporter;
};

}  // namespace

TEST(AppResultsReporter, SendsTwoHundredAndFiftyLinesAsAHundredAHundredAndFifty)
{
    ReporterFixture f(250);
    f.make();
    f.reporter->start();
    f.clock.advance(60s);
    EXPECT_EQ(f.batches, (std::vector<std::size_t>{100, 100, 50}));
    EXPECT_TRUE(f.reporter->results().lines.empty());
}

TEST(AppResultsReporter, SendsPastDaysInBatchesOfAHundredAtMostThreeTimesADay)
{
    // One line more than three full batches, so that the daily limit leaves exactly one behind.
    ReporterFixture f(301);
    f.make();
    EXPECT_EQ(f.reporter->results().lines.size(), 301u);
    f.reporter->start();
    f.clock.advance(59s);
    EXPECT_TRUE(f.batches.empty()) << "the upload waits";
    f.clock.advance(1s);
    EXPECT_EQ(f.batches, (std::vector<std::size_t>{100, 100, 100}));
    f.reporter->record(outcome(u"today.app"_qs));
    EXPECT_EQ(f.reporter->results().lines.size(), 2u) << "one line of yesterday and today's";
    // The manual clock starts on this day, and the pass stores it as the day of the last try.
    EXPECT_EQ(f.reporter->results().tried, u"2026-01-01"_qs);

    // These looks still fall on the day stored in "tried", so the two waiting lines stay in the
    // queue.
    f.clock.advance(AppResultsReporter::lookEvery * 4);
    EXPECT_EQ(f.batches.size(), 3u) << "one pass a day";

    // The next day's look sends the rest, today's line of yesterday included.
    f.clock.advance(24h);
    EXPECT_EQ(f.batches, (std::vector<std::size_t>{100, 100, 100, 2}));
    // A second reporter over the same settings sees only what was stored, which shows that the
    // sent lines were removed there and not just in memory.
    EXPECT_TRUE(AppResultsReporter(f.defaults, f.clock).results().lines.empty()) << "the stored queue follows";
}

TEST(AppResultsReporter, KeepsTheLinesWhenNothingWasDelivered)
{
    ReporterFixture f(250);
    f.answer = std::nullopt;
    f.make();
    f.reporter->start();
    f.clock.advance(60s);
    // The first undelivered batch stops the pass, so one batch is tried instead of three and all
    // 250 lines stay. The day still counts as tried.
    EXPECT_EQ(f.batches, std::vector<std::size_t>{100}) << "the pass ends";
    EXPECT_EQ(f.reporter->results().lines.size(), 250u);
    EXPECT_EQ(f.reporter->results().tried, u"2026-01-01"_qs);
}

TEST(AppResultsReporter, SendsNothingWithoutASessionOrOnceTurnedOff)
{
    ReporterFixture withoutSession(5);
    withoutSession.session = false;
    withoutSession.make();
    withoutSession.reporter->start();
    withoutSession.clock.advance(2h);
    EXPECT_TRUE(withoutSession.batches.empty());
    EXPECT_FALSE(withoutSession.reporter->results().tried) << "no pass was tried";

    ReporterFixture turnedOff(5);
    turnedOff.make();
    turnedOff.reporter->start();
    // Halfway through the 60 s wait, so an upload is pending when the switch goes off. The line
    // recorded while off must not be kept, and turning the switch on again must not revive the
    // upload.
    turnedOff.clock.advance(30s);
    turnedOff.reporter->setOn(false);
    turnedOff.reporter->record(outcome(u"later.app"_qs));
    turnedOff.reporter->setOn(true);
    turnedOff.clock.advance(2h);
    EXPECT_TRUE(turnedOff.batches.empty()) << "the waiting upload was cancelled, the lines are gone";
    EXPECT_TRUE(turnedOff.reporter->results().lines.empty());
}

TEST(AppResultsReporter, AQueueStoredWhileOffIsNotReadAndTheFirstLookEmptiesIt)
{
    ReporterFixture f(5);
    f.defaults.write(SettingKeys::inlineProbeReports, false);
    f.make();
    // The clock is not advanced here: the first look happens within start() itself.
    f.reporter->start();
    EXPECT_EQ(f.defaults.read(SettingKeys::inlineProbeReportsPending), R"({"lines":[]})");
}
