#include "model/language_tags.h"

#include <QSet>

#include <cstdlib>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "pt_BR.UTF-8@euro" -> "pt-BR"; "C" and "POSIX" -> "en"; empty when it names no language.
QString tagOfLocaleName(QString name)
{
    name = name.trimmed();
    name = name.left(name.indexOf(QLatin1Char('@')) >= 0 ? name.indexOf(QLatin1Char('@')) : name.size());
    name = name.left(name.indexOf(QLatin1Char('.')) >= 0 ? name.indexOf(QLatin1Char('.')) : name.size());
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en");
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return isLanguageTag(name) ? name : QString();
}

}  // namespace

bool isLanguageTag(const QString& tag)
{
    if (tag.isEmpty() || tag.size() > 35)
        return false;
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
        if (result.size() >= limit)
            break;
        if (!isLanguageTag(tag))
            continue;
        const QString base = baseLanguageCode(tag);
        if (seen.contains(base))
            continue;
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
    QStringList languages;
    for (const QString& name : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString tag = tagOfLocaleName(name);
        if (!tag.isEmpty() && !languages.contains(tag))
            languages.append(tag);
    }
    if (!languages.isEmpty())
        return languages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(variable);
        if (value.trimmed().isEmpty())
            continue;
        const QString tag = tagOfLocaleName(value);
        return {tag.isEmpty() ? QStringLiteral("en") : tag};
    }
    return {QStringLiteral("en")};
}

QStringList preferredLanguages()
{
    return preferredLanguagesFrom([](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); });
}
