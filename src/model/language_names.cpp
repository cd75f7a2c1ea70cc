/*
 * Names, orders and reduces language codes with ICU's locale data. Most naming goes through
 * languageNameIn, usually in the locale that interfaceLocale picks from the chosen language, the
 * user's languages and the shipped translations. The chosen language is the one piece of state
 * that changes; the list of translations and the set of languages ICU knows are built on first use
 * and kept. Where ICU has no name or reports an error, the callers fall back to the code itself or
 * to plain Qt string handling.
 */
#include "model/language_names.h"

#include "common/icu_text.h"
#include "model/language_tags.h"

#include <QDir>
#include <QSet>
#include <QRegularExpression>

#include <unicode/coll.h>
#include <unicode/ucasemap.h>
#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Both string types hold UTF-16, so the code units are copied as they are and offsets stay the
// same.
icu::UnicodeString icuStringOfName(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString nameFromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocaleOfCode(const QString& code)
{
    UErrorCode status = U_ZERO_ERROR;
    QString tag = code;
    // forLanguageTag expects hyphens, while codes may come with underscores: "pt_BR" is parsed as
    // "pt-BR".
    tag.replace(u'_', u'-');
    icu::Locale locale = icu::Locale::forLanguageTag(tag.toStdString(), status);
    // A code that cannot be parsed becomes the undetermined locale, so callers get a usable locale
    // in every case.
    return U_FAILURE(status) ? icu::Locale("und") : locale;
}

// ICU's name of a code in a locale; none when ICU only echoes the code back.
std::optional<QString> languageNameIn(const QString& code, const icu::Locale& displayLocale)
{
    if (code.isEmpty())
        return std::nullopt;
    icu::UnicodeString name;
    icuLocaleOfCode(code).getDisplayName(displayLocale, name);
    const QString result = nameFromIcu(name);
    // ICU writes its locale ids with underscores, so an echoed code is recognised in either
    // spelling and in any case.
    QString plain = code;
    plain.replace(u'-', u'_');
    if (result.isEmpty() || result.compare(code, Qt::CaseInsensitive) == 0
        || result.compare(plain, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return result;
}

// Whether ICU has names of its own for the code's language; without them it names the language
// in its default locale's words (English "Hakka Chinese"), which are no own name.
bool speaksItsOwnNames(const QString& code)
{
    static const QSet<QString> languages = [] {
        QSet<QString> found;
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        // Just the language part is kept, so "de_AT" and "de_CH" both add "de".
        for (int32_t i = 0; i < count; ++i)
            found.insert(QString::fromLatin1(locales[i].getLanguage()));
        return found;
    }();
    return languages.contains(QString::fromLatin1(icuLocaleOfCode(code).getLanguage()));
}

// Set once at start-up, before any window reads a name.
std::optional<QString>& chosenLanguage()
{
    static std::optional<QString> chosen;
    return chosen;
}

}  // namespace

const QStringList& interfaceLocalizations()
{
    static const QStringList localizations = [] {
        // English is put in by hand because it is the source language; the duplicate check below
        // keeps it single even if a translation file for it exists.
        QStringList codes{QStringLiteral("en")};
        static const QRegularExpression compiled(QStringLiteral("^parlavent_([a-z]{2,3})\\.qm$"));
        for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
            const QRegularExpressionMatch match = compiled.match(file);
            if (match.hasMatch() && !codes.contains(match.captured(1)))
                codes.append(match.captured(1));
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }();
    return localizations;
}

void setChosenInterfaceLanguage(const std::optional<QString>& code)
{
    chosenLanguage() = code;
}

QString interfaceLocale()
{
    QStringList wanted = preferredLanguages();
    // The choice goes in front of the desktop's languages but does not replace them: if it has no
    // translation, the loop moves on to those.
    if (chosenLanguage())
        wanted.prepend(*chosenLanguage());
    // Compared by base code, so "pt-BR" is served by a "pt" translation and the result is "pt".
    for (const QString& language : wanted)
        if (interfaceLocalizations().contains(baseLanguageCode(language)))
            return baseLanguageCode(language);
    return QStringLiteral("en");
}

std::optional<QString> interfaceLanguageName(const QString& code)
{
    return languageNameIn(code, icuLocaleOfCode(interfaceLocale()));
}

QString languageDisplayName(const QString& code)
{
    // A name in the language itself is capitalised by that language's rules; the fallback name
    // below is in the interface's language and follows the interface's rules.
    if (const auto own = speaksItsOwnNames(code) ? languageNameIn(code, icuLocaleOfCode(code)) : std::nullopt)
        return capitalizedFirstLetter(*own, code);
    const QString interface = interfaceLocale();
    return capitalizedFirstLetter(interfaceLanguageName(code).value_or(code), interface);
}

bool languageNameOrder(const QString& a, const QString& b)
{
    const QString interface = interfaceLocale();
    const auto named = [&](const QString& code) {
        return capitalizedFirstLetter(interfaceLanguageName(code).value_or(code), interface);
    };
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icuLocaleOfCode(interface), status));
    // Without a collator the names are compared by their UTF-16 code units.
    if (U_FAILURE(status))
        return named(a) < named(b);
    // Digits compare by value, so a name with "2" sorts before one with "10".
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // Equal names give false in both directions, which a comparator passed to std::sort must do.
    return collator->compare(icuStringOfName(named(a)), icuStringOfName(named(b)), status) == UCOL_LESS;
}

