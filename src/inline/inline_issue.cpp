#include "inline/inline_issue.h"

#include "common/icu_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>

QString InlineIssue::categoryName() const
{
    if (category == SuggestionCategory::tone)
        return QCoreApplication::translate("InlineIssue", "Tone");
    if (spelling)
        return QCoreApplication::translate("InlineIssue", "Spelling");
    return QCoreApplication::translate("InlineIssue", "Grammar");
}

QUuid InlineIssue::derivedID(const QUuid& base, quint64 index)
{
    const QByteArray rfc = base.toRfc4122();
    std::array<uchar, 16> bytes{};
    std::copy(rfc.begin(), rfc.end(), bytes.begin());
    for (int shift = 0; shift < 8; ++shift)
        bytes[std::size_t(15 - shift)] ^= uchar(index >> (8 * shift));
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::optional<InlineIssue::ChangedSpan> InlineIssue::changedSpan(QStringView oldText, QStringView newText)
{
    if (oldText.size() == newText.size() && std::equal(oldText.begin(), oldText.end(), newText.begin()))
        return std::nullopt;
    const qsizetype shorter = std::min(oldText.size(), newText.size());
    // The common start and end are compared a block at a time first: an edit in a long text
    // costs a fast pass over it.
    constexpr qsizetype block = 256;
    const auto same = [](const QChar* one, const QChar* other) { return std::memcmp(one, other, block * sizeof(QChar)) == 0; };
    qsizetype prefix = 0;
    while (prefix + block <= shorter && same(oldText.data() + prefix, newText.data() + prefix))
        prefix += block;
    while (prefix < shorter && oldText[prefix] == newText[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix + block <= shorter - prefix &&
           same(oldText.data() + oldText.size() - suffix - block, newText.data() + newText.size() - suffix - block))
        suffix += block;
    while (suffix < shorter - prefix && oldText[oldText.size() - 1 - suffix] == newText[newText.size() - 1 - suffix])
        ++suffix;
    return ChangedSpan{prefix, oldText.size() - prefix - suffix, newText.size() - prefix - suffix};
}

bool textAtRangeReads(QStringView text, const SuggestionRange& range, QStringView expected)
{
    const qint64 end = range.location + range.length;
    if (range.location < 0 || range.length < 0 || end > text.size())
        return false;
    if (icu_text::graphemeBoundaryAtOrBefore(text, range.location) != range.location
        || icu_text::graphemeBoundaryAtOrBefore(text, end) != end)
        return false;
    return icu_text::canonicallyEqual(text.mid(range.location, range.length), expected);
}

std::vector<InlineIssue> InlineIssue::remapped(const std::vector<InlineIssue>& issues, QStringView newText,
                                               const ChangedSpan& edit)
{
    const qint64 editEnd = edit.location + edit.removed;
    const qint64 delta = edit.inserted - edit.removed;
    std::vector<InlineIssue> kept;
    for (InlineIssue issue : issues) {
        const qint64 start = issue.range.location;
        const qint64 end = start + issue.range.length;
        if (edit.location < end) {
            if (start < editEnd)
                continue;  // the edit touches it
            issue.range.location = start + delta;
        }
        if (textAtRangeReads(newText, issue.range, issue.original))
            kept.push_back(std::move(issue));
    }
    return kept;
}

std::vector<InlineIssue> InlineIssue::removingOverlaps(const std::vector<InlineIssue>& issues)
{
    std::vector<InlineIssue> kept;
    for (const InlineIssue& issue : issues) {
        const qint64 start = issue.range.location;
        const qint64 end = start + issue.range.length;
        const bool overlaps = std::any_of(kept.begin(), kept.end(), [&](const InlineIssue& earlier) {
            return earlier.range.location < end && start < earlier.range.location + earlier.range.length;
        });
        if (!overlaps)
            kept.push_back(issue);
    }
    return kept;
}

namespace {

bool isParagraphSeparator(char32_t scalar)
{
    return scalar == U'\n' || scalar == 0x0B || scalar == 0x0C || scalar == U'\r' || scalar == 0x85 || scalar == 0x2028
        || scalar == 0x2029;
}

// Whether a segment holds a character that is neither white space nor an attachment's U+FFFC.
bool holdsVisibleCharacter(QStringView segment)
{
    bool visible = false;
    icu_text::forEachScalar(segment, [&](char32_t scalar) {
        if (!icu_text::isWhiteSpace(scalar) && scalar != 0xFFFC)
            visible = true;
    });
    return visible;
}

QStringView withoutTrailingWhiteSpace(QStringView segment)
{
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(segment);
    qsizetype end = segment.size();
    for (auto boundary = boundaries.rbegin() + 1; boundary != boundaries.rend(); ++boundary) {
        const QStringView character = segment.mid(*boundary, end - *boundary);
        bool blank = true;
        icu_text::forEachScalar(character, [&](char32_t scalar) { blank = blank && icu_text::isWhiteSpace(scalar); });
        if (!blank)
            break;
        end = *boundary;
    }
    return segment.first(end);
}

}  // namespace

namespace {
// The paragraphs of text[from, to), where `from` is the text's start or follows a separator and
// `to` is the text's end or follows one that ends a separator: graphemes never cross either, so
// the answer is the whole text's paragraphs that lie there.
std::vector<Paragraph> splitWithin(QStringView text, qsizetype from, qsizetype to)
{
    const QStringView part = text.mid(from, to - from);
    std::vector<Paragraph> paragraphs;
    const auto close = [&](qsizetype start, qsizetype end) {
        const QStringView segment = part.mid(start, end - start);
        if (holdsVisibleCharacter(segment))
            paragraphs.push_back({{from + start, end - start}, withoutTrailingWhiteSpace(segment).toString()});
    };
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(part);
    qsizetype segmentStart = 0;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const qsizetype characterStart = boundaries[i];
        if (!isParagraphSeparator(icu_text::codePointAt(part, characterStart)))
            continue;
        close(segmentStart, characterStart);
        segmentStart = boundaries[i + 1];
    }
    close(segmentStart, part.size());
    return paragraphs;
}

bool isSeparatorUnit(QChar unit)
{
    return isParagraphSeparator(unit.unicode());
}

// The last place at or before `limit` where a paragraph may start whatever follows `limit`: the
// text's start, or just after a separator at most limit - 1 that is no CR before an LF.
qsizetype cutAtOrBefore(QStringView text, qsizetype limit)
{
    for (qsizetype at = std::min(limit, text.size()) - 1; at >= 1; --at) {
        const QChar before = text[at - 1];
        if (isSeparatorUnit(before) && !(before == u'\r' && text[at] == u'\n'))
            return at;
    }
    return 0;
}

// The first place after a separator that starts at or after `from` (an LF after its CR
// included), or the text's end.
qsizetype cutAfter(QStringView text, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        if (!isSeparatorUnit(text[at]))
            continue;
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            return at + 2;
        return at + 1;
    }
    return text.size();
}
}  // namespace

