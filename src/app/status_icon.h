#pragma once
// The status item's picture: the mark drawn in the desktop's light or dark appearance, with the
// badge that tells the user something waits (an update, unfinished setup, a finished update).

#include "platform/appearance.h"

#include <QImage>
#include <QString>

#include <optional>

enum class StatusBadge {
    update,  // an update is available: a filled dot in the warning colour
    setup,  // setup is unfinished: a ring
    updated,  // updated to a new version: a dot in the label colour, punched free of the mark
};

struct StatusItemLook {
    std::optional<StatusBadge> badge;  // none once seen
    QString accessibleLabel;
    friend bool operator==(const StatusItemLook&, const StatusItemLook&) = default;
};

// What the status item shows. The badge is left out once the user has seen it (`seen`); the
// label describes the state all along.
StatusItemLook statusItemLook(bool updateAvailable, bool setupUnfinished, const std::optional<QString>& pendingNote,
                              bool seen);

// The icon at `side` device-independent pixels (the mark takes 18 of every 24) and a device
// pixel ratio.
QImage drawStatusIcon(ColorScheme scheme, std::optional<StatusBadge> badge, int side = 24, qreal devicePixelRatio = 1);
