/*
 * Keeps each app's last badge and pill spot in two JSON tables in the preferences. Nothing is
 * cached: a lookup decodes the whole table, and a change to one app reads the table, edits the map
 * and writes it all back. The templates at the top do this for both kinds of spot, which differ
 * only in type and settings key.
 */
#include "overlays/overlay_spots.h"

#include "platform/defaults.h"
#include "platform/settings_keys.h"

namespace {

template <typename Spot> std::map<QString, Spot> readTable(const Defaults& defaults, const SettingKey<QByteArray>& key)
{
    const QByteArray stored = defaults.read(key);
    if (stored.isEmpty())
        return {};
    std::map<QString, Spot> spots;
    try {
        const Json table = json::parse(stored);
        if (!table.is_object())
            return {};
        for (const auto& [app, spot] : table.items()) {
            // Caught per entry, so one that does not decode costs only its own app's spot; the
            // outer handler gives up the whole table when the text does not parse.
            try {
                spots[json::fromStd(app)] = spot.template get<Spot>();
            } catch (const std::exception&) {
                // An entry of another shape is left out; the others stay.
            }
        }
    } catch (const std::exception&) {
        return {};
    }
    return spots;
}

// Replaces the stored table as a whole, so the map has to hold the spots of every app that is to
// keep one.
template <typename Spot>
void writeTable(Defaults& defaults, const SettingKey<QByteArray>& key, const std::map<QString, Spot>& spots)
{
    Json table = Json::object();
    for (const auto& [app, spot] : spots)
        table[json::toStd(app)] = spot;
    defaults.write(key, json::serialize(table));
}

template <typename Spot> std::optional<Spot> entry(const std::map<QString, Spot>& spots, const QString& app)
{
    const auto found = spots.find(app);
    return found == spots.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::map<QString, BadgeSpot> OverlaySpots::badgeSpots() const
{
    return readTable<BadgeSpot>(m_defaults, SettingKeys::inlineBadgeSpots);
}

void OverlaySpots::setBadgeSpots(const std::map<QString, BadgeSpot>& spots)
{
    writeTable(m_defaults, SettingKeys::inlineBadgeSpots, spots);
}

std::map<QString, PillSpot> OverlaySpots::pillSpots() const
{
    return readTable<PillSpot>(m_defaults, SettingKeys::inlinePillSpots);
}

void OverlaySpots::setPillSpots(const std::map<QString, PillSpot>& spots)
{
    writeTable(m_defaults, SettingKeys::inlinePillSpots, spots);
}

std::optional<BadgeSpot> OverlaySpots::badgeSpot(const QString& app) const
{
    return entry(badgeSpots(), app);
}

std::optional<PillSpot> OverlaySpots::pillSpot(const QString& app) const
{
    return entry(pillSpots(), app);
}

void OverlaySpots::setBadgeSpot(const QString& app, const BadgeSpot& spot)
{
    // Starts from the stored table, since writing a map with only this app would drop the others.
    auto spots = badgeSpots();
    spots[app] = spot;
    setBadgeSpots(spots);
}

void OverlaySpots::setPillSpot(const QString& app, const PillSpot& spot)
{
    auto spots = pillSpots();
    spots[app] = spot;
    setPillSpots(spots);
}

bool OverlaySpots::hasSpots(const QString& app) const
{
    return badgeSpot(app) || pillSpot(app);
}

void OverlaySpots::resetSpots(const QString& app)
{
    auto badges = badgeSpots();
    // erase returns 0 for an app without a spot, and the preferences are then not written.
    if (badges.erase(app) > 0)
        setBadgeSpots(badges);
    auto pills = pillSpots();
    if (pills.erase(app) > 0)
        setPillSpots(pills);
}
