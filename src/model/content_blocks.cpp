#include "model/content_blocks.h"

#include "common/icu_text.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using icu_text::Span;
using Kind = ContentBlocks::Block::Kind;

namespace {

constexpr char16_t attachmentCharacter = u'\uFFFC';
constexpr qsizetype headingShapeMaximumCharacters = 80;
constexpr double codeSymbolShare = 0.3;

bool isSpaceOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

qsizetype skipSpacesAndTabs(QStringView text, qsizetype from)
{
    while (from < text.size() && isSpaceOrTab(text[from]))
        ++from;
    return from;
}

bool isPointOrParenthesis(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(')');
}

bool isBullet(char16_t unit)
{
    switch (unit) {
    case u'•':
    case u'◦':
    case u'▪':
    case u'-':
    case u'*':
    case u'–':
    case u'+': return true;
    default: return false;
    }
}

// The list and heading markers are plain character tests (a line is tested up to three times, and
// a regular expression run costs more than the rest of the line's work). They match exactly what
// these expressions would:
//   list marker  ^[ \t]*(?:[•◦▪\-*–+]|\d{1,3}[.)]|[a-z][.)])[ \t]+(?:\[[ xX]\][ \t]+)?
//   heading      ^#{1,6}[ \t]+
// where \d is any decimal digit (Unicode Nd). Both give the length of the marker.
std::optional<qsizetype> listMarker(QStringView text)
{
    const qsizetype size = text.size();
    qsizetype i = skipSpacesAndTabs(text, 0);
    if (i >= size)
        return std::nullopt;
    const QChar first = text[i];
    if (isBullet(first.unicode())) {
        ++i;
    } else if (first >= QLatin1Char('a') && first <= QLatin1Char('z')) {
        if (i + 1 >= size || !isPointOrParenthesis(text[i + 1]))
            return std::nullopt;
        i += 2;
    } else {
        int digits = 0;
        while (i < size && digits <= 3) {
            const char32_t scalar = icu_text::codePointAt(text, i);
            if (!icu_text::isDecimalDigit(scalar))
                break;
            ++digits;
            i += scalar > 0xFFFF ? 2 : 1;
        }
        if (digits == 0 || digits > 3 || i >= size || !isPointOrParenthesis(text[i]))
            return std::nullopt;
        ++i;
    }
    const qsizetype afterBlanks = skipSpacesAndTabs(text, i);
    if (afterBlanks == i)
        return std::nullopt;
    i = afterBlanks;
    const bool checkbox = i + 3 < size && text[i] == QLatin1Char('[')
        && (text[i + 1] == QLatin1Char(' ') || text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))
        && text[i + 2] == QLatin1Char(']') && isSpaceOrTab(text[i + 3]);
    return checkbox ? skipSpacesAndTabs(text, i + 3) : i;
}

std::optional<qsizetype> headingMarker(QStringView text)
{
    qsizetype hashes = 0;
    while (hashes < text.size() && text[hashes] == QLatin1Char('#'))
        ++hashes;
    if (hashes == 0 || hashes > 6)
        return std::nullopt;
    const qsizetype end = skipSpacesAndTabs(text, hashes);
    return end > hashes ? std::optional<qsizetype>(end) : std::nullopt;
}

// A table's separator row: cells of three or more hyphens, each with an optional colon at either
// end, between pipes (the outer ones optional), with spaces and tabs around them. The same rows as
//   ^[ \t]*\|?(?:[ \t]*:?-{3,}:?[ \t]*\|)*[ \t]*:?-{3,}:?[ \t]*\|?[ \t]*$
// tested character by character: every row of a pipe table asks it.
bool isSeparatorRow(QStringView text)
{
    const qsizetype size = text.size();
    qsizetype i = skipSpacesAndTabs(text, 0);
    if (i < size && text[i] == QLatin1Char('|'))
        ++i;
    for (;;) {
        i = skipSpacesAndTabs(text, i);
        if (i < size && text[i] == QLatin1Char(':'))
            ++i;
        const qsizetype hyphens = i;
        while (i < size && text[i] == QLatin1Char('-'))
            ++i;
        if (i - hyphens < 3)
            return false;
        if (i < size && text[i] == QLatin1Char(':'))
            ++i;
        i = skipSpacesAndTabs(text, i);
        if (i == size)
            return true;
        if (text[i] != QLatin1Char('|'))
            return false;
        i = skipSpacesAndTabs(text, i + 1);
        if (i == size)
            return true;
    }
}

