/*
 * Writes a translation request as JSON, reads an explanation from JSON, builds the translation
 * errors, hands out idempotency keys and finds the sentence around a selection. Reading is
 * forgiving: a bad optional value becomes absent or takes a default, while a value that is not an
 * object or has no usable meaning throws JsonDecodeError. The one thing remembered between calls
 * is the last request in a TranslationKeys object, so a repeated request gets its old key only
 * while no different request came in between.
 */
#include "model/translation.h"

#include "common/icu_text.h"

#include <cmath>

// ---- Request ---------------------------------------------------------------------------------------

void to_json(Json& json, const TranslationRequest& request)
{
    json = Json::object();
    json["text"] = request.text;
    json::putOptional(json, "yourLanguage", request.yourLanguage);
    json::putOptional(json, "writingLanguage", request.writingLanguage);
    json::putOptional(json, "source", request.source);
    json::putOptional(json, "target", request.target);
    json::putOptional(json, "context", request.context);
    json::putOptional(json, "instructions", request.instructions);
    json["variations"] = request.variations;
    json::putOptional(json, "purpose", request.purpose);
    // The body carries exactly one of "explain" and "stream". Values in around, receipt or
    // translation are dropped for a plain translation, yet they still take part in the request
    // equality that TranslationKeys relies on.
    if (request.explain) {
        json["explain"] = true;
        json::putOptional(json, "around", request.around);
        json::putOptional(json, "receipt", request.receipt);
        json::putOptional(json, "translation", request.translation);
    } else {
        json["stream"] = true;
    }
}

// ---- Explanation ---------------------------------------------------------------------------------------

namespace {

// A string that is not blank once trimmed; anything else counts as absent.
std::optional<QString> presentText(const Json& object, const char* key)
{
    const auto found = object.find(key);
    // A JSON null or a number fails is_string and so reads as absent; get<std::string>() would
    // throw on it.
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    const QString trimmed = icu_text::trimmed(json::fromStd(found->get<std::string>())).toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

}  // namespace

// The meaning is checked before the first assignment, so a throw leaves `explanation` as it was.
// After that every field is assigned or cleared, which makes it fine to decode into an object that
// already holds values.
void from_json(const Json& json, Explanation& explanation)
{
    if (!json.is_object())
        throw JsonDecodeError::typeMismatch({}, "Dictionary");
    const auto meaning = presentText(json, "meaning");
    if (!meaning)
        throw JsonDecodeError(JsonDecodeError::Kind::dataCorrupted, "meaning: no meaning");
    explanation.meaning = *meaning;
    const auto kindText = presentText(json, "kind");
    // An absent, blank or unrecognised kind becomes word, so a kind added later by the sender does
    // not make the explanation unreadable.
    explanation.kind =
        kindText ? json::fromRawValue<Explanation::Kind>(*kindText).value_or(Explanation::Kind::word) : Explanation::Kind::word;
    explanation.expansion = presentText(json, "expansion");
    // Depends on the kind decided just above: a sentence loses its reading even when the JSON has
    // one.
    explanation.reading = explanation.kind == Explanation::Kind::sentence ? std::nullopt : presentText(json, "reading");

    explanation.examples.clear();
    if (const auto examples = json.find("examples"); examples != json.end() && examples->is_array()) {
        // Unusable elements are skipped one by one: ["a", 3, "  "] gives the single example "a".
        for (const auto& element : *examples) {
            if (!element.is_string())
                continue;
            const QString example = icu_text::trimmed(json::fromStd(element.get<std::string>())).toString();
            if (!example.isEmpty())
                explanation.examples.push_back(example);
        }
    }

    explanation.terms.clear();
    if (const auto terms = json.find("terms"); terms != json.end() && terms->is_array()) {
        for (const auto& element : *terms) {
            if (!element.is_object())
                continue;
            // A term needs both text and meaning. One without either is left out, and the terms
            // after it are still read.
            const auto text = presentText(element, "text");
            const auto termMeaning = presentText(element, "meaning");
            if (!text || !termMeaning)
                continue;
            const auto termKindText = presentText(element, "kind");
            auto termKind = termKindText ? json::fromRawValue<Explanation::Kind>(*termKindText) : std::nullopt;
            // A term inside an explanation may not be a sentence, so that kind is turned into
            // word. An empty termKind compares unequal here and gets word from value_or below.
            if (termKind == Explanation::Kind::sentence)
                termKind = Explanation::Kind::word;
            explanation.terms.push_back(
                {*text, termKind.value_or(Explanation::Kind::word), presentText(element, "expansion"), *termMeaning});
        }
    }
}

// ---- Errors ------------------------------------------------------------------------------------------

TranslateError TranslateError::tooLong(std::optional<qint64> limit)
{
    TranslateError error(Case::tooLong);
    error.m_limit = limit;
    return error;
}

// The target goes into m_text, the same member that ownKey uses for the provider. Check kind()
// before reading target() or provider(), since both return that one string.
TranslateError TranslateError::alreadyInTarget(const QString& target)
{
    TranslateError error(Case::alreadyInTarget);
    error.m_text = target;
    return error;
}

TranslateError TranslateError::creditsExhausted(const CreditsSpent& spent)
{
    TranslateError error(Case::creditsExhausted);
    error.m_creditsSpent = spent;
    return error;
}

TranslateError TranslateError::ownKey(const CloudCheckError& cloudError, const QString& provider)
{
    TranslateError error(Case::ownKey);
    error.m_cloudError = cloudError;
    error.m_text = provider;
    return error;
}

const char* TranslateError::what() const noexcept
{
    // Returns string literals, so nothing is allocated in this noexcept method and the pointer
    // outlives the error. Without a default label, compilers that warn about unhandled enum values
    // can point out a newly added case.
    switch (m_case) {
    case Case::tooLong: return "tooLong";
    case Case::alreadyInTarget: return "alreadyInTarget";
    case Case::creditsExhausted: return "creditsExhausted";
    case Case::ownKey: return "ownKey";
    case Case::signedOut: return "signedOut";
    case Case::yourLanguageNeeded: return "yourLanguageNeeded";
    case Case::nothingToTranslate: return "nothingToTranslate";
    case Case::rateLimited: return "rateLimited";
    case Case::busy: return "busy";
    case Case::network: return "network";
    case Case::signInEnded: return "signInEnded";
    case Case::clientOutdated: return "clientOutdated";
    case Case::failed: return "failed";
    }
    return "failed";
}

// ---- Idempotency keys -------------------------------------------------------------------------------

QUuid TranslationKeys::key(const TranslationRequest& request)
{
    // Equality covers every field of the request, so changing only the instructions already yields
    // a new key. One request is remembered: after A, B, A the second A gets a fresh key.
    if (last && last->request == request)
        return last->key;
    last = Last{request, QUuid::createUuid()};
    return last->key;
}

// ---- Sentence window -----------------------------------------------------------------------------------

namespace {

constexpr qsizetype windowLength = 500;

QString collapsedWhiteSpace(const QString& text)
{
    return icu_text::splitAtWhiteSpace(text).join(QLatin1Char(' '));
}

QString trimmedSpaces(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start).toString();
}

}  // namespace

