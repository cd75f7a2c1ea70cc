#pragma once
// Results of probing apps' text fields for inline checking: merged into daily lines with timing
// histograms, kept for seven days, and uploaded once a day to the hosted "telemetry/probes" call.

#include "common/json.h"

#include <QByteArray>
#include <QCalendar>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <chrono>
#include <optional>
#include <vector>

// The calendar and zone in which dates become days (the user's current ones in the app).
struct DayCalendar {
    QCalendar calendar;
    QTimeZone timeZone = QTimeZone::systemTimeZone();
};

struct ProbeOutcome {
    QString app;
    QString appVersion;  // already passed through reportableToken
    QString os;
    QString osBuild;
    std::optional<QString> failure;  // "cannotRead", "cannotWrite", "cannotObserve", "noLineGeometry"
    std::optional<QString> geometryRoute;  // "ranges", "leaves", "markers"
    std::chrono::nanoseconds tier1{0};
    std::optional<std::chrono::nanoseconds> tier2;

    // The identifier, OS text and build have harmless shapes (macOS or Linux forms).
    bool isRecordable() const;

    friend bool operator==(const ProbeOutcome&, const ProbeOutcome&) = default;
};

// Outcomes of one day that share everything but their timings.
struct AppResultLine {
    static constexpr std::size_t bucketCount = 13;

    QString day;  // dayString
    QString app;
    QString appVersion;
    QString os;
    QString osBuild;
    std::optional<QString> failure;
    std::optional<QString> geometryRoute;
    qint64 count = 1;  // 1 to 1000
    std::vector<qint64> tier1;  // 13 bucket counts
    std::optional<std::vector<qint64>> tier2;  // absent when the last outcome had no tier 2

    // "%04d-%02d-%02d" of the date's year, month and day in the calendar.
    static QString dayString(const QDateTime& date, const DayCalendar& calendar);

    friend bool operator==(const AppResultLine&, const AppResultLine&) = default;
};

// Adds a timing to a 13-bucket histogram (a malformed one starts again from zeros).
std::vector<qint64> addingTiming(const std::optional<std::vector<qint64>>& histogram, std::chrono::nanoseconds timing);
// The lower bound in milliseconds of the bucket that holds the (lower) median; 0 when empty or malformed.
qint64 histogramMedian(const std::vector<qint64>& histogram);

struct AppResults {
    static constexpr std::size_t lineLimit = 200;
    static constexpr std::size_t uploadLimit = 100;

    // One uploaded line.
    struct Probe {
        QString app;
        QString appVersion;
        QString os;
        QString osBuild;
        QString outcome;  // "pass" or "fail"
        std::optional<QString> failure;
        qint64 tier1Ms = 0;
        std::optional<qint64> tier2Ms;
        std::optional<QString> geometryRoute;
        std::optional<QString> writeRoute;
        qint64 count = 1;

        static Probe from(const AppResultLine& line);
        friend bool operator==(const Probe&, const Probe&) = default;
    };

    std::vector<AppResultLine> lines;  // in the order they were added
    std::optional<QString> tried;  // day of the last upload attempt

    // Prunes, then merges the outcome into today's lines.
    void record(const ProbeOutcome& outcome, const QDateTime& now, const DayCalendar& calendar);
    // Drops the lines outside today and the six days before it.
    void prune(const QDateTime& now, const DayCalendar& calendar);
    // Lines of the six days before today, oldest first, at most 100.
    std::vector<AppResultLine> sendableLines(const QDateTime& now, const DayCalendar& calendar) const;
    bool isDue(const QDateTime& now, const DayCalendar& calendar) const;
    // Accepted or refused by the service (present): the sent lines go. Not delivered (absent):
    // nothing changes, they are tried again later.
    enum class UploadOutcome { accepted, refused };
    void removeSent(const std::vector<AppResultLine>& sent, std::optional<UploadOutcome> outcome);
    // {"probes": [...]}
    static QByteArray uploadBody(const std::vector<AppResultLine>& lines);

    friend bool operator==(const AppResults&, const AppResults&) = default;
};

void to_json(Json& json, const AppResultLine& line);
void from_json(const Json& json, AppResultLine& line);
void to_json(Json& json, const AppResults& results);
void from_json(const Json& json, AppResults& results);
void to_json(Json& json, const AppResults::Probe& probe);
