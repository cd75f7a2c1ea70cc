/*
 * Compares two texts word by word. diffTokens cuts each text into spans, matchTokens pairs the
 * equal ones within a size budget, and the pairs are then turned into coloured runs by
 * suggestionDiffRuns or into changed spans of the second text by cardDiffRuns. cardChangedRanges
 * adds the test for too great a difference to the latter. The counted labels at the end are
 * independent of the diff.
 */
#include "review/suggestion_diff.h"

#include "review/token_matching.h"

#include <QCoreApplication>

namespace SuggestionDiff {
namespace {

using icu_text::Span;

// Takes a whole character, so an apostrophe carrying a combining mark does not count as one.
bool isApostrophe(QStringView character)
{
    return character.size() == 1 && (character[0] == u'\'' || character[0] == u'\u2019');
}

// The results are views into `text`, which must stay alive while they are used.
std::vector<QStringView> tokenTexts(QStringView text, const std::vector<Span>& tokens)
{
    std::vector<QStringView> texts;
    texts.reserve(tokens.size());
    for (const Span& token : tokens)
        texts.push_back(text.mid(token.location, token.length));
    return texts;
}

// pairs holds indices into first and second, not text positions.
struct MatchedTokens {
    std::vector<Span> first;
    std::vector<Span> second;
    InlineIssueSplitter::TokenPairs pairs;
    bool overBudget = false;  // too large to match: no pairs
};

MatchedTokens matchTokens(QStringView first, QStringView second)
{
    MatchedTokens matched{diffTokens(first), diffTokens(second), {}};
    auto pairs = InlineIssueSplitter::commonTokensWithinBudget(tokenTexts(first, matched.first), tokenTexts(second, matched.second));
    matched.overBudget = !pairs;
    if (pairs)
        matched.pairs = std::move(*pairs);
    return matched;
}

// Empty text adds nothing; kept text after a kept run joins it.
void appendRun(std::vector<EditRun>& runs, QStringView text, EditRun::Kind kind)
{
    if (text.isEmpty())
        return;
    if (kind == EditRun::Kind::kept && !runs.empty() && runs.back().kind == EditRun::Kind::kept)
        runs.back().text += text;
    else
        runs.push_back({text.toString(), kind});
}

QStringView between(QStringView text, qsizetype from, qsizetype to)
{
    return text.mid(from, to - from);
}

// Empty text counts as blank, so two tokens that touch are treated as neighbours just like two
// parted by a space.
bool isBlank(QStringView text)
{
    bool blank = true;
    icu_text::forEachScalar(text, [&](char32_t scalar) {
        if (!icu_text::isWhiteSpace(scalar))
            blank = false;
    });
    return blank;
}

}  // namespace

std::vector<Span> diffTokens(QStringView text)
{
    std::vector<Span> tokens;
    const std::vector<qsizetype> bounds = icu_text::graphemeBoundaries(text);
    // The boundaries include both ends of the text, so there is one more of them than characters.
    // The subtraction is unsigned and needs at least one boundary.
    const std::size_t count = bounds.size() - 1;  // characters
    const auto firstScalar = [&](std::size_t character) { return icu_text::codePointAt(text, bounds[character]); };
    const auto characterAt = [&](std::size_t character) { return between(text, bounds[character], bounds[character + 1]); };
    std::size_t c = 0;
    while (c < count) {
        const char32_t scalar = firstScalar(c);
        if (icu_text::isWhiteSpace(scalar)) {
            ++c;
            continue;
        }
        const std::size_t start = c;
        ++c;
        // A character is classed by its first scalar, so a letter followed by combining marks
        // stays within its word.
        if (icu_text::isLetterOrNumber(scalar)) {
            while (c < count) {
                if (icu_text::isLetterOrNumber(firstScalar(c)))
                    ++c;
                else if (c + 1 < count && isApostrophe(characterAt(c)) && icu_text::isLetterOrNumber(firstScalar(c + 1)))
                    c += 2;
                else
                    break;
            }
        }
        tokens.push_back({bounds[start], bounds[c] - bounds[start]});
    }
    return tokens;
}

std::optional<std::vector<EditRun>> suggestionDiffRuns(QStringView original, QStringView replacement)
{
    if (replacement.isEmpty())
        return std::nullopt;
    MatchedTokens matched = matchTokens(original, replacement);
    if (matched.overBudget)
        return std::nullopt;
    const std::vector<Span>& from = matched.first;
    const std::vector<Span>& to = matched.second;
    const qsizetype n = qsizetype(from.size());
    const qsizetype m = qsizetype(to.size());
    // With 4 tokens in the original, 3 matched pass and 2 do not, as the limit is 2.4. An original
    // without tokens passes, and the words of the replacement are then all put in.
    if (double(matched.pairs.size()) < double(n) * 0.6)
        return std::nullopt;
    // A closing pair just past both token lists lets the loop treat the text after the last match
    // like any other gap.
    matched.pairs.emplace_back(n, m);

    std::vector<EditRun> runs;
    qsizetype originalCursor = 0;
    qsizetype replacementCursor = 0;
    qsizetype a = 0;
    qsizetype b = 0;
    for (const auto& [i, j] : matched.pairs) {
        const qsizetype g = i < n ? from[std::size_t(i)].location : original.size();
        const qsizetype h = j < m ? to[std::size_t(j)].location : replacement.size();
        const bool takenOut = a < i;
        const bool putIn = b < j;
        if (takenOut) {
            const qsizetype outStart = from[std::size_t(a)].location;
            const qsizetype outEnd = from[std::size_t(i - 1)].end();
            appendRun(runs, between(original, originalCursor, outStart), EditRun::Kind::kept);
            appendRun(runs, between(original, outStart, outEnd), EditRun::Kind::takenOut);
            // With nothing put in, the spacing after the removed words comes from the original.
            // Otherwise a single space parts the old words from the new, and the put-in branch
            // adds the spacing that follows.
            if (!putIn)
                appendRun(runs, between(original, outEnd, g), EditRun::Kind::kept);
            else
                appendRun(runs, u" ", EditRun::Kind::kept);
        }
        if (putIn) {
            const qsizetype inStart = to[std::size_t(b)].location;
            const qsizetype inEnd = to[std::size_t(j - 1)].end();
            // After a removal the leading space has already been added from the original, so
            // adding the replacement's as well would double it.
            if (!takenOut)
                appendRun(runs, between(replacement, replacementCursor, inStart), EditRun::Kind::kept);
            appendRun(runs, between(replacement, inStart, inEnd), EditRun::Kind::putIn);
            appendRun(runs, between(replacement, inEnd, h), EditRun::Kind::kept);
        }
        // Between two words that both stay, the spacing is the replacement's, so a change of
        // spacing alone is not marked.
        if (!takenOut && !putIn)
            appendRun(runs, between(replacement, replacementCursor, h), EditRun::Kind::kept);
        // The closing pair has no token behind it, so the loop must stop before it reads one.
        if (i == n && j == m)
            break;
        const Span& token = to[std::size_t(j)];
        appendRun(runs, replacement.mid(token.location, token.length), EditRun::Kind::kept);
        replacementCursor = token.end();
        originalCursor = from[std::size_t(i)].end();
        a = i + 1;
        b = j + 1;
    }
    return runs;
}

CardDiff cardDiffRuns(QStringView first, QStringView second)
{
    // When the texts are too large to match there are no pairs, and every token of the second text
    // counts as changed.
    const MatchedTokens matched = matchTokens(first, second);
    std::vector<bool> paired(matched.second.size(), false);
    for (const auto& pair : matched.pairs)
        paired[std::size_t(pair.second)] = true;
    CardDiff diff{{}, qsizetype(matched.pairs.size()), qsizetype(matched.first.size())};
    for (std::size_t t = 0; t < matched.second.size(); ++t) {
        if (paired[t])
            continue;
        const Span& token = matched.second[t];
        // Extends the last span over the white space up to this token. "a cat" to "a very big cat"
        // gives one span for "very big", at 2 with length 8. A matched word in between is not
        // blank and so starts a new span.
        if (!diff.changed.empty() && isBlank(between(second, diff.changed.back().end(), token.location)))
            diff.changed.back().length = token.end() - diff.changed.back().location;
        else
            diff.changed.push_back(token);
    }
    return diff;
}

std::vector<Span> cardChangedRanges(QStringView original, QStringView replacement)
{
    if (replacement.isEmpty())
        return {};
    CardDiff diff = cardDiffRuns(original, replacement);
    // A text too large to match has no pairs, so it counts as rewritten beyond matching.
    if (diff.firstTokenCount == 0 || double(diff.matched) / double(diff.firstTokenCount) < 0.6)
        return {};
    return std::move(diff.changed);
}

}  // namespace SuggestionDiff

