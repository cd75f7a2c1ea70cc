#include "model/check_size_limits.h"

#include "common/icu_text.h"
#include "model/check_targets.h"
#include "model/detection_request_payload.h"
#include "model/language_tags.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 tokenBudget = 5000;
constexpr double replyBudget = 8192;
constexpr double tokensPerElement = 25;
constexpr double ownTokensFactor = 1.15;
constexpr double arrayTokens = 1;
constexpr double toneMargin = 120;
constexpr double charactersPerItem = 80;
constexpr qsizetype maximumPromptLength = 30000;

qint64 scalarWeight(char32_t scalar)
{
    static constexpr std::pair<char32_t, char32_t> tokenPerCharacter[] = {
        {0x0900, 0x0DFF}, {0x0E00, 0x0EFF}, {0x1000, 0x109F},   {0x1100, 0x11FF}, {0x1780, 0x17FF},
        {0x3040, 0x30FF}, {0x3130, 0x318F}, {0x31F0, 0x31FF},   {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
        {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0x20000, 0x3FFFF},
    };
    for (const auto& [first, last] : tokenPerCharacter)
        if (scalar >= first && scalar <= last)
            return 3;
    return scalar < 0x10000 ? 1 : 2;
}

// The text's own tokens with their factor: ceil(length / rate) × 1.15.
double ownTokens(qint64 length, double rate)
{
    return std::ceil(double(length) / rate) * ownTokensFactor;
}

double itemsEstimate(const std::vector<CheckTargets::Item>& items, double rate)
{
    qint64 maskedLength = 0;
    for (const CheckTargets::Item& item : items)
        maskedLength += item.text.size();
    return double(items.size()) * tokensPerElement + ownTokens(maskedLength, rate);
}

double plainEstimate(QStringView text, bool whole, qint64 variationCount, double rate, qint64 sentenceCount)
{
    const double h = ownTokens(text.size(), rate);
    return whole ? (h + tokensPerElement) * double(variationCount) : h + double(sentenceCount) * tokensPerElement;
}

// The length of the own-key prompt of a check of the text, as the size limit builds it (the
// context clamps the variation count itself).
std::optional<qsizetype> measuringPromptLength(QStringView text, bool whole, qint64 variationCount)
{
    try {
        const SuggestionSteeringContext steering(DomainProfile::businessFinance, {},
                                                 whole ? ReplacementScope::wholeSelection : ReplacementScope::sentence,
                                                 variationCount, SuggestionMode::check, false, std::nullopt);
        const auto prompt = DetectionRequestPayload::prompt({text.toString(), steering}, false);
        return prompt.system.size() + prompt.user.size();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whether a check of the text fits both budgets and the prompt's length.
bool checkFits(QStringView text, bool whole, qint64 variationCount, bool plain, const std::optional<QString>& language)
{
    if (!plain && !whole && estimatedTokenCount(CheckTargets::plainText(text, false, false)) > tokenBudget)
        return false;
    const CheckTargets targets(text, whole, plain);
    const double rate = charsPerToken(language);
    if (targets.items) {
        if (itemsEstimate(*targets.items, rate) + arrayTokens > replyBudget)
            return false;
        const std::optional<qsizetype> promptLength = measuringPromptLength(text, whole, variationCount);
        return promptLength && *promptLength <= maximumPromptLength;
    }
    const qint64 sentenceCount = whole ? 0 : qint64(SentenceSegmenter::sentences(text).size());
    return plainEstimate(text, whole, variationCount, rate, sentenceCount) + arrayTokens <= replyBudget;
}

}  // namespace

double charsPerToken(const std::optional<QString>& language)
{
    if (!language)
        return 3.0;
    const QString base = baseLanguageCode(*language);
    if (base == u"en")
        return 3.0;
    if (base == u"vi")
        return 2.3;
    if (base == u"es" || base == u"fr" || base == u"de")
        return 2.6;
    return 2.2;
}

qint64 estimatedTokenCount(QStringView text)
{
    qint64 tokens = 0;
    icu_text::forEachScalar(text, [&](char32_t scalar) { tokens += scalarWeight(scalar); });
    return tokens;
}

qint64 tokenBudgetPrefixLength(QStringView text)
{
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    qint64 sum = 0;
    for (size_t i = 1; i < boundaries.size(); ++i) {
        sum += estimatedTokenCount(text.mid(boundaries[i - 1], boundaries[i] - boundaries[i - 1]));
        if (sum > tokenBudget)
            return boundaries[i - 1];
    }
    return text.size();
}

bool fitsReplyTokenBudget(QStringView text, bool whole, qint64 variationCount)
{
    const CheckTargets targets(text, whole, false);
    const double rate = charsPerToken(QStringLiteral("und"));
    double estimate = 0;
    if (targets.items) {
        estimate = itemsEstimate(*targets.items, rate);
    } else {
        const qint64 sentenceCount = whole ? 0 : qint64(SentenceSegmenter::sentences(text).size());
        estimate = plainEstimate(text, whole, variationCount, rate, sentenceCount);
    }
    return estimate + arrayTokens + toneMargin <= replyBudget;
}

qint64 replyBudgetTextLimit(bool whole, qint64 variationCount, const std::optional<QString>& language)
{
    const double rate = charsPerToken(language);
    const double count = double(std::max<qint64>(variationCount, 1));
    for (qint64 length = 1;; ++length) {
        double estimate = ownTokens(length, rate);
        estimate = whole ? (estimate + tokensPerElement) * count
                         : estimate + std::ceil(double(length) / charactersPerItem) * tokensPerElement;
        if (estimate + arrayTokens > replyBudget)
            return (length - 1) / 100 * 100;
    }
}

QString CheckTargets::plainText(QStringView text, bool whole, bool plain)
{
    if (plain)
        return text.toString();
    const CheckTargets targets(text, whole, false);
    if (!targets.items)
        return text.toString();
    QString joined;
    for (const Item& item : *targets.items)
        joined += item.text;
    return joined;
}

bool CheckTargets::isOverTokenBudget(QStringView text, bool whole, bool plain)
{
    if (whole || plain)
        return false;
    return estimatedTokenCount(plainText(text, false, false)) > tokenBudget;
}

std::optional<qint64> CheckTargets::sizeLimit(QStringView text, bool whole, qint64 variationCount, bool plain,
                                              const std::optional<QString>& language)
{
    if (checkFits(text, whole, variationCount, plain, language))
        return std::nullopt;
    // A length worked out from the budgets alone is only an estimate: many short items or
    // sentences, or a long prompt, refuse the text cut there again, sometimes more than once. The
    // limit is the longest prefix of whole characters that fits, found by halving.
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    size_t fits = 0;  // boundaries[0] == 0 always fits
    size_t refused = boundaries.size() - 1;  // the whole text
    while (refused - fits > 1) {
        const size_t middle = fits + (refused - fits) / 2;
        if (checkFits(text.left(boundaries[middle]), whole, variationCount, plain, language))
            fits = middle;
        else
            refused = middle;
    }
    return boundaries[fits];
}
