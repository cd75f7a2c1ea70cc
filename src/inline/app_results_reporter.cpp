#include "inline/app_results_reporter.h"

#include "common/json.h"
#include "model/app_probe_results.h"
#include "platform/settings_keys.h"

AppResultsReporter::AppResultsReporter(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults) {}

bool AppResultsReporter::isOn() const
{
    return m_defaults.read(SettingKeys::inlineProbeReports);
}

void AppResultsReporter::setOn(bool on)
{
    const bool changed = on != isOn();
    m_defaults.write(SettingKeys::inlineProbeReports, on);
    if (!on)
        m_defaults.write(SettingKeys::inlineProbeReportsPending, json::serialize(Json(AppResults{})));
    if (changed)
        Q_EMIT isOnChanged();
}
