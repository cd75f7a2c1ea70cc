/*
 * Checks how the outcome of probing an app becomes a report, or nothing when a part has an
 * unacceptable shape. The outcome supplies app, version, failure, route and times, and the system
 * texts supply name and build. A malformed app identifier or system text drops the report, while a
 * malformed version is replaced by a fixed word.
 */
#include "inline/probe_report.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const OperatingSystemTexts debian{u"Debian GNU/Linux 12"_qs, u"6.1.0-18-amd64"_qs};

InlineProbeOutcome probe(std::optional<InlineDemotion> failure, std::optional<EditorGeometry::Route> route,
                         std::optional<std::chrono::milliseconds> tier2)
{
    // The app, its version and the first tier's 40 ms are fixed, so the cases vary in failure,
    // route and second tier alone.
    return {u"org.gnome.TextEditor"_qs, u"46.3-1"_qs, failure, route, 40ms, tier2};
}

TEST(ProbeReport, carriesTheSecondTierOnlyForPassesAndMissingLineGeometry)
{
    struct Case {
        const char* name;
        InlineProbeOutcome probe;
        std::optional<QString> failure;
        std::optional<QString> route;
        // Absent and zero mean different things: a pass or a missing line geometry without a
        // measured time reports 0 ms, while other failures report no time at all, even when the
        // outcome carries one, as the 9 ms of cannotWrite shows.
        std::optional<std::chrono::nanoseconds> tier2;
    };
    const Case cases[] = {
        {"passed", probe(std::nullopt, EditorGeometry::Route::leaves, 12ms), std::nullopt, u"leaves"_qs, 12ms},
        {"passed, no tier 2 time", probe(std::nullopt, EditorGeometry::Route::ranges, std::nullopt), std::nullopt, u"ranges"_qs,
         0ms},
        {"no line geometry", probe(InlineDemotion::noLineGeometry, std::nullopt, std::nullopt), u"noLineGeometry"_qs,
         std::nullopt, 0ms},
        {"cannot write, a tier 2 time given", probe(InlineDemotion::cannotWrite, std::nullopt, 9ms), u"cannotWrite"_qs,
         std::nullopt, std::nullopt},
        {"cannot observe", probe(InlineDemotion::cannotObserve, std::nullopt, std::nullopt), u"cannotObserve"_qs, std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto report = probeReport(c.probe, debian);
        ASSERT_TRUE(report) << c.name;
        EXPECT_EQ(report->failure, c.failure) << c.name;
        EXPECT_EQ(report->geometryRoute, c.route) << c.name;
        EXPECT_EQ(report->tier2, c.tier2) << c.name;
        EXPECT_EQ(report->tier1, 40ms) << c.name;
        EXPECT_EQ(report->appVersion, u"46.3-1"_qs) << c.name;
        EXPECT_EQ(report->os, debian.os) << c.name;
    }
    EXPECT_FALSE(probeReport(probe(std::nullopt, std::nullopt, 5ms), debian)) << "a pass without a route";
}

TEST(ProbeReport, dropsOddShapesButKeepsAnOddVersionAsUnknown)
{
    InlineProbeOutcome passed = probe(std::nullopt, EditorGeometry::Route::ranges, 1ms);
    const auto withApp = [&](const QString& app) {
        // Works on a copy, so that a refused identifier does not carry over into the later checks
        // of passed.
        InlineProbeOutcome p = passed;
        p.bundleIdentifier = app;
        return probeReport(p, debian).has_value();
    };
    EXPECT_TRUE(withApp(QString(96, u'a')));
    EXPECT_FALSE(withApp(QString(97, u'a')));
    EXPECT_FALSE(withApp(u".hidden"_qs));
    // The build text is checked as well as the name: this one has spaces in it, and the name in
    // the last of these three checks has a semicolon.
    EXPECT_FALSE(probeReport(passed, {u"Debian GNU/Linux 12"_qs, u"not a build"_qs}));
    EXPECT_TRUE(probeReport(passed, {u"macOS 14.5.1"_qs, u"23F79"_qs}));
    EXPECT_FALSE(probeReport(passed, {u"Debian; 12"_qs, u"6.1.0"_qs}));

    for (const QString& version : {u"?"_qs, u"1:2.3-1"_qs}) {
        // The epoch form "1:2.3-1" is refused like "?", whereas "46.3-1" is kept as it is.
        passed.version = version;
        ASSERT_TRUE(probeReport(passed, debian));
        EXPECT_EQ(probeReport(passed, debian)->appVersion, u"unknown"_qs) << version.toStdString();
    }
}

}  // namespace
