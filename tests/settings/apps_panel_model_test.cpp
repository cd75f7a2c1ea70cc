/*
 * Checks the settings panel for apps: which provider counts as the user's own key, when its
 * switches write, how it lists apps turned off and how a requested row is lit. AppsFixture reaches
 * the panel through the settings model, SwitchesBench builds it over fakes that log writes, and
 * StoredAppsPanelFixture pairs it with settings the tests read back. A call goes in through the
 * panel, and the tests then look at the store or fake behind it. Expiry times and the lit row
 * depend on a clock the tests move by hand.
 */
#include "settings/settings_texts.h"
#include "support/settings/apps_panel_fixture.h"
#include "support/settings/recording_app_switches.h"
#include "support/settings/settings_fixture.h"
#include "ui/motion.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The id doubles as the adapter id, and connection keeps its default, so these entries differ in
// name and selection alone.
ProviderConnectionView entry(const QString& id, const QString& name, bool selected)
{
    ProviderConnectionView view;
    view.provider = {.id = id, .adapterID = id, .name = name, .apiKeyURL = std::nullopt};
    view.selected = selected;
    return view;
}

// The UI clock is one pointer shared by the whole process. It is put back to null while the base's
// clock still exists; otherwise the next test would inherit a pointer to a destroyed clock.
struct AppsFixture : SettingsFixture {
    AppsFixture() { motion::setUiClock(&clock); }
    ~AppsFixture() { motion::setUiClock(nullptr); }
    // The cast is unchecked, so it holds only while appsPanel() returns an AppsPanelModel.
    AppsPanelModel& apps() { return *static_cast<AppsPanelModel*>(model->appsPanel()); }
};

// The panel over switches that record what it writes.
struct SwitchesBench {
    ManualClock clock;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{QStringLiteral("en-US")}; }};
    SettingsNavigator navigator;
    FakeInlineSettings inlineSettings;
    RecordingInlineAppSwitches switches;
    // Declared last because it keeps pointers to the members above: they are built before it and
    // destroyed after it.
    AppsPanelModel model{AppsPanelModel::Services{.inlineSettings = &inlineSettings,
                                                  .store = &store,
                                                  .navigator = &navigator,
                                                  .clock = &clock,
                                                  .appSwitches = &switches,
                                                  .environment = nullptr,
                                                  .extensionLink = std::nullopt}};
};

TEST(AppsPanel, TheOwnKeyProviderIsTheFirstSelectedEntryBesideTheHostedService)
{
    CloudProviderCatalogSnapshot catalog;
    EXPECT_EQ(AppsPanelModel::ownKeyProviderName(catalog), std::nullopt);
    // Parlavent is selected but hosted, OpenAI is not selected, and both Anthropic and Other
    // qualify. Catalog order decides between those two, so the answer is Anthropic.
    catalog.providers = {entry("parlavent", "Parlavent", true), entry("openai", "OpenAI", false),
                         entry("anthropic", "Anthropic", true), entry("openai2", "Other", true)};
    EXPECT_EQ(AppsPanelModel::ownKeyProviderName(catalog), "Anthropic");
}

TEST(AppsPanel, AutoCheckIsChosenFromSettingsAndTheContextSwitchIsStored)
{
    AppsFixture f;
    f.inlineSettings.on = false;
    f.apps().setAutoCheckOn(true);
    // The repeated call must add no second entry to chosen, hence the size of 1 below.
    f.apps().setAutoCheckOn(true);
    ASSERT_EQ(f.inlineSettings.chosen.size(), 1u);
    EXPECT_EQ(f.inlineSettings.chosen[0], std::make_pair(true, AutoCheckSource::settings));
    f.apps().setExplainAround(false);
    EXPECT_FALSE(f.store.explainAround());
    // This fixture's panel has no app switches behind it; the list is then empty rather than an
    // error.
    EXPECT_FALSE(f.apps().hasAppSwitches());
    EXPECT_TRUE(f.apps().appsOff().isEmpty());
}

