#pragma once
// Pasted HTML and rich text turned into the Markdown that drafts are written in. Pure functions
// without widgets: one output line per paragraph, "#" headings, list items with two-space
// indents, "**", "_" and backtick markers, links, fenced code, pipe tables, and one line
// holding U+FFFC for every image the paste carries.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace DraftPaste {

// An image the paste carries: bytes inside the content, or an https address to fetch.
struct Image {
    enum class Kind { data, link };
    Kind kind = Kind::data;
    QByteArray bytes;  // data
    QString address;  // link

    static Image fromData(QByteArray bytes) { return Image{Kind::data, std::move(bytes), {}}; }
    static Image fromLink(QString address) { return Image{Kind::link, {}, std::move(address)}; }

    friend bool operator==(const Image&, const Image&) = default;
};

// The n-th line holding only U+FFFC belongs to images[n]; `left` counts the source's images the
// paste leaves out, so the caller can tell the user.
struct Result {
    QString markdown;
    QList<Image> images;
    int left = 0;
};

Result markdownFromHTML(const QString& html);

std::optional<QString> attributeValue(const QString& name, const QString& attributes);
QString decodeEntities(const QString& text);
std::optional<QByteArray> dataURLImage(const QString& source);

// Pipe tables: the first row is the header; rows are padded with empty cells to the width.
QStringList tableLines(const QList<QStringList>& rows, qsizetype columnCount);
QString tableRow(QStringList cells, qsizetype width);

// Shared by both converters: the whitespace that paste trimming takes (tab and the Unicode space
// separators, not line breaks), and the line-break characters.
bool isLineBreak(QChar c);
QString trimmedSpaces(const QString& text);
QString trimmedLineBreaks(const QString& text);
QStringList splitAtLineBreaks(const QString& text);

}  // namespace DraftPaste
