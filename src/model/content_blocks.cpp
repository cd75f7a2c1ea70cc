#include "model/content_blocks.h"

#include "common/icu_text.h"

#include <algorithm>

using icu_text::Span;
using Kind = ContentBlocks::Block::Kind;

namespace {

constexpr char16_t attachmentCharacter = u'\uFFFC';
constexpr qsizetype headingShapeMaximumCharacters = 80;
constexpr double codeSymbolShare = 0.3;

// The block patterns are compiled on first use and shared by every thread.
const icu_text::Regex& separatorRowPattern()
{
    static const icu_text::Regex pattern(
        uR"(^[ \t]*\|?(?:[ \t]*:?-{3,}:?[ \t]*\|)*[ \t]*:?-{3,}:?[ \t]*\|?[ \t]*$)");
    return pattern;
}

const icu_text::Regex& listMarkerPattern()
{
    static const icu_text::Regex pattern(uR"(^[ \t]*(?:[•◦▪\-*–+]|\d{1,3}[.)]|[a-z][.)])[ \t]+(?:\[[ xX]\][ \t]+)?)");
    return pattern;
}

const icu_text::Regex& headingPattern()
{
    static const icu_text::Regex pattern(uR"(^#{1,6}[ \t]+)");
    return pattern;
}

// Quick tests that no match is possible, so that most lines never reach the expressions.
bool mayStartWithListMarker(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i >= text.size())
        return false;
    const char16_t first = text[i].unicode();
    if (QStringView(u"•◦▪-*–+").contains(QChar(first)) || (first >= u'0' && first <= u'9'))
        return true;
    return first >= u'a' && first <= u'z' && i + 1 < text.size()
        && (text[i + 1] == QLatin1Char('.') || text[i + 1] == QLatin1Char(')'));
}

std::optional<Span> listMarker(QStringView text)
{
    return mayStartWithListMarker(text) ? listMarkerPattern().firstMatch(text) : std::nullopt;
}

std::optional<Span> headingMarker(QStringView text)
{
    return text.startsWith(QLatin1Char('#')) ? headingPattern().firstMatch(text) : std::nullopt;
}

bool isSeparatorRow(QStringView text)
{
    return text.contains(u"---") && separatorRowPattern().matches(text);
}

bool isLineTerminator(char16_t unit)
{
    return unit == u'\n' || unit == u'\r' || unit == u'\u2028' || unit == u'\u2029';
}

bool isBlank(QStringView text)
{
    return icu_text::trimmedSpan(text, {0, text.size()}).length == 0;
}

bool isSpaceOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A line, or the part of a line between attachments.
struct Piece {
    qsizetype start = 0;
    qsizetype end = 0;
    bool blank = false;
    bool attachment = false;
    bool claimed = false;
    // The list marker at the piece's start, found once: three passes ask for it.
    mutable bool markerKnown = false;
    mutable std::optional<Span> marker;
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
        // About one piece per line and a block per piece: enough that the vectors seldom grow.
        m_pieces.reserve(size_t(m_text.size() / 24 + 8));
        m_blocks.reserve(size_t(m_text.size() / 24 + 8));
        makePieces();
        findFencedCode();
        for (const Group& group : groups())
            findTables(group);
        for (const Group& group : groups())
            findSymbolDenseCode(group);
        findListItemsAndHeadings();
        for (const Group& group : groups())
            addProse(group);
        std::sort(m_blocks.begin(), m_blocks.end(), [](const RawBlock& a, const RawBlock& b) {
            return a.location != b.location ? a.location < b.location : a.order < b.order;
        });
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
    QStringView pieceText(size_t index) const
    {
        const Piece& piece = m_pieces[index];
        return m_text.mid(piece.start, piece.end - piece.start);
    }

    QStringView trimmedText(size_t index) const { return icu_text::trimmed(pieceText(index)); }

