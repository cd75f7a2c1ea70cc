/*
 * Reads accessibility attributes through a simulated desktop and checks how loosely typed answers
 * become typed optionals or lists. The fixture builds one app, window and text area. Tests set or
 * fail attributes on the simulated element, then read them back through its AXElement handle. The
 * desktop also records reads, which some tests clear beforehand so that they can count what a
 * single call costs. The remaining tests need no desktop: they unpack plain values and check the
 * offset table that maps ranges between read text and editor text.
 */
#include "capture/ax_attributes.h"

#include "support/platform/simulated_desktop.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Members are built in declaration order and each uses an earlier one, so `desktop` has to stay
// first and `element` after `field`. GoogleTest makes a new fixture for each test, so attributes
// set or failed in one don't reach the next.
class AXAttributesTest : public ::testing::Test {
protected:
    SimulatedDesktop desktop;
    SimulatedElement& app = desktop.addApp(501, QStringLiteral("Notes"));
    SimulatedElement& window = desktop.addWindow(app, QStringLiteral("Draft"), {100, 100, 600, 400});
    SimulatedElement& field = desktop.addElement(window, AXRole::textArea, {110, 140, 500, 300});
    AXElement element = field.element();
};

TEST_F(AXAttributesTest, StringAttributeTakesTextAndAttributedTextOnly)
{
    // A null QString is still a string value and comes back as one. Numbers, ranges and elements
    // give nullopt and are not turned into text.
    struct Case {
        AXValue value;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {AXAttributedString{QStringLiteral("styled"), {}}, QStringLiteral("styled")},
        {QString(), QString()},
        {qint64(3), std::nullopt},
        {AXRange{0, 1}, std::nullopt},
        {AXValue(app.element()), std::nullopt},
    };
    for (const auto& c : cases) {
        field.set(QStringLiteral("AXDescription"), c.value);
        EXPECT_EQ(axStringAttribute(desktop, element, QStringLiteral("AXDescription")), c.expected);
    }
    // A failed read gives the same nullopt as a value of the wrong type, so callers can't tell the
    // two apart.
    field.fail(QStringLiteral("AXDescription"), AXError::cannotComplete);
    EXPECT_EQ(axStringAttribute(desktop, element, QStringLiteral("AXDescription")), std::nullopt);
    EXPECT_EQ(axRole(desktop, element), AXRole::textArea);
    EXPECT_EQ(axSubrole(desktop, element), std::nullopt);
}

TEST_F(AXAttributesTest, NumbersConvertOnlyWhenExact)
{
    struct Case {
        AXValue value;
        std::optional<qint64> integer;
        std::optional<bool> boolean;
    };
    // Whole doubles and booleans count as integers, but only 0 and 1 in any numeric form count as
    // booleans: 2.0 gives 2 and no boolean. 2.5 has no exact integer. 9.3e18 is whole but above
    // the qint64 maximum of about 9.22e18, and casting such a double would be undefined behaviour.
    const std::vector<Case> cases{
        {qint64(12), 12, std::nullopt},
        {qint64(1), 1, true},
        {qint64(0), 0, false},
        {true, 1, true},
        {2.0, 2, std::nullopt},
        {2.5, std::nullopt, std::nullopt},
        {1.0, 1, true},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt},
        {9.3e18, std::nullopt, std::nullopt},
        {QStringLiteral("1"), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        field.set(QStringLiteral("AXCount"), c.value);
        EXPECT_EQ(axIntAttribute(desktop, element, QStringLiteral("AXCount")), c.integer);
        EXPECT_EQ(axBoolAttribute(desktop, element, QStringLiteral("AXCount")), c.boolean);
    }
}

