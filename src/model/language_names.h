#pragma once
// Naming, ordering and normalising language codes, in the locale of the app's interface.

#include <QString>
#include <QStringList>

#include <optional>

// The languages the interface is shipped in: English, the source, and every translation the app
// carries (:/i18n/parlavent_<code>.qm), by code.
const QStringList& interfaceLocalizations();
// The interface language chosen in Settings, which comes before the desktop's languages; none
// follows the desktop. Set once at start-up.
void setChosenInterfaceLanguage(const std::optional<QString>& code);
// The identifier of the interface's locale: the first of the app's localisations that the chosen
// language or else the user's languages ask for, else "en".
QString interfaceLocale();
// The language's name in its own language ("Deutsch"), else in the interface locale, else the
// code; first letter capitalised.
QString languageDisplayName(const QString& code);
// The interface locale's name for a code, not capitalised; none when it has none.
std::optional<QString> interfaceLanguageName(const QString& code);
// Whether the first code's name sorts before the second's (names in the interface locale, numbers
// by value).
bool languageNameOrder(const QString& a, const QString& b);
QString capitalizedFirstLetter(const QString& text, const QString& locale);
// The interface locale's name for a code (the code when it has none), first letter capitalised.
QString capitalizedLanguageName(const QString& code);
// The items joined as the locale joins a list ending in "and" ("a, b, and c" in English).
QString conjunctionList(const QStringList& items, const QString& locale);
// Whether `part` occurs in `text` ignoring case and accents, as the locale compares letters.
bool standardContains(const QString& text, const QString& part, const QString& locale);
// The first language of the list, normalised, whose base differs from the code's.
std::optional<QString> firstLanguage(const QString& otherThan, const QStringList& languages);
// The base code, except Chinese: "zh-Hant" or "zh-Hans" by script, else by region.
QString normalizedLanguage(const QString& code);
// The part before the first "-" or "_", case unchanged.
QString languageSubtag(const QString& code);
