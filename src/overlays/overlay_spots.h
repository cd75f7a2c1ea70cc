#pragma once
// Where the user last let the badge and the rewrite pill go, per app (desktop entry id), kept in
// the preferences as JSON tables ("inlineBadgeSpots", "inlinePillSpots"). A table or an entry that
// does not decode reads as absent.

#include "overlays/inline_layout.h"

#include <QString>

#include <map>
#include <optional>

class Defaults;

class OverlaySpots {
public:
    explicit OverlaySpots(Defaults& defaults) : m_defaults(defaults) {}

    std::map<QString, BadgeSpot> badgeSpots() const;
    void setBadgeSpots(const std::map<QString, BadgeSpot>& spots);
    std::map<QString, PillSpot> pillSpots() const;
    void setPillSpots(const std::map<QString, PillSpot>& spots);

    std::optional<BadgeSpot> badgeSpot(const QString& app) const;
    std::optional<PillSpot> pillSpot(const QString& app) const;
    void setBadgeSpot(const QString& app, const BadgeSpot& spot);
    void setPillSpot(const QString& app, const PillSpot& spot);
    bool hasSpots(const QString& app) const;
    void resetSpots(const QString& app);

private:
    Defaults& m_defaults;
};
