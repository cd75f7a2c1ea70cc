#pragma once
// A report of an app in which inline checking misbehaves, sent to the hosted "feedback" call.

#include "common/json.h"

#include <QString>

#include <optional>

struct AppProblemReport {
    QString app;  // the app's identifier
    QString appVersion;  // "unknown" when it cannot be read
    QString os;
    QString osBuild;
    bool tested = false;
    qint64 tier = 0;
    std::optional<QString> failure;  // "cannotRead", "cannotWrite", "cannotObserve", "noLineGeometry"
    std::optional<QString> route;  // "ranges", "leaves", "markers"
    std::optional<QString> note;  // at most 500 UTF-16 units, cut by the panel

    friend bool operator==(const AppProblemReport&, const AppProblemReport&) = default;
};

// The request body; never read back.
void to_json(Json& json, const AppProblemReport& report);

// The value when it has the shape of a short identifier (1 to 32 ASCII letters, digits, ".", "_",
// "+", "-", starting with a letter or digit), otherwise "unknown". Never shortened or cleaned.
QString reportableToken(const std::optional<QString>& value);
