#include "model/check_targets.h"

#include "common/icu_text.h"
#include "common/json_record.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using Kind = ContentBlocks::Block::Kind;

namespace {

// Spans the model must leave alone: inline code, web and e-mail addresses, mentions, paths and
// file names with a path. Compiled on first use and shared by every thread.
const icu_text::Regex& protectedSpanPattern()
{
    static const icu_text::Regex pattern(uR"(`[^`\n]+`)"
                                         uR"(|(?:https?://|www\.)[^\s<>"]*[^\s<>".,;:!?)\]])"
                                         uR"(|[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+)"
                                         uR"(|(?<![\w@])@[A-Za-z0-9_]+)"
                                         uR"(|(?<![\w/])~?/[^\s,;:!?)\]]*[^\s.,;:!?)\]])"
                                         uR"(|\b[\w.-]+/[\w./-]*\.[A-Za-z0-9]{1,5}\b)");
    return pattern;
}

const icu_text::Regex& placeholderPattern()
{
    static const icu_text::Regex pattern(u"⟦\\d+⟧");
    return pattern;
}

// "⟦position⟧", made in one allocation: every masked span asks for one.
QString placeholder(qsizetype position)
{
    char16_t digits[24];
    qsizetype first = std::size(digits);
    digits[--first] = u'⟧';
    do {
        digits[--first] = char16_t(u'0' + position % 10);
        position /= 10;
    } while (position > 0);
    digits[--first] = u'⟦';
    return QString(reinterpret_cast<const QChar*>(digits + first), qsizetype(std::size(digits)) - first);
}

bool isChecked(Kind kind)
{
    return kind == Kind::prose || kind == Kind::heading || kind == Kind::listItem || kind == Kind::cell;
}

// The raw value of a kind, made once per kind rather than once per item.
const QString& kindName(Kind kind)
{
    static const std::vector<QString> names = [] {
        std::vector<QString> all;
        for (Kind each : json::allCases<Kind>())
            all.push_back(json::rawValue(each));
        return all;
    }();
    return names[size_t(kind)];
}

Masked maskShared(const QString& text);

SuggestionRange shifted(SuggestionRange range, qint64 by)
{
    return {range.location + by, range.length};
}

}  // namespace

CheckTargets::CheckTargets(QStringView text, bool whole, bool plain)
{
    if (!plain)
        blocks = ContentBlocks::blocks(text);
    if (ContentBlocks::hasStructuredBlocks(blocks)) {
        items.emplace();
        // Equal cells share one item. Keyed by views of the cells' texts, which `blocks` holds
        // unchanged meanwhile; a std hash, since Qt's string hash costs several times more here.
        std::unordered_map<std::u16string_view, qint64> cellItems;
        const auto addPiece = [&](const ContentBlocks::Block& block, SuggestionRange range, const QString& pieceText) {
            if (block.kind == Kind::cell) {
                const std::u16string_view key(reinterpret_cast<const char16_t*>(pieceText.utf16()), size_t(pieceText.size()));
                const auto [known, added] = cellItems.try_emplace(key, qint64(items->size()));
                if (!added) {
                    targets.push_back({known->second, range, pieceText, block.kind});
                    return;
                }
            }
            const qint64 id = qint64(items->size());
            Masked masked = maskShared(pieceText);
            items->push_back({id, kindName(block.kind), block.column, masked.text});
            targets.push_back({id, range, pieceText, block.kind});
            masks.push_back(std::move(masked));
        };
        // The pieces first, so that the lists are made at their final size (growing them costs
        // more than the pieces themselves): a block and a range of its text.
        std::vector<std::pair<size_t, icu_text::Span>> pieces;
        pieces.reserve(blocks.size() + blocks.size() / 2);
        for (size_t index = 0; index < blocks.size(); ++index) {
            const ContentBlocks::Block& block = blocks[index];
            if (!isChecked(block.kind))
                continue;
            if (block.kind != Kind::prose || whole) {
                pieces.emplace_back(index, icu_text::Span{0, block.text.size()});
                continue;
            }
            // The sentences of the block, as SentenceSegmenter::sentences gives them.
            for (const icu_text::Span& sentence : icu_text::sentenceSpans(block.text)) {
                const icu_text::Span trimmed = icu_text::trimmedSpan(block.text, sentence);
                if (trimmed.length > 0)
                    pieces.emplace_back(index, trimmed);
            }
        }
        items->reserve(pieces.size());
        targets.reserve(pieces.size());
        masks.reserve(pieces.size());
        for (const auto& [index, span] : pieces) {
            const ContentBlocks::Block& block = blocks[index];
            // A piece that is the whole block shares its text.
            if (span.location == 0 && span.length == block.text.size())
                addPiece(block, block.range, block.text);
            else
                addPiece(block, shifted({span.location, span.length}, block.range.location),
                         block.text.mid(span.location, span.length));
        }
        return;
    }
    if (whole) {
        const icu_text::Span trimmed = icu_text::trimmedSpan(text, {0, text.size()});
        if (trimmed.length > 0)
            targets.push_back(
                {0, {trimmed.location, trimmed.length}, text.mid(trimmed.location, trimmed.length).toString(), Kind::prose});
        return;
    }
    qint64 index = 0;
    for (SentenceSegmenter::Segment& sentence : SentenceSegmenter::sentences(text))
        targets.push_back({index++, sentence.range, std::move(sentence.text), Kind::prose});
}

