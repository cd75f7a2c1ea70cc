#pragma once
// What a paste into a draft takes from the clipboard's content: rich text before HTML, turned
// into Markdown; images given as image files or as PNG or TIFF data; and, for plain drafts, the
// image lines of a converted paste placed into the plain text of the same content by counting
// visible characters.

#include "model/html_paste.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QMimeData;

namespace DraftPaste {

// The RTF flavours, then HTML; none when the content offers neither.
std::optional<Result> markdownFromPasteboard(const QMimeData& content);
// The largest image file a paste takes; a larger one is skipped unread.
inline constexpr qint64 pastedImageLimit = 64 * 1024 * 1024;
// The files of a file-list paste that are images (by their content), in order, unreadable ones
// (and those past pastedImageLimit, or not regular files) skipped; else, unless the content has plain text, its PNG or else TIFF data. Possibly empty.
QList<QByteArray> imagesFromPasteboard(const QMimeData& content);
// `plain` with one U+FFFC line for every image line of `markdown`, in order, each after the plain
// line that reaches the image's count of visible characters (neither whitespace nor "|").
QString placeImages(const QString& markdown, const QString& plain);

}  // namespace DraftPaste