// The extension's page opens in the browser given; without a browser or a page, nothing opens.
TEST(AppsPanel, TheExtensionsPageOpensThroughTheLinksGiven)
{
    const QUrl store(QStringLiteral("https://example.com/extension"));
    for (const bool withLinks : {true, false}) {
        for (const bool withPage : {true, false}) {
            SCOPED_TRACE(testing::Message() << "links " << withLinks << ", page " << withPage);
            SwitchesBench bench;
            RecordingLinks links;
            // A second panel beside bench.model, borrowing the bench's services so that the links
            // and the page can vary. Of the four combinations, only the one with both opens a URL.
            AppsPanelModel model{AppsPanelModel::Services{.inlineSettings = &bench.inlineSettings,
                                                          .store = &bench.store,
                                                          .navigator = &bench.navigator,
                                                          .clock = &bench.clock,
                                                          .links = withLinks ? &links : nullptr,
                                                          .extensionLink = withPage ? std::optional(store) : std::nullopt}};
            EXPECT_EQ(model.hasExtensionLink(), withPage);
            model.openExtensionPage();
            EXPECT_EQ(links.opened, withLinks && withPage ? std::vector<QUrl>{store} : std::vector<QUrl>{});
        }
    }
}

TEST(AppsPanel, ARequestedRowLightsHoldsThenFadesAndIsUsedUp)
{
    AppsFixture f;
    EXPECT_FALSE(f.apps().lightRequestedRow());  // nothing requested
    EXPECT_EQ(f.apps().ringOpacity(), 0);

    f.navigator.setRowToLight(SettingsRow::surroundingContext);
    EXPECT_TRUE(f.apps().lightRequestedRow());
    EXPECT_EQ(f.apps().ringOpacity(), 1);
    // At 340 ms the request is still held by the navigator; the next 10 ms bring it to 350 ms,
    // where it is used up while the ring goes on.
    f.clock.advance(340ms);
    EXPECT_EQ(f.navigator.rowToLight(), SettingsRow::surroundingContext);
    EXPECT_EQ(f.apps().ringOpacity(), 1);
    f.clock.advance(10ms);
    EXPECT_EQ(f.navigator.rowToLight(), std::nullopt);  // a later request lights it again
    // This is 950 ms after the request. The bounds sit around 0.75; a linear fade would be at 0.5
    // here and fail the lower one.
    f.clock.advance(600ms);
    const double halfway = f.apps().ringOpacity();
    EXPECT_GT(halfway, 0.6);  // ease-in: three quarters left at half time
    EXPECT_LT(halfway, 0.9);
    // 80 steps of 16 ms add 1280 ms, well past the end of the fade, and the ring must rest at
    // exactly 0.
    for (int i = 0; i < 80; ++i)
        f.clock.advance(16ms);
    EXPECT_EQ(f.apps().ringOpacity(), 0);
}

TEST(AppsPanel, ListsTheAppsTurnedOffNowAndTurnsThemBackOn)
{
    StoredAppsPanelFixture f;
    QSignalSpy changes(f.model.get(), &AppsPanelModel::changed);
    f.settings.turnOff(u"org.xfce.mousepad"_qs, u"Mousepad"_qs, false, f.clock.now());
    f.settings.turnOff(u"org.example.Gone"_qs, u"Gone"_qs, true, f.clock.now());
    // The hour counts from the time passed in, so this one ends two hours from now and is left
    // out, while Gone ends in exactly one hour and is listed.
    f.settings.turnOff(u"org.example.Later"_qs, u"Later"_qs, true, f.clock.now().addSecs(3600));
    // Recording this sends no changed signal: the three turnOff calls make up the count of 3. The
    // record is here so that turnBackOn has something to clear.
    f.settings.records().record(u"org.xfce.mousepad"_qs, u"0.6"_qs, InlineDemotion::noLineGeometry, std::nullopt);
    EXPECT_EQ(changes.count(), 3) << "a switch-off made elsewhere redraws the panel";
    EXPECT_TRUE(f.model->hasAppSwitches());

    const QVariantList rows = f.model->appsOff();
    ASSERT_EQ(rows.size(), 2) << "an end more than an hour ahead is not listed";
    const QVariantMap mousepad = rows[0].toMap();
    EXPECT_EQ(mousepad["name"], u"Mousepad"_qs);
    EXPECT_EQ(mousepad["icon"], u"org.xfce.mousepad"_qs);
    EXPECT_EQ(mousepad["until"], QString()) << "off until turned back on";
    const QVariantMap gone = rows[1].toMap();
    EXPECT_EQ(gone["icon"], QString()) << "no desktop entry: the letter tile";
    EXPECT_EQ(gone["letter"], u"G"_qs);
    EXPECT_EQ(gone["until"], settings::untilText(f.clock.now().addSecs(3600)));

    f.model->turnBackOn(u"org.xfce.mousepad"_qs);
    ASSERT_EQ(f.model->appsOff().size(), 1);
    EXPECT_FALSE(f.settings.isAppOff(u"org.xfce.mousepad"_qs, f.clock.now()));
    EXPECT_TRUE(f.settings.records().all().empty()) << "its lines are looked for again";
}

