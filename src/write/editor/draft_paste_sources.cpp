/*
 * Picks Markdown or image bytes out of clipboard content, and puts image lines back into plain
 * text. The first two functions try the offered formats in a fixed order and stop at the first
 * that applies. placeImages works on their converted text in two passes, linked by a running count
 * of visible characters.
 */
#include "write/editor/draft_paste_sources.h"

#include "common/bounded_file.h"
#include "drafts/markdown.h"
#include "model/rtf_reader.h"

#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

namespace DraftPaste {

namespace {

const QString pastedImageLine = QString(QChar(0xFFFC));

// Unicode scalars that are neither white space nor line breaks nor "|": what a pipe table and
// the same cells separated by tabs have in common.
qsizetype visibleCount(QStringView text)
{
    // Counted by code point, so a character stored as a surrogate pair counts once.
    qsizetype count = 0;
    for (const char32_t scalar : text.toUcs4()) {
        if (scalar != U'|' && !QChar::isSpace(scalar))
            ++count;
    }
    return count;
}

}  // namespace

std::optional<Result> markdownFromPasteboard(const QMimeData& content)
{
    for (const QString& type : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
        if (!content.hasFormat(type))
            continue;
        const QByteArray rtf = content.data(type);
        // Data that lacks the RTF signature is passed over, which leaves the next type or the HTML
        // its chance.
        if (!rtf.trimmed().startsWith("{\\rtf"))
            continue;
        return markdownFromRichText(RtfReader::read(rtf));
    }
    if (content.hasHtml())
        return markdownFromHTML(content.html());
    return std::nullopt;
}

QList<QByteArray> imagesFromPasteboard(const QMimeData& content)
{
    QList<QByteArray> images;
    if (content.hasUrls()) {
        const QList<QUrl> urls = content.urls();
        // all_of holds for an empty list, hence the first test. One web address among the files
        // sends the paste on to the checks below.
        const bool allFiles =
            !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
        if (allFiles) {
            const QMimeDatabase types;
            for (const QUrl& url : urls) {
                // By content: a file named .png that holds text is no image.
                const std::optional<QByteArray> bytes = bounded_file::readOrNone(url.toLocalFile(), pastedImageLimit);
                if (bytes && types.mimeTypeForData(*bytes).name().startsWith(u"image/"))
                    images.append(*bytes);
            }
            return images;
        }
    }
    if (content.hasText())
        return images;
    for (const QString& type : {QStringLiteral("image/png"), QStringLiteral("image/tiff")}) {
        if (content.hasFormat(type)) {
            // One format is enough: a picture offered as both PNG and TIFF is added once.
            images.append(content.data(type));
            break;
        }
    }
    return images;
}

QString placeImages(const QString& markdown, const QString& plain)
{
    std::vector<qsizetype> positions;
    qsizetype total = 0;
    for (const QString& line : markdown.split(u'\n')) {
        if (line == pastedImageLine)
            positions.push_back(total);
        else
            total += visibleCount(Markdown::plainText(line));
    }
    QStringList output;
    size_t next = 0;
    // Images before any visible text go first; the loop below puts out a line before it looks at
    // positions.
    while (next < positions.size() && positions[next] < 1) {
        output << pastedImageLine;
        ++next;
    }
    QString text = plain;
    text.remove(QChar(0xFFFC));
    total = 0;
    for (const QString& line : text.split(u'\n')) {
        output << line;
        total += visibleCount(line);
        // For "ab", an image and "cd", the image's position is 2; the plain line "ab" brings the
        // total to 2, so the image follows it.
        while (next < positions.size() && positions[next] <= total) {
            output << pastedImageLine;
            ++next;
        }
    }
    // Plain text with fewer visible characters than the Markdown leaves positions unreached; those
    // images go at the end, so none is lost.
    for (; next < positions.size(); ++next)
        output << pastedImageLine;
    return output.join(u'\n');
}

}  // namespace DraftPaste