TEST_F(AXAttributesTest, ElementAndChildrenKeepOnlyElements)
{
    // The test sets neither attribute: the simulated tree answers both. They agree because the
    // field sits directly in the window.
    EXPECT_EQ(axElementAttribute(desktop, element, AXAttribute::parent), window.element());
    EXPECT_EQ(axElementAttribute(desktop, element, AXAttribute::window), window.element());
    field.set(QStringLiteral("AXTitleUIElement"), QStringLiteral("not an element"));
    EXPECT_EQ(axElementAttribute(desktop, element, QStringLiteral("AXTitleUIElement")), std::nullopt);

    auto& label = desktop.addElement(field, AXRole::staticText);
    auto& button = desktop.addElement(field, AXRole::button);
    EXPECT_EQ(axChildrenAttribute(desktop, element, AXAttribute::children),
              (QList<AXElement>{label.element(), button.element()}));

    // The string in the middle is dropped without spoiling the list, and the order of the rest is
    // kept: button, "x", label gives button, label.
    field.set(QStringLiteral("AXLinkedUIElements"),
              AXValue::List{AXValue(button.element()), AXValue(QStringLiteral("x")), AXValue(label.element())});
    EXPECT_EQ(axChildrenAttribute(desktop, element, QStringLiteral("AXLinkedUIElements")),
              (QList<AXElement>{button.element(), label.element()}));
    // A value that is no list and a failed read both give an empty list, the same answer as an
    // element without children.
    field.set(QStringLiteral("AXLinkedUIElements"), QStringLiteral("no list"));
    EXPECT_TRUE(axChildrenAttribute(desktop, element, QStringLiteral("AXLinkedUIElements")).isEmpty());
    field.fail(AXAttribute::children, AXError::cannotComplete);
    EXPECT_TRUE(axChildrenAttribute(desktop, element, AXAttribute::children).isEmpty());
}

TEST_F(AXAttributesTest, ValueTextFallsBackToAnEmptyCount)
{
    EXPECT_EQ(axValueText(desktop, element), std::nullopt);  // no value, no count
    // A count of 0 proves that the text is empty, so a missing value can be reported as an empty
    // string. A count of 3 says there is text that couldn't be read, so the answer has to stay
    // nullopt and not claim an empty field.
    field.set(AXAttribute::numberOfCharacters, qint64(0));
    EXPECT_EQ(axValueText(desktop, element), QString());
    field.set(AXAttribute::numberOfCharacters, qint64(3));
    EXPECT_EQ(axValueText(desktop, element), std::nullopt);
    field.set(AXAttribute::value, AXAttributedString{QStringLiteral("Teh"), {}});
    EXPECT_EQ(axValueText(desktop, element), QStringLiteral("Teh"));
}

TEST_F(AXAttributesTest, MarkedTextNeedsALengthOrAMarkerRange)
{
    EXPECT_FALSE(axMarkedTextInProgress(desktop, element));
    // The range has a location but no length, so no text is being composed.
    field.set(AXAttribute::textInputMarkedRange, AXRange{4, 0});
    EXPECT_FALSE(axMarkedTextInProgress(desktop, element));
    field.set(AXAttribute::textInputMarkedRange, AXRange{4, 2});
    desktop.clearReads();
    EXPECT_TRUE(axMarkedTextInProgress(desktop, element));
    EXPECT_EQ(desktop.reads(field), QStringList{AXAttribute::textInputMarkedRange});  // no marker read
    // A negative location makes the range unusable although its length is 2, so the marker range
    // decides. Its content is opaque, and its presence is enough.
    field.set(AXAttribute::textInputMarkedRange, AXRange{-1, 2});
    field.set(AXAttribute::textInputMarkedTextMarkerRange, AXOpaque{QStringLiteral("marker range"), {}});
    EXPECT_TRUE(axMarkedTextInProgress(desktop, element));
}

TEST_F(AXAttributesTest, FrameNeedsAPointASizeAndArea)
{
    EXPECT_EQ(axFrame(desktop, element), QRectF(110, 140, 500, 300));
    field.set(AXAttribute::size, QSizeF(0, 300));
    EXPECT_EQ(axFrame(desktop, element), std::nullopt);
    field.set(AXAttribute::size, QRectF(0, 0, 10, 10));  // not a size value
    EXPECT_EQ(axFrame(desktop, element), std::nullopt);
    // The size is made good again first, so only the failed position can cause the nullopt.
    field.set(AXAttribute::size, QSizeF(10, 10)).fail(AXAttribute::position, AXError::noValue);
    EXPECT_EQ(axFrame(desktop, element), std::nullopt);
}

