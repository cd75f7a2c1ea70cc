/*
 * Decides locally whether a text is held back from checking because of its language. The letter
 * count comes first, so the recogniser is not asked about a text too short to judge. The guess
 * must then be confident, and its base code is compared with the accepted list and, only to choose
 * the skip's reason, with the offered one.
 */
#include "inline/language_precheck.h"

#include "model/language_tags.h"
#include "platform/language_recognizer.h"

#include <algorithm>

namespace {
constexpr qsizetype precheckMinimumLetters = 20;
constexpr double precheckMinimumConfidence = 0.95;

// Counts letters by code point, so a surrogate pair is one letter, and stops once `wanted` is
// reached: "Hello, world 123" has 10 and falls short of 20.
bool hasLettersAtLeast(const QString& text, qsizetype wanted)
{
    qsizetype letters = 0;
    for (qsizetype i = 0; i < text.size() && letters < wanted; ++i) {
        char32_t scalar = text.at(i).unicode();
        if (QChar::isHighSurrogate(scalar) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (QChar::isLetter(scalar))
            ++letters;
    }
    return letters >= wanted;
}

bool hasBaseLanguage(const QStringList& tags, const QString& base)
{
    return std::any_of(tags.begin(), tags.end(), [&](const QString& tag) { return baseLanguageCode(tag) == base; });
}
}  // namespace

std::optional<LanguageSkip> languageSkip(const QString& text, const QStringList& accepted, const QStringList& offered,
                                         const LanguageRecognizer& recognizer)
{
    if (!hasLettersAtLeast(text, precheckMinimumLetters))
        return std::nullopt;
    const auto guess = recognizer.dominantLanguage(text);
    if (!guess || guess->probability < precheckMinimumConfidence || guess->language.isEmpty() || guess->language == u"und")
        return std::nullopt;
    const QString base = baseLanguageCode(guess->language);
    if (hasBaseLanguage(accepted, base))
        return std::nullopt;
    return LanguageSkip{guess->language,
                        hasBaseLanguage(offered, base) ? LanguageSkip::Reason::notChecked
                                                       : LanguageSkip::Reason::unsupportedLanguage};
}