namespace {

// What one pass over a piece tells of the marks that protected spans and placeholders need; most
// pieces (cells, plain sentences) hold none, and one pass costs less than a search for each.
struct PieceMarks {
    qsizetype firstBacktick = -1;
    qsizetype lastBacktick = -1;
    bool mayHoldWords = false;  // a slash, an at sign or "www."
    bool holdsPlaceholderBracket = false;  // "⟦" or "⟧"
};

PieceMarks marksOf(QStringView text)
{
    PieceMarks marks;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const auto mark = [&](qsizetype i) {
        switch (units[i]) {
        case u'`':
            if (marks.firstBacktick < 0)
                marks.firstBacktick = i;
            marks.lastBacktick = i;
            break;
        case u'/':
        case u'@': marks.mayHoldWords = true; break;
        case u'.':
            marks.mayHoldWords = marks.mayHoldWords || (i >= 3 && units[i - 1] == u'w' && units[i - 2] == u'w' && units[i - 3] == u'w');
            break;
        case u'⟦':
        case u'⟧': marks.holdsPlaceholderBracket = true; break;
        default: break;
        }
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    // Most units are none of those: eight are let through at once, and only the marked ones are
    // looked at.
    const auto is = [](__m128i block, char16_t unit) { return _mm_cmpeq_epi16(block, _mm_set1_epi16(short(unit))); };
    for (; text.size() - i >= 8; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i marked = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(is(block, u'`'), is(block, u'/')), _mm_or_si128(is(block, u'@'), is(block, u'.'))),
            _mm_or_si128(is(block, u'⟦'), is(block, u'⟧')));
        for (unsigned mask = unsigned(_mm_movemask_epi8(marked)); mask != 0; mask &= mask - 1) {
            mark(i + __builtin_ctz(mask) / 2);
            mask &= mask - 1;  // the unit's second bit
        }
    }
#endif
    for (; i < text.size(); ++i)
        mark(i);
    return marks;
}

// Every protected span lies either between two backticks (inline code) or inside a word (a run
// without white space) that holds a slash, an at sign or "www." (all the other kinds). The
// expression need only run over those stretches, merged where they overlap: the matches are the
// same as over the whole text (look-behind and \b still see around each stretch), found far sooner.
std::vector<icu_text::Span> protectedSpans(QStringView text, const PieceMarks& marks)
{
    std::vector<icu_text::Span> spans;
    if (marks.firstBacktick < 0 && !marks.mayHoldWords)
        return spans;
    std::vector<icu_text::Span> stretches;
    const qsizetype firstBacktick = marks.firstBacktick;
    if (firstBacktick >= 0)
        stretches.push_back({firstBacktick, marks.lastBacktick - firstBacktick + 1});
    const qsizetype size = marks.mayHoldWords ? text.size() : 0;
    qsizetype i = 0;
    while (i < size) {
        while (i < size && icu_text::isWhiteSpace(text[i].unicode()))
            ++i;
        const qsizetype start = i;
        bool candidate = false;
        while (i < size && !icu_text::isWhiteSpace(text[i].unicode())) {
            const QChar c = text[i];
            candidate = candidate || c == QLatin1Char('/') || c == QLatin1Char('@')
                || (c == QLatin1Char('w') && text.mid(i, 4) == u"www.");
            ++i;
        }
        if (candidate)
            stretches.push_back({start, i - start});
    }
    // The words come in order; only the backtick stretch may be out of place.
    if (firstBacktick >= 0)
        std::sort(stretches.begin(), stretches.end(),
                  [](const icu_text::Span& a, const icu_text::Span& b) { return a.location < b.location; });
    for (size_t k = 0; k < stretches.size();) {
        icu_text::Span merged = stretches[k++];
        while (k < stretches.size() && stretches[k].location <= merged.end()) {
            merged.length = std::max(merged.end(), stretches[k].end()) - merged.location;
            ++k;
        }
        const auto found = protectedSpanPattern().allMatches(text, merged);
        spans.insert(spans.end(), found.begin(), found.end());
    }
    return spans;
}

