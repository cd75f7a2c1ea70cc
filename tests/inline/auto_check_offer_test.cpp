/*
 * Checks two decisions around automatic checking: when to offer it, and when a text's language is
 * reason to skip the check. The offer keeps its state in the settings, so each ask depends on the
 * earlier ones made with the same defaults. The language decision is tested with a recognizer that
 * returns a fixed guess, so each row stands alone.
 */
#include "inline/auto_check_offer.h"

#include "inline/language_precheck.h"
#include "platform/language_recognizer.h"
#include "platform/settings_keys.h"
#include "support/platform/in_memory_defaults.h"

#include <gtest/gtest.h>

TEST(AutoCheckOffer, ShowsOnTheFirstAskAndAgainOnTheFifthAskAfterIt)
{
    InMemoryDefaults defaults;
    std::vector<bool> answers;
    for (int ask = 0; ask < 8; ++ask)
        answers.push_back(askAutoCheckOffer(defaults, false));
    // Ask 0 shows the offer. Asks 1 to 5 bring the count since then to 5, so ask 5 shows it again;
    // asks 6 and 7 leave both stored numbers as they are.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false, true, false, false}));
    EXPECT_EQ(defaults.read(SettingKeys::autoCheckStripShown), 2);
    EXPECT_EQ(defaults.read(SettingKeys::autoCheckStripResultsSince), 5) << "asks after the second showing do not count";
}

TEST(AutoCheckOffer, NoAskCountsWhileTheSwitchIsOnOrAfterAChoice)
{
    InMemoryDefaults defaults;
    EXPECT_FALSE(askAutoCheckOffer(defaults, true));
    // An ask made while the switch is on leaves no trace, so it does not use up the first showing.
    EXPECT_TRUE(defaults.keys().isEmpty());

    recordAutoCheckChoice(defaults);
    EXPECT_FALSE(askAutoCheckOffer(defaults, false));
    EXPECT_EQ(defaults.keys(), QStringList{QStringLiteral("autoCheckChosen")});

    InMemoryDefaults odd;
    // A stored count beyond the two showings also means no offer, rather than starting over.
    odd.write(SettingKeys::autoCheckStripShown, 7);
    EXPECT_FALSE(askAutoCheckOffer(odd, false));
}

TEST(LanguagePrecheck, SkipsOnlySureGuessesOutsideTheAcceptedLanguages)
{
    const QString longText = QStringLiteral("Der Hund läuft schnell über die Wiese.");
    const QStringList offered{QStringLiteral("en-US"), QStringLiteral("de"), QStringLiteral("fr")};
    // A missing skip means the text goes on to be checked. Accepted languages match by base
    // language, so en-GB passes for en_US. Otherwise a sure guess gives notChecked if the language
    // is offered and unsupportedLanguage if not. A guess at 0.94 is too unsure to skip, while 0.97
    // is enough.
    const struct {
        const char* name;
        QString text;
        std::optional<LanguageHypothesis> guess;
        QStringList accepted;
        std::optional<LanguageSkip> skip;
    } cases[] = {
        {"accepted by base language", longText, LanguageHypothesis{"en-GB", 0.99}, {"en_US"}, std::nullopt},
        {"offered but not accepted",
         longText,
         LanguageHypothesis{"de", 0.99},
         {"en"},
         LanguageSkip{"de", LanguageSkip::Reason::notChecked}},
        {"not offered, tag kept whole",
         longText,
         LanguageHypothesis{"zh-Hant", 0.97},
         {"en"},
         LanguageSkip{"zh-Hant", LanguageSkip::Reason::unsupportedLanguage}},
        {"unsure", longText, LanguageHypothesis{"de", 0.94}, {"en"}, std::nullopt},
        {"undetermined", longText, LanguageHypothesis{"und", 1.0}, {"en"}, std::nullopt},
        {"no guess", longText, std::nullopt, {"en"}, std::nullopt},
        // 19 letters (digits and spaces are not letters), then 20.
        {"too few letters", QStringLiteral("abcdefghij 123 abcdefghi"), LanguageHypothesis{"de", 0.99}, {"en"}, std::nullopt},
        {"just enough letters",
         QStringLiteral("abcdefghij 123 abcdefghij"),
         LanguageHypothesis{"de", 0.99},
         {"en"},
         LanguageSkip{"de", LanguageSkip::Reason::notChecked}},
    };
    for (const auto& c : cases) {
        const FixedLanguageRecognizer recognizer(c.guess);
        EXPECT_EQ(languageSkip(c.text, c.accepted, offered, recognizer), c.skip) << c.name;
    }
}
