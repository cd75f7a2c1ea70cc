#include "platform/linux/text_offsets.h"

#include <gtest/gtest.h>

namespace {

// "a😀b𝄞" : units a=0, 😀=1-2, b=3, 𝄞=4-5; characters a=0, 😀=1, b=2, 𝄞=3.
const QString mixed = QStringLiteral("a\U0001F600b\U0001D11E");

TEST(TextOffsets, ConvertsBothWaysAroundSurrogatePairs)
{
    const TextOffsets offsets{mixed, false};
    struct Case {
        qint64 units;
        qint64 characters;
    };
    for (const auto& c : std::vector<Case>{{0, 0}, {1, 1}, {3, 2}, {4, 3}, {6, 4}}) {
        EXPECT_EQ(offsets.toCharacters(c.units), c.characters) << c.units;
        EXPECT_EQ(offsets.toUnits(c.characters), c.units) << c.characters;
    }
    EXPECT_EQ(offsets.toUnits(99), 6);  // clamped to the text
    EXPECT_EQ(offsets.toCharacters(99), 4);
    EXPECT_EQ(offsets.lengthOf(u"\U0001F3B5 ok"), 4);
    EXPECT_EQ(codePointCount(mixed), 4);
}

TEST(TextOffsets, AppsThatCountUnitsPassUnchanged)
{
    const TextOffsets offsets{mixed, true};
    EXPECT_EQ(offsets.toCharacters(4), 4);
    EXPECT_EQ(offsets.toUnits(4), 4);
    EXPECT_EQ(offsets.lengthOf(u"\U0001F3B5 ok"), 5);
}

TEST(TextOffsets, RangesMustLieInsideAndKeepPairsWhole)
{
    const TextOffsets offsets{mixed, false};
    struct Case {
        AXRange range;
        bool held;
    };
    const std::vector<Case> cases{
        {{0, 6}, true},  {{1, 2}, true},  {{6, 0}, true},   {{2, 1}, false},  {{0, 2}, false},
        {{5, 1}, false}, {{4, 3}, false}, {{-1, 1}, false}, {{1, -1}, false}, {{1, std::numeric_limits<qint64>::max()}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offsets.holds(c.range), c.held) << c.range.location << "+" << c.range.length;
    // A lone surrogate is a unit of its own.
    EXPECT_TRUE((TextOffsets{QString(QChar(0xD83D)) + QStringLiteral("x"), false}.holds({1, 1})));
}

}  // namespace
