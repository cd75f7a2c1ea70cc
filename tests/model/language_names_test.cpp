#include "model/language_names.h"

#include <gtest/gtest.h>

// The languages offered to translate between are languages with names, never a speech engine's
// made-up or raw codes.
TEST(LanguageNames, NamedLanguagesAreRealLanguagesInTheOrderOfTheirNames)
{
    const QStringList languages = namedLanguages();
    for (const char* code : {"de", "fr", "ja", "ar", "zh-Hans", "zh-Hant"})
        EXPECT_TRUE(languages.contains(QString::fromLatin1(code))) << code;
    for (const char* code : {"zh", "piqd", "qya", "en-029", ""})
        EXPECT_FALSE(languages.contains(QString::fromLatin1(code))) << code;
    for (const QString& code : languages)
        EXPECT_TRUE(interfaceLanguageName(code)) << code.toStdString();
    EXPECT_TRUE(std::is_sorted(languages.begin(), languages.end(), languageNameOrder));
    QStringList once = languages;
    EXPECT_EQ(once.removeDuplicates(), 0);
}
