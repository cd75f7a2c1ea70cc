/*
 * Merges probe outcomes into daily lines, drops lines that have aged out, and picks and encodes
 * those of past days for upload. Days are zero-padded year-month-day strings, so age tests and
 * sorting are plain text comparisons; this needs the same calendar in all calls. Recording prunes
 * and then counts into today's line, while sending leaves today out because that line can still
 * grow. Sent lines are removed by comparing them whole with the stored ones.
 */
#include "model/app_probe_results.h"

#include "common/icu_text.h"
#include "common/json_record.h"
#include "platform/operating_system.h"

#include <algorithm>
#include <array>

namespace {

// Each bucket runs from its bound to just below the next, and the last is open-ended. Stored
// histograms hold only counts, so changing a bound changes what they mean.
constexpr std::array<qint64, AppResultLine::bucketCount> bucketLowerBounds{0,   1,   2,   5,    10,   20,  50,
                                                                           100, 200, 500, 1000, 2000, 5000};
constexpr qint64 countLimit = 1000;

struct Window {
    QString oldest;
    QString today;
};

// Days are subtracted in the calendar's zone, so a clock change does not shift the result to
// another day. If that date is invalid, the window shrinks to today alone.
Window windowOf(const QDateTime& now, const DayCalendar& calendar)
{
    const QDateTime local = now.toTimeZone(calendar.timeZone);
    const QDateTime sixDaysBefore = local.addDays(-6);
    return {AppResultLine::dayString(sixDaysBefore.isValid() ? sixDaysBefore : local, calendar),
            AppResultLine::dayString(now, calendar)};
}

}  // namespace

// `record` does not ask this itself; the test is left to its caller.
bool ProbeOutcome::isRecordable() const
{
    static const icu_text::Regex appShape(u"[A-Za-z0-9][A-Za-z0-9._+-]{0,95}");
    return appShape.matchesWhole(app) && isReportableOsText(os) && isReportableOsBuild(osBuild);
}

QString AppResultLine::dayString(const QDateTime& date, const DayCalendar& calendar)
{
    const QDate day = date.toTimeZone(calendar.timeZone).date();
    // An invalid date gives "0000-00-00", which sorts before real days.
    const auto part = [&](int value) { return day.isValid() ? value : 0; };
    return QString::asprintf("%04d-%02d-%02d", part(day.year(calendar.calendar)), part(day.month(calendar.calendar)),
                             part(day.day(calendar.calendar)));
}

std::vector<qint64> addingTiming(const std::optional<std::vector<qint64>>& histogram, std::chrono::nanoseconds timing)
{
    // The size test also keeps the index below in range when a stored histogram has another
    // length.
    std::vector<qint64> result = histogram && histogram->size() == AppResultLine::bucketCount
        ? *histogram
        : std::vector<qint64>(AppResultLine::bucketCount, 0);
    const double milliseconds = double(timing.count()) / 1e6;
    std::size_t bucket = 0;
    // The last bound not above the timing wins: 7 ms passes 0, 1, 2 and 5 and lands in index 3. A
    // negative timing stays in the first bucket.
    for (std::size_t i = 0; i < bucketLowerBounds.size(); ++i)
        if (double(bucketLowerBounds[i]) <= milliseconds)
            bucket = i;
    ++result[bucket];
    return result;
}

qint64 histogramMedian(const std::vector<qint64>& histogram)
{
    if (histogram.size() != AppResultLine::bucketCount)
        return 0;
    qint64 total = 0;
    for (const qint64 count : histogram)
        total += count;
    if (total <= 0)
        return 0;
    // Zero-based position of the lower median. With one timing in bucket 0 and three in bucket 3,
    // the total is 4 and k is 1; the running sum first exceeds 1 at bucket 3, which gives 5.
    const qint64 k = (total - 1) / 2;
    qint64 running = 0;
    for (std::size_t i = 0; i < histogram.size(); ++i) {
        running += histogram[i];
        if (running > k)
            return bucketLowerBounds[i];
    }
    return 0;
}

void AppResults::prune(const QDateTime& now, const DayCalendar& calendar)
{
    const Window window = windowOf(now, calendar);
    // Lines later than today go too, as can happen after the clock is set back.
    std::erase_if(lines, [&](const AppResultLine& line) { return line.day < window.oldest || line.day > window.today; });
}

void AppResults::record(const ProbeOutcome& outcome, const QDateTime& now, const DayCalendar& calendar)
{
    prune(now, calendar);
    const QString day = AppResultLine::dayString(now, calendar);
    // Failure and geometry route are part of the match, so a pass and a failure of the same app on
    // one day are kept as separate lines.
    const auto same = std::find_if(lines.begin(), lines.end(), [&](const AppResultLine& line) {
        return line.day == day && line.app == outcome.app && line.appVersion == outcome.appVersion && line.os == outcome.os
            && line.osBuild == outcome.osBuild && line.failure == outcome.failure && line.geometryRoute == outcome.geometryRoute;
    });
    if (same != lines.end()) {
        // The count stops at the limit, but the histograms go on growing.
        same->count = std::min(same->count + 1, countLimit);
        same->tier1 = addingTiming(same->tier1, outcome.tier1);
        // An outcome without tier 2 discards the earlier tier 2 histogram; a later one starts
        // again from zeros.
        same->tier2 = outcome.tier2 ? std::optional(addingTiming(same->tier2, *outcome.tier2)) : std::nullopt;
        return;
    }
    // Makes room by dropping a line of the earliest day, the first added among equals. The loop
    // also shortens a list that was already over the limit.
    while (lines.size() >= lineLimit) {
        const auto oldest = std::min_element(lines.begin(), lines.end(),
                                             [](const AppResultLine& a, const AppResultLine& b) { return a.day < b.day; });
        lines.erase(oldest);
    }
    // The values follow the member order of AppResultLine; swapping neighbours of the same type
    // would still compile.
    lines.push_back({day, outcome.app, outcome.appVersion, outcome.os, outcome.osBuild, outcome.failure, outcome.geometryRoute, 1,
                     addingTiming(std::nullopt, outcome.tier1),
                     outcome.tier2 ? std::optional(addingTiming(std::nullopt, *outcome.tier2)) : std::nullopt});
}