bool isLineBreakOrAttachment(char16_t unit)
{
    return icu_text::isLineTerminator(unit) || unit == attachmentCharacter;
}

// The first line break or attachment from `from` on, or the text's end. Every unit of the text
// passes here, so most are let through with one test: none of those lies between CR and NEL. On
// x86 eight units are tested at once, and only those outside that range are looked at one by one.
qsizetype lineBreakOrAttachment(QStringView text, qsizetype from)
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i carriageReturn = _mm_set1_epi16(u'\r');
    const __m128i beforeNextLine = _mm_set1_epi16(0x84);
    const __m128i zero = _mm_setzero_si128();
    for (; size - i >= 8; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        // Unsigned: unit <= CR when unit - CR saturates to 0, unit > 0x84 when 0x84 - unit does.
        const __m128i outside = _mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(block, carriageReturn), zero),
                                             _mm_cmpeq_epi16(_mm_subs_epu16(beforeNextLine, block), zero));
        for (unsigned mask = unsigned(_mm_movemask_epi8(outside)); mask != 0; mask &= mask - 1) {
            const qsizetype at = i + __builtin_ctz(mask) / 2;
            mask &= mask - 1;  // the unit's second bit
            if (isLineBreakOrAttachment(units[at]))
                return at;
        }
    }
#endif
    for (; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit > u'\r' && unit < 0x85)
            continue;
        if (isLineBreakOrAttachment(unit))
            return i;
    }
    return size;
}

bool isBlank(QStringView text)
{
    return icu_text::trimmedSpan(text, {0, text.size()}).length == 0;
}

// A line, or the part of a line between attachments.
struct Piece {
    qsizetype start = 0;
    qsizetype end = 0;
    bool blank = false;
    bool attachment = false;
    bool claimed = false;
};

// A block before its text is made: texts are made once, after the blocks are put in order.
struct RawBlock {
    qsizetype location = 0;
    qsizetype length = 0;
    Kind kind = Kind::prose;
    int column = -1;  // index into the column headers, or -1
    unsigned order = 0;  // the order blocks were made in, to keep it among blocks at one location
};

// A maximal run of consecutive unclaimed pieces: indexes first…last.
struct Group {
    size_t first = 0;
    size_t last = 0;
};

class Splitter {
public:
    explicit Splitter(QStringView text) : m_text(text) {}

    std::vector<ContentBlocks::Block> run()
    {
        // About one piece per line and, with table cells, more blocks than pieces: enough that the
        // vectors seldom grow.
        m_pieces.reserve(size_t(m_text.size() / 24 + 8));
        m_blocks.reserve(size_t(m_text.size() / 16 + 8));
        // Each pass makes its blocks in text order: the passes' runs are merged, not sorted.
        std::vector<size_t> runEnds;
        makePieces();  // the attachments
        runEnds.push_back(m_blocks.size());
        findFencedCode();
        runEnds.push_back(m_blocks.size());
        for (const Group& group : groups())
            findTables(group);
        runEnds.push_back(m_blocks.size());
        for (const Group& group : groups())
            findSymbolDenseCode(group);
        runEnds.push_back(m_blocks.size());
        findListItemsAndHeadings();
        runEnds.push_back(m_blocks.size());
        for (const Group& group : groups())
            addProse(group);
        runEnds.push_back(m_blocks.size());
        putInOrder(runEnds);
        std::vector<ContentBlocks::Block> made;
        made.reserve(m_blocks.size());
        for (const RawBlock& raw : m_blocks) {
            ContentBlocks::Block& block = made.emplace_back();
            block.kind = raw.kind;
            block.range = {raw.location, raw.length};
            block.text = m_text.mid(raw.location, raw.length).toString();
            if (raw.column >= 0)
                block.column = m_columns[size_t(raw.column)];
        }
        return made;
    }

private:
    // Sorts the blocks by location, blocks at one location in the order they were made. `runEnds`
    // ends runs of blocks made one after another; within each, later blocks lie later in the text.
    void putInOrder(const std::vector<size_t>& runEnds)
    {
        const auto before = [](const RawBlock& a, const RawBlock& b) {
            return a.location != b.location ? a.location < b.location : a.order < b.order;
        };
        const auto begin = m_blocks.begin();
        size_t runStart = 0;
        for (const size_t runEnd : runEnds) {
            // A run out of order is sorted first; none is, but the merge must not depend on it.
            if (!std::is_sorted(begin + qsizetype(runStart), begin + qsizetype(runEnd), before))
                std::sort(begin + qsizetype(runStart), begin + qsizetype(runEnd), before);
            std::inplace_merge(begin, begin + qsizetype(runStart), begin + qsizetype(runEnd), before);
            runStart = runEnd;
        }
    }