std::vector<Paragraph> Paragraph::split(QStringView text)
{
    return splitWithin(text, 0, text.size());
}

std::vector<Paragraph> ParagraphSplitter::paragraphs(QStringView text)
{
    if (!m_made || text != m_text)
        keep(text, Paragraph::split(text));
    return m_paragraphs;
}

std::vector<Paragraph> ParagraphSplitter::edited(QStringView oldText, QStringView newText,
                                                 const InlineIssue::ChangedSpan& span)
{
    if (m_made && newText == m_text)
        return m_paragraphs;
    const qint64 delta = span.inserted - span.removed;
    const bool fits = span.location >= 0 && span.removed >= 0 && span.inserted >= 0
        && span.location + span.removed <= oldText.size() && oldText.size() + delta == newText.size();
    if (!fits || !m_made || oldText != m_text)
        return paragraphs(newText);
    // The cuts lie where the old and the new text agree on both sides, at least one unit away
    // from the change, so a CR before it and an LF typed after it still make one separator.
    const qsizetype from = cutAtOrBefore(oldText, span.location);
    const qsizetype oldTo = cutAfter(oldText, span.location + span.removed);
    std::vector<Paragraph> paragraphs;
    std::size_t each = 0;
    for (; each < m_paragraphs.size() && m_paragraphs[each].range.location < from; ++each)
        paragraphs.push_back(m_paragraphs[each]);
    for (Paragraph& paragraph : splitWithin(newText, from, oldTo + delta))
        paragraphs.push_back(std::move(paragraph));
    for (; each < m_paragraphs.size(); ++each) {
        if (m_paragraphs[each].range.location < oldTo)
            continue;
        Paragraph moved = m_paragraphs[each];
        moved.range.location += delta;
        paragraphs.push_back(std::move(moved));
    }
    keep(newText, paragraphs);
    return paragraphs;
}

void ParagraphSplitter::keep(QStringView text, std::vector<Paragraph> paragraphs)
{
    m_made = true;
    m_text = text.toString();
    m_paragraphs = std::move(paragraphs);
}