TEST_F(AXAttributesTest, BoundsOfRangeRefusesTheOriginEmptyRectanglesAndBadRanges)
{
    QRectF answer;
    // The handler captures `answer` by reference and returns whatever the loop assigned last, so
    // one registration serves every case.
    field.onParameterized(AXParameterizedAttribute::boundsForRange, [&](const AXValue&) { return AXValue(answer); });
    struct Case {
        QRectF rect;
        bool kept;
    };
    // Only a rectangle with both coordinates at zero is refused for its place: {0, 5} is kept, and
    // so are negative coordinates, which occur on screens left of or above the main one. Zero
    // width or negative height is refused anywhere.
    for (const auto& c : std::vector<Case>{{{0, 0, 10, 10}, false},
                                           {{0, 5, 10, 10}, true},
                                           {{-20, -3, 4, 4}, true},
                                           {{5, 5, 0, 10}, false},
                                           {{5, 5, 10, -1}, false}}) {
        answer = c.rect;
        EXPECT_EQ(axBoundsOfRange(desktop, element, 0, 1).has_value(), c.kept) << c.rect.x() << "," << c.rect.y();
    }
    // With a good rectangle in place, only the range can cause the refusal. The second range has a
    // valid start, but its end, maximum plus 1, doesn't fit a qint64.
    answer = QRectF(5, 5, 10, 10);
    EXPECT_EQ(axBoundsOfRange(desktop, element, -1, 1), std::nullopt);
    EXPECT_EQ(axBoundsOfRange(desktop, element, std::numeric_limits<qint64>::max(), 1), std::nullopt);
}

TEST(AXValueUnpacking, RangeAndRectValues)
{
    // An empty range is valid, being a caret position, while a rectangle without area below is
    // not. Both functions also take nullopt and pass it on, so a failed read can be handed to them
    // directly.
    EXPECT_EQ(axRangeValue(AXValue(AXRange{0, 0})), (AXRange{0, 0}));
    EXPECT_EQ(axRangeValue(AXValue(AXRange{3, 4})), (AXRange{3, 4}));
    EXPECT_EQ(axRangeValue(AXValue(AXRange{-1, 4})), std::nullopt);
    EXPECT_EQ(axRangeValue(AXValue(AXRange{1, -4})), std::nullopt);
    EXPECT_EQ(axRangeValue(AXValue(AXRange{std::numeric_limits<qint64>::max(), 1})), std::nullopt);
    EXPECT_EQ(axRangeValue(AXValue(QRectF(0, 0, 1, 1))), std::nullopt);
    EXPECT_EQ(axRangeValue(std::nullopt), std::nullopt);

    EXPECT_EQ(axRectValue(AXValue(QRectF(0, 0, 1, 2))), QRectF(0, 0, 1, 2));
    EXPECT_EQ(axRectValue(AXValue(QRectF(0, 0, 0, 2))), std::nullopt);
    EXPECT_EQ(axRectValue(AXValue(AXRange{0, 1})), std::nullopt);
    EXPECT_EQ(axRectValue(std::nullopt), std::nullopt);
}