    QStringView pieceText(size_t index) const
    {
        const Piece& piece = m_pieces[index];
        return m_text.mid(piece.start, piece.end - piece.start);
    }

    QStringView trimmedText(size_t index) const { return icu_text::trimmed(pieceText(index)); }

    void addBlock(Kind kind, Span span, int column = -1)
    {
        const Span trimmed = icu_text::trimmedSpan(m_text, span);
        if (trimmed.length == 0)
            return;
        m_blocks.push_back({trimmed.location, trimmed.length, kind, column, unsigned(m_blocks.size())});
    }

    void addPiece(qsizetype start, qsizetype end)
    {
        const bool blank = isBlank(m_text.mid(start, end - start));
        m_pieces.push_back({start, end, blank, false, blank});
    }

    // Lines end where the platform's line enumeration ends them (icu_text::isLineTerminator); each
    // line is split at its attachments.
    void makePieces()
    {
        const qsizetype size = m_text.size();
        qsizetype lineStart = 0;
        while (lineStart < size) {
            qsizetype pieceStart = lineStart;
            qsizetype lineEnd = lineBreakOrAttachment(m_text, lineStart);
            while (lineEnd < size && m_text[lineEnd].unicode() == attachmentCharacter) {
                addPiece(pieceStart, lineEnd);
                m_blocks.push_back({lineEnd, 1, Kind::attachment, -1, unsigned(m_blocks.size())});
                m_pieces.push_back({lineEnd, lineEnd, true, true, true});
                pieceStart = lineEnd + 1;
                lineEnd = lineBreakOrAttachment(m_text, pieceStart);
            }
            addPiece(pieceStart, lineEnd);
            if (lineEnd >= size)
                break;
            lineStart = lineEnd + 1;
            if (m_text[lineEnd] == QLatin1Char('\r') && lineStart < size && m_text[lineStart] == QLatin1Char('\n'))
                ++lineStart;
        }
    }

