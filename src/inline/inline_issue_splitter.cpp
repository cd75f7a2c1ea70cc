/*
 * Breaks a suggested rewrite into small separate fixes and gives each the words to show around it.
 * The split function tokenises both texts, matches their common tokens, turns the gaps between
 * matches into runs, widens and merges those runs, and cuts an issue from each; when too little
 * matches, the rewrite stays one issue. InlineIssue::fromEdit skips the matching and builds one
 * issue from an edit already located in its paragraph. Hunks count tokens while issue ranges count
 * UTF-16 units, so the token spans convert between them.
 */
#include "inline/inline_issue_splitter.h"

#include "model/personal_dictionary.h"
#include "review/suggestion_diff.h"

#include <algorithm>

namespace InlineIssueSplitter {
namespace {

using icu_text::Span;

constexpr qsizetype contextAfterTokens = 5;

QStringView tokenText(QStringView text, const Span& token)
{
    return text.mid(token.location, token.length);
}

// All of its characters are clause marks: , ; : — – . ! ?
bool isBoundaryToken(QStringView token)
{
    static constexpr char16_t marks[] = {u',', u';', u':', u'\u2014', u'\u2013', u'.', u'!', u'?'};
    // The empty check matters because all_of is true for an empty token.
    return !token.isEmpty() && std::all_of(token.begin(), token.end(), [](QChar unit) {
        return std::find(std::begin(marks), std::end(marks), unit.unicode()) != std::end(marks);
    });
}

// One letter or digit is enough. An empty range gives false, so an inserted comma counts as
// wordless on both sides.
bool holdsWord(const TokenRange& range, const std::vector<Span>& tokens, QStringView text)
{
    bool word = false;
    for (qsizetype t = range.lower; t < range.upper && !word; ++t)
        icu_text::forEachScalar(tokenText(text, tokens[std::size_t(t)]),
                                [&](char32_t scalar) { word = word || icu_text::isLetterOrNumber(scalar); });
    return word;
}

// The token just outside a run is paired on both sides, so both ranges grow by the same step and
// stay aligned; n and m, the token counts, bound the growth. A run with words on both sides stays
// as it is.
Hunk widened(const Hunk& run, qsizetype n, qsizetype m, bool oldWord, bool newWord)
{
    const bool canGrowBefore = run.old.lower > 0 && run.new_.lower > 0;
    const bool canGrowAfter = run.old.upper < n && run.new_.upper < m;
    Hunk grown = run;
    const auto growBefore = [&] { --grown.old.lower, --grown.new_.lower; };
    const auto growAfter = [&] { ++grown.old.upper, ++grown.new_.upper; };
    const auto growOneSide = [&] {
        if (canGrowBefore)
            growBefore();
        else if (canGrowAfter)
            growAfter();
    };
    const bool oneSideEmpty = run.old.isEmpty() || run.new_.isEmpty();
    // Tested before the one-sided case: when "However I" becomes "However, I", the old side is
    // empty and the new one is a comma, so "However" to "However," is enough.
    if (!oldWord && !newWord) {
        growOneSide();  // punctuation or symbols only: fix the word in front
    } else if (oneSideEmpty) {
        // For "went school" to "went to school", the old range [1,1) grows to [0,2) and the new
        // [1,2) to [0,3), which leaves old text to underline.
        if (canGrowBefore)  // words put in or taken out: fix the words around them
            growBefore();
        if (canGrowAfter)
            growAfter();
    } else if (oldWord != newWord) {
        growOneSide();
    }
    return grown;
}

// The views point into `text` and keep the token order, so an index into the result is also an
// index into `tokens`.
std::vector<QStringView> tokenTexts(QStringView text, const std::vector<Span>& tokens)
{
    std::vector<QStringView> texts;
    texts.reserve(tokens.size());
    for (const Span& token : tokens)
        texts.push_back(tokenText(text, token));
    return texts;
}

QString normalisedWord(QStringView word)
{
    return icu_text::lowercasedRoot(icu_text::nfc(word)).replace(QChar(u'\u2019'), QChar(u'\''));
}

}  // namespace

// Collects the unmatched stretches between pairs, which must ascend on both sides. Pairs (0,0) and
// (2,1) with counts 3 and 2 give one run: old [1,2), new [1,1), a deletion.
std::vector<Hunk> hunks(const TokenPairs& pairs, qsizetype firstCount, qsizetype secondCount)
{
    std::vector<Hunk> runs;
    qsizetype nextOld = 0;
    qsizetype nextNew = 0;
    const auto visit = [&](qsizetype p, qsizetype q) {
        if (nextOld < p || nextNew < q)
            runs.push_back({{nextOld, p}, {nextNew, q}});
        nextOld = p + 1;
        nextNew = q + 1;
    };
    for (const auto& [p, q] : pairs)
        visit(p, q);
    // A pretend match one past both ends closes the run after the last real pair; with no pairs it
    // yields everything as one run.
    visit(firstCount, secondCount);
    return runs;
}

// Gives the single token before `position` with the white space behind it, so the fix can follow
// directly. It is empty at the start of the text or after a clause mark.
QString contextBefore(qsizetype position, const std::vector<Span>& tokens, QStringView text)
{
    if (position <= 0 || position > qsizetype(tokens.size()))
        return {};
    const Span& token = tokens[std::size_t(position - 1)];
    const QStringView word = tokenText(text, token);
    if (word.isEmpty() || isBoundaryToken(word))
        return {};
    qsizetype end = token.end();
    while (end < text.size() && icu_text::isWhiteSpace(icu_text::codePointAt(text, end)))
        end += QChar::requiresSurrogates(icu_text::codePointAt(text, end)) ? 2 : 1;
    return text.mid(token.location, end - token.location).toString();
}

QString contextAfter(qsizetype position, const std::vector<Span>& tokens, QStringView text)
{
    const qsizetype count = qsizetype(tokens.size());
    if (position < 0 || position >= count)
        return {};
    qsizetype last = position;
    while (last < count && last - position < contextAfterTokens) {
        const QStringView word = tokenText(text, tokens[std::size_t(last)]);
        if (word.isEmpty() || isBoundaryToken(word))
            break;
        ++last;
    }
    if (last == position)
        return {};
    // Starting at the previous token's end keeps the white space between the fix and its context.
    const qsizetype from = position > 0 ? tokens[std::size_t(position - 1)].end() : tokens[std::size_t(position)].location;
    return text.mid(from, tokens[std::size_t(last - 1)].end() - from).toString();
}

// Both sides must look like one word, and the original must be among the misspelt ones once case,
// composition and apostrophe style are levelled.
bool isSpellingFix(QStringView original, QStringView replacement, const std::optional<std::vector<QString>>& misspelt)
{
    if (!misspelt || misspelt->empty())
        return false;
    if (!looksLikeWord(original.toString()) || !looksLikeWord(replacement.toString()))
        return false;
    const QString word = normalisedWord(original);
    return std::any_of(misspelt->begin(), misspelt->end(),
                       [&](const QString& candidate) { return normalisedWord(candidate) == word; });
}

std::vector<InlineIssue> split(const Suggestion& suggestion, qint64 base)
{
    const qint64 start = base + suggestion.range.location;
    InlineIssue whole;
    whole.id = QUuid::createUuid();
    whole.range = {start, suggestion.range.length};
    whole.original = suggestion.original;
    whole.replacement = suggestion.replacement;
    whole.category = suggestion.category.value_or(SuggestionCategory::grammar);
    whole.spelling = isSpellingFix(suggestion.original, suggestion.replacement, suggestion.misspelt);
    if (icu_text::canonicallyEqual(suggestion.original, suggestion.replacement))
        return {};

    const QStringView original = suggestion.original;
    const QStringView replacement = suggestion.replacement;
    const std::vector<Span> a = SuggestionDiff::diffTokens(original);
    const std::vector<Span> b = SuggestionDiff::diffTokens(replacement);
    const qsizetype n = qsizetype(a.size());
    const qsizetype m = qsizetype(b.size());
    // A reply too large to match counts as a rewrite of the whole span.
    if (n == 0 || m == 0)
        return {whole};
    const std::optional<TokenPairs> matched = commonTokensWithinBudget(tokenTexts(original, a), tokenTexts(replacement, b));
    if (!matched)
        return {whole};
    const TokenPairs& pairs = *matched;
    // With five old tokens, three matches still split (0.6), while two (0.4) leave one whole
    // issue.
    if (double(pairs.size()) / double(n) < 0.6)
        return {whole};
    const std::vector<Hunk> runs = hunks(pairs, n, m);
    if (runs.empty())
        return {};  // the texts differ in white space alone

    std::vector<Hunk> merged;
    for (const Hunk& run : runs) {
        const Hunk grown = widened(run, n, m, holdsWord(run.old, a, original), holdsWord(run.new_, b, replacement));
        // Widening can make neighbours share or touch a token. They are joined, since overlapping
        // fixes could not be applied separately.
        if (!merged.empty() && grown.old.lower <= merged.back().old.upper) {
            Hunk& last = merged.back();
            last.old.upper = std::max(last.old.upper, grown.old.upper);
            last.new_.upper = std::max(last.new_.upper, grown.new_.upper);
        } else {
            merged.push_back(grown);
        }
    }

    std::vector<InlineIssue> issues;
    for (const Hunk& run : merged) {
        // The lookup of the last token at upper - 1 needs a range that is not empty.
        if (run.old.isEmpty())
            continue;
        const qsizetype from = a[std::size_t(run.old.lower)].location;
        const qsizetype to = a[std::size_t(run.old.upper - 1)].end();
        InlineIssue issue = whole;
        issue.id = QUuid::createUuid();
        issue.original = original.mid(from, to - from).toString();
        issue.replacement = run.new_.isEmpty()
            ? QString()
            : replacement
                  .mid(b[std::size_t(run.new_.lower)].location,
                       b[std::size_t(run.new_.upper - 1)].end() - b[std::size_t(run.new_.lower)].location)
                  .toString();
        issue.range = {start + from, to - from};
        // Context comes from the suggestion's own text, so a fix on its first token has nothing
        // before it.
        issue.before = contextBefore(run.old.lower, a, original);
        issue.after = contextAfter(run.old.upper, a, original);
        // Judged again for this piece, because a rewrite of several words may hide a single
        // misspelt one.
        issue.spelling = isSpellingFix(issue.original, issue.replacement, suggestion.misspelt);
        issues.push_back(std::move(issue));
    }
    return issues;
}

}  // namespace InlineIssueSplitter

