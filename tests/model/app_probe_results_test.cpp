/*
 * Covers the local store of app probe results, from recording an outcome to uploading it and
 * removing what was sent. Outcomes are merged into one line per day and kind, with timings held as
 * histograms. Finished days are picked by sendableLines, turned into a body by uploadBody and
 * taken out again by removeSent, while prune drops what falls outside the window. Days are
 * strings, so their text order has to match date order.
 */
#include "model/app_probe_results.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A fixed calendar and time zone keep the day strings independent of the machine that runs the
// tests.
const DayCalendar utc{QCalendar(), QTimeZone(QByteArrayLiteral("UTC"))};

QDateTime day(int d, int hour = 12)
{
    return QDateTime(QDate(2025, 3, d), QTime(hour, 0), Qt::UTC);
}

ProbeOutcome outcome(const char* app = "org.example.Editor", std::optional<QString> failure = std::nullopt)
{
    return {QString::fromUtf8(app),
            QStringLiteral("1.0"),
            QStringLiteral("Debian GNU/Linux 12"),
            QStringLiteral("6.1.0-18-amd64"),
            std::move(failure),
            QStringLiteral("ranges"),
            3ms,
            12ms};
}

// Pads with zeros to the full bucket count, so that a test lists just the leading buckets. A
// vector of any other length is treated as malformed by the code under test.
std::vector<qint64> histogram(std::initializer_list<qint64> leading)
{
    std::vector<qint64> counts(leading);
    counts.resize(AppResultLine::bucketCount, 0);
    return counts;
}

TEST(AppProbeResults, DayStringSortsAsDates)
{
    // The year is padded to four digits; "987-01-05" would sort after "2025-03-09" as text.
    EXPECT_EQ(AppResultLine::dayString(QDateTime(QDate(987, 1, 5), QTime(1, 0), Qt::UTC), utc), QStringLiteral("0987-01-05"));
    EXPECT_EQ(AppResultLine::dayString(day(9), utc), QStringLiteral("2025-03-09"));
    const DayCalendar tokyo{QCalendar(), QTimeZone(QByteArrayLiteral("Asia/Tokyo"))};
    // 20:00 UTC on the 9th is already 05:00 on the 10th in Tokyo, so the calendar's zone decides
    // the day.
    EXPECT_EQ(AppResultLine::dayString(day(9, 20), tokyo), QStringLiteral("2025-03-10"));
}

TEST(AppProbeResults, SameOutcomesOfADayShareALine)
{
    AppResults results;
    results.record(outcome(), day(10), utc);
    results.record(outcome(), day(10, 18), utc);
    ASSERT_EQ(results.lines.size(), 1u);
    EXPECT_EQ(results.lines[0].count, 2);
    // The 3 ms of tier 1 fall into bucket 2 and the 12 ms of tier 2 into bucket 4, counted once
    // per recording.
    EXPECT_EQ(results.lines[0].tier1, histogram({0, 0, 2}));
    EXPECT_EQ(results.lines[0].tier2, histogram({0, 0, 0, 0, 2}));

    auto noTier2 = outcome();
    noTier2.tier2.reset();
    // The outcome still joins the existing line, but one recording without a tier 2 timing clears
    // that line's whole tier 2 histogram.
    results.record(noTier2, day(10), utc);
    EXPECT_FALSE(results.lines[0].tier2);

    results.record(outcome(), day(11), utc);
    results.record(outcome("org.example.Other"), day(11), utc);
    EXPECT_EQ(results.lines.size(), 3u);
}

TEST(AppProbeResults, TimingBuckets)
{
    struct Case {
        std::chrono::nanoseconds timing;
        std::size_t bucket;
    };
    // A bucket includes its lower edge: 4.9 ms is still in bucket 2, while 5 ms opens bucket 3.
    // Negative timings go into the first bucket, and the last one, 12, takes everything from 5 s
    // up.
    const Case cases[] = {{0ms, 0}, {-5ms, 0}, {1ms, 1}, {4900us, 2}, {5ms, 3}, {999ms, 9}, {5s, 12}, {7s, 12}};
    for (const auto& c : cases) {
        std::vector<qint64> expected(AppResultLine::bucketCount, 0);
        expected[c.bucket] = 1;
        EXPECT_EQ(addingTiming(std::nullopt, c.timing), expected) << c.timing.count();
    }
    EXPECT_EQ(addingTiming(std::vector<qint64>{4, 4}, 0ms), histogram({1}));  // malformed: starts again
}

