/*
 * Decides whether the offer of checking as you type may appear, with its progress kept in the
 * preferences. offersAutoCheck and isLanguageOffered only test, while askAutoCheckOffer uses up a
 * showing or counts an ask each time it gets past its first test, so it belongs after them.
 * recordAutoCheckChoice ends the offers.
 */
#include "inline/auto_check_offer.h"

#include "inline/inline_settings.h"
#include "inline/language_precheck.h"
#include "model/inline_block.h"
#include "platform/settings_keys.h"

namespace {
constexpr qint64 autoCheckAsksBeforeSecondOffer = 5;
}

bool askAutoCheckOffer(Defaults& defaults, bool isOn)
{
    if (isOn || defaults.read(SettingKeys::autoCheckChosen))
        return false;
    // The stored number is the showings used up: 0 shows at once, 1 counts asks, 2 stays silent.
    switch (defaults.read(SettingKeys::autoCheckStripShown)) {
    case 0: defaults.write(SettingKeys::autoCheckStripShown, 1); return true;
    case 1: {
        // Stored before the test, so asks 1 to 4 return false and the fifth, with since = 5, shows
        // the offer.
        const qint64 since = defaults.read(SettingKeys::autoCheckStripResultsSince) + 1;
        defaults.write(SettingKeys::autoCheckStripResultsSince, since);
        if (since < autoCheckAsksBeforeSecondOffer)
            return false;
        defaults.write(SettingKeys::autoCheckStripShown, 2);
        return true;
    }
    default: return false;
    }
}

void recordAutoCheckChoice(Defaults& defaults)
{
    defaults.write(SettingKeys::autoCheckChosen, true);
}

bool offersAutoCheck(const std::optional<CheckSources::Cloud>& cloud, const std::optional<RunningApplication>& app,
                     const InlineSettings& settings, const QDateTime& now, const QString& ownBundleIdentifier)
{
    if (!cloud || !cloud->isHosted || cloud->needsSignIn)
        return false;
    if (cloud->credits && cloud->credits->isUsedUp(now))
        return false;
    if (settings.pauseEnd(now))
        return false;
    // An unknown app passes, as the tests below need its identifier.
    if (!app || app->bundleIdentifier.isEmpty())
        return true;
    // Apps that handle web links are browsers here, which the classification already blocks.
    return app->bundleIdentifier != ownBundleIdentifier && !settings.isAppOff(app->bundleIdentifier, now) && !classifyApp(*app);
}

bool isLanguageOffered(const QString& text, const QStringList& languages, const LanguageRecognizer& recognizer)
{
    // One list as both the accepted and the offered one: any skip is a language not on offer.
    return languages.isEmpty() || !languageSkip(text, languages, languages, recognizer);
}
