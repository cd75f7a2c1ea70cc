#include "inline/inline_issue.h"

#include "common/icu_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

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
    qsizetype prefix = 0;
    while (prefix < shorter && oldText[prefix] == newText[prefix])
        ++prefix;
    qsizetype suffix = 0;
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

std::vector<Paragraph> Paragraph::split(QStringView text)
{
    // The followed field's text is split again and again for one change (every view of a session
    // asks), and a walk over the graphemes of a long text is slow: the last split is kept.
    struct Last {
        bool made = false;
        QString text;
        std::vector<Paragraph> paragraphs;
    };
    thread_local Last last;
    if (last.made && text == last.text)
        return last.paragraphs;
    std::vector<Paragraph> paragraphs;
    const auto close = [&](qsizetype from, qsizetype to) {
        const QStringView segment = text.mid(from, to - from);
        if (holdsVisibleCharacter(segment))
            paragraphs.push_back({{from, to - from}, withoutTrailingWhiteSpace(segment).toString()});
    };
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    qsizetype segmentStart = 0;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const qsizetype characterStart = boundaries[i];
        if (!isParagraphSeparator(icu_text::codePointAt(text, characterStart)))
            continue;
        close(segmentStart, characterStart);
        segmentStart = boundaries[i + 1];
    }
    close(segmentStart, text.size());
    last = {true, text.toString(), paragraphs};
    return paragraphs;
}
