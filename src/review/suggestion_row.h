#pragma once
// One row of a review's suggestion list: the fix with the identity its card keeps while rows go.

#include "model/suggestion.h"

#include <QUuid>

#include <vector>

// One row of a suggestion list as views and reports see it.
struct SuggestionRow {
    QUuid id;
    qsizetype index = 0;
    Suggestion suggestion;
    friend bool operator==(const SuggestionRow&, const SuggestionRow&) = default;
};

// The rows of two parallel lists, up to the shorter one's end.
std::vector<SuggestionRow> suggestionRows(const std::vector<QUuid>& rowIDs, const std::vector<Suggestion>& suggestions);
