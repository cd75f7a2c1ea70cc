/*
 * Checks the handling of language tags: which are well formed, how a list is cut down to distinct
 * languages, and how the user's preferences are read from the locale variables. The preference
 * tests pass in a lookup function, so they work on a made-up environment. The tags they expect use
 * hyphens and carry no encoding.
 */
#include "model/language_tags.h"

#include <gtest/gtest.h>

#include <map>

TEST(LanguageTags, IsLanguageTag)
{
    for (const char* tag : {"en-US", "zh-Hant-TW", "es-419", "yue", "sr-Latn-RS"})
        EXPECT_TRUE(isLanguageTag(QString::fromUtf8(tag))) << tag;
    // The failures include a first part that is too short or too long, empty parts, a nine-letter
    // part and an underscore.
    for (const char* tag : {"", "e", "english", "en--US", "en-", "en-abcdefghi", "en_US", "e1"})
        EXPECT_FALSE(isLanguageTag(QString::fromUtf8(tag))) << tag;
    // 3 + 6 × 5 + 2 = 35 characters, the longest tag accepted. One more letter still leaves a
    // valid last part, so only the total length can reject it.
    const QString thirtyFive = QStringLiteral("en-") + QStringLiteral("abcd-").repeated(6) + QStringLiteral("ab");
    ASSERT_EQ(thirtyFive.size(), 35);
    EXPECT_TRUE(isLanguageTag(thirtyFive));
    EXPECT_FALSE(isLanguageTag(thirtyFive + QStringLiteral("c")));
}

TEST(LanguageTags, NormalizedAndBase)
{
    // Duplicates are judged by base language: "FR-ca" falls to "fr" whatever its case, and "de"
    // fills the limit of 2.
    EXPECT_EQ(normalizedLanguageTags({"fr", "FR-ca", "de", "x", "en_US", "en"}, 2), (QStringList{"fr", "de"}));
    // The first tag of a language wins, so "en-US" stays and "en-GB" goes.
    EXPECT_EQ(normalizedLanguageTags({"en-US", "en-GB", "pt"}, 10), (QStringList{"en-US", "pt"}));
    EXPECT_TRUE(normalizedLanguageTags({"en"}, 0).isEmpty());
    EXPECT_EQ(baseLanguageCode(QStringLiteral("zh-Hant")), QStringLiteral("zh"));
    EXPECT_EQ(baseLanguageCode(QStringLiteral("yue")), QStringLiteral("yue"));
    EXPECT_EQ(baseLanguageCode(QStringLiteral("PT_br")), QStringLiteral("pt"));
    EXPECT_EQ(baseLanguageCode(QString()), QString());
}

TEST(LanguageTags, PreferredLanguagesComeFromTheLocaleSettings)
{
    struct Case {
        std::map<std::string, QString> environment;
        QStringList expected;
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. LANGUAGE goes ahead of them and may
    // list several, but an empty one counts as unset. C.UTF-8 alone gives English, yet unlike
    // plain C it leaves LANGUAGE in force.
    const Case cases[] = {
        {{{"LANGUAGE", "fr_CA:fr:en"}, {"LANG", "de_DE.UTF-8"}}, {"fr-CA", "fr", "en"}},
        {{{"LANGUAGE", ""}, {"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"pt-BR"}},
        {{{"LC_ALL", "sv_SE.UTF-8@euro"}, {"LC_MESSAGES", "pt_BR.UTF-8"}}, {"sv-SE"}},
        {{{"LANG", "ja_JP.UTF-8"}}, {"ja-JP"}},
        {{{"LANG", "C.UTF-8"}}, {"en"}},
        {{}, {"en"}},
        // Under the C locale the C library ignores LANGUAGE, and so do we.
        {{{"LANGUAGE", "fr:de"}, {"LANG", "C"}}, {"en"}},
        {{{"LANGUAGE", "fr:de"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {"en"}},
        {{{"LANGUAGE", "fr:de"}}, {"en"}},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "C.UTF-8"}}, {"fr", "de"}},
        // Script modifiers become script subtags; others are dropped.
        {{{"LANG", "sr_RS@latin"}}, {"sr-Latn-RS"}},
        {{{"LANGUAGE", "sr@latin:uz_UZ@cyrillic:ca_ES@valencia"}, {"LANG", "sr_RS.UTF-8@latin"}},
         {"sr-Latn", "uz-Cyrl-UZ", "ca-ES"}},
    };
    for (const auto& c : cases) {
        // An absent variable reads as an empty string.
        const auto lookup = [&](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QString() : found->second;
        };
        EXPECT_EQ(preferredLanguagesFrom(lookup), c.expected) << c.expected.join(',').toStdString();
    }
    // The real environment differs by machine, so only a non-empty result can be expected.
    EXPECT_FALSE(preferredLanguages().isEmpty());
}