    const std::optional<Span>& pieceListMarker(size_t index) const
    {
        const Piece& piece = m_pieces[index];
        if (!piece.markerKnown) {
            piece.marker = listMarker(pieceText(index));
            piece.markerKnown = true;
        }
        return piece.marker;
    }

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
        m_pieces.push_back({start, end, blank, false, blank, false, std::nullopt});
    }

    // Lines end at LF, CR, CR LF, LS and PS; each line is split at its attachments.
    void makePieces()
    {
        const qsizetype size = m_text.size();
        qsizetype lineStart = 0;
        while (lineStart < size) {
            qsizetype lineEnd = lineStart;
            while (lineEnd < size && !isLineTerminator(m_text[lineEnd].unicode()))
                ++lineEnd;
            qsizetype pieceStart = lineStart;
            for (qsizetype i = lineStart; i < lineEnd; ++i) {
                if (m_text[i].unicode() != attachmentCharacter)
                    continue;
                addPiece(pieceStart, i);
                m_blocks.push_back({i, 1, Kind::attachment, -1, unsigned(m_blocks.size())});
                m_pieces.push_back({i, i, true, true, true, false, std::nullopt});
                pieceStart = i + 1;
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
        if (pieceListMarker(index))
            return 0;
        const QStringView text = pieceText(index);
        qsizetype i = 0;
        while (i < text.size() && isSpaceOrTab(text[i]))
            ++i;
        return text.mid(i).count(QLatin1Char('\t'));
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

    // The cells of a row, relative to the row's start; empty cells keep their column position.
    static std::vector<Span> pipeCells(QStringView row)
    {
        std::vector<qsizetype> bounds{-1};
        for (qsizetype i = 0; i < row.size(); ++i)
            if (row[i] == QLatin1Char('|') && (i == 0 || row[i - 1] != QLatin1Char('\\')))
                bounds.push_back(i);
        bounds.push_back(row.size());
        const auto blankAcross = [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i)
                if (!isSpaceOrTab(row[i]))
                    return false;
            return true;
        };
        if (bounds.size() > 2) {
            if (blankAcross(0, bounds[1]))
                bounds.erase(bounds.begin());
            if (blankAcross(bounds[bounds.size() - 2] + 1, row.size()))
                bounds.pop_back();
        }
        std::vector<Span> cells;
        for (size_t i = 0; i + 1 < bounds.size(); ++i)
            cells.push_back({bounds[i] + 1, bounds[i + 1] - bounds[i] - 1});
        return cells;
    }

    static std::vector<Span> tabCells(QStringView row)
    {
        std::vector<Span> cells;
        qsizetype start = 0;
        while (start < row.size() && isSpaceOrTab(row[start]))
            ++start;
        for (qsizetype i = start; i <= row.size(); ++i) {
            if (i == row.size() || row[i] == QLatin1Char('\t')) {
                cells.push_back({start, i - start});
                start = i + 1;
            }
        }
        return cells;
    }

    void emitTable(size_t first, size_t last, bool pipes)
    {
        // Indexes into m_columns of the header cells that hold a letter, or -1.
        std::vector<int> headers;
        for (size_t index = first; index <= last; ++index) {
            m_pieces[index].claimed = true;
            if (pipes && index == first + 1)
                continue;  // the separator row
            const QStringView row = pieceText(index);
            const qsizetype rowStart = m_pieces[index].start;
            const std::vector<Span> cells = pipes ? pipeCells(row) : tabCells(row);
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
                addBlock(hasLetter ? Kind::cell : Kind::fixed, {rowStart + cells[column].location, cells[column].length},
                         header);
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
            if (const auto& marker = pieceListMarker(index))
                text = text.mid(marker->end());
            icu_text::forEachScalar(text, [&](char32_t scalar) {
                if (icu_text::isHorizontalWhiteSpace(scalar))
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
            std::optional<Span> marker = pieceListMarker(index);
            Kind kind = Kind::listItem;
            if (!marker) {
                marker = headingMarker(text);
                kind = Kind::heading;
            }
            if (!marker)
                continue;
            piece.claimed = true;
            addBlock(kind, {piece.start + marker->end(), piece.end - piece.start - marker->end()});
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
        const bool moreText = std::any_of(m_pieces.begin() + qsizetype(next) + 1, m_pieces.end(),
                                          [](const Piece& piece) { return !piece.blank; });
        if (!moreText)
            return false;
        const QStringView text = trimmedText(group.first);
        if (text.isEmpty()
            || (text.size() > headingShapeMaximumCharacters && icu_text::graphemeCount(text) > headingShapeMaximumCharacters))
            return false;
        return !QStringView(u".!?:,;").contains(text.back());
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
};

} // namespace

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

} // namespace ContentBlocks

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

} // namespace SentenceSegmenter
