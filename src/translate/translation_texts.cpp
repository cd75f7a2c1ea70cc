/*
 * Turns languages, results and errors into the rows and texts that translation surfaces show,
 * keeping no state between calls. Languages are compared by base code, so regional variants count
 * as one, and are named through plainLanguageName(). The two menu builders list their candidates
 * in order of priority and leave the repeats to uniqueLanguageChoices(). Error texts come partly
 * from CheckSources, which keeps their wording in one place.
 */
#include "translate/translation_texts.h"

#include "capture/check_failure_messages.h"
#include "cloud/check_sources.h"
#include "common/icu_text.h"
#include "model/language_names.h"
#include "model/language_tags.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The text as the already-in-target title quotes it: up to 40 characters whole, else the first
// 39 trimmed and an ellipsis.
QString quotedSelection(const QString& text)
{
    // Counts graphemes, not UTF-16 units, so an emoji or a combined accent is never cut in half.
    if (!icu_text::hasMoreGraphemesThan(text, 40))
        return text;
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    // Having more than 40 graphemes guarantees that index 39 exists. The 39 kept and the ellipsis
    // make at most 40.
    return text.left(boundaries[39]).trimmed() + QChar(0x2026);
}

}  // namespace

QString plainLanguageName(const QString& code)
{
    return interfaceLanguageName(code).value_or(code);
}

// The first choice keeps its full tag and its role: "en-GB", "de", "en-US" becomes "en-GB", "de".
std::vector<TranslateChoice> uniqueLanguageChoices(const std::vector<TranslateChoice>& choices)
{
    std::vector<TranslateChoice> kept;
    QSet<QString> seen;
    for (const TranslateChoice& choice : choices) {
        const QString base = baseLanguageCode(choice.tag);
        if (seen.contains(base))
            continue;
        seen.insert(base);
        kept.push_back(choice);
    }
    return kept;
}

std::vector<TranslateChoice> translationTargetChoices(const std::optional<QString>& yourLanguage, const QStringList& recent,
                                                      const QString& writingLanguage)
{
    using Role = TranslateChoice::Role;
    std::vector<TranslateChoice> rows;
    if (yourLanguage)
        rows.push_back({*yourLanguage, Role::yourLanguage});
    // A shorter list is taken whole. The cut comes before repeats are dropped, so a repeat still
    // uses up a place: with your language "de", recent "de", "fr", "es", "it" and writing language
    // "en", the rows are "de", "fr", "es", "en", without "it".
    for (const QString& tag : recent.mid(0, 3))
        rows.push_back({tag, Role::recent});
    rows.push_back({writingLanguage, Role::writingLanguage});
    return uniqueLanguageChoices(rows);
}

std::vector<TranslateChoice> translationSourceChoices(const std::optional<QString>& detected,
                                                      const std::optional<QString>& yourLanguage, const QString& writingLanguage)
{
    using Role = TranslateChoice::Role;
    std::vector<TranslateChoice> rows;
    // Goes first so that its role survives a repeat: detected "en", writing language "en" and your
    // language "de" give "en" as detected, then "de".
    if (detected)
        rows.push_back({*detected, Role::detected});
    rows.push_back({writingLanguage, Role::writingLanguage});
    if (yourLanguage)
        rows.push_back({*yourLanguage, Role::yourLanguage});
    return uniqueLanguageChoices(rows);
}

std::optional<QString> translationSourceName(const TranslationResult& result)
{
    // "und" is the standard language tag for an undetermined language.
    if (result.source == u"und")
        return std::nullopt;
    return capitalizedFirstLetter(plainLanguageName(result.source), interfaceLocale());
}

QString translationDirectionLabel(const TranslationResult& result)
{
    // Names are capitalised here because each stands alone beside the arrow; inside the sentence
    // below the name stays as the locale writes it.
    if (const std::optional<QString> source = translationSourceName(result))
        return *source + QStringLiteral(" \u2192 ") + capitalizedFirstLetter(plainLanguageName(result.target), interfaceLocale());
    return TranslateTexts::tr("Translate to %1").arg(plainLanguageName(result.target));
}

