#pragma once
// What a check of a read selection came to, for the callers of the cloud leg that are not the
// review itself (Write's check, the inline rewrite card).

#include "model/suggestion.h"
#include "model/suggestion_report.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

struct CheckOutcome {
    struct Suggestions {
        std::vector<Suggestion> list;
        qint64 leftOut = 0;
        std::optional<SuggestionReport::Answer> answer;
    };
    struct Failed {
        QString title;
        std::optional<QString> detail;
    };
    std::variant<Suggestions, Failed> value;
};
