#include "model/rtf_reader.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

QString RichTextParagraph::text() const
{
    QString joined;
    for (const RichTextRun& run : runs)
        joined += run.text;
    return joined;
}

namespace {

const QChar objectReplacement(0xFFFC);

// Character formatting and where text goes, saved and restored with every group.
struct GroupState {
    enum class Destination { text, skip, fontTable, fontEntry, listTable, listOverrides, picture, fieldInstruction };
    Destination destination = Destination::text;
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    int unicodeSkip = 1;
    std::optional<QString> link;
};

struct ListLevel {
    bool decimal = false;
    int start = 1;
};

// Windows code page 1252 at 0x80-0x9F; the rest of the page is Latin-1.
char16_t fromCodePage1252(uchar byte)
{
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(const QByteArray& rtf) : input(rtf) {}

    RichText read()
    {
        while (at < input.size()) {
            const char c = input[at++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                closeGroup();
                // The document's last brace: what follows (a clipboard's trailing NUL) is no text.
                if (opened && saved.isEmpty() && skipped == 0)
                    break;
            } else if (c == '\\') {
                controlSequence();
            } else if (c != '\r' && c != '\n') {
                character(QChar(fromCodePage1252(uchar(c))), uchar(c));
            }
        }
        endParagraph(false);
        return std::move(result);
    }

private:
    using Destination = GroupState::Destination;

    // Nesting beyond this is no real document; deeper groups are read as part of the last one.
    static constexpr int maximumDepth = 512;

    const QByteArray& input;
    qsizetype at = 0;
    GroupState state;
    QList<GroupState> saved;
    int skipped = 0;  // nesting past the maximum depth
    bool opened = false;  // the document's group began
    int pendingSkip = 0;  // characters still to drop after a \u
    bool ignorableNext = false;
    RichText result;
    RichTextParagraph paragraph;

    // Fonts: which of the table's fonts are monospaced.
    QHash<int, bool> monospaceFonts;
    int fontEntry = -1;
    bool fontEntryModern = false;
    QString fontEntryName;

    // Lists: the levels of each list, and which list each \ls override names.
    QHash<int, QList<ListLevel>> listLevels;
    QHash<int, int> overrideLists;
    int listId = 0;
    QList<ListLevel> levels;
    int overrideId = 0;
    int overrideList = 0;
    int listDepthGroup = -1;
    QHash<int, QList<int>> itemCounts;  // per override: items so far at each level

    // Paragraph properties, until the next \pard.
    int listOverride = 0;
    int listLevel = 0;
    bool inTable = false;

    // Tables.
    bool lastInTable = false;
    int table = -1;
    int row = 0;
    int column = 0;
    int rowColumns = 0;
    int definedColumns = 0;

    // Pictures and links.
    QByteArray pictureHex;
    QByteArray pictureBinary;
    bool pictureKept = false;
    QString instruction;

    void openGroup()
    {
        if (saved.size() >= maximumDepth) {
            ++skipped;
            return;
        }
        saved.append(state);
        opened = true;
        if (state.destination == Destination::fontTable)
            startFontEntry();
    }

    void closeGroup()
    {
        if (skipped > 0) {
            --skipped;
            return;
        }
        if (saved.isEmpty())
            return;
        const GroupState closing = state;
        state = saved.takeLast();
        if (closing.destination == Destination::picture && state.destination != Destination::picture)
            endPicture();
        if (closing.destination == Destination::fontEntry && state.destination != Destination::fontEntry)
            endFontEntry();
        if (closing.destination == Destination::listTable && state.destination == Destination::listTable
            && saved.size() == listDepthGroup)
            endList();
        if (closing.destination == Destination::listOverrides && state.destination == Destination::listOverrides)
            overrideLists.insert(overrideId, overrideList);
    }

    void controlSequence()
    {
        if (at >= input.size())
            return;
        const char c = input[at];
        if (!std::isalpha(uchar(c))) {
            ++at;
            controlSymbol(c);
            return;
        }
        const qsizetype wordStart = at;
        while (at < input.size() && std::isalpha(uchar(input[at])) && at - wordStart < 32)
            ++at;
        const QByteArray word = input.mid(wordStart, at - wordStart);
        std::optional<int> parameter;
        const qsizetype numberStart = at;
        if (at < input.size() && input[at] == '-')
            ++at;
        while (at < input.size() && std::isdigit(uchar(input[at])) && at - numberStart < 10)
            ++at;
        if (at > numberStart && input[at - 1] != '-')
            parameter = input.mid(numberStart, at - numberStart).toInt();
        else
            at = numberStart;
        if (at < input.size() && input[at] == ' ')
            ++at;
        controlWord(word, parameter);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '*': ignorableNext = true; return;
        case '\'': {
            if (at + 1 < input.size() && hexValue(input[at]) >= 0 && hexValue(input[at + 1]) >= 0) {
                const uchar byte = uchar(hexValue(input[at]) * 16 + hexValue(input[at + 1]));
                at += 2;
                character(QChar(fromCodePage1252(byte)), byte);
            }
            return;
        }
        case '~': character(QChar(0x00A0)); return;
        case '_': character(QChar(0x2011)); return;
        case '\\':
        case '{':
        case '}': character(QChar::fromLatin1(c), uchar(c)); return;
        case '\r':
        case '\n': endParagraph(false); return;
        default: return;
        }
    }

