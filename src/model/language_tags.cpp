/*
 * Checks language tags, reduces them to base codes and works out the user's languages from the
 * locale environment variables. preferredLanguagesFrom takes the environment as a function, and
 * preferredLanguages passes it the real one. Each locale name goes through tagOfLocaleName, which
 * lets through only what isLanguageTag accepts, and the resulting list is never empty because "en"
 * stands in. baseLanguageCode is the measure by which the list functions treat two tags as the
 * same language.
 */
#include "model/language_tags.h"

#include <QSet>

#include <cstdlib>

namespace {

// Limited to ASCII on purpose: QChar::isLetter would also accept letters such as "é", which no tag
// may contain.
bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The script subtags of the locale modifiers that name a script; other modifiers ("@euro") say
// nothing about the language.
QString scriptOfModifier(const QString& modifier)
{
    static const std::pair<const char*, const char*> scripts[] = {
        {"latin", "Latn"},
        {"cyrillic", "Cyrl"},
        {"devanagari", "Deva"},
    };
    for (const auto& [name, script] : scripts)
        if (modifier.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(script);
    return {};
}

// "pt_BR.UTF-8" -> "pt-BR"; "sr_RS@latin" -> "sr-Latn-RS"; "C" and "POSIX" -> "en"; empty when it
// names no language.
QString tagOfLocaleName(QString name)
{
    name = name.trimmed();
    QString modifier;
    // The modifier is cut off before the charset, since it comes last: in "sr_RS.UTF-8@latin",
    // cutting at the dot first would lose "latin".
    if (const qsizetype at = name.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = name.mid(at + 1);
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en");
    QStringList parts = name.split(QLatin1Char('_'));
    // The script belongs right after the language. Splitting yields at least one part, so position
    // 1 is valid even for "sr@latin", which becomes "sr-Latn".
    if (const QString script = scriptOfModifier(modifier); !script.isEmpty())
        parts.insert(1, script);
    const QString tag = parts.join(QLatin1Char('-'));
    return isLanguageTag(tag) ? tag : QString();
}

// The C library ignores LANGUAGE when the messages locale is the C locale, named so or by no
// variable at all.
bool isCLocale(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("C") || trimmed == QLatin1String("POSIX");
}

}  // namespace

bool isLanguageTag(const QString& tag)
{
    if (tag.isEmpty() || tag.size() > 35)
        return false;
    // Splitting keeps empty pieces, so "en-" and "en--US" fail in the loop below. "pt_BR" stays
    // one piece of five characters and fails the length test, so underscores must be replaced
    // beforehand.
    const QStringList pieces = tag.split(QLatin1Char('-'));
    const QString& first = pieces.front();
    if (first.size() < 2 || first.size() > 3 || !std::all_of(first.begin(), first.end(), isAsciiLetter))
        return false;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        if (piece.isEmpty() || piece.size() > 8
            || !std::all_of(piece.begin(), piece.end(), [](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); }))
            return false;
    }
    return true;
}

QStringList normalizedLanguageTags(const QStringList& tags, qsizetype limit)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString& tag : tags) {
        // Tested before anything is added, so a limit of zero gives an empty list.
        if (result.size() >= limit)
            break;
        if (!isLanguageTag(tag))
            continue;
        const QString base = baseLanguageCode(tag);
        if (seen.contains(base))
            continue;
        // The first tag of each base wins and keeps its region: "en-US", "en-GB", "de" becomes
        // "en-US", "de".
        seen.insert(base);
        result.append(tag);
    }
    return result;
}

QString baseLanguageCode(const QString& tag)
{
    qsizetype end = tag.size();
    for (qsizetype i = 0; i < tag.size(); ++i) {
        if (tag[i] == QLatin1Char('-') || tag[i] == QLatin1Char('_')) {
            end = i;
            break;
        }
    }
    return tag.left(end).toLower();
}

QStringList preferredLanguagesFrom(const std::function<QString(const char*)>& environment)
{
    QString locale;
    // The first variable that is not blank wins, in the C library's order of precedence. If all
    // are blank, the blank value left in the variable counts as the C locale below.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(variable);
        if (!locale.trimmed().isEmpty())
            break;
    }
    if (isCLocale(locale))
        return {QStringLiteral("en")};
    QStringList languages;
    // Only identical tags are dropped here, so "pt_BR:pt:en" keeps all three, as "pt-BR", "pt" and
    // "en".
    for (const QString& name : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString tag = tagOfLocaleName(name);
        if (!tag.isEmpty() && !languages.contains(tag))
            languages.append(tag);
    }
    if (!languages.isEmpty())
        return languages;
    const QString tag = tagOfLocaleName(locale);
    return {tag.isEmpty() ? QStringLiteral("en") : tag};
}

QStringList preferredLanguages()
{
    // qgetenv gives an empty array for an unset variable, so unset and empty look the same to the
    // function above.
    return preferredLanguagesFrom([](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); });
}

std::optional<QString> firstLanguageOtherThan(const QString& code, const QStringList& languages)
{
    const QString base = baseLanguageCode(code);
    // The list's own size as the limit means that nothing is cut off; the call serves to drop
    // malformed tags and repeated bases.
    for (const QString& language : normalizedLanguageTags(languages, languages.size()))
        if (baseLanguageCode(language) != base)
            return language;
    return std::nullopt;
}
