#pragma once
// Turns a check answer for one paragraph into the small fixes that underlines and cards show: a
// suggestion that rewrites a clause becomes one issue per run of changed words (widened to a
// word where it only adds punctuation or words), an edit becomes one issue; each issue gets a
// short context from the text around it. Main thread; no state.

#include "common/icu_text.h"
#include "inline/inline_issue.h"
#include "model/inline_check.h"
#include "review/token_matching.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace InlineIssueSplitter {

// A half-open range of token positions.
struct TokenRange {
    qsizetype lower = 0;
    qsizetype upper = 0;
    bool isEmpty() const { return lower == upper; }
    friend bool operator==(const TokenRange&, const TokenRange&) = default;
};

// One run of differing tokens: positions in the checked text and in the corrected one.
struct Hunk {
    TokenRange old;
    TokenRange new_;
    friend bool operator==(const Hunk&, const Hunk&) = default;
};

// `base` is added to the suggestion's location (0 when it is relative to the paragraph text).
std::vector<InlineIssue> split(const Suggestion& suggestion, qint64 base);
// The runs between matched pairs, with `firstCount` and `secondCount` tokens in all.
std::vector<Hunk> hunks(const TokenPairs& pairs, qsizetype firstCount, qsizetype secondCount);
// The token in front of position k and the spacing behind it, unless it ends a clause.
QString contextBefore(qsizetype position, const std::vector<icu_text::Span>& tokens, QStringView text);
// Up to five tokens from position k on, up to a clause's end, with the spacing in front of them.
QString contextAfter(qsizetype position, const std::vector<icu_text::Span>& tokens, QStringView text);
// A single misspelt word replaced by a single word.
bool isSpellingFix(QStringView original, QStringView replacement, const std::optional<std::vector<QString>>& misspelt);
}  // namespace InlineIssueSplitter