std::optional<QString> sentenceAround(const QString& text, const QString& selection)
{
    // White space must follow the end mark, with closing quotes or brackets allowed between, so
    // "3.5" does not end a sentence. The expression is built once and reused by later calls.
    static const icu_text::Regex sentenceEnd(u"[.!?\u3002\uFF01\uFF1F][\"')\\]\u2019\u201D]*\\s");

    const QString collapsedText = collapsedWhiteSpace(text);
    const QString collapsedSelection = collapsedWhiteSpace(selection);
    if (collapsedSelection.isEmpty())
        return std::nullopt;
    // The first occurrence counts when the selection appears more than once. A selection as long
    // as the whole text has no surroundings to offer.
    const qsizetype location = collapsedText.indexOf(collapsedSelection);
    if (location < 0 || collapsedSelection.size() >= collapsedText.size())
        return std::nullopt;

    qsizetype start = 0;
    qsizetype end = collapsedText.size();
    const qsizetype selectionEnd = location + collapsedSelection.size();
    // The last sentence end before the selection moves `start`, and the first one at or after its
    // end sets `end`. In "Hi there. Go now! Bye." with "now" selected (13 to 16), the first match
    // ends at 10 and the second begins at 16, giving "Go now!". A match that starts inside the
    // selection is passed over, so a selection spanning two sentences keeps both.
    for (const auto& match : sentenceEnd.allMatches(collapsedText)) {
        if (match.end() <= location) {
            start = match.end();
        } else if (match.location >= selectionEnd) {
            // The match includes one white space unit, which is not part of the sentence.
            end = match.end() - 1;
            break;
        }
    }

    QString sentence = trimmedSpaces(QStringView(collapsedText).mid(start, end - start));
    if (sentence.size() > windowLength) {
        // Collapsed text never has a space at `start`, so the selection's offset in the sentence
        // is location - start.
        const double centre = double(location - start) + double(collapsedSelection.size()) / 2.0 - 250.0;
        // A 20-unit selection at offset 600 of a 1200-unit sentence gives 600 + 10 - 250 = 360, so
        // the window is 360 to 860. At offset 1150 the result 910 is pulled back to 700, and near
        // the beginning a negative result becomes 0, so the window stays 500 units long and inside
        // the sentence.
        qsizetype windowStart = qsizetype(std::round(centre));
        windowStart = std::min(windowStart, sentence.size() - windowLength);
        windowStart = std::max<qsizetype>(windowStart, 0);
        qsizetype windowEnd = windowStart + windowLength;
        // Never cut a surrogate pair: start after a lone low half, end before a lone high half.
        if (sentence[windowStart].isLowSurrogate())
            ++windowStart;
        if (sentence[windowEnd - 1].isHighSurrogate())
            --windowEnd;
        // The cut may fall next to a space, so the piece is trimmed again.
        sentence = trimmedSpaces(QStringView(sentence).mid(windowStart, windowEnd - windowStart));
    }
    // A sentence that is nothing but the selection adds no context.
    if (sentence == collapsedSelection)
        return std::nullopt;
    return sentence;
}
