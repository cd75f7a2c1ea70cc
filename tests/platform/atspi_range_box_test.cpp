#include "platform/linux/atspi_text_element.h"

#include <gtest/gtest.h>

// Qt's range box reaches over the character at the range's end: cut back to the last character
// on one line, measured by characters (none) over more lines, kept where it ends at its last
// character, as GTK's and Gecko's do.
TEST(AtSpiRangeBox, ARangeBoxIsCutBackToItsLastCharacter)
{
    const struct {
        const char* name;
        QRectF range;
        QRectF last;
        std::optional<QRectF> expected;
    } cases[] = {
        {"ends at its last character", {100, 20, 48, 16}, {140, 20, 8, 16}, QRectF(100, 20, 48, 16)},
        {"rounded", {100, 20, 48.4, 16}, {140, 20, 8, 16}, QRectF(100, 20, 48.4, 16)},
        {"takes in the next character", {100, 20, 56, 16}, {140, 20, 8, 16}, QRectF(100, 20, 48, 16)},
        {"takes in a narrow space", {100, 20, 51, 16}, {140, 20, 8, 16}, QRectF(100, 20, 48, 16)},
        {"takes in a wide next character", {100, 20, 70, 16}, {140, 20, 8, 16}, QRectF(100, 20, 48, 16)},
        {"past it over two lines", {10, 20, 400, 32}, {40, 36, 8, 16}, std::nullopt},
        {"ends at its last character on its last line", {10, 20, 400, 32}, {402, 36, 8, 16}, QRectF(10, 20, 400, 32)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(rangeBoxWithinCharacters(each.range, each.last), each.expected) << each.name;
}
