#pragma once
// The image behind one U+FFFC of a draft: which image of which draft, carried in the character's
// format, and the geometry of its cell: its natural size scaled down to the text's width, with
// room above and below it.

#include "model/draft_image.h"

#include <QRectF>
#include <QSizeF>
#include <QTextCharFormat>
#include <QUuid>

#include <optional>
#include <vector>

struct DraftImageAttachment {
    // The object type of an image character's format.
    static constexpr int objectType = QTextFormat::UserObject + 0x50;
    static constexpr int entryIdKey = QTextFormat::UserProperty + 0x5050;
    static constexpr int entryWidthKey = QTextFormat::UserProperty + 0x5051;
    static constexpr int entryHeightKey = QTextFormat::UserProperty + 0x5052;
    static constexpr int draftIdKey = QTextFormat::UserProperty + 0x5053;

    std::optional<DraftImage> entry;
    std::optional<QUuid> draftID;

    QTextCharFormat format() const;
    // The attachment of a character format, or none when it is no image object.
    static std::optional<DraftImageAttachment> from(const QTextFormat& format);

    friend bool operator==(const DraftImageAttachment&, const DraftImageAttachment&) = default;
};

class QTextDocument;

// The images list padded with empty entries, or cut, to the number of U+FFFC of the text.
std::vector<std::optional<DraftImage>> alignImages(std::vector<std::optional<DraftImage>> images, QStringView text);
// The entry of every image character of a document, in text order (empty for a character
// without an attachment or entry).
std::vector<std::optional<DraftImage>> imageEntries(const QTextDocument& document);

namespace DraftImageCell {

constexpr double spaceAbove = 6;
constexpr double spaceBelow = 18;
constexpr double widthCap = 480;

// The image area for an available width (never enlarged; 640 × 360 for an entry without a size,
// 480 × 120 capped by the width without an entry).
QSizeF size(const DraftImageAttachment& attachment, double availableWidth);
// The cell's frame relative to the baseline (y grows downwards): the image rests on the baseline
// with 6 free above it, and the frame reaches 18 below the baseline.
QRectF cellFrame(const DraftImageAttachment& attachment, double containerWidth, double lineFragmentPadding);
// The size without a text container: the same rule with a width cap of 480.
QSizeF cellSize(const DraftImageAttachment& attachment);

}  // namespace DraftImageCell
