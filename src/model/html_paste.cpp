/*
 * Turns pasted HTML into Markdown lines and a list of images in one forward pass, without building
 * a document tree. A pattern splits the input into tags and the text between them; the reader
 * tracks what is open in counters and stacks, gathers text in the current line, cell or
 * preformatted block, and moves it to the finished lines when a block ends. Entities are decoded
 * after the split, so an escaped angle bracket stays text and cannot become a tag. The functions
 * after the reader handle attributes, data URLs, tables and trimming.
 */
#include "model/html_paste.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace DraftPaste {

namespace {

// Stands in the text, on a line of its own, where an image was taken.
const QChar objectReplacement(0xFFFC);

// A huge colspan would make every row of the table that long; browsers stop at 1000 as well.
constexpr int maximumColumnSpan = 1000;

// Group 1 is the slash of a closing tag, group 2 the name, group 3 the raw attributes. The comment
// form has to come before the general declaration form, which would end at the first closing
// bracket inside a comment and let the rest through as text.
const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(<!--[\s\S]*?-->|<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>|<![^>]*>)"));
    return pattern;
}

const QRegularExpression& entityPattern()
{
    static const QRegularExpression pattern(QStringLiteral("&(#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z]+);"));
    return pattern;
}

// The Unicode option makes the pattern cover spaces beyond ASCII, such as the em space.
const QRegularExpression& whitespaceRun()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\s+)"), QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QHash<QString, QChar>& namedEntities()
{
    static const QHash<QString, QChar> table{
        {QStringLiteral("amp"), u'&'},
        {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},
        {QStringLiteral("nbsp"), u' '},
        {QStringLiteral("ndash"), QChar(0x2013)},
        {QStringLiteral("mdash"), QChar(0x2014)},
        {QStringLiteral("hellip"), QChar(0x2026)},
        {QStringLiteral("lsquo"), QChar(0x2018)},
        {QStringLiteral("rsquo"), QChar(0x2019)},
        {QStringLiteral("ldquo"), QChar(0x201C)},
        {QStringLiteral("rdquo"), QChar(0x201D)},
        {QStringLiteral("bull"), QChar(0x2022)},
        {QStringLiteral("copy"), QChar(0x00A9)},
    };
    return table;
}

