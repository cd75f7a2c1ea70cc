#pragma once
// The report of one finished probe of an app's field, as the app results reporter files it:
// which app and version, on which system, failed how or passed by which geometry route, and how
// long the two probe tiers took. Never the user's text.

#include "inline/editor_geometry.h"
#include "inline/inline_demotion.h"
#include "model/app_probe_results.h"
#include "platform/operating_system.h"

#include <chrono>
#include <optional>

// One probe's outcome, as the inline assistant hands it over.
struct InlineProbeOutcome {
    QString bundleIdentifier;
    QString version;  // "?" when the app's version is unknown
    std::optional<InlineDemotion> failure;
    std::optional<EditorGeometry::Route> route;
    std::chrono::milliseconds tier1{0};
    std::optional<std::chrono::milliseconds> tier2;
};

// None when nothing is to be reported: a pass without a route, or an app id, system text or
// build of an unexpected shape. A version of another shape is reported as "unknown"; only a
// missing line geometry carries the second tier's time (zero when none was measured).
std::optional<ProbeOutcome> probeReport(const InlineProbeOutcome& probe, const OperatingSystemTexts& system);
