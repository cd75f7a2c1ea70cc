#include "review/token_matching.h"

#include "common/icu_text.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace InlineIssueSplitter {
namespace {

// A cell that no path inside the band reaches; far enough from the int limits that adding to it
// never wraps.
constexpr int outsideBand = std::numeric_limits<int>::min() / 4;

// Token texts as small integers, equal exactly when the texts are canonically equal.
struct TokenIds {
    std::vector<int> oldIds;
    std::vector<int> newIds;
};

TokenIds tokenIdsOf(const std::vector<QStringView>& oldTokens, const std::vector<QStringView>& newTokens)
{
    const std::size_t total = oldTokens.size() + newTokens.size();
    QHash<QStringView, int> ids;
    ids.reserve(qsizetype(total));
    // The NFC forms of tokens that may change under it; reserved, so the views into it stay put.
    std::vector<QString> normalised;
    normalised.reserve(total);
    const auto idOf = [&](QStringView token) {
        // Below U+0300 nothing composes or decomposes: such a token is its own NFC form.
        const bool settled = std::all_of(token.begin(), token.end(), [](QChar unit) { return unit.unicode() < 0x300; });
        QStringView key = token;
        if (!settled) {
            normalised.push_back(icu_text::nfc(token));
            key = normalised.back();
        }
        const auto found = ids.constFind(key);
        if (found != ids.constEnd())
            return *found;
        const int id = int(ids.size());
        ids.insert(key, id);
        return id;
    };
    TokenIds result;
    result.oldIds.reserve(oldTokens.size());
    result.newIds.reserve(newTokens.size());
    for (QStringView token : oldTokens)
        result.oldIds.push_back(idOf(token));
    for (QStringView token : newTokens)
        result.newIds.push_back(idOf(token));
    return result;
}

// The table of suffix matches of the part between the common prefix and suffix (n rows of old
// tokens, m columns of new ones), restricted to the diagonals j − i in [−below, above]: a cell
// holds the longest match of old[i…] and new[j…] along paths that stay in the band.
class BandedSuffixTable {
public:
    BandedSuffixTable(const int* oldIds, qsizetype n, const int* newIds, qsizetype m, qsizetype below, qsizetype above)
        : m_old(oldIds), m_new(newIds), m_n(n), m_m(m), m_below(below), m_width(below + above + 1),
          m_step(std::max<qsizetype>(1, qsizetype(std::ceil(std::sqrt(double(n + 1))))))
    {
    }

    // Fills the table from the last row up, keeping every m_step-th row and the last; gives the
    // longest match inside the band.
    int fill()
    {
        m_kept.assign(std::size_t((m_n / m_step + 2) * m_width), outsideBand);
        std::vector<int> lower(std::size_t(m_width), outsideBand);
        std::vector<int> row(std::size_t(m_width), outsideBand);
        fillRow(m_n, nullptr, lower.data());
        keep(m_n, lower.data());
        for (qsizetype i = m_n - 1; i >= 0; --i) {
            fillRow(i, lower.data(), row.data());
            if (i % m_step == 0)
                keep(i, row.data());
            std::swap(lower, row);
        }
        return lower[std::size_t(m_below)];  // row 0, column 0
    }

    // The cell (i, j), 0 ≤ i ≤ n, 0 ≤ j ≤ m; rows are asked for in increasing order, so the rows
    // between two kept ones are rebuilt once each.
    int cell(qsizetype i, qsizetype j)
    {
        if (i < m_blockStart || i > m_blockEnd)
            loadBlock(i == m_n ? std::max<qsizetype>(0, m_n - 1) / m_step * m_step : i / m_step * m_step);
        const qsizetype index = j - i + m_below;
        if (index < 0 || index >= m_width)
            return outsideBand;
        return m_block[std::size_t((i - m_blockStart) * m_width + index)];
    }

    std::size_t heldCells() const { return m_kept.size() + std::size_t((m_step + 1) * m_width); }

private:
    void fillRow(qsizetype i, const int* lower, int* row) const
    {
        std::fill(row, row + m_width, outsideBand);
        const qsizetype first = std::max<qsizetype>(0, i - m_below);
        const qsizetype last = std::min(m_m, i - m_below + m_width - 1);
        for (qsizetype j = last; j >= first; --j) {
            const qsizetype index = j - i + m_below;
            int value = 0;
            if (i < m_n && j < m_m) {
                if (m_old[i] == m_new[j]) {
                    value = lower[index] + 1;  // (i + 1, j + 1) sits at the same index
                } else {
                    const int down = index > 0 ? lower[index - 1] : outsideBand;
                    const int right = index + 1 < m_width && j + 1 <= last ? row[index + 1] : outsideBand;
                    value = std::max(down, right);
                }
            }
            row[index] = value;
        }
    }