    void controlWord(const QByteArray& word, std::optional<int> parameter)
    {
        const bool ignorable = std::exchange(ignorableNext, false);
        const int value = parameter.value_or(1);
        if (destinationWord(word, ignorable))
            return;
        if (state.destination == Destination::skip)
            return;
        if (state.destination == Destination::fontTable || state.destination == Destination::fontEntry) {
            fontWord(word, value);
            return;
        }
        if (state.destination == Destination::listTable || state.destination == Destination::listOverrides) {
            listWord(word, value);
            return;
        }
        if (state.destination == Destination::picture) {
            if (word == "pngblip" || word == "jpegblip")
                pictureKept = true;
            else if (word == "bin" && value > 0)
                readBinary(value);
            return;
        }
        if (word == "u" && parameter) {
            const int unit = *parameter < 0 ? *parameter + 65536 : *parameter;
            character(QChar(char16_t(unit)));
            pendingSkip = state.unicodeSkip;
        } else if (word == "uc") {
            state.unicodeSkip = std::clamp(value, 0, 8);
        } else if (word == "par" || word == "line" || word == "sect" || word == "page") {
            endParagraph(false);
        } else if (word == "cell") {
            endParagraph(true);
            ++column;
        } else if (word == "row") {
            ++row;
            column = 0;
        } else if (word == "trowd") {
            rowColumns = 0;
        } else if (word == "cellx") {
            definedColumns = std::max(definedColumns, ++rowColumns);
        } else if (word == "intbl") {
            inTable = true;
        } else if (word == "pard") {
            inTable = false;
            listOverride = 0;
            listLevel = 0;
        } else if (word == "ls") {
            listOverride = value;
        } else if (word == "ilvl") {
            listLevel = std::clamp(value, 0, 8);
        } else if (word == "plain") {
            state.font = -1;
            state.halfPoints = 24;
            state.bold = false;
            state.italic = false;
        } else if (word == "b") {
            state.bold = value != 0;
        } else if (word == "i") {
            state.italic = value != 0;
        } else if (word == "fs") {
            state.halfPoints = std::clamp(value, 1, 3276);
        } else if (word == "f") {
            state.font = value;
        } else if (word == "tab") {
            character(u'\t');
        } else if (const char16_t special = specialCharacter(word)) {
            character(QChar(special));
        }
    }

