#pragma once
// Language tags wherever a language is stored, sent or compared. Languages are compared by their
// base code, never by the whole tag.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// 2 or 3 ASCII letters, then "-"-separated pieces of 1 to 8 ASCII letters or digits; at most 35
// characters. "en_US" is not a tag.
bool isLanguageTag(const QString& tag);

// The valid tags, unchanged, the first of each base language only, at most `limit` of them.
QStringList normalizedLanguageTags(const QStringList& tags, qsizetype limit);

// The first of `languages` (normalised) whose base language differs from that of `code`; with an
// empty code, the first of them.
std::optional<QString> firstLanguageOtherThan(const QString& code, const QStringList& languages);

// The part before the first "-" or "_", lower-cased: "PT_br" gives "pt".
QString baseLanguageCode(const QString& tag);

// The user's languages from the desktop's locale settings, in order of preference: LANGUAGE (a
// colon-separated list), else the first set of LC_ALL, LC_MESSAGES and LANG. As in the C library,
// LANGUAGE counts only when that locale is not the C locale ("C", "POSIX" or none set). The app's
// own interface language (kept in its defaults) never changes it. Locale names become tags
// ("pt_BR.UTF-8" gives "pt-BR", "sr_RS@latin" gives "sr-Latn-RS"); the C locale counts as English.
QStringList preferredLanguages();
// The same from an environment lookup (the variable's value, empty when unset).
QStringList preferredLanguagesFrom(const std::function<QString(const char*)>& environment);
