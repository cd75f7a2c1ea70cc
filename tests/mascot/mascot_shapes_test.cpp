// Shape strings, the figures' outline and colour strings, as tables.

#include "mascot/mascot_shapes.h"

#include <gtest/gtest.h>

namespace {
// The path as text: "M x y" and "L x y" (closing a subpath is a line back to its start).
std::string pathText(const QPainterPath& path)
{
    std::string text;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!text.empty())
            text += ' ';
        // Qt stores a curve as several elements that are neither moves nor lines; each is written
        // as "C".
        text += element.isMoveTo() ? "M" : element.isLineTo() ? "L" : "C";
        text += QStringLiteral("%1 %2").arg(element.x).arg(element.y).toStdString();
    }
    return text;
}

TEST(MascotShapes, Tokens)
{
    struct Case {
        const char* shape;
        QStringList tokens;
    };
    // A second point or a sign starts a new number. There are no exponents: the e in "1e3" just
    // separates 1 from 3. Letters that are no supported command, such as C and Q, vanish without a
    // token.
    const Case cases[] = {
        {"1.5.5", {"1.5", ".5"}},
        {"-.5", {"-.5"}},
        {"3.", {"3."}},
        {"1e3", {"1", "3"}},
        {"M5,5 h10+2", {"M", "5", "5", "h", "10", "2"}},
        {"C1 Q2", {"1", "2"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mascot_shapes::shapeTokens(QString::fromLatin1(c.shape)), c.tokens) << c.shape;
}

TEST(MascotShapes, Paths)
{
    struct Case {
        const char* shape;
        const char* path;
    };
    // Pairs after a move are lines, and relative ones add to the current point: "m1 2 3 4" ends at
    // 1 + 3, 2 + 4. A missing coordinate is 0. The numbers of an unsupported C remain and count
    // for the command before it. Numbers after Z are ignored, while a command after it goes on
    // from the subpath's start.
    const Case cases[] = {
        {"M0 0 L10 0 L10 10 Z", "M0 0 L10 0 L10 10 L0 0"},
        {"M5,5 h10 v10 h-10 z", "M5 5 L15 5 L15 15 L5 15 L5 5"},
        {"M1 2 3 4", "M1 2 L3 4"},
        {"m1 2 3 4", "M1 2 L4 6"},
        {"10 20 30 40", "M10 20 L30 40"},
        {"M1", "M1 0"},
        {"M1 L 2 3", "M1 0 L2 3"},
        {"M0 0 C 1 2 3 4 5 6", "M0 0 L1 2 L3 4 L5 6"},
        {"M0 0 L5 0 Z 7 7", "M0 0 L5 0 L0 0"},
        {"M0 0 l5 0 z l0 5", "M0 0 L5 0 L0 0 M0 0 L0 5"},
        {"M3 4 H-2 V.5", "M3 4 L-2 4 L-2 0.5"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pathText(mascot_shapes::path(QString::fromLatin1(c.shape))), c.path) << c.shape;
}

TEST(MascotShapes, BubbleOutlineHasItsTailNearTheRightCorner)
{
    const QPainterPath outline = mascot_shapes::bubblePath(QRectF(0, 0, 100, 60), 20);
    std::vector<QPointF> lines;  // every point the outline passes, arcs' ends included
    for (int i = 0; i < outline.elementCount(); ++i)
        lines.emplace_back(outline.elementAt(i));
    // The tail hangs 8 below the rectangle, so the search wants this exact point. Its neighbours
    // show the direction: from the corner arc at 100 - 20 to the tip, then back to the bottom edge
    // at 70.
    const auto tip = std::find(lines.begin(), lines.end(), QPointF(90, 68));
    ASSERT_NE(tip, lines.end());
    EXPECT_EQ(*(tip - 1), QPointF(80, 60));  // where the bottom-right arc ends
    EXPECT_EQ(*(tip + 1), QPointF(70, 60));
    EXPECT_EQ(outline.boundingRect(), QRectF(0, 0, 100, 68));
    // The corners are round: the corner point itself is outside.
    EXPECT_FALSE(outline.contains(QPointF(1, 1)));
    EXPECT_TRUE(outline.contains(QPointF(50, 30)));
}

TEST(MascotShapes, ColourStrings)
{
    struct Case {
        const char* text;
        QRgb rgb;
    };
    // The first character is dropped whatever it is, so "1A2B3C" loses its 1 and reads as 0A 2B
    // 3C. Short strings are plain numbers, not doubled digits: FFF is 00 0F FF. Digits above the
    // lowest six are cut off, and unreadable, negative or too large text gives black.
    const Case cases[] = {
        {"#1A2B3C", qRgb(26, 43, 60)},  {"1A2B3C", qRgb(10, 43, 60)},  {"#FFF", qRgb(0, 15, 255)},
        {"#80FF0000", qRgb(255, 0, 0)}, {"#+0000ff", qRgb(0, 0, 255)}, {"#GG0000", qRgb(0, 0, 0)},
        {"#", qRgb(0, 0, 0)},           {"#123456789", qRgb(0, 0, 0)}, {"#-12", qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const QColor colour = mascot_shapes::readColour(QString::fromLatin1(c.text));
        // qRgb is opaque, so this also shows that the leading 80 of "#80FF0000" does not become an
        // alpha.
        EXPECT_EQ(colour.rgba(), c.rgb) << c.text;
        EXPECT_EQ(colour.spec(), QColor::Rgb);
    }
}

TEST(MascotShapes, AppearanceChoosesLightUnlessDark)
{
    // The pair holds the light string first, then the dark one.
    const mascot_shapes::DynamicColor pair({"#0A6F84", "#3EE6FF"});
    EXPECT_EQ(pair.resolve(ColorScheme::light), QColor(0x0A, 0x6F, 0x84));
    EXPECT_EQ(pair.resolve(ColorScheme::dark), QColor(0x3E, 0xE6, 0xFF));
}
}  // namespace