// Line breaks are left out on purpose: isLineBreak covers them, and the two sets do not overlap.
bool isTrimmedSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// Trims both ends and leaves the inside alone. The start < end checks stop the scan on a text made
// up entirely of trimmed characters, which gives an empty string.
QString trimmedWhere(const QString& text, bool (*trims)(QChar))
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trims(text[start]))
        ++start;
    while (end > start && trims(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// Takes the part between the ampersand and the semicolon: "#8217" and "#x2019" both give the right
// single quote. An unknown name gives nothing, and the caller then keeps the source text.
std::optional<QString> decodedEntity(const QString& body)
{
    if (body.startsWith(u'#')) {
        const bool hexadecimal = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        bool ok = false;
        const uint value = body.mid(hexadecimal ? 2 : 1).toUInt(&ok, hexadecimal ? 16 : 10);
        // Surrogate values and numbers above the Unicode range are not characters, and ok is false
        // when the number overflows.
        if (!ok || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        const char32_t codePoint = value;
        return QString::fromUcs4(&codePoint, 1);
    }
    // Names match in any case, so "AMP" works like "amp".
    const auto found = namedEntities().constFind(body.toLower());
    if (found == namedEntities().cend())
        return std::nullopt;
    return QString(*found);
}

// The colspan attribute as a whole decimal number (optional sign, digits), 1 otherwise.
int columnSpan(const QString& attributes)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const std::optional<QString> value = attributeValue(QStringLiteral("colspan"), attributes);
    if (!value || !wholeNumber.match(*value).hasMatch())
        return 1;
    bool ok = false;
    const int span = value->toInt(&ok);
    // The pattern has already passed, so a failed conversion means the number does not fit an int,
    // and the limit applies. "3" gives 3, "1500" gives 1000, and "50%" has returned 1 above. Zero
    // or a negative span passes through and adds no cells in closeCell().
    return ok ? std::min(span, maximumColumnSpan) : maximumColumnSpan;
}

// One entry for each open list, outermost first; count is the number of items started so far.
struct List {
    bool ordered = false;
    int count = 0;
};

// Reads one paste: reacts to a fixed set of tag names; every other tag passes its text through.
class HTMLReader {
public:
    QStringList lines;
    QList<Image> images;
    // Images that were met but not taken over.
    int left = 0;

    void read(const QString& html)
    {
        qsizetype from = 0;
        QRegularExpressionMatchIterator matches = tagPattern().globalMatch(html);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // Text before the tag is handled first, while the state is still the one it was
            // written under.
            text(html.mid(from, match.capturedStart() - from));
            from = match.capturedEnd();
            if (match.capturedStart(2) < 0)
                continue;  // a comment or a declaration
            const QString name = match.captured(2).toLower();
            if (match.capturedLength(1) == 0)
                open(name, match.captured(3));
            else
                close(name);
        }
        text(html.mid(from));
        // The last line may have no closing block tag, so it is written out here.
        endLine();
    }

private:
    QString line;
    int heading = 0;
    QList<List> lists;
    // The marker waiting for the current line, indent included; endLine() puts it in front.
    std::optional<QString> listItem;
    QStringList links;
    // Whether each open bold tag wrote its marker, so that its closing tag does the same.
    QList<bool> boldTags;
    int pre = 0;
    QString preText;
    // Depth of elements whose text is dropped. A counter is needed because a title inside a head
    // closes first, taking it from 2 to 1, and the rest of the head must stay hidden.
    int skipping = 0;
    std::optional<QList<QStringList>> rows;
    QStringList row;
    std::optional<QString> cell;
    int cellSpan = 1;

    // Inline markers and text go to the open cell if there is one, otherwise to the line.
    QString& target() { return cell ? *cell : line; }

    // Preformatted text ends up in a fenced block, where markers would show as literal characters.
    void writeMarker(const QString& marker)
    {
        if (pre < 1)
            target() += marker;
    }

    void text(const QString& chunk)
    {
        if (skipping > 0 || chunk.isEmpty())
            return;
        const QString decoded = decodeEntities(chunk);
        // This comes before the collapsing, since spaces and line breaks matter in preformatted
        // text.
        if (pre > 0) {
            preText += decoded;
            return;
        }
        QString collapsed = QString(decoded).replace(whitespaceRun(), QStringLiteral(" "));
        if (cell) {
            *cell += collapsed;
            return;
        }
        // A run is one space by now, so removing one character clears the start of the line: two
        // spaces, "Hello", a line break and "world" become "Hello world".
        if (line.isEmpty())
            collapsed.remove(0, collapsed.startsWith(u' ') ? 1 : 0);
        line += collapsed;
    }

    // Finishes the current line and clears the heading level and list marker, which apply to one
    // line. A line that is blank after trimming is not added.
    void endLine()
    {
        const QString trimmed = trimmedSpaces(line);
        line.clear();
        if (!trimmed.isEmpty()) {
            // Bold markers are taken out of a heading, so a level 2 heading with a bold word gives
            // "## Title".
            if (heading >= 1)
                lines.append(QString(heading, u'#') + u' ' + QString(trimmed).remove(QStringLiteral("**")));
            else
                lines.append(listItem.value_or(QString()) + trimmed);
        }
        heading = 0;
        listItem.reset();
    }

    static int headingLevel(const QString& name)
    {
        if (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6')
            return name[1].digitValue();
        return 0;
    }

    void open(const QString& name, const QString& attributes)
    {
        if (name == u"script" || name == u"style" || name == u"head" || name == u"title") {
            ++skipping;
        } else if (const int level = headingLevel(name)) {
            endLine();
            heading = level;
        } else if (name == u"p" || name == u"div") {
            endLine();
        } else if (name == u"br") {
            if (cell)
                *cell += u' ';
            else
                endLine();
        } else if (name == u"ul" || name == u"ol") {
            endLine();
            lists.append(List{name == u"ol", 0});
        } else if (name == u"li") {
            endLine();
            startListItem();
        } else if (name == u"b" || name == u"strong") {
            // Removing the spaces lets "font-weight: normal" match too. Such a tag is not bold,
            // yet it still goes on the stack to keep the closing tags paired.
            const bool normalWeight = QString(attributes).remove(u' ').toLower().contains(QStringLiteral("font-weight:normal"));
            boldTags.append(!normalWeight);
            if (!normalWeight)
                writeMarker(QStringLiteral("**"));
        } else if (name == u"i" || name == u"em") {
            writeMarker(QStringLiteral("_"));
        } else if (name == u"code") {
            writeMarker(QStringLiteral("`"));
        } else if (name == u"a") {
            const std::optional<QString> href = attributeValue(QStringLiteral("href"), attributes);
            // A link without an address is pushed as an empty string, so its closing tag takes its
            // own entry and not that of an outer link.
            links.append(href.value_or(QString()));
            if (href && !href->isEmpty())
                writeMarker(QStringLiteral("["));
        } else if (name == u"pre") {
            endLine();
            ++pre;
        } else if (name == u"table") {
            endLine();
            rows.emplace();
        } else if (name == u"tr") {
            row.clear();
        } else if (name == u"td" || name == u"th") {
            cell = QString();
            // The span is kept until the cell closes, because a closing tag carries no attributes.
            cellSpan = columnSpan(attributes);
        } else if (name == u"img") {
            takeImage(attributeValue(QStringLiteral("src"), attributes).value_or(QString()));
        }
    }

    void close(const QString& name)
    {
        if (name == u"script" || name == u"style" || name == u"head" || name == u"title") {
            // A stray closing tag must not push the depth below zero, or the next hidden element
            // would show its text.
            skipping = std::max(0, skipping - 1);
        } else if (headingLevel(name) || name == u"p" || name == u"div" || name == u"li") {
            endLine();
        } else if (name == u"ul" || name == u"ol") {
            endLine();
            if (!lists.isEmpty())
                lists.removeLast();
        } else if (name == u"b" || name == u"strong") {
            if (!boldTags.isEmpty() && boldTags.takeLast())
                writeMarker(QStringLiteral("**"));
        } else if (name == u"i" || name == u"em") {
            writeMarker(QStringLiteral("_"));
        } else if (name == u"code") {
            writeMarker(QStringLiteral("`"));
        } else if (name == u"a") {
            if (!links.isEmpty()) {
                const QString href = links.takeLast();
                if (!href.isEmpty())
                    writeMarker(QStringLiteral("](") + href + u')');
            }
        } else if (name == u"pre") {
            closePre();
        } else if (name == u"table") {
            if (rows && !rows->isEmpty()) {
                // Rows can differ in length, so the longest one sets the column count and the
                // shorter ones are padded.
                qsizetype longest = 0;
                for (const QStringList& each : *rows)
                    longest = std::max(longest, each.size());
                lines += tableLines(*rows, longest);
            }
            rows.reset();
        } else if (name == u"tr") {
            if (rows)
                rows->append(row);
            row.clear();
        } else if (name == u"td" || name == u"th") {
            closeCell();
        }
    }

    // Each level below the outermost adds two spaces: the second item of a numbered list inside
    // another list gets "  2. ". An item outside any list gets a plain dash.
    void startListItem()
    {
        if (lists.isEmpty()) {
            listItem = QStringLiteral("- ");
            return;
        }
        List& innermost = lists.last();
        ++innermost.count;
        const QString indent(2 * (lists.size() - 1), u' ');
        listItem = indent + (innermost.ordered ? QString::number(innermost.count) + QStringLiteral(". ") : QStringLiteral("- "));
    }

    void closePre()
    {
        // Nested blocks share one text, and only the outermost closing tag writes the fence.
        if (pre > 1) {
            --pre;
            return;
        }
        if (pre == 0)
            return;  // a stray closing tag: there is no block to write
        pre = 0;
        lines.append(QStringLiteral("```"));
        lines += trimmedLineBreaks(preText).split(u'\n');
        lines.append(QStringLiteral("```"));
        preText.clear();
    }

    void closeCell()
    {
        if (!cell)
            return;
        // A table row has to stay on one line, and a bare pipe would start a new column, so it is
        // escaped.
        row.append(trimmedSpaces(splitAtLineBreaks(*cell).join(u' ').replace(u'|', QStringLiteral("\\|"))));
        // A spanned cell is followed by empty ones to keep later columns aligned: a span of 3 adds
        // two.
        for (int i = 1; i < cellSpan; ++i)
            row.append(QString());
        cell.reset();
    }

    // Accepts a base64 data URL or an https link; any other source is counted in left.
    void takeImage(const QString& source)
    {
        Image image;
        if (std::optional<QByteArray> bytes = dataURLImage(source))
            image = Image::fromData(std::move(*bytes));
        else if (source.toLower().startsWith(QStringLiteral("https://")))
            image = Image::fromLink(source);
        else {
            ++left;
            return;
        }
        // Cells and preformatted blocks cannot hold a line of their own, so an image there is
        // counted, not placed.
        if (cell || pre > 0) {
            ++left;
            return;
        }
        // Ending the line first keeps the text before the image above its placeholder. Placeholder
        // and image are appended together, so both lists follow the same order.
        endLine();
        lines.append(QString(objectReplacement));
        images.append(std::move(image));
    }
};

}  // namespace

Result markdownFromHTML(const QString& html)
{
    HTMLReader reader;
    reader.read(html);
    return Result{trimmedLineBreaks(reader.lines.join(u'\n')), std::move(reader.images), reader.left};
}

std::optional<QString> attributeValue(const QString& name, const QString& attributes)
{
    // Accepts a double-quoted, a single-quoted or a bare value, each in its own group. The name is
    // escaped so that it is matched literally.
    const QRegularExpression pattern(
        QStringLiteral(R"re(\b%1\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re").arg(QRegularExpression::escape(name)),
        QRegularExpression::CaseInsensitiveOption);
    if (!pattern.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(attributes);
    if (!match.hasMatch())
        return std::nullopt;
    for (int group = 1; group <= 3; ++group)
        if (match.capturedStart(group) >= 0)
            return decodeEntities(match.captured(group));
    return std::nullopt;
}

// Works in one pass and does not look at its own output again, so "&amp;lt;" gives "&lt;" and not
// a bracket. Unknown entities stay as written.
QString decodeEntities(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = entityPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        decoded += QStringView(text).sliced(from, match.capturedStart() - from);
        decoded += decodedEntity(match.captured(1)).value_or(match.captured(0));
        from = match.capturedEnd();
    }
    decoded += QStringView(text).sliced(from);
    return decoded;
}

// Returns the decoded bytes, or nothing unless the header names an image type and ends in
// ";base64". The bytes are not checked to be a readable picture.
std::optional<QByteArray> dataURLImage(const QString& source)
{
    if (!source.toLower().startsWith(QStringLiteral("data:image/")))
        return std::nullopt;
    const qsizetype comma = source.indexOf(u',');
    if (comma < 0 || !source.first(comma).toLower().endsWith(QStringLiteral(";base64")))
        return std::nullopt;
    QString payload = source.mid(comma + 1);
    // Encoded data may be wrapped over several lines, so whitespace goes before the length is
    // tested.
    payload.removeIf([](QChar c) { return c.isSpace(); });
    // Standard base64: padded to whole groups of four, nothing but its alphabet.
    if (payload.size() % 4 != 0)
        return std::nullopt;
    for (const QChar c : payload)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    // Without the abort option Qt would skip characters outside the alphabet and return altered
    // bytes.
    auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty body is no picture either.
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return std::move(decoded.decoded);
}

// The first row becomes the header, followed by the dashes Markdown needs. Rows "a, b" and "c"
// give "| a | b |", "| --- | --- |" and "| c |  |".
QStringList tableLines(const QList<QStringList>& rows, qsizetype columnCount)
{
    if (rows.isEmpty())
        return {};
    // There is at least one column, and no row is cut, even if columnCount is smaller than the
    // longest row.
    qsizetype width = std::max<qsizetype>(columnCount, 1);
    for (const QStringList& row : rows)
        width = std::max(width, row.size());
    QStringList lines{tableRow(rows.first(), width), tableRow(QStringList(width, QStringLiteral("---")), width)};
    for (qsizetype i = 1; i < rows.size(); ++i)
        lines.append(tableRow(rows[i], width));
    return lines;
}

// Takes the cells by value because resizing changes them; added cells are empty.
QString tableRow(QStringList cells, qsizetype width)
{
    cells.resize(width);
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

// Covers line feed, vertical tab, form feed, carriage return, next line, and the Unicode line and
// paragraph separators.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QString trimmedSpaces(const QString& text)
{
    return trimmedWhere(text, isTrimmedSpace);
}

QString trimmedLineBreaks(const QString& text)
{
    return trimmedWhere(text, isLineBreak);
}

// Gives at least one part, even for empty text. A carriage return and line feed count as two
// breaks, so "a\r\nb" gives "a", "" and "b".
QStringList splitAtLineBreaks(const QString& text)
{
    QStringList parts{QString()};
    for (const QChar c : text) {
        if (isLineBreak(c))
            parts.append(QString());
        else
            parts.last() += c;
    }
    return parts;
}

}  // namespace DraftPaste
