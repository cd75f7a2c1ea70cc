/*
 * Stores a draft image's identity and pixel size in the char format of its U+FFFC character, and
 * works out the box it is shown in. The format written for an attachment can be read back into an
 * equal one, so the document itself carries the image list. Walking the document yields that list
 * in text order, one entry for each U+FFFC, the same order in which a stored list is matched to a
 * text.
 */
#include "write/editor/draft_image_attachment.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

QTextCharFormat DraftImageAttachment::format() const
{
    QTextCharFormat format;
    format.setObjectType(objectType);
    if (entry) {
        format.setProperty(entryIdKey, entry->id);
        format.setProperty(entryWidthKey, entry->width);
        format.setProperty(entryHeightKey, entry->height);
    }
    if (draftID)
        format.setProperty(draftIdKey, *draftID);
    return format;
}

std::optional<DraftImageAttachment> DraftImageAttachment::from(const QTextFormat& format)
{
    if (format.objectType() != objectType)
        return std::nullopt;
    DraftImageAttachment attachment;
    // The id alone decides whether there is an entry; a missing width or height reads as 0, which
    // the sizing treats as unknown.
    if (format.hasProperty(entryIdKey)) {
        attachment.entry = DraftImage{format.stringProperty(entryIdKey), format.property(entryWidthKey).toLongLong(),
                                      format.property(entryHeightKey).toLongLong()};
    }
    if (format.hasProperty(draftIdKey))
        attachment.draftID = format.property(draftIdKey).toUuid();
    return attachment;
}

std::vector<std::optional<DraftImage>> alignImages(std::vector<std::optional<DraftImage>> images, QStringView text)
{
    // Entry i belongs to the i-th U+FFFC: surplus entries drop off the end, missing ones become
    // empty.
    images.resize(size_t(text.count(QChar(0xFFFC))));
    return images;
}

std::vector<std::optional<DraftImage>> imageEntries(const QTextDocument& document)
{
    std::vector<std::optional<DraftImage>> entries;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(QChar(0xFFFC)))
            continue;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const qsizetype count = piece.text().count(QChar(0xFFFC));
            // Neighbouring characters with equal formats share one fragment, so a fragment may
            // stand for several images.
            for (qsizetype i = 0; i < count; ++i) {
                const auto attachment = DraftImageAttachment::from(piece.charFormat());
                entries.push_back(attachment ? attachment->entry : std::nullopt);
            }
        }
    }
    return entries;
}

namespace DraftImageCell {

namespace {

QSizeF scaledToWidth(const DraftImageAttachment& attachment, double width, bool capEmpty)
{
    if (!attachment.entry)
        return {capEmpty ? std::min(widthCap, width) : widthCap, 120};
    double naturalWidth = 640;
    double naturalHeight = 360;
    if (attachment.entry->width > 0 && attachment.entry->height > 0) {
        naturalWidth = double(attachment.entry->width);
        naturalHeight = double(attachment.entry->height);
    }
    // Shrinks but never enlarges: 1280 by 720 in a width of 600 gives 600 by 338 (337.5 rounded).
    const double shown = std::min(naturalWidth, width);
    return {shown, std::round(naturalHeight * shown / naturalWidth)};
}

}  // namespace

QSizeF size(const DraftImageAttachment& attachment, double availableWidth)
{
    // At least 1, since padding can exceed a narrow container and make the width negative.
    return scaledToWidth(attachment, std::max(1.0, availableWidth), true);
}

QRectF cellFrame(const DraftImageAttachment& attachment, double containerWidth, double lineFragmentPadding)
{
    const QSizeF image = size(attachment, containerWidth - 2 * lineFragmentPadding);
    // The bottom edge lands at y = spaceBelow, the top at minus the image height and spaceAbove.
    return {0, spaceBelow - (image.height() + spaceAbove + spaceBelow), image.width(), image.height() + spaceAbove + spaceBelow};
}

QSizeF cellSize(const DraftImageAttachment& attachment)
{
    return scaledToWidth(attachment, widthCap, false);
}

}  // namespace DraftImageCell
