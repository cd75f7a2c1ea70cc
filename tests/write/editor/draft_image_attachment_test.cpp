/*
 * Checks how an image in a draft is measured and framed, and how its entry travels with the text.
 * The sizing tests feed made-up attachments to pure functions, so no window is needed. The later
 * tests cover the round trip through a character format and the pairing of entries with image
 * characters.
 */
#include "write/editor/draft_image_attachment.h"

#include <gtest/gtest.h>

namespace {

DraftImageAttachment imageOf(qint64 width, qint64 height)
{
    return {DraftImage{QStringLiteral("6f1c2d4e-0000-4000-8000-000000000001"), width, height}, QUuid::createUuid()};
}

TEST(DraftImageCell, SizesScaleDownToTheTextNeverUp)
{
    struct Case {
        DraftImageAttachment attachment;
        double available;
        QSizeF size;
        QSizeF cellSize;
    };
    // An image with a zero side counts as 640 × 360, so at 600 it is 600 × 337.5, rounded to 338.
    // An attachment with no image keeps its height of 120 while its width shrinks. A negative
    // width still gives 1 × 1.
    const Case cases[] = {
        {imageOf(1200, 800), 600, {600, 400}, {480, 320}},     {imageOf(300, 200), 600, {300, 200}, {300, 200}},
        {imageOf(1000, 333), 600, {600, 200}, {480, 160}},     {imageOf(0, 500), 600, {600, 338}, {480, 270}},
        {imageOf(0, 0), 1000, {640, 360}, {480, 270}},         {DraftImageAttachment{}, 300, {300, 120}, {480, 120}},
        {DraftImageAttachment{}, 900, {480, 120}, {480, 120}}, {imageOf(1200, 800), -5, {1, 1}, {480, 320}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DraftImageCell::size(c.attachment, c.available), c.size) << c.available;
        EXPECT_EQ(DraftImageCell::cellSize(c.attachment), c.cellSize) << c.available;
    }
}

TEST(DraftImageCell, FrameRestsOnTheBaselineWithRoomAboveAndBelow)
{
    // 600 wide with no padding: image 600 × 400, frame 424 high reaching 18 below the baseline.
    const QRectF frame = DraftImageCell::cellFrame(imageOf(1200, 800), 600, 0);
    EXPECT_EQ(frame, QRectF(0, 18 - 424, 600, 424));
    // A container narrower than twice its padding leaves an available width of 1.
    EXPECT_EQ(DraftImageCell::cellFrame(imageOf(1200, 800), 10, 8).width(), 1);
}

TEST(DraftImageAttachment, FormatCarriesEntryAndDraft)
{
    const DraftImageAttachment attachment = imageOf(12, 34);
    EXPECT_EQ(DraftImageAttachment::from(attachment.format()), attachment);
    EXPECT_EQ(DraftImageAttachment::from(DraftImageAttachment{}.format()), DraftImageAttachment{});
    EXPECT_EQ(DraftImageAttachment::from(QTextCharFormat()), std::nullopt);
}

TEST(DraftImageEntries, AlignImagesPadsOrCutsToTheImageCharacters)
{
    const DraftImage one{QStringLiteral("a"), 1, 1};
    // Two image characters and one entry leave the second without an entry; text without image
    // characters drops both.
    EXPECT_EQ(alignImages({one}, u"\uFFFC\n\uFFFC"), (std::vector<std::optional<DraftImage>>{one, std::nullopt}));
    EXPECT_EQ(alignImages({one, one}, u"none"), (std::vector<std::optional<DraftImage>>{}));
}

}  // namespace