QString capitalizedFirstLetter(const QString& text, const QString& locale)
{
    if (text.isEmpty())
        return text;
    // The first grapheme is taken, not the first QChar, so a surrogate pair or a letter with
    // combining marks is not split.
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    const qsizetype firstEnd = boundaries.size() > 1 ? boundaries[1] : text.size();
    icu::UnicodeString first = icuStringOfName(text.first(firstEnd));
    // Titlecase, not upper case: they differ for digraphs ("ǆ" → "ǅ") and Georgian, whose
    // titlecase letter is the letter itself (upper case is Mtavruli).
    first.toTitle(nullptr, icuLocaleOfCode(locale), U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT);
    return nameFromIcu(first) + text.sliced(firstEnd);
}

QString capitalizedLanguageName(const QString& code)
{
    return capitalizedFirstLetter(interfaceLanguageName(code).value_or(code), interfaceLocale());
}

QString conjunctionList(const QStringList& items, const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(icuLocaleOfCode(locale), status));
    // Here and after formatting, a failure still yields a readable list, joined with commas alone.
    if (U_FAILURE(status) || !formatter)
        return items.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> parts;
    parts.reserve(items.size());
    for (const QString& item : items)
        parts.push_back(icuStringOfName(item));
    icu::UnicodeString joined;
    formatter->format(parts.data(), int32_t(parts.size()), joined, status);
    if (U_FAILURE(status))
        return items.join(QStringLiteral(", "));
    return nameFromIcu(joined);
}

bool standardContains(const QString& text, const QString& part, const QString& locale)
{
    // An empty part is reported as not found, whereas QString::contains would report a match.
    if (part.isEmpty())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = icuStringOfName(part);
    const icu::UnicodeString target = icuStringOfName(text);
    icu::StringSearch search(pattern, target, icuLocaleOfCode(locale), nullptr, status);
    if (U_FAILURE(status))
        return text.contains(part, Qt::CaseInsensitive);
    // Primary strength: letters match whatever their case and accents.
    search.getCollator()->setStrength(icu::Collator::PRIMARY);
    // The search has to be reset after its collator changes, or it would go on using what it
    // prepared at the old strength. With primary strength "francais" is found in "Français".
    search.reset();
    const int32_t found = search.first(status);
    return U_SUCCESS(status) && found != USEARCH_DONE;
}

std::optional<QString> firstLanguage(const QString& otherThan, const QStringList& languages)
{
    // For "en-GB" and the list "en-US", "pt-BR", the base is "en": the first entry is passed over
    // and the second is returned as "pt".
    const QString base = baseLanguageCode(otherThan);
    for (const QString& language : languages) {
        if (baseLanguageCode(language) != base)
            return normalizedLanguage(language);
    }
    return std::nullopt;
}

QString normalizedLanguage(const QString& code)
{
    const icu::Locale locale = icuLocaleOfCode(code);
    if (QLatin1StringView(locale.getLanguage()) != u"zh")
        return languageSubtag(code);
    if (QLatin1StringView(locale.getScript()) == u"Hant")
        return QStringLiteral("zh-Hant");
    // "zh-TW" has no script but a listed region, so it gives "zh-Hant"; a bare "zh" has neither
    // and gives "zh-Hans".
    const QLatin1StringView region(locale.getCountry());
    if (region == u"TW" || region == u"HK" || region == u"MO")
        return QStringLiteral("zh-Hant");
    return QStringLiteral("zh-Hans");
}

QString languageSubtag(const QString& code)
{
    // Without a separator the search stops at the end and the whole code is returned; "pt-BR"
    // stops at 2 and gives "pt".
    const auto cut = std::find_if(code.begin(), code.end(), [](QChar c) { return c == u'-' || c == u'_'; });
    return code.first(cut - code.begin());
}
