/*
 * Breaks a model's written answer down into typed values. Text helpers remove leading reasoning
 * and find where the answer array ends. Decoding then takes one parsed element at a time and
 * either returns a raw answer or rejects it, and a shape description names the keys or type of an
 * element without quoting its values. The functions share no state, so each can be called on its
 * own.
 */
#include "cloud/net/suggestion_output_parser.h"

#include "cloud/net/json_brackets.h"

#include <algorithm>
#include <cmath>

namespace SuggestionOutputParser {

QString stripThinking(const QString& text)
{
    QStringView rest(text);
    for (;;) {
        qsizetype start = 0;
        while (start < rest.size() && rest[start].isSpace())
            ++start;
        // Whitespace is skipped only to look for a tag: text without one is returned with its
        // leading whitespace intact. The 7 and the 8 below are the lengths of the opening and
        // closing tags.
        if (rest.sliced(start).left(7).compare(QLatin1String("<think>"), Qt::CaseInsensitive) != 0)
            return rest.toString();
        const QStringView afterOpen = rest.sliced(start + 7);
        const qsizetype close = afterOpen.indexOf(QLatin1String("</think>"), 0, Qt::CaseInsensitive);
        if (close < 0)
            return QString();
        rest = afterOpen.sliced(close + 8);
    }
}

std::optional<qsizetype> jsonArraySpan(QStringView text)
{
    return closingBracket(text, u"[", u"]");
}

QString describeShape(const Json& element)
{
    switch (element.type()) {
    case Json::value_t::object: {
        static const char* const known[] = {"id", "replacement", "confidence", "category", "label", "misspelt"};
        QStringList parts;
        qsizetype knownCount = 0;
        for (const char* key : known) {
            if (element.contains(key)) {
                parts.append(QString::fromLatin1(key));
                ++knownCount;
            }
        }
        // Keys outside the list are only counted, so an object with "id", "a" and "b" gives
        // "object(id,+2 other)".
        const qsizetype others = qsizetype(element.size()) - knownCount;
        if (others > 0)
            parts.append(QStringLiteral("+%1 other").arg(others));
        return QStringLiteral("object(") + parts.join(u',') + u')';
    }
    case Json::value_t::string: return QStringLiteral("string");
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return QStringLiteral("number");
    case Json::value_t::array: return QStringLiteral("array");
    case Json::value_t::null: return QStringLiteral("null");
    default: return QStringLiteral("unknown");
    }
}

namespace {

// The member, or none when it is missing or null.
const Json* present(const Json& object, const char* key)
{
    // Treating null as missing lets optional members be null, while a null replacement still fails
    // the element.
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The get throws on a value that is not a string, so callers check the type first.
QString text(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

}  // namespace

std::optional<RawSuggestion> decodeRawSuggestion(const Json& element)
{
    if (!element.is_object())
        return std::nullopt;
    RawSuggestion raw;
    if (const Json* id = present(element, "id")) {
        if (id->is_number_integer()) {
            // An unsigned id above INT64_MAX would turn negative in a qint64, so it fails the
            // element instead.
            raw.id = id->is_number_unsigned() && id->get<std::uint64_t>() > std::uint64_t(INT64_MAX)
                ? std::optional<qint64>()
                : std::optional<qint64>(id->get<qint64>());
            if (!raw.id)
                return std::nullopt;
        } else if (id->is_number_float() && std::trunc(id->get<double>()) == id->get<double>()
                   && std::abs(id->get<double>()) < 9.0e15) {
            // A whole float such as 3.0 is accepted as 3, while 3.5 is refused. The bound stays
            // below 2^53, where doubles hold every integer exactly.
            raw.id = qint64(id->get<double>());
        } else {
            return std::nullopt;
        }
    }
    const Json* replacement = present(element, "replacement");
    if (!replacement || !replacement->is_string())
        return std::nullopt;
    raw.replacement = text(*replacement);
    if (const Json* confidence = present(element, "confidence")) {
        if (!confidence->is_number())
            return std::nullopt;
        raw.confidence = confidence->get<double>();
    }
    if (const Json* category = present(element, "category")) {
        if (!category->is_string())
            return std::nullopt;
        raw.category = text(*category);
    }
    // Unlike category, a label of the wrong type is ignored and the element survives.
    if (const Json* label = present(element, "label"); label && label->is_string())
        raw.label = text(*label).trimmed();
    if (const Json* misspelt = present(element, "misspelt"); misspelt && misspelt->is_array()) {
        std::vector<QString> words;
        for (const Json& entry : *misspelt) {
            if (!entry.is_string())
                continue;
            QString word = text(entry);
            if (word.isEmpty() || word.size() >= 65)
                continue;
            // Only accepted words count towards the 20; unsuitable entries are skipped without
            // using a place, and later words are ignored.
            if (words.size() < 20)
                words.push_back(std::move(word));
        }
        if (!words.empty())
            raw.misspelt = std::move(words);
    }
    return raw;
}

double suggestionConfidence(std::optional<double> confidence)
{
    if (!confidence)
        return 0.5;
    // Tested before the clamp, which would pass NaN through because its comparisons are all false.
    if (std::isnan(*confidence))
        return 0;
    return std::clamp(*confidence, 0.0, 1.0);
}

}  // namespace SuggestionOutputParser
