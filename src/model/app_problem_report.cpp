/*
 * Writes an app problem report as its JSON body, passing the app's version through a shape check
 * first.
 */
#include "model/app_problem_report.h"

#include "common/icu_text.h"

QString reportableToken(const std::optional<QString>& value)
{
    static const icu_text::Regex shape(u"[A-Za-z0-9][A-Za-z0-9._+-]{0,31}");
    if (value && shape.matchesWhole(*value))
        return *value;
    return QStringLiteral("unknown");
}

void to_json(Json& json, const AppProblemReport& report)
{
    // Writes null for an absent value, so "failure" and "route" are present in every body, unlike
    // "note".
    const auto orNull = [](const std::optional<QString>& text) { return text ? Json(text->toStdString()) : Json(nullptr); };
    json = Json::object();
    json["kind"] = "app";
    json["surface"] = "inline";
    json["app"] = report.app;
    // A version such as "1.2 beta" holds a space, so "unknown" is written.
    json["appVersion"] = reportableToken(report.appVersion);
    json["os"] = report.os;
    json["osBuild"] = report.osBuild;
    json["tested"] = report.tested;
    json["tier"] = report.tier;
    json["failure"] = orNull(report.failure);
    json["route"] = orNull(report.route);
    if (report.note && !report.note->isEmpty())
        json["note"] = *report.note;
}
