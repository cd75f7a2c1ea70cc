/*
 * The switches wrap the same StoredInlineSettings that the model receives, and those settings
 * share one in-memory defaults with the profile store. The model is handed the addresses of its
 * sibling members, so it is valid only as long as the fixture that owns them.
 */
#pragma once
// The Apps panel's model over the inline settings the app keeps, as the app wires it, with
// Mousepad's desktop entry known and every other app without one.

#include "inline/stored_inline_settings.h"
#include "navigation/settings_navigator.h"
#include "profiles/profile_store.h"
#include "settings/apps_panel_model.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"
#include "support/settings/settings_fakes.h"

#include <memory>

struct StoredAppsPanelFixture {
    StoredAppsPanelFixture()
    {
        // Turned on before the model is built, so that its constructor already meets the settings
        // switched on.
        settings.setOn(true);
        model = std::make_unique<AppsPanelModel>(AppsPanelModel::Services{
            .inlineSettings = &settings,
            .store = &store,
            .navigator = &navigator,
            .clock = &clock,
            .appSwitches = &switches,
            .environment = &environment,
            .extensionLink = std::nullopt});
    }

    // The order of these members matters: each is built from ones above it, and `model`, being
    // last, is destroyed first.
    ManualClock clock;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{QStringLiteral("en-US")}; }};
    SettingsNavigator navigator;
    StoredInlineSettings settings{defaults, clock};
    StoredInlineAppSwitches switches{settings};
    FakeAppsPanelEnvironment environment = [] {
        FakeAppsPanelEnvironment mousepadOnly;
        mousepadOnly.apps.insert(QStringLiteral("org.xfce.mousepad"),
                                 AppEntryInfo{.name = QStringLiteral("Mousepad"), .iconName = QStringLiteral("org.xfce.mousepad")});
        return mousepadOnly;
    }();
    std::unique_ptr<AppsPanelModel> model;
};