std::optional<InlineIssue> InlineIssue::fromEdit(const InlineEdit& edit, QStringView text)
{
    // The range check also guarantees that readContext below finds the range inside the text.
    if (icu_text::canonicallyEqual(edit.original, edit.replacement) || !textAtRangeReads(text, edit.range, edit.original))
        return std::nullopt;
    InlineIssue issue;
    issue.id = QUuid::createUuid();
    issue.range = edit.range;
    issue.original = edit.original;
    issue.replacement = edit.replacement;
    issue.category = edit.category;
    issue.readContext(text);
    issue.spelling = edit.spelling;
    return issue;
}

void InlineIssue::readContext(QStringView paragraph)
{
    using icu_text::Span;
    using InlineIssueSplitter::contextAfter;
    using InlineIssueSplitter::contextBefore;
    // A range outside the paragraph leaves the old context standing.
    if (range.location < 0 || range.location + range.length > paragraph.size())
        return;
    const std::vector<Span> tokens = SuggestionDiff::diffTokens(paragraph);
    const qint64 rangeEnd = range.location + range.length;
    // A token that the range only partly covers counts as part of the fix, so neither context
    // repeats it.
    const auto firstEndingAfter =
        std::find_if(tokens.begin(), tokens.end(), [&](const Span& token) { return token.end() > range.location; });
    const auto firstFromEnd =
        std::find_if(firstEndingAfter, tokens.end(), [&](const Span& token) { return token.location >= rangeEnd; });
    before = contextBefore(firstEndingAfter - tokens.begin(), tokens, paragraph);
    after = contextAfter(firstFromEnd - tokens.begin(), tokens, paragraph);
}
