#pragma once
// How each app behaved when its editors were probed: one record per app (by desktop entry id) with
// the version probed, the failure (none: the app passed) and, for a failure to locate the text's
// lines, the launch it happened in, so that the app is not probed again until it is relaunched or
// updated. Kept in the preferences ("inlineProbeRecords"), at most 200 apps: a new app pushes out
// the one recorded longest ago.

#include "inline/inline_demotion.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>

class Clock;
class Defaults;

class ProbeRecords {
public:
    static constexpr std::size_t limit = 200;

    struct Record {
        QString appVersion;
        std::optional<InlineDemotion> demotion;
        std::optional<QDateTime> launchDate;  // only with noLineGeometry
        std::optional<QDateTime> recorded;  // when the record last changed
        friend bool operator==(const Record&, const Record&) = default;
    };

    // The stored records are read on first use (after the start-up's device reset); a table that
    // does not decode reads as empty.
    ProbeRecords(Defaults& defaults, const Clock& clock);

    bool passedBefore(const QString& bundleIdentifier, const QString& version) const;
    // The app failed to show its lines at this version in this very launch (two absent launch
    // dates count as the same launch).
    bool lacksLineGeometry(const QString& bundleIdentifier, const QString& version,
                           const std::optional<QDateTime>& launchDate) const;
    // Stores the outcome of a probe; an outcome equal to the stored one writes nothing.
    void record(const QString& bundleIdentifier, const QString& version, std::optional<InlineDemotion> demotion,
                const std::optional<QDateTime>& launchDate);
    // Forgets a noLineGeometry record, so that the app's lines are probed again; other records stay.
    void forgetLineGeometry(const QString& bundleIdentifier);

    const std::map<QString, Record>& all() const;

private:
    std::map<QString, Record>& records() const;
    void store();

    Defaults& m_defaults;
    const Clock& m_clock;
    mutable std::optional<std::map<QString, Record>> m_records;
};
