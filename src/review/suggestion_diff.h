#pragma once
// The word diff of a fix: its original against its replacement, as runs of kept, taken-out and
// put-in text, or as the changed spans of one text alone. Words are found by one tokenizer and
// matched by the shared token matching, so review cards, inline cards and Write agree on both.
// Also the counted labels of the items of a streamed list. Main thread; no state.

#include "common/icu_text.h"
#include "model/edit_run.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace SuggestionDiff {

// The tokens of a text, in order: words (letters and numbers, with an apostrophe ' or ’ between
// two of them kept inside) and single other characters; white space is skipped. Ranges of whole
// characters (grapheme clusters).
std::vector<icu_text::Span> diffTokens(QStringView text);

// None when the replacement is empty or fewer than 60 % of the original's tokens are matched.
std::optional<std::vector<EditRun>> suggestionDiffRuns(QStringView original, QStringView replacement);

struct CardDiff {
    std::vector<icu_text::Span> changed;  // spans of the second text; neighbours apart only by
        // white space are one span
    qsizetype matched = 0;  // matched token pairs
    qsizetype firstTokenCount = 0;

    friend bool operator==(const CardDiff&, const CardDiff&) = default;
};
CardDiff cardDiffRuns(QStringView first, QStringView second);

// The replacement's changed spans when at least 60 % of the original's tokens are matched
// (never for an original without tokens or an empty replacement), else none.
std::vector<icu_text::Span> cardChangedRanges(QStringView original, QStringView replacement);

}  // namespace SuggestionDiff

namespace StreamingCopy {

// "Option 2 of 3", "Option 2" while the total is unknown; `index` counts from 0.
QString optionLabel(qsizetype index, std::optional<qsizetype> total);
QString sentenceWord(qsizetype index, std::optional<qsizetype> total);
QString wholeSelectionProposalWord(qsizetype index, std::optional<qsizetype> total);

}  // namespace StreamingCopy
