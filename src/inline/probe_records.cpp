/*
 * Remembers probe outcomes per app and answers whether an app passed at a version or failed on its
 * lines in a given launch. The stored JSON table is decoded once, on first use, into a map that
 * the queries read. A change goes into the map first, then store() writes the whole table back, so
 * a value written to the preferences by other code in the meantime is not seen and gets
 * overwritten.
 */
#include "inline/probe_records.h"

#include "common/clock.h"
#include "common/json.h"
#include "platform/settings_keys.h"

namespace {

// Throws for an unknown name, because an absent demotion means the app passed: reading a strange
// failure as none would turn it into a pass.
std::optional<InlineDemotion> demotionNamed(const std::string& name)
{
    for (InlineDemotion demotion :
         {InlineDemotion::cannotRead, InlineDemotion::cannotWrite, InlineDemotion::cannotObserve, InlineDemotion::noLineGeometry})
        if (nameOf(demotion).toStdString() == name)
            return demotion;
    throw JsonDecodeError::dataCorrupted("unknown demotion");
}

// An empty optional leaves its key out, and decode() reads a missing key as none.
Json encode(const ProbeRecords::Record& record)
{
    Json json = {{"appVersion", json::toStd(record.appVersion)}};
    if (record.demotion)
        json["demotion"] = nameOf(*record.demotion).toStdString();
    if (record.launchDate)
        json["launchDate"] = json::secondsSinceReferenceDate(*record.launchDate);
    if (record.recorded)
        json["recorded"] = json::secondsSinceReferenceDate(*record.recorded);
    return json;
}

ProbeRecords::Record decode(const Json& json)
{
    ProbeRecords::Record record{.appVersion = json::fromStd(json.at("appVersion").get<std::string>()),
                                .demotion = std::nullopt,
                                .launchDate = std::nullopt,
                                .recorded = std::nullopt};
    if (json.contains("demotion"))
        record.demotion = demotionNamed(json.at("demotion").get<std::string>());
    if (json.contains("launchDate"))
        record.launchDate = json::dateFromReferenceSeconds(json.at("launchDate").get<double>());
    if (json.contains("recorded"))
        record.recorded = json::dateFromReferenceSeconds(json.at("recorded").get<double>());
    return record;
}

}  // namespace

ProbeRecords::ProbeRecords(Defaults& defaults, const Clock& clock) : m_defaults(defaults), m_clock(clock) {}

std::map<QString, ProbeRecords::Record>& ProbeRecords::records() const
{
    if (m_records)
        return *m_records;
    // Filled in before the read, so that an empty or undecodable value is not read again at the
    // next call.
    m_records.emplace();
    const QByteArray stored = m_defaults.read(SettingKeys::inlineProbeRecords);
    if (stored.isEmpty())
        return *m_records;
    try {
        const Json table = json::parse(stored);
        for (const auto& [bundleIdentifier, record] : table.items())
            (*m_records)[json::fromStd(bundleIdentifier)] = decode(record);
    } catch (const std::exception&) {
        // Drops the entries decoded before the failure too: the table is taken whole or not at
        // all.
        m_records->clear();
    }
    return *m_records;
}

const std::map<QString, ProbeRecords::Record>& ProbeRecords::all() const
{
    return records();
}

bool ProbeRecords::passedBefore(const QString& bundleIdentifier, const QString& version) const
{
    const auto found = records().find(bundleIdentifier);
    return found != records().end() && found->second.appVersion == version && !found->second.demotion;
}

bool ProbeRecords::lacksLineGeometry(const QString& bundleIdentifier, const QString& version,
                                     const std::optional<QDateTime>& launchDate) const
{
    const auto found = records().find(bundleIdentifier);
    return found != records().end() && found->second.appVersion == version
        && found->second.demotion == InlineDemotion::noLineGeometry && found->second.launchDate == launchDate;
}

void ProbeRecords::record(const QString& bundleIdentifier, const QString& version, std::optional<InlineDemotion> demotion,
                          const std::optional<QDateTime>& launchDate)
{
    // The launch date is kept only for missing line geometry, so any other outcome repeated in a
    // later launch compares equal below and is not written.
    Record next{.appVersion = version,
                .demotion = demotion,
                .launchDate = demotion == InlineDemotion::noLineGeometry ? launchDate : std::nullopt,
                .recorded = std::nullopt};
    const auto existing = records().find(bundleIdentifier);
    if (existing != records().end()) {
        // Compared without its stamp, so a repeated outcome keeps its age: an app that passed on
        // Monday and again on Friday at the same version still counts as recorded on Monday.
        Record unstamped = existing->second;
        unstamped.recorded.reset();
        if (unstamped == next)
            return;
    }
    std::map<QString, Record>& all = records();
    next.recorded = m_clock.now();
    // Only an app without a record needs room: with 200 stored, one goes and the new one is the
    // 200th again.
    if (existing == all.end() && all.size() >= limit) {
        // The record changed longest ago goes; one never stamped counts as the oldest.
        auto oldest = all.begin();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it->second.recorded.value_or(QDateTime()) < oldest->second.recorded.value_or(QDateTime()))
                oldest = it;
        all.erase(oldest);
        store();
    }
    all[bundleIdentifier] = next;
    store();
}

// Afterwards the app has no record, so passedBefore() and lacksLineGeometry() are both false for
// it.
void ProbeRecords::forgetLineGeometry(const QString& bundleIdentifier)
{
    const auto found = records().find(bundleIdentifier);
    if (found == records().end() || found->second.demotion != InlineDemotion::noLineGeometry)
        return;
    records().erase(found);
    store();
}

void ProbeRecords::store()
{
    Json table = Json::object();
    for (const auto& [bundleIdentifier, record] : records())
        table[json::toStd(bundleIdentifier)] = encode(record);
    m_defaults.write(SettingKeys::inlineProbeRecords, json::serialize(table));
}