    static char16_t specialCharacter(const QByteArray& word)
    {
        static const QHash<QByteArray, char16_t> table{
            {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},  {"lquote", 0x2018},  {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
        };
        return table.value(word, 0);
    }

    // Words that open a destination; true when the word was one.
    bool destinationWord(const QByteArray& word, bool ignorable)
    {
        if (state.destination == Destination::skip)
            return true;
        if (word == "fonttbl") {
            state.destination = Destination::fontTable;
        } else if (word == "listtable") {
            state.destination = Destination::listTable;
            listDepthGroup = int(saved.size());
        } else if (word == "listoverridetable") {
            state.destination = Destination::listOverrides;
        } else if (word == "pict") {
            state.destination = Destination::picture;
            pictureHex.clear();
            pictureBinary.clear();
            pictureKept = false;
        } else if (word == "fldinst") {
            state.destination = Destination::fieldInstruction;
            instruction.clear();
        } else if (word == "fldrslt") {
            state.link = hyperlinkTarget(instruction);
        } else if (word == "field") {
            instruction.clear();
        } else if (word == "shppict") {
            // The picture inside is read as usual.
        } else if (word == "colortbl" || word == "stylesheet" || word == "info" || word == "header" || word == "footer"
                   || word == "pntext" || word == "listtext" || word == "nonshppict" || word == "footnote" || word == "annotation"
                   || ignorable) {
            state.destination = Destination::skip;
        } else {
            return false;
        }
        return true;
    }

    static std::optional<QString> hyperlinkTarget(const QString& instruction)
    {
        static const QRegularExpression pattern(QStringLiteral(R"(HYPERLINK\s+(?:\\\S+\s+)*"([^"]*)\")"));
        const QRegularExpressionMatch match = pattern.match(instruction);
        if (!match.hasMatch() || match.captured(1).isEmpty())
            return std::nullopt;
        return match.captured(1);
    }

    void startFontEntry()
    {
        state.destination = Destination::fontEntry;
        fontEntry = -1;
        fontEntryModern = false;
        fontEntryName.clear();
    }

    void fontWord(const QByteArray& word, int value)
    {
        if (word == "f" && state.destination == Destination::fontTable) {
            startFontEntry();  // a table written without a group per font
            fontEntry = value;
        } else if (word == "f") {
            fontEntry = value;
        } else if (word == "fmodern") {
            fontEntryModern = true;
        }
    }

    void endFontEntry()
    {
        static const QRegularExpression monospaceName(QStringLiteral("courier|mono|consol|menlo|typewriter|fixed"),
                                                      QRegularExpression::CaseInsensitiveOption);
        if (fontEntry >= 0)
            monospaceFonts.insert(fontEntry, fontEntryModern || monospaceName.match(fontEntryName).hasMatch());
    }

    void listWord(const QByteArray& word, int value)
    {
        if (state.destination == Destination::listOverrides) {
            if (word == "listoverride") {
                overrideId = 0;
                overrideList = 0;
            } else if (word == "listid") {
                overrideList = value;
            } else if (word == "ls") {
                overrideId = value;
            }
            return;
        }
        if (word == "list") {
            levels.clear();
            listId = 0;
        } else if (word == "listlevel") {
            levels.append(ListLevel{});
        } else if (word == "levelnfc" && !levels.isEmpty()) {
            levels.last().decimal = value == 0;
        } else if (word == "levelstartat" && !levels.isEmpty()) {
            levels.last().start = value;
        } else if (word == "listid") {
            listId = value;
        } else if (word == "leveltext" || word == "levelnumbers") {
            // Their text is the marker, which the Markdown writes itself.
        }
    }

    void endList() { listLevels.insert(listId, levels); }

    void readBinary(int count)
    {
        const qsizetype length = std::min<qsizetype>(count, input.size() - at);
        pictureBinary += input.mid(at, length);
        at += length;
    }

    void endPicture()
    {
        QByteArray bytes = pictureBinary;
        if (bytes.isEmpty())
            bytes = QByteArray::fromHex(pictureHex);
        RichTextRun run = styledRun(QString(objectReplacement));
        run.picture = pictureKept ? bytes : QByteArray();
        appendRun(std::move(run));
    }

    void character(QChar c, std::optional<uchar> byte = std::nullopt)
    {
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (c.isNull())
            return;  // no draft holds U+0000
        switch (state.destination) {
        case Destination::text: appendRun(styledRun(QString(c))); return;
        case Destination::fontEntry:
            if (c != u';') {
                fontEntryName += c;
            } else {
                endFontEntry();
                fontEntry = -1;
            }
            return;
        case Destination::fieldInstruction: instruction += c; return;
        case Destination::picture:
            if (byte && hexValue(char(*byte)) >= 0)
                pictureHex += char(*byte);
            return;
        default: return;
        }
    }

    RichTextRun styledRun(QString text) const
    {
        RichTextRun run;
        run.text = std::move(text);
        run.pointSize = state.halfPoints / 2.0;
        run.bold = state.bold;
        run.italic = state.italic;
        run.monospace = monospaceFonts.value(state.font, false);
        run.link = state.link;
        return run;
    }

    void appendRun(RichTextRun run)
    {
        QList<RichTextRun>& runs = paragraph.runs;
        if (!run.picture && !runs.isEmpty() && !runs.last().picture) {
            RichTextRun& last = runs.last();
            if (last.pointSize == run.pointSize && last.bold == run.bold && last.italic == run.italic
                && last.monospace == run.monospace && last.link == run.link) {
                last.text += run.text;
                return;
            }
        }
        runs.append(std::move(run));
    }

    void endParagraph(bool endsCell)
    {
        const bool tableParagraph = inTable || endsCell;
        if (tableParagraph && !lastInTable) {
            ++table;
            row = 0;
            column = 0;
            definedColumns = rowColumns;
        }
        if (tableParagraph)
            paragraph.cell = RichTextCell{table, row, column, std::max(1, definedColumns)};
        else if (listOverride > 0)
            placeInList();
        lastInTable = tableParagraph;
        if (!paragraph.runs.isEmpty() || !endsCell)
            result.paragraphs.append(std::move(paragraph));
        paragraph = RichTextParagraph{};
    }

    void placeInList()
    {
        const QList<ListLevel> known = listLevels.value(overrideLists.value(listOverride, -1));
        for (int level = 0; level <= listLevel; ++level) {
            const ListLevel format = level < known.size() ? known[level] : ListLevel{};
            paragraph.lists.append(RichTextList{format.decimal, format.start});
        }
        QList<int>& counts = itemCounts[listOverride];
        counts.resize(listLevel + 1);
        ++counts[listLevel];
        paragraph.itemNumber = counts[listLevel];
    }
};

}  // namespace

namespace RtfReader {

RichText read(const QByteArray& rtf)
{
    return Reader(rtf).read();
}

}  // namespace RtfReader

namespace DraftPaste {

namespace {

constexpr double defaultPointSize = 12;
constexpr qsizetype longestHeading = 120;

bool isBlank(const QString& text)
{
    return trimmedSpaces(text).isEmpty();
}

struct Run {
    QString words;
    bool bold = false;
    bool italic = false;
    bool code = false;
    std::optional<QString> link;

    bool styledAs(const Run& other) const
    {
        return bold == other.bold && italic == other.italic && code == other.code && link == other.link;
    }

    QString markdown() const
    {
        qsizetype start = 0;
        qsizetype end = words.size();
        while (start < end && words[start].isSpace())
            ++start;
        while (end > start && words[end - 1].isSpace())
            --end;
        if (start == end)
            return words;
        QString core = words.sliced(start, end - start);
        if (code) {
            core = u'`' + core + u'`';
        } else {
            if (bold)
                core = QStringLiteral("**") + core + QStringLiteral("**");
            if (italic)
                core = u'_' + core + u'_';
        }
        if (link)
            core = u'[' + core + QStringLiteral("](") + *link + u')';
        return words.first(start) + core + words.sliced(end);
    }
};

double bodyFontSize(const RichText& text)
{
    QMap<double, qsizetype> totals;  // ordered, so a tie goes to the smaller size
    for (const RichTextParagraph& paragraph : text.paragraphs)
        for (const RichTextRun& run : paragraph.runs)
            totals[run.pointSize.value_or(defaultPointSize)] += run.text.size();
    double body = defaultPointSize;
    qsizetype largest = 0;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        if (it.value() > largest) {
            largest = it.value();
            body = it.key();
        }
    return body;
}

std::optional<int> headingLevel(const RichTextParagraph& paragraph, double bodySize)
{
    if (paragraph.text().size() > longestHeading || paragraph.runs.isEmpty())
        return std::nullopt;
    const RichTextRun& first = paragraph.runs.first();
    if (!first.pointSize)
        return std::nullopt;
    for (const RichTextRun& run : paragraph.runs)
        if (!run.text.isEmpty() && run.pointSize != first.pointSize)
            return std::nullopt;
    const double ratio = *first.pointSize / bodySize;
    if (ratio >= 1.5)
        return 1;
    if (ratio >= 1.25)
        return 2;
    if (ratio >= 1.1 && first.bold)
        return 3;
    return std::nullopt;
}

// The paragraph from `skip` UTF-16 units on as one line of Markdown; pictures are left out.
QString inlineMarkdown(const RichTextParagraph& paragraph, qsizetype skip = 0)
{
    QList<Run> runs;
    for (const RichTextRun& source : paragraph.runs) {
        const qsizetype dropped = std::min(skip, source.text.size());
        skip -= dropped;
        if (source.picture || dropped == source.text.size())
            continue;
        Run run{source.text.sliced(dropped), source.pointSize && source.bold, source.pointSize && source.italic,
                source.pointSize && source.monospace, source.link};
        if (!runs.isEmpty() && runs.last().styledAs(run))
            runs.last().words += run.words;
        else
            runs.append(std::move(run));
    }
    QString line;
    for (const Run& run : runs)
        line += run.markdown();
    return line;
}

// A list item as the platform text system writes it starts with a tab, its marker and a tab.
qsizetype listMarkerLength(const QString& text)
{
    if (!text.startsWith(u'\t'))
        return 0;
    const qsizetype second = text.indexOf(u'\t', 1);
    return second < 0 ? 0 : second + 1;
}

bool isCode(const RichTextParagraph& paragraph)
{
    for (const RichTextRun& run : paragraph.runs)
        if (!run.picture && !isBlank(run.text) && !(run.pointSize && run.monospace))
            return false;
    return true;
}

class RichTextWriter {
public:
    explicit RichTextWriter(const RichText& text) : bodySize(bodyFontSize(text)) {}

    Result write(const RichText& text)
    {
        for (const RichTextParagraph& paragraph : text.paragraphs)
            add(paragraph);
        writeCode();
        endTable();
        return Result{trimmedLineBreaks(lines.join(u'\n')), std::move(images), left};
    }

private:
    const double bodySize;
    QStringList lines;
    QList<Image> images;
    int left = 0;
    QStringList code;
    std::optional<QList<QStringList>> rows;
    int table = -1;
    int columns = 0;

    void add(const RichTextParagraph& paragraph)
    {
        QList<std::optional<QByteArray>> pictures;
        for (const RichTextRun& run : paragraph.runs)
            if (run.picture)
                pictures.append(run.picture->isEmpty() ? std::nullopt : std::optional<QByteArray>(*run.picture));

        const QString text = paragraph.text();
        if (!text.isEmpty() && paragraph.cell) {
            addCell(paragraph, *paragraph.cell, int(pictures.size()));
            return;
        }
        endTable();
        const QString raw = QString(text).remove(objectReplacement);
        const QString trimmed = trimmedSpaces(raw);
        if (!trimmed.isEmpty() && isCode(paragraph)) {
            code.append(raw);
            left += int(pictures.size());
            return;
        }
        writeCode();
        if (!trimmed.isEmpty())
            lines.append(textLine(paragraph, trimmed));
        else if (!lines.isEmpty() && !lines.last().isEmpty() && pictures.isEmpty())
            lines.append(QString());
        for (std::optional<QByteArray>& picture : pictures) {
            if (!picture) {
                ++left;
                continue;
            }
            lines.append(QString(objectReplacement));
            images.append(Image::fromData(std::move(*picture)));
        }
    }

    QString textLine(const RichTextParagraph& paragraph, const QString& trimmed) const
    {
        if (!paragraph.lists.isEmpty()) {
            const RichTextList& list = paragraph.lists.last();
            const QString indent(2 * (paragraph.lists.size() - 1), u' ');
            const QString marker =
                list.decimal ? QString::number(qint64(list.start) + paragraph.itemNumber - 1) + u". "_qs : u"- "_qs;
            return indent + marker + inlineMarkdown(paragraph, listMarkerLength(paragraph.text()));
        }
        if (const std::optional<int> level = headingLevel(paragraph, bodySize))
            return QString(*level, u'#') + u' ' + trimmed;
        return inlineMarkdown(paragraph);
    }

    void addCell(const RichTextParagraph& paragraph, const RichTextCell& cell, int pictures)
    {
        writeCode();
        if (!rows || table != cell.table) {
            endTable();
            rows.emplace();
            table = cell.table;
            columns = cell.columns;
        }
        const int column = std::max(cell.column, 0);
        while (rows->size() <= cell.row)
            rows->append(QStringList());
        QStringList& row = (*rows)[cell.row];
        while (row.size() <= column)
            row.append(QString());
        left += pictures;
        const QString value =
            trimmedSpaces(splitAtLineBreaks(inlineMarkdown(paragraph)).join(u' ').replace(u'|', QStringLiteral("\\|")));
        QString& stored = row[column];
        stored = stored.isEmpty() ? value : stored + u' ' + value;
    }

    void endTable()
    {
        if (rows)
            lines += tableLines(*rows, columns);
        rows.reset();
        table = -1;
        columns = 0;
    }

    void writeCode()
    {
        if (code.isEmpty())
            return;
        lines.append(QStringLiteral("```"));
        lines += code;
        lines.append(QStringLiteral("```"));
        code.clear();
    }
};

}  // namespace

Result markdownFromRichText(const RichText& text)
{
    return RichTextWriter(text).write(text);
}

}  // namespace DraftPaste
