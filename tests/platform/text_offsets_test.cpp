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

TEST(TextOffsets, RecognisesEachToolkitsCounting)
{
    // "a😀b𝄞" is 6 units and 4 characters; Gecko hands it out padded: "a😀\uFEFFb𝄞\uFEFF".
    const QString padded = QStringLiteral("a\U0001F600\uFEFFb\U0001D11E\uFEFF");
    struct Case {
        const char* name;
        QString read;
        std::optional<qint64> characterCount;
        TextToolkit toolkit;
        QString text;
        bool countsUnits;
    };
    const std::vector<Case> cases{
        {"code points (GTK)", mixed, 4, TextToolkit::other, mixed, false},
        {"units (Qt)", mixed, 6, TextToolkit::qt, mixed, true},
        {"units, told by the count alone", mixed, 6, TextToolkit::other, mixed, true},
        {"Gecko's fillers taken out", padded, 6, TextToolkit::gecko, mixed, true},
        {"fillers only where Gecko's count agrees", padded, 8, TextToolkit::gecko, padded, true},
        {"a filler of another toolkit is text", padded, 6, TextToolkit::other, padded, false},
        {"a user's own U+FEFF after a pair stays", QStringLiteral("\U0001F600\uFEFF\uFEFF\U0001D11E\uFEFF"), 5,
         TextToolkit::gecko, QStringLiteral("\U0001F600\uFEFF\U0001D11E"), true},
        {"no count: code points", mixed, std::nullopt, TextToolkit::other, mixed, false},
        {"BMP only: the toolkit's own", QStringLiteral("abc"), std::nullopt, TextToolkit::gecko, QStringLiteral("abc"), true},
    };
    for (const auto& c : cases) {
        const TextOffsets offsets = TextOffsets::recognise(c.read, c.characterCount, c.toolkit);
        EXPECT_EQ(offsets.text, c.text) << c.name;
        EXPECT_EQ(offsets.countsUnits, c.countsUnits) << c.name;
    }
    // Gecko's offsets are units of the cleaned text: 𝄞 starts at 4.
    const TextOffsets gecko = TextOffsets::recognise(padded, 6, TextToolkit::gecko);
    EXPECT_EQ(gecko.toCharacterRange({4, 2}), (std::pair{4, 6}));
}

// Chromium's selection over the bus, as measured on "Hi 😀 é x 𝄞 end" (é as e + U+0301): set in
// characters, reported with each end counted twice, its caret in plain characters.
TEST(TextOffsets, ReadsChromiumsSelectionBack)
{
    const QString page = QStringLiteral("Hi \U0001F600 e\u0301 x \U0001D11E end");
    const TextOffsets chromium = TextOffsets::recognise(page, 15, TextToolkit::chromium);
    struct Case {
        qint64 start;
        qint64 end;
        qint64 caret;
        std::optional<AXRange> range;
    };
    const std::vector<Case> cases{
        {0, 2, 2, AXRange{0, 2}},  // before any pair: both countings agree
        {3, 4, 5, AXRange{3, 3}},  // the emoji and the space after it
        {7, 8, 9, AXRange{9, 1}},  // "x"
        {4, 6, 7, AXRange{6, 2}},  // "é"
        {12, 13, 15, AXRange{16, 1}},  // "d", the last character
        {0, 13, 15, AXRange{0, 17}},  // the whole text
        {13, 12, 15, AXRange{16, 1}},  // ends in either order
        {7, 8, 8, AXRange{9, 1}},  // the caret at the start: a selection made backwards
        {3, 5, 5, AXRange{3, 3}},  // a Chromium that counts once
        {7, 8, 4, std::nullopt},  // the caret on neither end
        {0, 16, 16, std::nullopt},  // past the text
        {5, 5, 5, AXRange{6, 0}},  // no selection: the caret alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(chromium.fromSelection(c.start, c.end, c.caret), c.range) << c.start << "," << c.end << " caret " << c.caret;
    // Selections whose ends, read as UTF-16 offsets, fall inside a pair are answered [0, 0).
    EXPECT_FALSE(chromium.reportsSelection({3, 2}));  // the emoji: its end in characters is 4
    EXPECT_FALSE(chromium.reportsSelection({14, 3}));  // "end": its start in characters is 12
    EXPECT_TRUE(chromium.reportsSelection({9, 1}));
    EXPECT_TRUE(chromium.reportsSelection({0, 17}));
    EXPECT_TRUE((TextOffsets::recognise(page, 15, TextToolkit::other).reportsSelection({3, 2})));
    // Other toolkits report plainly in their own counting.
    EXPECT_EQ((TextOffsets::recognise(page, 15, TextToolkit::other).fromSelection(8, 9, 0)), (AXRange{9, 1}));
    EXPECT_EQ((TextOffsets::recognise(page, 17, TextToolkit::qt).fromSelection(9, 10, 0)), (AXRange{9, 1}));
    EXPECT_EQ((TextOffsets::recognise(page, 15, TextToolkit::other).fromSelection(-1, 2, 0)), std::nullopt);
}

}  // namespace

TEST(TextChangeBetween, FindsTheChangedSpanWithPairsWhole)
{
    struct Case {
        const char16_t* before;
        const char16_t* after;
        TextChange change;
    };
    const Case cases[] = {
        {u"same", u"same", {4, 0, 0}},
        {u"say teh word", u"say the word", {5, 2, 2}},
        {u"say word", u"say the word", {4, 0, 4}},  // inserted beside, nothing removed
        {u"a b", u"a", {1, 2, 0}},  // removed at the end
        {u"x\U0001F600y", u"x\U0001F601y", {1, 2, 2}},  // the low halves differ: the pair is the change
        {u"\U0001F600\U0001F600", u"\U0001F600", {2, 2, 0}},  // never cut between halves at either end
        {u"e\u0301", u"e", {1, 1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(changeBetween(QStringView(c.before), QStringView(c.after)), c.change)
            << QString::fromUtf16(c.before).toStdString();
}
