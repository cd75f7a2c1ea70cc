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
// The first prefix planned when a text does not fit; each next one is twice as long. Texts that
// fit are far shorter than a long selection, so its limit is found from plans of a few times
// the limit, not of the whole text.
constexpr qsizetype firstProbe = 4096;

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

double plainEstimate(qint64 length, bool whole, qint64 variationCount, double rate, qint64 sentenceCount)
{
    const double h = ownTokens(length, rate);
    return whole ? (h + tokensPerElement) * double(variationCount) : h + double(sentenceCount) * tokensPerElement;
}

// The length of the own-key prompt of a check of the text, as the size limit builds it (the
// context clamps the variation count itself), from the text's plan.
std::optional<qsizetype> measuringPromptLength(QStringView text, bool whole, qint64 variationCount, CheckTargets plan)
{
    try {
        const SuggestionSteeringContext steering(DomainProfile::businessFinance, {},
                                                 whole ? ReplacementScope::wholeSelection : ReplacementScope::sentence,
                                                 variationCount, SuggestionMode::check, false, std::nullopt);
        const auto prompt = DetectionRequestPayload::prompt({text.toString(), steering}, false, std::move(plan));
        return prompt.system.size() + prompt.user.size();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The masked item texts joined, or the text itself when its plan has no items.
QString joinedItemTexts(QStringView text, const CheckTargets& plan)
{
    if (!plan.items)
        return text.toString();
    QString joined;
    for (const CheckTargets::Item& item : *plan.items)
        joined += item.text;
    return joined;
}

// Whether a check of the text fits both budgets and the prompt's length; one plan of the text.
bool checkFits(QStringView text, bool whole, qint64 variationCount, bool plain, const std::optional<QString>& language)
{
    CheckTargets targets(text, whole, plain);
    if (!plain && !whole && estimatedTokenCount(joinedItemTexts(text, targets)) > tokenBudget)
        return false;
    const double rate = charsPerToken(language);
    if (targets.items) {
        if (itemsEstimate(*targets.items, rate) + arrayTokens > replyBudget)
            return false;
        // Items are only made without `plain`, as the check's own prompt makes them.
        const std::optional<qsizetype> promptLength = measuringPromptLength(text, whole, variationCount, std::move(targets));
        return promptLength && *promptLength <= maximumPromptLength;
    }
    // Without items and without `whole` the plan's targets are the sentences.
    const qint64 sentenceCount = whole ? 0 : qint64(targets.targets.size());
    return plainEstimate(text.size(), whole, variationCount, rate, sentenceCount) + arrayTokens <= replyBudget;
}

// Whether the length alone shows that a check cannot fit: a plain text has no items, and its
// reply holds at least its own tokens.
bool refusedByLength(qint64 length, bool whole, qint64 variationCount, bool plain, const std::optional<QString>& language)
{
    return plain && plainEstimate(length, whole, variationCount, charsPerToken(language), 0) + arrayTokens > replyBudget;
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
    // Every scalar weighs a token at least, so the budget runs out within the text's first
    // 2 × (budget + 1) units: only they are read (and some more, for the last character's marks),
    // whatever the text's length.
    constexpr qsizetype enough = 2 * (tokenBudget + 1) + 1024;
    const QStringView start = text.left(std::min(text.size(), enough));
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(start);
    qint64 sum = 0;
    for (size_t i = 1; i < boundaries.size(); ++i) {
        sum += estimatedTokenCount(start.mid(boundaries[i - 1], boundaries[i] - boundaries[i - 1]));
        if (sum > tokenBudget)
            return boundaries[i - 1];
    }
    return text.size();  // reached only when the whole text is within the budget, and read
}

bool fitsReplyTokenBudget(QStringView text, bool whole, qint64 variationCount)
{
    const CheckTargets targets(text, whole, false);
    const double rate = charsPerToken(QStringLiteral("und"));
    double estimate = 0;
    if (targets.items) {
        estimate = itemsEstimate(*targets.items, rate);
    } else {
        const qint64 sentenceCount = whole ? 0 : qint64(targets.targets.size());
        estimate = plainEstimate(text.size(), whole, variationCount, rate, sentenceCount);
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
    return joinedItemTexts(text, CheckTargets(text, whole, false));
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
    const auto fits = [&](qsizetype length) { return checkFits(text.left(length), whole, variationCount, plain, language); };
    if (!refusedByLength(text.size(), whole, variationCount, plain, language) && fits(text.size()))
        return std::nullopt;
    // A length worked out from the budgets alone is only an estimate: many short items or
    // sentences, or a long prompt, refuse the text cut there again, sometimes more than once. The
    // limit is the longest prefix of whole characters that fits: prefixes grow from a short one
    // until one is refused, then the characters between the last that fitted and it are halved.
    qsizetype fitting = 0;
    qsizetype refused = text.size();
    for (qsizetype probe = firstProbe; probe < refused; probe *= 2) {
        const qsizetype cut = icu_text::graphemeBoundaryAtOrBefore(text, probe);
        if (cut <= fitting)
            continue;
        if (!fits(cut)) {
            refused = cut;
            break;
        }
        fitting = cut;
    }
    const std::vector<qsizetype> cuts = icu_text::graphemeBoundaries(text.mid(fitting, refused - fitting));
    size_t low = 0;  // fits
    size_t high = cuts.size() - 1;  // refused
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        if (fits(fitting + cuts[middle]))
            low = middle;
        else
            high = middle;
    }
    return fitting + cuts[low];
}

double estimatedReplyTokens(const QString& text, const CheckTargets& targets, SuggestionMode mode, qint64 variationCount,
                            double charsPerToken)
{
    const auto tokens = [&](qint64 units) { return std::ceil(double(units) / charsPerToken) * 1.15; };
    if (targets.items) {
        qint64 units = 0;
        for (const auto& item : *targets.items)
            units += item.text.size();
        return tokens(units) + 25.0 * double(targets.items->size());
    }
    if (mode == SuggestionMode::check)
        return tokens(text.size()) + 25.0 * double(SentenceSegmenter::sentences(text).size());
    return (tokens(text.size()) + 25.0) * double(variationCount);
}
