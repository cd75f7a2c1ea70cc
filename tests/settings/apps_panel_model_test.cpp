#include "support/settings/settings_fixture.h"
#include "ui/motion.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

ProviderConnectionView entry(const QString& id, const QString& name, bool selected)
{
    ProviderConnectionView view;
    view.provider = {.id = id, .adapterID = id, .name = name, .apiKeyURL = std::nullopt};
    view.selected = selected;
    return view;
}

struct AppsFixture : SettingsFixture {
    AppsFixture() { motion::setUiClock(&clock); }
    ~AppsFixture() { motion::setUiClock(nullptr); }
    AppsPanelModel& apps() { return *static_cast<AppsPanelModel*>(model->appsPanel()); }
};

TEST(AppsPanel, TheOwnKeyProviderIsTheFirstSelectedEntryBesideTheHostedService)
{
    CloudProviderCatalogSnapshot catalog;
    EXPECT_EQ(AppsPanelModel::ownKeyProviderName(catalog), std::nullopt);
    catalog.providers = {entry("parlavent", "Parlavent", true), entry("openai", "OpenAI", false),
                         entry("anthropic", "Anthropic", true), entry("openai2", "Other", true)};
    EXPECT_EQ(AppsPanelModel::ownKeyProviderName(catalog), "Anthropic");
}

TEST(AppsPanel, AutoCheckIsChosenFromSettingsAndTheContextSwitchIsStored)
{
    AppsFixture f;
    f.inlineSettings.on = false;
    f.apps().setAutoCheckOn(true);
    f.apps().setAutoCheckOn(true);
    ASSERT_EQ(f.inlineSettings.chosen.size(), 1u);
    EXPECT_EQ(f.inlineSettings.chosen[0], std::make_pair(true, AutoCheckSource::settings));
    f.apps().setExplainAround(false);
    EXPECT_FALSE(f.store.explainAround());
    EXPECT_FALSE(f.apps().hasAppSwitches());
    EXPECT_TRUE(f.apps().appsOff().isEmpty());
}

TEST(AppsPanel, ARequestedRowLightsHoldsThenFadesAndIsUsedUp)
{
    AppsFixture f;
    EXPECT_FALSE(f.apps().lightRequestedRow());  // nothing requested
    EXPECT_EQ(f.apps().ringOpacity(), 0);

    f.navigator.setRowToLight(SettingsRow::surroundingContext);
    EXPECT_TRUE(f.apps().lightRequestedRow());
    EXPECT_EQ(f.apps().ringOpacity(), 1);
    f.clock.advance(340ms);
    EXPECT_EQ(f.navigator.rowToLight(), SettingsRow::surroundingContext);
    EXPECT_EQ(f.apps().ringOpacity(), 1);
    f.clock.advance(10ms);
    EXPECT_EQ(f.navigator.rowToLight(), std::nullopt);  // a later request lights it again
    f.clock.advance(600ms);
    const double halfway = f.apps().ringOpacity();
    EXPECT_GT(halfway, 0.6);  // ease-in: three quarters left at half time
    EXPECT_LT(halfway, 0.9);
    for (int i = 0; i < 80; ++i)
        f.clock.advance(16ms);
    EXPECT_EQ(f.apps().ringOpacity(), 0);
}

}  // namespace
