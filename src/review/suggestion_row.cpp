/*
 * Pairs each row id with the suggestion at the same position and drops the surplus of the longer
 * list without a message.
 */
#include "review/suggestion_row.h"

std::vector<SuggestionRow> suggestionRows(const std::vector<QUuid>& rowIDs, const std::vector<Suggestion>& suggestions)
{
    std::vector<SuggestionRow> rows;
    const std::size_t count = std::min(rowIDs.size(), suggestions.size());
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({rowIDs[i], qsizetype(i), suggestions[i]});
    return rows;
}