    void keep(qsizetype i, const int* row)
    {
        const qsizetype slot = i == m_n ? m_n / m_step + 1 : i / m_step;
        std::copy(row, row + m_width, m_kept.begin() + std::ptrdiff_t(slot * m_width));
    }

    const int* keptRow(qsizetype i) const
    {
        const qsizetype slot = i == m_n ? m_n / m_step + 1 : i / m_step;
        return m_kept.data() + slot * m_width;
    }

    // Rows start … min(start + step, n), rebuilt from the kept row at the block's end.
    void loadBlock(qsizetype start)
    {
        m_blockStart = start;
        m_blockEnd = std::min(m_n, start + m_step);
        m_block.assign(std::size_t((m_blockEnd - m_blockStart + 1) * m_width), outsideBand);
        int* rows = m_block.data();
        std::copy(keptRow(m_blockEnd), keptRow(m_blockEnd) + m_width, rows + (m_blockEnd - m_blockStart) * m_width);
        for (qsizetype i = m_blockEnd - 1; i >= m_blockStart; --i)
            fillRow(i, rows + (i + 1 - m_blockStart) * m_width, rows + (i - m_blockStart) * m_width);
    }

    const int* m_old;
    const int* m_new;
    qsizetype m_n;
    qsizetype m_m;
    qsizetype m_below;
    qsizetype m_width;
    qsizetype m_step;
    std::vector<int> m_kept;
    std::vector<int> m_block;
    qsizetype m_blockStart = 1;
    qsizetype m_blockEnd = 0;
};

}  // namespace

std::optional<TokenPairs> commonTokensWithinBudget(const std::vector<QStringView>& oldTokens,
                                                   const std::vector<QStringView>& newTokens, qsizetype cellBudget,
                                                   MatchingCost* cost)
{
    const TokenIds ids = tokenIdsOf(oldTokens, newTokens);
    const std::vector<int>& a = ids.oldIds;
    const std::vector<int>& b = ids.newIds;
    const qsizetype n = qsizetype(a.size());
    const qsizetype m = qsizetype(b.size());

    // The walk pairs a common prefix token by token. Past a common suffix of length k the table's
    // cells are known: old[i…] and new[j…] share min(n − i, m − j) tokens once either lies in it.
    qsizetype prefix = 0;
    while (prefix < n && prefix < m && a[std::size_t(prefix)] == b[std::size_t(prefix)])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && a[std::size_t(n - 1 - suffix)] == b[std::size_t(m - 1 - suffix)])
        ++suffix;
    const qsizetype rows = n - prefix - suffix;
    const qsizetype columns = m - prefix - suffix;

    // Every longest path of the middle part stays within n' − L diagonals below the main one and
    // m' − L above it; widen the band until the match it finds proves it wide enough. Inside the
    // band the cells on and next to a longest path hold their true values, and the others are
    // smaller, so the walk takes the same steps as over the full table.
    // Each fill costs about a row of the band per old token, and the walk rebuilds the last one
    // once more: a fill that would take the work past the budget is not started.
    std::optional<BandedSuffixTable> table;
    if (rows > 0 && columns > 0) {
        qsizetype below = std::min(rows, std::max<qsizetype>(0, rows - columns) + 16);
        qsizetype above = std::min(columns, std::max<qsizetype>(0, columns - rows) + 16);
        qsizetype spent = 0;
        for (;;) {
            const qsizetype width = below + above + 1;
            const qsizetype fillCells = (rows + 1) * std::min(width, columns + 1);
            if (fillCells > (cellBudget - spent) / 2)
                return std::nullopt;
            spent += fillCells;
            table.emplace(a.data() + prefix, rows, b.data() + prefix, columns, below, above);
            const qsizetype longest = table->fill();
            if (below >= rows - longest && above >= columns - longest)
                break;
            below = std::min(rows, 2 * below);
            above = std::min(columns, 2 * above);
        }
        if (cost) {
            cost->bandWidth = below + above + 1;
            cost->peakCells = table->heldCells();
        }
    } else if (cost) {
        *cost = {};
    }

    const auto value = [&](qsizetype i, qsizetype j) -> qsizetype {
        if (i >= n - suffix || j >= m - suffix)
            return std::min(n - i, m - j);
        const int inner = table->cell(i - prefix, j - prefix);
        return inner == outsideBand ? qsizetype(outsideBand) : inner + suffix;
    };

    TokenPairs pairs;
    pairs.reserve(std::size_t(std::min(n, m)));
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a[std::size_t(i)] == b[std::size_t(j)]) {
            pairs.emplace_back(i, j);
            ++i;
            ++j;
        } else if (value(i + 1, j) >= value(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

TokenPairs commonTokens(const std::vector<QStringView>& oldTokens, const std::vector<QStringView>& newTokens, MatchingCost* cost)
{
    return *commonTokensWithinBudget(oldTokens, newTokens, std::numeric_limits<qsizetype>::max(), cost);
}

}  // namespace InlineIssueSplitter