    std::vector<Group> groups() const
    {
        std::vector<Group> found;
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            if (m_pieces[i].claimed)
                continue;
            if (!found.empty() && found.back().last + 1 == i)
                found.back().last = i;
            else
                found.push_back({i, i});
        }
        return found;
    }

    bool opensOrClosesFence(size_t index) const { return trimmedText(index).startsWith(u"```"); }

    void findFencedCode()
    {
        for (size_t open = 0; open < m_pieces.size(); ++open) {
            if (m_pieces[open].claimed || !opensOrClosesFence(open))
                continue;
            size_t close = open;
            bool closed = false;
            for (size_t j = open + 1; j < m_pieces.size(); ++j) {
                if (!m_pieces[j].blank && opensOrClosesFence(j)) {
                    close = j;
                    closed = true;
                    break;
                }
            }
            if (!closed) {
                close = m_pieces.size() - 1;
                while (close > open && m_pieces[close].blank)
                    --close;
            }
            addBlock(Kind::code, {m_pieces[open].start, m_pieces[close].end - m_pieces[open].start});
            for (size_t j = open; j <= close; ++j)
                m_pieces[j].claimed = true;
            open = close;
        }
    }

    qsizetype tabCount(size_t index) const
    {
        const QStringView text = pieceText(index);
        if (listMarker(text))
            return 0;
        return text.mid(skipSpacesAndTabs(text, 0)).count(QLatin1Char('\t'));
    }

    void findTables(const Group& group)
    {
        size_t b = group.first;
        while (b <= group.last) {
            if (b < group.last && pieceText(b).contains(QLatin1Char('|')) && isSeparatorRow(pieceText(b + 1))) {
                size_t last = b + 1;
                while (last + 1 <= group.last && pieceText(last + 1).contains(QLatin1Char('|')))
                    ++last;
                emitTable(b, last, true);
                b = last + 1;
                continue;
            }
            const qsizetype tabs = tabCount(b);
            if (tabs > 0 && b < group.last && tabCount(b + 1) == tabs) {
                size_t last = b + 1;
                while (last + 1 <= group.last && tabCount(last + 1) == tabs)
                    ++last;
                emitTable(b, last, false);
                b = last + 1;
                continue;
            }
            ++b;
        }
    }

    // The cells of a row into m_cells, relative to the row's start; empty cells keep their column
    // position. The buffers are kept from row to row.
    void pipeCells(QStringView row)
    {
        std::vector<qsizetype>& bounds = m_cellBounds;
        bounds.assign(1, -1);
        for (qsizetype i = 0; i < row.size(); ++i)
            if (row[i] == QLatin1Char('|') && (i == 0 || row[i - 1] != QLatin1Char('\\')))
                bounds.push_back(i);
        bounds.push_back(row.size());
        const auto blankAcross = [&](qsizetype from, qsizetype to) { return skipSpacesAndTabs(row.first(to), from) == to; };
        if (bounds.size() > 2) {
            if (blankAcross(0, bounds[1]))
                bounds.erase(bounds.begin());
            if (blankAcross(bounds[bounds.size() - 2] + 1, row.size()))
                bounds.pop_back();
        }
        m_cells.clear();
        for (size_t i = 0; i + 1 < bounds.size(); ++i)
            m_cells.push_back({bounds[i] + 1, bounds[i + 1] - bounds[i] - 1});
    }

    void tabCells(QStringView row)
    {
        m_cells.clear();
        qsizetype start = skipSpacesAndTabs(row, 0);
        for (qsizetype i = start; i <= row.size(); ++i) {
            if (i == row.size() || row[i] == QLatin1Char('\t')) {
                m_cells.push_back({start, i - start});
                start = i + 1;
            }
        }
    }

    void emitTable(size_t first, size_t last, bool pipes)
    {
        // Indexes into m_columns of the header cells that hold a letter, or -1.
        std::vector<int>& headers = m_headers;
        headers.clear();
        for (size_t index = first; index <= last; ++index) {
            m_pieces[index].claimed = true;
            if (pipes && index == first + 1)
                continue;  // the separator row
            const QStringView row = pieceText(index);
            const qsizetype rowStart = m_pieces[index].start;
            if (pipes)
                pipeCells(row);
            else
                tabCells(row);
            const std::vector<Span>& cells = m_cells;
            for (size_t column = 0; column < cells.size(); ++column) {
                const QStringView cellText = icu_text::trimmed(row.mid(cells[column].location, cells[column].length));
                const bool hasLetter = icu_text::containsLetter(cellText);
                if (index == first) {
                    headers.push_back(hasLetter ? int(m_columns.size()) : -1);
                    if (hasLetter)
                        m_columns.push_back(cellText.toString());
                }
                int header = -1;
                if (index != first && column < headers.size() && hasLetter)
                    header = headers[column];
                addBlock(hasLetter ? Kind::cell : Kind::fixed, {rowStart + cells[column].location, cells[column].length}, header);
            }
        }
    }

    void findSymbolDenseCode(const Group& group)
    {
        if (group.last == group.first)
            return;
        qint64 counted = 0;
        qint64 symbols = 0;
        for (size_t index = group.first; index <= group.last; ++index) {
            QStringView text = pieceText(index);
            if (const std::optional<qsizetype> marker = listMarker(text))
                text = text.mid(*marker);
            icu_text::forEachScalar(text, [&](char32_t scalar) {
                if (scalar < 0x80 ? scalar == U' ' || scalar == U'\t' : icu_text::isHorizontalWhiteSpace(scalar))
                    return;
                ++counted;
                const bool asciiLetterOrDigit = (scalar >= U'a' && scalar <= U'z') || (scalar >= U'A' && scalar <= U'Z')
                    || (scalar >= U'0' && scalar <= U'9');
                if (scalar <= 0x7F && !asciiLetterOrDigit)
                    ++symbols;
            });
        }
        if (counted == 0 || double(symbols) / double(counted) < codeSymbolShare)
            return;
        addBlock(Kind::code, {m_pieces[group.first].start, m_pieces[group.last].end - m_pieces[group.first].start});
        for (size_t index = group.first; index <= group.last; ++index)
            m_pieces[index].claimed = true;
    }

    void findListItemsAndHeadings()
    {
        for (size_t index = 0; index < m_pieces.size(); ++index) {
            Piece& piece = m_pieces[index];
            if (piece.claimed || piece.blank)
                continue;
            const QStringView text = pieceText(index);
            std::optional<qsizetype> marker = listMarker(text);
            Kind kind = Kind::listItem;
            if (!marker) {
                marker = headingMarker(text);
                kind = Kind::heading;
            }
            if (!marker)
                continue;
            piece.claimed = true;
            addBlock(kind, {piece.start + *marker, piece.end - piece.start - *marker});
        }
    }

    // A lone short line without closing punctuation, followed by an empty line and more text.
    bool isHeadingByShape(const Group& group) const
    {
        if (group.first != group.last)
            return false;
        const size_t next = group.first + 1;
        if (next >= m_pieces.size() || !m_pieces[next].blank || m_pieces[next].attachment)
            return false;
        const bool moreText =
            std::any_of(m_pieces.begin() + qsizetype(next) + 1, m_pieces.end(), [](const Piece& piece) { return !piece.blank; });
        if (!moreText)
            return false;
        // The closing mark first: most paragraphs end with one, and counting characters is slower.
        const QStringView text = trimmedText(group.first);
        return !text.isEmpty() && !QStringView(u".!?:,;").contains(text.back())
            && !icu_text::hasMoreGraphemesThan(text, headingShapeMaximumCharacters);
    }

    void addProse(const Group& group)
    {
        const Kind kind = isHeadingByShape(group) ? Kind::heading : Kind::prose;
        addBlock(kind, {m_pieces[group.first].start, m_pieces[group.last].end - m_pieces[group.first].start});
    }

    QStringView m_text;
    std::vector<Piece> m_pieces;
    std::vector<RawBlock> m_blocks;
    std::vector<QString> m_columns;  // header texts of table columns
    // Work buffers of emitTable, kept from table to table.
    std::vector<int> m_headers;
    std::vector<qsizetype> m_cellBounds;
    std::vector<Span> m_cells;
};

}  // namespace

namespace ContentBlocks {

std::vector<Block> blocks(QStringView text)
{
    if (text.isEmpty())
        return {};
    return Splitter(text).run();
}

bool hasStructuredBlocks(const std::vector<Block>& blocks)
{
    return std::any_of(blocks.begin(), blocks.end(),
                       [](const Block& block) { return block.kind != Kind::prose && block.kind != Kind::heading; });
}

}  // namespace ContentBlocks

namespace SentenceSegmenter {

std::vector<Segment> sentences(QStringView text)
{
    std::vector<Segment> segments;
    for (const Span& sentence : icu_text::sentenceSpans(text)) {
        const Span trimmed = icu_text::trimmedSpan(text, sentence);
        if (trimmed.length == 0)
            continue;
        segments.push_back({{trimmed.location, trimmed.length}, text.mid(trimmed.location, trimmed.length).toString()});
    }
    return segments;
}

}  // namespace SentenceSegmenter