std::vector<AppResultLine> AppResults::sendableLines(const QDateTime& now, const DayCalendar& calendar) const
{
    const Window window = windowOf(now, calendar);
    std::vector<AppResultLine> sendable;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(sendable),
                 [&](const AppResultLine& line) { return window.oldest <= line.day && line.day < window.today; });
    // The stable sort keeps lines of one day in the order they were added. Sorting comes before
    // the cut, so the oldest lines go first and the rest stay stored for a later upload.
    std::stable_sort(sendable.begin(), sendable.end(),
                     [](const AppResultLine& a, const AppResultLine& b) { return a.day < b.day; });
    if (sendable.size() > uploadLimit)
        sendable.resize(uploadLimit);
    return sendable;
}

bool AppResults::isDue(const QDateTime& now, const DayCalendar& calendar) const
{
    // One attempt a day, whatever its result. Nothing here sets `tried`; the caller does that.
    if (tried == AppResultLine::dayString(now, calendar))
        return false;
    return !sendableLines(now, calendar).empty();
}

void AppResults::removeSent(const std::vector<AppResultLine>& sent, std::optional<UploadOutcome> outcome)
{
    if (!outcome)
        return;
    // Lines must match in full, counts and histograms included, so one that changed after it was
    // picked stays.
    std::erase_if(lines, [&](const AppResultLine& line) { return std::find(sent.begin(), sent.end(), line) != sent.end(); });
}

AppResults::Probe AppResults::Probe::from(const AppResultLine& line)
{
    Probe probe;
    probe.app = line.app;
    probe.appVersion = line.appVersion;
    probe.os = line.os;
    probe.osBuild = line.osBuild;
    probe.failure = line.failure;
    probe.outcome = line.failure ? QStringLiteral("fail") : QStringLiteral("pass");
    probe.tier1Ms = histogramMedian(line.tier1);
    probe.count = std::clamp<qint64>(line.count, 1, countLimit);
    // A pass or "noLineGeometry" means tier 2 ran. For other failures the tier 2 time and both
    // routes stay absent.
    const bool tier2Ran = !line.failure || *line.failure == QLatin1String("noLineGeometry");
    if (tier2Ran) {
        probe.geometryRoute = line.failure ? std::nullopt : line.geometryRoute;
        probe.writeRoute = QStringLiteral("selectedText");
        // Tier 2 ran but left no histogram: 0 is sent instead of leaving the field out.
        probe.tier2Ms = line.tier2 ? histogramMedian(*line.tier2) : 0;
    }
    return probe;
}

// The lines go out as Probe values, which carry no day. No lines give an empty "probes" array.
QByteArray AppResults::uploadBody(const std::vector<AppResultLine>& lines)
{
    Json probes = Json::array();
    for (const auto& line : lines)
        probes.push_back(Probe::from(line));
    Json body = Json::object();
    body["probes"] = std::move(probes);
    return json::serialize(body);
}

constexpr auto resultLineJson = json::record<AppResultLine>(
    json::field("day", &AppResultLine::day), json::field("app", &AppResultLine::app),
    json::field("appVersion", &AppResultLine::appVersion), json::field("os", &AppResultLine::os),
    json::field("osBuild", &AppResultLine::osBuild), json::optionalField("failure", &AppResultLine::failure),
    json::optionalField("geometryRoute", &AppResultLine::geometryRoute), json::field("count", &AppResultLine::count),
    json::field("tier1", &AppResultLine::tier1), json::optionalField("tier2", &AppResultLine::tier2));

void to_json(Json& json, const AppResultLine& line)
{
    resultLineJson.encode(json, line);
}
void from_json(const Json& json, AppResultLine& line)
{
    resultLineJson.decode(json, line);
}

constexpr auto resultsJson =
    json::record<AppResults>(json::field("lines", &AppResults::lines), json::optionalField("tried", &AppResults::tried));

void to_json(Json& json, const AppResults& results)
{
    resultsJson.encode(json, results);
}
void from_json(const Json& json, AppResults& results)
{
    resultsJson.decode(json, results);
}

// Probes are only written, never read back, so there is no from_json for them.
constexpr auto probeJson = json::record<AppResults::Probe>(
    json::field("app", &AppResults::Probe::app), json::field("appVersion", &AppResults::Probe::appVersion),
    json::field("os", &AppResults::Probe::os), json::field("osBuild", &AppResults::Probe::osBuild),
    json::field("outcome", &AppResults::Probe::outcome), json::optionalField("failure", &AppResults::Probe::failure),
    json::field("tier1Ms", &AppResults::Probe::tier1Ms), json::optionalField("tier2Ms", &AppResults::Probe::tier2Ms),
    json::optionalField("geometryRoute", &AppResults::Probe::geometryRoute),
    json::optionalField("writeRoute", &AppResults::Probe::writeRoute), json::field("count", &AppResults::Probe::count));

void to_json(Json& json, const AppResults::Probe& probe)
{
    probeJson.encode(json, probe);
}