namespace StreamingCopy {
namespace {

// The caller marks both literals for translation, since translate() sees only pointers here. index
// counts from 0, hence the 1 added.
QString countedLabel(const char* withTotal, const char* withoutTotal, qsizetype index, std::optional<qsizetype> total)
{
    if (total)
        return QCoreApplication::translate("StreamingCopy", withTotal).arg(index + 1).arg(*total);
    return QCoreApplication::translate("StreamingCopy", withoutTotal).arg(index + 1);
}

}  // namespace

QString optionLabel(qsizetype index, std::optional<qsizetype> total)
{
    return countedLabel(QT_TRANSLATE_NOOP("StreamingCopy", "Option %1 of %2"), QT_TRANSLATE_NOOP("StreamingCopy", "Option %1"), index, total);
}

QString sentenceWord(qsizetype index, std::optional<qsizetype> total)
{
    return countedLabel(QT_TRANSLATE_NOOP("StreamingCopy", "Sentence %1 of %2"), QT_TRANSLATE_NOOP("StreamingCopy", "Sentence %1"), index, total);
}

QString wholeSelectionProposalWord(qsizetype index, std::optional<qsizetype> total)
{
    return countedLabel(QT_TRANSLATE_NOOP("StreamingCopy", "Whole-selection proposal %1 of %2"),
                        QT_TRANSLATE_NOOP("StreamingCopy", "Whole-selection proposal %1"), index, total);
}

}  // namespace StreamingCopy