TEST(AppProbeResults, Median)
{
    // The median is the lower edge, in milliseconds, of the bucket that holds the middle count.
    // Here that is the second or third of four counts, both in bucket 1.
    EXPECT_EQ(histogramMedian(histogram({0, 3, 1})), 1);
    // With an even split the lower bucket wins, so this gives 0 and not 1; the next case likewise
    // gives 2000 and not 5000.
    EXPECT_EQ(histogramMedian(histogram({2, 2})), 0);
    EXPECT_EQ(histogramMedian(histogram({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1})), 2000);
    EXPECT_EQ(histogramMedian(histogram({})), 0);
    EXPECT_EQ(histogramMedian({1, 2, 3}), 0);
}

TEST(AppProbeResults, CountsStopAtOneThousand)
{
    AppResults results;
    for (int i = 0; i < 1001; ++i)
        results.record(outcome(), day(10), utc);
    EXPECT_EQ(results.lines[0].count, 1000);
    auto line = results.lines[0];
    line.count = 0;
    // Converting a line to a probe also raises a count below 1 to 1.
    EXPECT_EQ(AppResults::Probe::from(line).count, 1);
}

TEST(AppProbeResults, AFullQueueDropsItsOldestLine)
{
    AppResults results;
    for (int i = 0; i < 200; ++i) {
        auto o = outcome();
        o.app = QStringLiteral("app%1").arg(i);
        results.record(o, day(i < 5 ? 9 : 10), utc);  // the first five are of an older day
    }
    results.lines[3].day = QStringLiteral("2025-03-08");  // the oldest, not the first
    results.record(outcome("org.example.New"), day(10), utc);
    ASSERT_EQ(results.lines.size(), 200u);
    EXPECT_EQ(std::count_if(results.lines.begin(), results.lines.end(),
                            [](const AppResultLine& l) { return l.app == QLatin1String("app3"); }),
              0);
    EXPECT_EQ(results.lines.back().app, QStringLiteral("org.example.New"));
}

TEST(AppProbeResults, WindowSendingAndPruning)
{
    AppResults results;
    // Today's line is stored first and the others out of date order, so the checks below can tell
    // sorting from stored order.
    results.record(outcome("today"), day(20), utc);
    results.lines.push_back(
        {QStringLiteral("2025-03-19"), QStringLiteral("yesterday"), {}, {}, {}, {}, {}, 1, histogram({1}), {}});
    results.lines.push_back({QStringLiteral("2025-03-14"), QStringLiteral("sixDays"), {}, {}, {}, {}, {}, 1, histogram({1}), {}});
    results.lines.push_back(
        {QStringLiteral("2025-03-13"), QStringLiteral("sevenDays"), {}, {}, {}, {}, {}, 1, histogram({1}), {}});
    results.lines.push_back({QStringLiteral("2025-03-21"), QStringLiteral("future"), {}, {}, {}, {}, {}, 1, histogram({1}), {}});

    const auto sendable = results.sendableLines(day(20), utc);
    // On the 20th just the 14th to the 19th can be sent, oldest first. Today is left out because
    // its line can still grow, and the 13th and the future day are outside the window.
    ASSERT_EQ(sendable.size(), 2u);
    EXPECT_EQ(sendable[0].app, QStringLiteral("sixDays"));
    EXPECT_EQ(sendable[1].app, QStringLiteral("yesterday"));
    EXPECT_TRUE(results.isDue(day(20), utc));

    results.prune(day(20), utc);
    QStringList kept;
    for (const auto& line : results.lines)
        kept.append(line.app);
    // Pruning, unlike sending, keeps today's line and leaves the stored order alone.
    EXPECT_EQ(kept, (QStringList{"today", "yesterday", "sixDays"}));

    // One try uses up the whole day: 23:00 on the 20th is not due, the 21st is again.
    results.tried = QStringLiteral("2025-03-20");
    EXPECT_FALSE(results.isDue(day(20, 23), utc));
    EXPECT_TRUE(results.isDue(day(21), utc));
}

