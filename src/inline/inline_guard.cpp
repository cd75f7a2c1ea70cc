/*
 * Decides which of the proposed text fixes may stand. vet gathers the protected spans and sentence
 * ranges of the text once, then walks the marks in text order and tests each against them, against
 * its own wording and against the last mark that passed. The remaining functions are single tests
 * or the matching they share. Offsets count UTF-16 units of the same text throughout, and nothing
 * is kept between calls except the compiled patterns.
 */
#include "inline/inline_guard.h"

#include "model/content_blocks.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <numeric>

namespace InlineGuard {
namespace {

using icu_text::Regex;
using icu_text::Span;

// Compiled once for the life of the process.
const std::array<const Regex*, 4>& protectedPatterns()
{
    // An unclosed backtick protects nothing, while a closed pair protects its content even across
    // line breaks.
    static const Regex codeSpan(u"`[^`]*`");
    // The address runs to the next whitespace, so punctuation directly after it is protected too.
    static const Regex webAddress(uR"((?i)\b(?:[a-z][a-z\d+.-]*://|www\.)\S+)");
    static const Regex mailAddress(uR"([\p{L}\p{N}._%+-]+@[\p{L}\p{N}-]+(?:\.[\p{L}\p{N}-]+)+)");
    static const Regex mentionOrHashtag(uR"([@#][\p{L}\p{M}\p{N}_]+)");
    static const std::array<const Regex*, 4> patterns{&codeSpan, &webAddress, &mailAddress, &mentionOrHashtag};
    return patterns;
}

QString joinedMatches(const Regex& pattern, QStringView text)
{
    // The space between matches keeps the grouping visible: "3.5" gives "3 5" and "35" gives "35",
    // so dropping the point counts as a changed number.
    const std::vector<QString> matches = matchedTexts(pattern, text);
    return QStringList(matches.begin(), matches.end()).join(u' ');
}

bool holdsLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar unit) { return unit == u'\r' || unit == u'\n' || unit == u'\u2028' || unit == u'\u2029'; });
}

// The first letter's offset, or none.
std::optional<qsizetype> firstLetter(QStringView text)
{
    // Steps by whole code points so that a surrogate pair is never split, yet returns a UTF-16
    // offset comparable with a mark's location: a letter after one emoji outside the BMP is at 2.
    for (qsizetype i = 0; i < text.size();) {
        const char32_t scalar = icu_text::codePointAt(text, i);
        if (icu_text::isLetter(scalar))
            return i;
        i += QChar::requiresSurrogates(scalar) ? 2 : 1;
    }
    return std::nullopt;
}

// A fix that only capitalises the first character of a text with no sentence end: a fragment,
// not a sentence, so its capital is the writer's choice.
bool forcesCapitalOnFragment(const Mark& mark, QStringView text)
{
    // The lookahead keeps the point in "3.5" from counting as a sentence end.
    static const Regex sentenceEnd(uR"([.!?…。！？](?=[\s"'”’)\]]|$))");
    // A text without letters yields no offset, which equals no location. The check for an empty
    // original must come before at(1) below, which needs a second boundary.
    if (firstLetter(text) != mark.location || sentenceEnd.matches(text) || mark.original.isEmpty())
        return false;
    const QStringView original = mark.original;
    const qsizetype firstLength = icu_text::graphemeBoundaries(original).at(1);
    const QString upper = original.first(firstLength).toString().toUpper();
    if (upper == original.first(firstLength))
        return false;
    // Only the bare capital is refused: in a fragment "teh" to "Teh" fails, while "teh" to "The"
    // goes through because it changes more.
    return mark.replacement == upper + original.mid(firstLength).toString();
}

bool keepsProportion(const Mark& mark)
{
    const qsizetype a = mark.original.size();
    const qsizetype b = mark.replacement.size();
    // The allowance of 20 lets short marks grow or vanish: 10 units may become at most 40, and a
    // deletion may remove at most 20.
    return std::max(a, b) <= 2 * std::min(a, b) + 20;
}

bool overlapsAny(const Mark& mark, const std::vector<Span>& spans)
{
    // Both ranges are half-open, so a mark that merely touches a protected span does not overlap
    // it.
    const qint64 end = mark.location + mark.length;
    return std::any_of(spans.begin(), spans.end(),
                       [&](const Span& span) { return mark.location < span.end() && span.location < end; });
}

}  // namespace

std::vector<QString> matchedTexts(const Regex& pattern, QStringView text)
{
    // A match that would cut a grapheme cluster is dropped, such as the digit inside a keycap
    // emoji. The binary search relies on the boundaries being in ascending order.
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    const auto onBoundary = [&](qsizetype offset) { return std::binary_search(boundaries.begin(), boundaries.end(), offset); };
    std::vector<QString> texts;
    for (const Span& match : pattern.allMatches(text))
        if (onBoundary(match.location) && onBoundary(match.end()))
            texts.push_back(text.mid(match.location, match.length).toString());
    return texts;
}

