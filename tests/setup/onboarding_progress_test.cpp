/*
 * Checks that onboarding progress is kept in the settings store and that the getting started
 * checklist counts and orders its steps. The progress tests watch the store's signal for writes,
 * and the flag test also watches the progress object's own signal for announcements, so a
 * redundant write shows up as a count. The checklist test feeds plain facts to two free functions
 * and touches no store.
 */
#include "setup/onboarding_progress.h"

#include "platform/settings_keys.h"
#include "support/platform/in_memory_defaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pairs a flag's setter and getter with the key it is stored under, so one loop can compare the
// object with the store.
struct Marker {
    const char* name;
    std::function<void(OnboardingProgress&)> mark;
    std::function<bool(const OnboardingProgress&)> read;
    const SettingKey<bool>* key;
};

}  // namespace

TEST(OnboardingProgress, EachFlagIsWrittenOnceAndAnnouncedOnce)
{
    const std::vector<Marker> markers{
        {"saw suggestion", [](OnboardingProgress& p) { p.markSawSuggestion(); },
         [](const OnboardingProgress& p) { return p.hasSeenSuggestion(); }, &SettingKeys::onboardingSawSuggestion},
        {"demo ran", [](OnboardingProgress& p) { p.markDemoRan(); }, [](const OnboardingProgress& p) { return p.demoRan(); },
         &SettingKeys::onboardingDemoRan},
        {"hello shown", [](OnboardingProgress& p) { p.markHelloShown(); },
         [](const OnboardingProgress& p) { return p.helloShown(); }, &SettingKeys::onboardingHelloShown},
        {"tray met", [](OnboardingProgress& p) { p.markTrayMet(); }, [](const OnboardingProgress& p) { return p.trayMet(); },
         &SettingKeys::onboardingTrayMet},
    };
    for (const Marker& marker : markers) {
        SCOPED_TRACE(marker.name);
        InMemoryDefaults defaults;
        StoredOnboardingProgress progress(defaults);
        // Both spies are attached before the first mark, and the flag is marked twice: the second
        // mark must neither write nor announce.
        QSignalSpy writes(&defaults, &Defaults::changed);
        QSignalSpy changes(&progress, &OnboardingProgress::changed);
        EXPECT_FALSE(marker.read(progress));
        marker.mark(progress);
        marker.mark(progress);
        EXPECT_TRUE(marker.read(progress));
        EXPECT_EQ(writes.count(), 1);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_TRUE(defaults.read(*marker.key));
        EXPECT_TRUE(marker.read(StoredOnboardingProgress(defaults)));  // and at the next launch
    }
}

TEST(OnboardingProgress, VisitedTabsLoadOnceEachAndGrowWithoutRewrites)
{
    InMemoryDefaults defaults;
    // A stored list may hold duplicates; loading turns it into a set, so two entries become one.
    defaults.write(SettingKeys::onboardingVisitedTabs, QStringList{"shortcuts", "shortcuts"});
    StoredOnboardingProgress progress(defaults);
    EXPECT_EQ(progress.visitedTabs(), QSet<QString>{"shortcuts"});

    QSignalSpy writes(&defaults, &Defaults::changed);
    // This tab came from the store, so marking it leaves the store alone; the new tab below costs
    // one write.
    progress.markTabVisited(SettingsTab::shortcuts);
    EXPECT_EQ(writes.count(), 0);
    progress.markTabVisited(SettingsTab::general);
    EXPECT_EQ(writes.count(), 1);
    QStringList stored = defaults.read(SettingKeys::onboardingVisitedTabs);
    // A QSet has no fixed order, so the stored list is sorted before comparing.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"general", "shortcuts"}));
}

TEST(OnboardingProgress, AnEmptyStoreMeetsNothing)
{
    InMemoryDefaults defaults;
    // A plain string under the list's key reads as no tabs rather than failing, and missing flags
    // read as false.
    defaults.setString(SettingKeys::onboardingVisitedTabs.name, "not a list");
    StoredOnboardingProgress progress(defaults);
    EXPECT_TRUE(progress.visitedTabs().isEmpty());
    EXPECT_FALSE(progress.hasSeenSuggestion() || progress.demoRan() || progress.helloShown() || progress.trayMet());
}

TEST(GettingStartedChecklist, CountsDoneItemsAndNamesTheFirstOpenOne)
{
    struct Case {
        GettingStartedChecklist facts;
        int count;
        std::optional<GettingStartedStep> next;
    };
    // There are four steps, and the next one is the first still open in the order AI source,
    // accessibility, shortcuts, try check. A seen suggestion and a run demo both satisfy the last
    // step, so the two together count 1, not 2. Fields left out of a row count as not done.
    const std::vector<Case> cases{
        {{}, 0, GettingStartedStep::aiSource},
        {{.accessibilityGranted = true,
          .aiSourceReady = false,
          .shortcutsTabVisited = true,
          .suggestionSeen = true,
          .demoRan = true},
         3,
         GettingStartedStep::aiSource},
        {{.accessibilityGranted = false, .aiSourceReady = true}, 1, GettingStartedStep::accessibility},
        {{.accessibilityGranted = true, .aiSourceReady = true}, 2, GettingStartedStep::shortcuts},
        {{.accessibilityGranted = true, .aiSourceReady = true, .shortcutsTabVisited = true}, 3, GettingStartedStep::tryCheck},
        {{.accessibilityGranted = true, .aiSourceReady = true, .shortcutsTabVisited = true, .suggestionSeen = true},
         4,
         std::nullopt},
        {{.accessibilityGranted = true, .aiSourceReady = true, .shortcutsTabVisited = true, .demoRan = true}, 4, std::nullopt},
        {{.suggestionSeen = true, .demoRan = true}, 1, GettingStartedStep::aiSource},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gettingStartedDoneCount(cases[i].facts), cases[i].count);
        EXPECT_EQ(gettingStartedNextStep(cases[i].facts), cases[i].next);
    }
}
