#include "inline/app_results_reporter.h"

#include "platform/settings_keys.h"
#include "support/platform/in_memory_defaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(AppResultsReporter, TheSwitchIsOnUnlessTurnedOff)
{
    struct Case {
        const char* name;
        std::optional<Json> stored;
        bool on;
    };
    const std::vector<Case> cases = {
        {"absent", std::nullopt, true},
        {"not a Bool", Json("no"), true},
        {"off", Json(false), false},
        {"on", Json(true), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryDefaults defaults;
        if (c.stored)
            defaults.setValue(SettingKeys::inlineProbeReports.name, *c.stored);
        EXPECT_EQ(AppResultsReporter(defaults).isOn(), c.on);
    }
}

TEST(AppResultsReporter, EveryWriteIsStoredAndOffEmptiesTheQueue)
{
    InMemoryDefaults defaults;
    const QByteArray queued = R"({"lines":[{"app":"x"}],"tried":"2026-12-01"})";
    defaults.write(SettingKeys::inlineProbeReportsPending, queued);
    AppResultsReporter reporter(defaults);
    QSignalSpy changed(&reporter, &AppResultsReporter::isOnChanged);

    reporter.setOn(true);  // on over on: stored, nothing else
    EXPECT_EQ(defaults.stored(SettingKeys::inlineProbeReports), true);
    EXPECT_EQ(defaults.read(SettingKeys::inlineProbeReportsPending), queued);
    EXPECT_EQ(changed.count(), 0);

    reporter.setOn(false);
    EXPECT_FALSE(reporter.isOn());
    EXPECT_EQ(defaults.read(SettingKeys::inlineProbeReportsPending), R"({"lines":[]})");
    EXPECT_EQ(changed.count(), 1);

    reporter.setOn(true);  // turning it back on brings nothing back
    EXPECT_EQ(defaults.read(SettingKeys::inlineProbeReportsPending), R"({"lines":[]})");
    EXPECT_EQ(changed.count(), 2);
}