// Each capitalised word of the original that does not open its sentence must recur in the
// replacement as a whole word in the same spelling. "Anna" to "Anna's" therefore fails, because
// the apostrophe belongs to the word. Order and repetition are ignored.
bool keepsCapitalisedWords(QStringView text, const std::vector<SuggestionRange>& sentences, qint64 location, QStringView original,
                           QStringView replacement)
{
    static const Regex wordToken(uR"([\p{L}\p{M}\p{Nd}'’]+)");
    static const Regex capitalisedWord(uR"((?<![\p{L}\p{M}\p{Nd}])\p{Lu}[\p{L}\p{M}\p{Nd}'’]*)");
    static const Regex pronounI(uR"(^I(?:['’]\p{Ll}+)?$)");
    static const Regex letterOrDigit(uR"([\p{L}\p{Nd}])");

    // Stays 0 when no sentence holds the mark's start, so the lead-in then begins with the text.
    // Only the sentence at the mark's start is looked up: in a mark spanning two sentences, the
    // capital opening the second has letters before it and must be kept.
    qint64 sentenceStart = 0;
    const auto holding = std::find_if(sentences.begin(), sentences.end(), [&](const SuggestionRange& sentence) {
        return sentence.location <= location && location < sentence.location + sentence.length;
    });
    if (holding != sentences.end())
        sentenceStart = holding->location;

    QSet<QString> kept;
    for (const QString& word : matchedTexts(wordToken, replacement))
        kept.insert(word);
    // The lookbehind skips capitals inside a word, so "iPhone" is not held to this rule.
    for (const Span& word : capitalisedWord.allMatches(original)) {
        const QStringView capitalised = original.mid(word.location, word.length);
        const qint64 leadInEnd = location + word.location;
        const QStringView leadIn = leadInEnd > sentenceStart
            ? text.mid(sentenceStart, std::min<qint64>(leadInEnd, text.size()) - sentenceStart)
            : QStringView();
        if (pronounI.matches(capitalised) || !letterOrDigit.matches(leadIn))
            continue;  // "I", or the word opens its sentence
        if (!kept.contains(capitalised.toString()))
            return false;
    }
    return true;
}

QString nonASCIIWords(QStringView text)
{
    static const Regex word(uR"([\p{L}\p{M}]+(?:'[\p{L}\p{M}]+)*)");
    static const Regex beyondASCII(u"[^a-zA-Z']");
    // Composing first makes "é" as one code point and as letter plus accent compare equal.
    const QString composed = icu_text::nfc(text);
    QStringList words;
    for (const QString& candidate : matchedTexts(word, composed))
        if (beyondASCII.matches(candidate))
            words.push_back(candidate);
    return words.join(u' ');
}

// Returns positions in marks, not the marks themselves. englishRules adds the tests on capitalised
// and non-ASCII words; the others apply to any language.
std::vector<std::size_t> vet(const std::vector<Mark>& marks, QStringView text, bool englishRules)
{
    static const Regex digitRun(uR"(\d+)");
    std::vector<Span> protectedSpans;
    for (const Regex* pattern : protectedPatterns()) {
        const std::vector<Span> found = pattern->allMatches(text);
        protectedSpans.insert(protectedSpans.end(), found.begin(), found.end());
    }
    std::vector<SuggestionRange> sentences;
    for (const SentenceSegmenter::Segment& sentence : SentenceSegmenter::sentences(text))
        sentences.push_back(sentence.range);

    std::vector<std::size_t> order(marks.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Stable, so of two marks at the same location the one given first is tried first.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return marks[a].location < marks[b].location; });

    std::vector<std::size_t> passed;
    qint64 lastEnd = 0;
    for (const std::size_t position : order) {
        const Mark& mark = marks[position];
        const qint64 end = mark.location + mark.length;
        // The range tests come first because the comparison after them reads the text at the mark.
        // A mark whose original no longer stands there is refused, as are pure insertions, which
        // have length 0.
        const bool passes = mark.location >= 0 && mark.length > 0 && end <= text.size()
            && icu_text::canonicallyEqual(text.mid(mark.location, mark.length), mark.original)
            && !icu_text::canonicallyEqual(mark.replacement, mark.original) && mark.location >= lastEnd
            && !overlapsAny(mark, protectedSpans)
            && joinedMatches(digitRun, mark.original) == joinedMatches(digitRun, mark.replacement)
            && !forcesCapitalOnFragment(mark, text)
            && (!englishRules || keepsCapitalisedWords(text, sentences, mark.location, mark.original, mark.replacement))
            && keepsProportion(mark) && !holdsLineBreak(mark.replacement)
            && (!englishRules || nonASCIIWords(mark.original) == nonASCIIWords(mark.replacement));
        if (passes) {
            passed.push_back(position);
            // Only a passed mark claims its range: with marks over 0–5 and 3–8 the second falls if
            // the first passes, but still has its chance if the first is refused.
            lastEnd = end;
        }
    }
    // Back from text order to the order in which the caller gave the marks.
    std::sort(passed.begin(), passed.end());
    return passed;
}

}  // namespace InlineGuard