TEST(AppsPanel, PredictionsFollowTheSwitchOfTheSelectedSourceAndTheOffInLine)
{
    StoredAppsPanelFixture f;
    EXPECT_TRUE(f.model->predictionsOn());
    f.model->setPredictionsOn(false);
    EXPECT_FALSE(f.settings.predictOn());

    CloudProviderCatalogSnapshot ownKey;
    ownKey.providers = {entry("anthropic", "Anthropic", true)};
    f.model->setCatalog(ownKey);
    EXPECT_FALSE(f.model->predictionsOn()) << "the own-key switch is off by default";
    // With an own-key provider selected, the same setter writes the other switch; the first one
    // stays off as it was left.
    f.model->setPredictionsOn(true);
    EXPECT_TRUE(f.settings.predictOwnKeyOn());
    EXPECT_FALSE(f.settings.predictOn());

    f.settings.turnOffPredictions(u"org.xfce.mousepad"_qs);
    f.settings.turnOffPredictions(u"org.example.Gone"_qs);
    // An app whose name can't be found is shown by its id, as Gone is here.
    EXPECT_EQ(f.model->offInLine(), u"Off in Mousepad and org.example.Gone"_qs);
    f.model->turnOnPredictionsEverywhere();
    EXPECT_TRUE(f.settings.predictAppsOff().isEmpty());
    EXPECT_EQ(f.model->offInLine(), QString());

    f.model->setPillOn(false);
    EXPECT_FALSE(f.settings.pillOn());
}

TEST(AppsPanel, TheSwitchesAreWrittenOnlyWhenTheyChangeAndThePredictionsOneIsTheSelectedSources)
{
    SwitchesBench b;
    QSignalSpy changes(&b.model, &AppsPanelModel::changed);
    // Predictions and the pill both start on in the fake, so these calls must neither write nor
    // signal.
    b.model.setPredictionsOn(true);
    b.model.setPillOn(true);
    EXPECT_TRUE(b.switches.writes.isEmpty()) << "a switch already on is not written again";
    EXPECT_EQ(changes.count(), 0);

    b.model.setPredictionsOn(false);
    CloudProviderCatalogSnapshot ownKey;
    ownKey.providers = {entry("anthropic", "Anthropic", true)};
    b.model.setCatalog(ownKey);
    b.model.setPredictionsOn(true);
    b.model.setPillOn(false);
    // Set directly on the fake, so it adds neither a log entry nor a signal; appsOff below is
    // filled the same way.
    b.switches.predictOff = {u"org.xfce.mousepad"_qs};
    b.model.turnOnPredictionsEverywhere();

    // Moves the clock off its starting time, so that a time remembered from construction would not
    // match askedAt.
    b.clock.advance(90s);
    b.switches.appsOff = {{.id = u"org.xfce.mousepad"_qs, .name = u"Mousepad"_qs, .until = std::nullopt}};
    ASSERT_EQ(b.model.appsOff().size(), 1);
    EXPECT_EQ(b.switches.askedAt, b.clock.now()) << "the apps off are those at the panel's clock";
    b.model.turnBackOn(u"org.xfce.mousepad"_qs);
    EXPECT_TRUE(b.model.appsOff().isEmpty());

    EXPECT_EQ(b.switches.writes, (CallLog{u"setPredictOn false"_qs, u"setPredictOwnKeyOn true"_qs, u"setPillOn false"_qs,
                                          u"setPredictAppsOff []"_qs, u"turnBackOn org.xfce.mousepad"_qs}));
    // Five logged writes and one setCatalog make 6.
    EXPECT_EQ(changes.count(), 6) << "every write redraws the panel, as does the catalog";
}

}  // namespace
