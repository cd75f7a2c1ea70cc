#pragma once
// The matching of two token lists that the word diff and the inline issue splitter share: the
// pairs of one longest common subsequence, chosen exactly as a full table filled from the ends
// and walked forward would choose them (equal tokens are paired at once; of two skips that keep
// the length, the old token is skipped). Tokens are equal when their NFC forms are.
//
// The full table would take n × m cells; this takes the common prefix and suffix off (the walk
// through them is known without a table), fills only a band of diagonals around the main one that
// holds every longest path (widened until it provably does), and keeps one row in every √n of
// the band, rebuilding the rows between two kept ones as the walk reaches them. Texts that differ
// in a few places cost time and memory in proportion to their length.

#include <QStringView>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace InlineIssueSplitter {

// (old index, new index), strictly increasing in both.
using TokenPairs = std::vector<std::pair<qsizetype, qsizetype>>;

// What one matching used, for the benchmark's memory report.
struct MatchingCost {
    qsizetype bandWidth = 0;  // diagonals in the band of the last fill
    std::size_t peakCells = 0;  // table cells held at once
};

// Every matching fills a band at least as wide as the two lists differ in length, and widens it
// while the lists differ more, up to the whole table: two unlike lists (a reply from outside)
// would cost about the product of their lengths on the main thread. This many cells of filling,
// the walk's rebuilding included, lies far above any real fix; past it the matching gives up, and
// callers give the result they give for a text rewritten beyond matching.
inline constexpr qsizetype matchingCellBudget = 50'000'000;

// None when the matching would fill more than `cellBudget` cells.
std::optional<TokenPairs> commonTokensWithinBudget(const std::vector<QStringView>& oldTokens,
                                                   const std::vector<QStringView>& newTokens,
                                                   qsizetype cellBudget = matchingCellBudget, MatchingCost* cost = nullptr);
// Without a budget.
TokenPairs commonTokens(const std::vector<QStringView>& oldTokens, const std::vector<QStringView>& newTokens,
                        MatchingCost* cost = nullptr);

}  // namespace InlineIssueSplitter