TEST_F(AXAttributesTest, TextOfRangeAndStringForRange)
{
    field.setText(QStringLiteral("hello"));
    EXPECT_EQ(axTextOfRange(desktop, element, 1, 3), QStringLiteral("ell"));
    // Start 4 plus length 3 ends at 7, past the 5 units of "hello".
    EXPECT_EQ(axTextOfRange(desktop, element, 4, 3), std::nullopt);  // refused past the end
    EXPECT_EQ(axTextOfRange(desktop, element, -1, 3), std::nullopt);
    EXPECT_EQ(axTextOfRange(desktop, element, 2, std::numeric_limits<qint64>::max()), std::nullopt);

    field.setClampsRanges(true);
    EXPECT_EQ(axStringForRange(desktop, element, 5), QStringLiteral("hello"));

    // Refuses every range beyond its 7 units: the 7-unit text.
    field.setClampsRanges(false).setEditorText(QStringLiteral("hel\nl\uFFFCo"));
    EXPECT_EQ(axStringForRange(desktop, element, 5), QStringLiteral("hel\nl\uFFFCo"));

    desktop.clearReads();
    field.fail(AXParameterizedAttribute::stringForRange, AXError::failure);
    EXPECT_EQ(axStringForRange(desktop, element, 5), std::nullopt);
    // 2·5 + 17 is 27, between 16 and 32, so the limit is 4 + 1 = 5 reads. It grows with the
    // logarithm of the length, not with the length.
    EXPECT_LE(desktop.reads(field).size(), 5);  // ⌊log2(2·5 + 17)⌋ + 1

    desktop.clearReads();
    EXPECT_EQ(axStringForRange(desktop, element, 10'000), std::nullopt);
    // 2·10,000 + 17 is 20,017, between 16,384 and 32,768, which allows 14 + 1 = 15 reads.
    EXPECT_LE(desktop.reads(field).size(), 15);
    EXPECT_EQ(axStringForRange(desktop, element, -9), std::nullopt);
    // For this length 2n + 17 no longer fits a qint64.
    EXPECT_EQ(axStringForRange(desktop, element, std::numeric_limits<qint64>::max() / 2), std::nullopt);
}

using Table = QList<qint64>;

// Entry i is the editor offset for offset i of the read text, with one more entry for its end. In
// "ab" against "a", object, "b", the "b" moves from 1 to 2, giving {0, 2, 3}. A line feed found
// only in the read text shares its offset with the next unit. Other differences give nullopt.
// Offsets count UTF-16 units, so the emoji takes two entries.
TEST(LiveOffsetMap, BuildsTablesOverSkippedUnits)
{
    const QString lf = QStringLiteral("\n");
    const QString obj = QString(QChar(0xFFFC));
    struct Case {
        QString read;
        QString editor;
        std::optional<Table> expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("ab"), QStringLiteral("a") + obj + QStringLiteral("b"), Table{0, 2, 3}},
        {QStringLiteral("a") + lf + QStringLiteral("b"), QStringLiteral("ab"), Table{0, 1, 1, 2}},
        {QStringLiteral("ab"), QStringLiteral("ax"), std::nullopt},
        {QStringLiteral("a"), QStringLiteral("a") + lf + lf, Table{0, 1}},
        {QString(), QString(), Table{0}},
        {QStringLiteral("ab"), QStringLiteral("a"), std::nullopt},
        {lf + lf, QString(), Table{0, 0, 0}},
        {QStringLiteral("a\U0001F600b"), QStringLiteral("a") + obj + QStringLiteral("\U0001F600b"), Table{0, 2, 3, 4, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildLiveOffsetMap(c.read, c.editor), c.expected) << c.read.size() << " " << c.editor.size();
}

TEST(LiveOffsetMap, MapsRangesBothWays)
{
    // Start and end are looked up separately and clamped to the table. {1, 1} runs from entry 1 to
    // entry 2, live 2 to 3, giving {2, 1}. {-4, 1} ends at -3, so both ends clamp to 0. An end
    // that would overflow stops at the last entry. Without a table, ranges pass through unchanged.
    const std::optional<Table> objectTable = Table{0, 2, 3};
    EXPECT_EQ(mapRangeToLive({1, 1}, objectTable), (AXRange{2, 1}));
    EXPECT_EQ(mapRangeToLive({5, 3}, objectTable), (AXRange{3, 0}));
    EXPECT_EQ(mapRangeToLive({-4, 1}, objectTable), (AXRange{0, 0}));
    EXPECT_EQ(mapRangeToLive({1, std::numeric_limits<qint64>::max()}, objectTable), (AXRange{2, 1}));
    EXPECT_EQ(mapRangeToLive({7, 3}, std::nullopt), (AXRange{7, 3}));

    EXPECT_EQ(mapRangeFromLive({2, 1}, u"ab", objectTable), (AXRange{1, 1}));
    // Live unit 1 is the object, which the read text lacks. Both ends fall on read offset 1,
    // leaving an empty range.
    EXPECT_EQ(mapRangeFromLive({1, 1}, u"ab", objectTable), (AXRange{1, 0}));
    EXPECT_EQ(mapRangeFromLive({9, 1}, u"ab", objectTable), (AXRange{2, 0}));
    EXPECT_EQ(mapRangeFromLive({1, std::numeric_limits<qint64>::max()}, u"ab", objectTable), (AXRange{1, 1}));
    EXPECT_EQ(mapRangeFromLive({7, 3}, u"ab", std::nullopt), (AXRange{7, 3}));

    // The caret lands after the line feed that only the read text holds.
    EXPECT_EQ(mapRangeFromLive({1, 0}, u"a\nb", Table{0, 1, 1, 2}), (AXRange{2, 0}));
}

}  // namespace