// The masking of a text held in a QString: without protected spans the masked text shares it.
Masked maskShared(const QString& text)
{
    const PieceMarks marks = marksOf(text);
    const std::vector<icu_text::Span> matches = protectedSpans(text, marks);
    Masked masked;
    masked.spans.reserve(matches.size());
    for (const icu_text::Span& match : matches)
        masked.spans.push_back(text.mid(match.location, match.length));
    masked.text = text;
    if (marks.holdsPlaceholderBracket)
        return masked;
    for (qsizetype i = qsizetype(matches.size()) - 1; i >= 0; --i)
        masked.text.replace(matches[size_t(i)].location, matches[size_t(i)].length, placeholder(i + 1));
    masked.usesPlaceholders = true;
    return masked;
}

}  // namespace

Masked CheckTargets::mask(QStringView text)
{
    return maskShared(text.toString());
}

std::optional<QString> CheckTargets::unmask(QStringView replacement, const std::vector<QString>& spans, bool usesPlaceholders)
{
    if (!usesPlaceholders) {
        qsizetype from = 0;
        for (const QString& span : spans) {
            const qsizetype found = replacement.indexOf(span, from);
            if (found < 0)
                return std::nullopt;
            from = found + span.size();
        }
        return replacement.toString();
    }
    const std::vector<icu_text::Span> matches = placeholderPattern().allMatches(replacement);
    if (matches.size() != spans.size())
        return std::nullopt;
    for (size_t i = 0; i < matches.size(); ++i)
        if (replacement.mid(matches[i].location, matches[i].length) != placeholder(qsizetype(i) + 1))
            return std::nullopt;
    QString restored = replacement.toString();
    for (qsizetype i = qsizetype(matches.size()) - 1; i >= 0; --i)
        restored.replace(matches[size_t(i)].location, matches[size_t(i)].length, spans[size_t(i)]);
    return restored;
}

std::optional<QString> CheckTargets::unmaskReplacement(QStringView replacement, qint64 item,
                                                       const std::optional<std::vector<Item>>& items,
                                                       const std::vector<Target>& targets, const std::vector<Masked>& masks)
{
    if (!items)
        return replacement.toString();
    if (item < 0 || item >= qint64(masks.size()))
        return std::nullopt;
    const auto target = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.item == item; });
    if (target == targets.end())
        return std::nullopt;
    const Masked& masked = masks[size_t(item)];
    std::optional<QString> restored = unmask(replacement, masked.spans, masked.usesPlaceholders);
    if (!restored)
        return std::nullopt;
    const QStringView trimmed = icu_text::trimmed(*restored);
    if (trimmed.count(QLatin1Char('\t')) != target->text.count(QLatin1Char('\t')))
        return std::nullopt;
    if (trimmed.contains(QChar(0xFFFC)))
        return std::nullopt;
    // The same line breaks that cut the text into lines, so that an item never holds one itself.
    const auto isLineBreak = [](QChar c) { return icu_text::isLineTerminator(c.unicode()); };
    if (target->kind != Kind::prose && std::any_of(trimmed.begin(), trimmed.end(), isLineBreak))
        return std::nullopt;
    return restored;
}

constexpr auto itemJson = json::record<CheckTargets::Item>(
    json::objectFirst, json::field("id", &CheckTargets::Item::id), json::field("kind", &CheckTargets::Item::kind),
    json::optionalField("column", &CheckTargets::Item::column), json::field("text", &CheckTargets::Item::text));

void to_json(Json& json, const CheckTargets::Item& item)
{
    itemJson.encode(json, item);
}
void from_json(const Json& json, CheckTargets::Item& item)
{
    itemJson.decode(json, item);
}