TranslateErrorMessage translateErrorMessage(const TranslateError& error, const QString& text, bool directionChosen,
                                            const QString& defaultTarget)
{
    using Case = TranslateError::Case;
    switch (error.kind()) {
    case Case::tooLong:
        // The limit is optional; without it the advice names no number.
        return {TranslateTexts::tr("Too long to translate"),
                error.limit() ? CheckSources::selectUpToDetail(*error.limit()) : TranslateTexts::tr("Select less text.")};
    case Case::alreadyInTarget: {
        // Both values go into a single arg() call, which fills the places in one pass. With
        // chained calls, a "%2" inside the selected text would be replaced as well.
        const QString title =
            TranslateTexts::tr("\u201C%1\u201D is already %2").arg(quotedSelection(text), plainLanguageName(error.target()));
        std::optional<QString> detail;
        // The hint about detection appears only when the user picked no direction and the target
        // is the default language. With default "en" and target "en" it shows; once a source or
        // target is picked, the title stands alone.
        if (!directionChosen && baseLanguageCode(error.target()) == baseLanguageCode(defaultTarget))
            detail = TranslateTexts::tr("Too short to be sure of its language.");
        return {title, detail};
    }
    case Case::creditsExhausted: return {CheckSources::creditsUsedTitle(), CheckSources::creditsUsedDetail(error.creditsSpent())};
    case Case::ownKey: {
        // A missing cloud error is replaced by adapterFailure, so the message functions below are
        // given a real exception in either case.
        const std::exception_ptr cause =
            std::make_exception_ptr(error.cloudError().value_or(CloudCheckError(CloudCheckError::Case::adapterFailure)));
        const QString title = cloudCheckFailureMessage(cause, error.provider());
        std::optional<QString> detail = cloudCheckFailureDetail(cause, error.provider());
        // The cause's own detail comes first; failing that, one is looked up by the title.
        if (!detail)
            detail = CheckSources::failureText(title);
        return {title, detail};
    }
    case Case::signedOut: return {TranslateTexts::tr("Sign in to translate"), std::nullopt};
    case Case::yourLanguageNeeded: {
        // Both lines name the default target, the language whose counterpart is being asked for,
        // and not the error's target.
        const QString name = plainLanguageName(defaultTarget);
        return {TranslateTexts::tr("Which language should %1 go into?").arg(name),
                TranslateTexts::tr("Choose it once. After that, other languages go into %1.").arg(name)};
    }
    case Case::nothingToTranslate: return {TranslateTexts::tr("No words to translate"), TranslateTexts::tr("Select some words.")};
    case Case::rateLimited: return {TranslateTexts::tr("Too many translations this minute. Try again in a moment."), std::nullopt};
    case Case::busy: return {CheckSources::busyTitle(), std::nullopt};
    case Case::network:
        return {TranslateTexts::tr("Couldn\u2019t reach Parlavent"), TranslateTexts::tr("Check your connection, then try again.")};
    case Case::signInEnded:
        return {CheckSources::signInEndedTitle(),
                TranslateTexts::tr("This translation wasn\u2019t sent. Sign in again to go on translating.")};
    case Case::clientOutdated: return {CheckSources::updateTitle(), std::nullopt};
    // Leaves the switch for the general message below. There is no default label, so a compiler
    // that warns about unhandled enumerators can point out a new kind.
    case Case::failed: break;
    }
    return {TranslateTexts::tr("Couldn\u2019t finish this translation"), std::nullopt};
}

std::optional<QString> otherTranslateTarget(const QString& target, const QString& defaultTarget,
                                            const std::optional<QString>& yourLanguage)
{
    const QString base = baseLanguageCode(target);
    // Your language goes before the default target. For text in "en-US", your language "en-GB" has
    // the same base and is passed over, so a default of "fr" is returned.
    if (yourLanguage && baseLanguageCode(*yourLanguage) != base)
        return yourLanguage;
    if (baseLanguageCode(defaultTarget) != base)
        return defaultTarget;
    return std::nullopt;
}

QString explanationKindTitle(Explanation::Kind kind)
{
    switch (kind) {
    case Explanation::Kind::acronym: return TranslateTexts::tr("Short for");
    case Explanation::Kind::idiom: return TranslateTexts::tr("Idiom");
    case Explanation::Kind::phrase: return TranslateTexts::tr("Set phrase");
    case Explanation::Kind::term: return TranslateTexts::tr("Term");
    case Explanation::Kind::word: return TranslateTexts::tr("Word");
    case Explanation::Kind::sentence: break;
    }
    return TranslateTexts::tr("Sentence");
}

bool isShortSelection(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The length is taken before inner white space is collapsed, so long gaps count towards it but
    // add no words. "in spite of that" (16 units, 4 words) is short, "as a matter of fact" (5
    // words) is not, and empty text counts as short.
    return trimmed.size() < 31 && trimmed.simplified().split(QChar(u' '), Qt::SkipEmptyParts).size() <= 4;
}
