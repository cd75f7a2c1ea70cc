#pragma once
// Reading what a language model wrote in answer to a check: reasoning blocks are stripped, the
// answer array is found, and each element is read as a raw answer or described as dropped.
// Placing answers on the checked text is the reader's work, built on the check's plan.

#include "common/json.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace SuggestionOutputParser {

// One answer object as the model wrote it.
struct RawSuggestion {
    std::optional<qint64> id;
    QString replacement;
    std::optional<double> confidence;
    std::optional<QString> category;
    std::optional<QString> label;  // trimmed; absent when of another type
    std::optional<std::vector<QString>> misspelt;  // cleaned; absent when empty
    friend bool operator==(const RawSuggestion&, const RawSuggestion&) = default;
};

// Drops any number of leading <think>…</think> blocks (any letter case); a block that is never
// closed swallows the whole text.
QString stripThinking(const QString& text);

// For a text that begins with "[", the index of its matching "]" (strings and escapes respected,
// braces not tracked); none when the array never closes.
std::optional<qsizetype> jsonArraySpan(QStringView text);

// How a dropped element looked, for log lines: "object(id,replacement,+2 other)", "string",
// "number", "array", "null".
QString describeShape(const Json& element);

// The element as a raw answer, or none when it is not one (a wrong type fails the element).
std::optional<RawSuggestion> decodeRawSuggestion(const Json& element);

// A confidence as suggestions carry it: 0.5 when absent, 0 for NaN, otherwise within 0…1.
double suggestionConfidence(std::optional<double> confidence);

}  // namespace SuggestionOutputParser