TEST(AppProbeResults, RemoveSent)
{
    AppResults results;
    results.record(outcome("a"), day(18), utc);
    results.record(outcome("b"), day(19), utc);
    results.record(outcome("c"), day(20), utc);
    const auto sent = results.sendableLines(day(20), utc);
    auto kept = results;
    // No upload outcome means that nothing is known to have arrived, so every line stays for a
    // later try.
    kept.removeSent(sent, std::nullopt);
    EXPECT_EQ(kept, results);
    // A refusal removes the lines just as acceptance does, so they are not sent again.
    results.removeSent(sent, AppResults::UploadOutcome::refused);
    ASSERT_EQ(results.lines.size(), 1u);
    EXPECT_EQ(results.lines[0].app, QStringLiteral("c"));
    results.removeSent(sent, AppResults::UploadOutcome::accepted);  // already gone: nothing found
    EXPECT_EQ(results.lines.size(), 1u);
}

TEST(AppProbeResults, UploadBody)
{
    AppResultLine passing{.day = QStringLiteral("2025-03-19"),
                          .app = QStringLiteral("a"),
                          .appVersion = QStringLiteral("1"),
                          .os = QStringLiteral("os"),
                          .osBuild = QStringLiteral("b"),
                          .failure = {},
                          .geometryRoute = QStringLiteral("leaves"),
                          .count = 2,
                          .tier1 = histogram({0, 3, 1}),
                          .tier2 = {}};
    AppResultLine unreadable = passing;
    unreadable.failure = QStringLiteral("cannotRead");
    unreadable.tier2 = histogram({1});
    AppResultLine noGeometry = passing;
    noGeometry.failure = QStringLiteral("noLineGeometry");
    noGeometry.tier2 = histogram({0, 0, 0, 0, 0, 0, 0, 1});
    const Json body = json::parse(AppResults::uploadBody({passing, unreadable, noGeometry}));
    // Comparing the dumped text also fixes the order of the keys. A pass without tier 2 timings
    // reports 0. With cannotRead, the tier 2 time and both routes are left out even though the
    // line holds them; noLineGeometry drops just the geometry route, and its bucket 7 gives 100
    // ms.
    EXPECT_EQ(
        body.dump(),
        R"({"probes":[)"
        R"({"app":"a","appVersion":"1","os":"os","osBuild":"b","outcome":"pass","tier1Ms":1,"tier2Ms":0,)"
        R"("geometryRoute":"leaves","writeRoute":"selectedText","count":2},)"
        R"({"app":"a","appVersion":"1","os":"os","osBuild":"b","outcome":"fail","failure":"cannotRead","tier1Ms":1,"count":2},)"
        R"({"app":"a","appVersion":"1","os":"os","osBuild":"b","outcome":"fail","failure":"noLineGeometry","tier1Ms":1,)"
        R"("tier2Ms":100,"writeRoute":"selectedText","count":2}]})");
}

TEST(AppProbeResults, StoredFormRoundTrips)
{
    AppResults results;
    results.record(outcome(), day(10), utc);
    results.tried = QStringLiteral("2025-03-09");
    EXPECT_EQ(Json(results).get<AppResults>(), results);
    const auto read = Json::parse(R"({"lines":[{"day":"2025-03-10","app":"a","appVersion":"1","os":"o","osBuild":"b",
        "failure":null,"count":1,"tier1":[1,0,0,0,0,0,0,0,0,0,0,0,0],"tier2":null}]})")
                          .get<AppResults>();
    EXPECT_FALSE(read.tried);
    EXPECT_FALSE(read.lines[0].tier2);
    // The list of lines is required, while a missing tried day reads as none.
    EXPECT_THROW(Json::parse(R"({"tried":"2025-03-10"})").get<AppResults>(), JsonDecodeError);
    EXPECT_THROW(Json::parse(R"({"lines":[{"day":"2025-03-10"}]})").get<AppResults>(), JsonDecodeError);
}

TEST(AppProbeResults, RecordableOutcomesAcceptTheLinuxPlatformForm)
{
    EXPECT_TRUE(outcome().isRecordable());
    auto mac = outcome();
    mac.os = QStringLiteral("macOS 15.4.1");
    mac.osBuild = QStringLiteral("24E263");
    EXPECT_TRUE(mac.isRecordable());
    auto badApp = outcome();
    badApp.app = QStringLiteral("-leading");
    EXPECT_FALSE(badApp.isRecordable());
    auto badOs = outcome();
    badOs.os = QStringLiteral("\"quoted\"");
    EXPECT_FALSE(badOs.isRecordable());
}

}  // namespace
