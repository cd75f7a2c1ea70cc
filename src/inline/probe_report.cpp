/*
 * Maps a finished probe to a reportable outcome, or to none. A probe with neither failure nor
 * route is dropped first, and isRecordable() has the last word on the filled-in outcome.
 */
#include "inline/probe_report.h"

#include "model/app_problem_report.h"

std::optional<ProbeOutcome> probeReport(const InlineProbeOutcome& probe, const OperatingSystemTexts& system)
{
    if (!probe.failure && !probe.route)
        return std::nullopt;
    ProbeOutcome outcome{
        .app = probe.bundleIdentifier,
        .appVersion = reportableToken(probe.version == u"?" ? std::nullopt : std::optional(probe.version)),
        .os = system.os,
        .osBuild = system.osBuild,
        .failure = probe.failure ? std::optional(nameOf(*probe.failure)) : std::nullopt,
        .geometryRoute = !probe.failure && probe.route ? std::optional(EditorGeometry::rawValue(*probe.route)) : std::nullopt,
        .tier1 = probe.tier1,
        .tier2 = std::nullopt,
    };
    // A pass and a missing line geometry carry a second-tier time, zero if unmeasured; other
    // failures leave it absent.
    if (!probe.failure || probe.failure == InlineDemotion::noLineGeometry)
        outcome.tier2 = probe.tier2.value_or(std::chrono::milliseconds(0));
    if (!outcome.isRecordable())
        return std::nullopt;
    return outcome;
}
