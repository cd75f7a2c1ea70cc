/*
 * Checks which language the interface uses and how languages are named in it. A helper replaces
 * the locale variables for the length of a test, and a chosen language is then laid over them.
 * Both are state of the whole process, so the helper must outlive the expectations and puts
 * everything back when it goes out of scope.
 */
#include "model/language_names.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets the desktop's locale variables for one test and gives the old values back.
class DesktopLocale {
public:
    // Clears all four variables before setting LANG, because a leftover LC_ALL or LANGUAGE from
    // the machine could override it. An unset variable is saved as no value, which keeps it apart
    // from one set to nothing.
    explicit DesktopLocale(const char* lang)
    {
        for (const char* name : names) {
            m_saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            qunsetenv(name);
        }
        qputenv("LANG", lang);
    }
    // Restores by position, so the saved values must stay in the order of the names. The chosen
    // language is cleared too, or it would leak into the next test.
    ~DesktopLocale()
    {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (m_saved[i])
                qputenv(names[i], *m_saved[i]);
            else
                qunsetenv(names[i]);
        }
        setChosenInterfaceLanguage(std::nullopt);
    }

private:
    static constexpr const char* names[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    std::vector<std::optional<QByteArray>> m_saved;
};

}  // namespace

TEST(LanguageNames, TheInterfaceIsShippedInEnglishAndItsTranslations)
{
    EXPECT_EQ(interfaceLocalizations(),
              (QStringList{"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pt", "th", "vi"}));
}

// Names, lists and numbers follow the interface's language: the one chosen in Settings, else the
// desktop's, else English.
TEST(LanguageNames, NamesAreInTheChosenLanguageElseTheDesktops)
{
    const DesktopLocale german("de_DE.UTF-8");
    EXPECT_EQ(interfaceLocale(), "de");
    EXPECT_EQ(capitalizedLanguageName("fr"), "Französisch");
    EXPECT_EQ(conjunctionList({"A", "B", "C"}, interfaceLocale()), "A, B und C");
    EXPECT_EQ(QLocale(interfaceLocale()).toString(10000), "10.000");

    setChosenInterfaceLanguage(QStringLiteral("fr"));
    EXPECT_EQ(interfaceLocale(), "fr");
    // The plain name keeps the lower case French uses; the capitalized form is the next one.
    EXPECT_EQ(interfaceLanguageName("de"), "allemand");
    EXPECT_EQ(capitalizedLanguageName("de"), "Allemand");

    // A choice the app has no translation of: the desktop's language.
    setChosenInterfaceLanguage(QStringLiteral("eo"));
    EXPECT_EQ(interfaceLocale(), "de");
}

TEST(LanguageNames, TheChosenLanguageComesBeforeAnEnglishDesktop)
{
    const DesktopLocale english("en_US.UTF-8");
    EXPECT_EQ(capitalizedLanguageName("fr"), "French");
    setChosenInterfaceLanguage(QStringLiteral("de"));
    EXPECT_EQ(interfaceLocale(), "de");
    EXPECT_EQ(capitalizedLanguageName("fr"), "Französisch");
    EXPECT_TRUE(languageNameOrder("de", "en"));  // "Deutsch" before "Englisch"
}

TEST(LanguageNames, ADesktopLanguageWithoutTranslationOrTheCLocaleGiveEnglish)
{
    // Each pass builds its own helper, so the old values are back before the next locale is set.
    for (const char* lang : {"eo.UTF-8", "C", ""}) {
        const DesktopLocale desktop(lang);
        EXPECT_EQ(interfaceLocale(), "en") << lang;
        EXPECT_EQ(capitalizedLanguageName("fr"), "French") << lang;
    }
}
