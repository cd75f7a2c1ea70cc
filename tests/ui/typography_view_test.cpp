/*
 * Checks the helpers that measure, inflect, join and style text for the views. Line heights come
 * from a cache shared across the process, so those checks compare counts from before and after and
 * depend on sizes not measured earlier. The diff checks load the produced HTML into a
 * QTextDocument and read back its text and character formats, so they test what Qt shows rather
 * than the exact markup.
 */
#include "support/ui/view_harness.h"
#include "ui/palette.h"
#include "ui/typography.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(Typography, LineHeightsAreMeasuredOncePerSize)
{
    // Other tests in the process may have measured sizes already, so only the rise counts: two
    // calls for 13.25 add one measurement.
    const int before = lineHeightMeasurementCount();
    const double first = fontLineHeight(13.25);
    EXPECT_GT(first, 13.25);
    EXPECT_LT(first, 13.25 * 2);
    EXPECT_EQ(fontLineHeight(13.25), first);
    EXPECT_EQ(lineHeightMeasurementCount(), before + 1);
    EXPECT_TRUE(cachedLineHeightSizes().contains(13.25));
    EXPECT_FALSE(cachedLineHeightSizes().contains(13.0));
    // Larger type, taller lines.
    EXPECT_GT(fontLineHeight(24), fontLineHeight(9));
}

TEST(Typography, LineSpacingNeverGoesNegative)
{
    const double measured = fontLineHeight(12.5);
    // The wanted line is 1.5 × 12.5 = 18.75 high; spacing is what remains after the font's own
    // height, and half of it is the padding.
    const auto spaced = textLineSpacing(1.5, 12.5);
    EXPECT_NEAR(spaced.spacing, 1.5 * 12.5 - measured, 1e-9);
    EXPECT_NEAR(spaced.padding, spaced.spacing / 2, 1e-9);
    // 0.5 × 12.5 = 6.25 is less than the font's own line, so the difference would be negative and
    // is held at 0.
    const auto tight = textLineSpacing(0.5, 12.5);
    EXPECT_EQ(tight.spacing, 0);
    EXPECT_EQ(tight.padding, 0);
}

TEST(Typography, InflectedTextAgreesWithItsCount)
{
    EXPECT_EQ(inflectedText("^[1 option](inflect: true)"), "1 option");
    EXPECT_EQ(inflectedText("^[3 option](inflect: true) left"), "3 options left");
    EXPECT_EQ(inflectedText("^[0 proposal](inflect: true)"), "0 proposals");
    EXPECT_EQ(inflectedText("In ^[2 day](inflect: true), ^[1 draft](inflect: true)"), "In 2 days, 1 draft");
    // The whole grouped number counts: its leading 1 must not make it singular.
    EXPECT_EQ(inflectedText("^[1,000 word](inflect: true)"), "1,000 words");
    EXPECT_EQ(inflectedText("No markup"), "No markup");
}

TEST(Typography, JoinsStyledPieces)
{
    EXPECT_EQ(textFromInterpolations({}), QString());
    // A plain string joins as markup, while a verbatim fragment is escaped so its angle brackets
    // show as text.
    EXPECT_EQ(textFromInterpolations({"<b>a</b>", verbatimFragment("<c>")}), "<b>a</b>&lt;c&gt;");
}

TEST(Typography, StyledRunsShowTheWordDiffAsOneText)
{
    const std::vector<EditRun> runs{{QStringLiteral("I "), EditRun::Kind::kept},
                                    {QStringLiteral("has"), EditRun::Kind::takenOut},
                                    {QStringLiteral("have"), EditRun::Kind::putIn},
                                    {QStringLiteral(" it <b>"), EditRun::Kind::kept}};
    const QString light = styledRunsText(runs, ColorScheme::light);
    QTextDocument document;
    document.setHtml(light);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("I hashave it <b>"));  // markup in the text stays text

    const auto formatAt = [&](int position) {
        QTextCursor cursor(&document);
        // A cursor's charFormat describes the character before it, hence the + 1. In the joined
        // text "has" starts at 2 and "have" at 5.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_TRUE(formatAt(2).fontStrikeOut());
    EXPECT_EQ(formatAt(2).foreground().color(), paletteColor(PaletteToken::removedText).light);
    EXPECT_EQ(formatAt(5).fontWeight(), QFont::DemiBold);
    EXPECT_EQ(formatAt(5).foreground().color(), paletteColor(PaletteToken::tealText).light);
    EXPECT_FALSE(formatAt(0).fontStrikeOut());
    EXPECT_NE(styledRunsText(runs, ColorScheme::dark), light);
    EXPECT_TRUE(styledRunsText({}, ColorScheme::light).isEmpty());
}

TEST(Typography, StyledRunsKeepSpacesAndLineBreaksVerbatim)
{
    // A fix that takes out one of two spaces, beside a line break.
    const std::vector<EditRun> runs{{QStringLiteral("end."), EditRun::Kind::kept},
                                    {QStringLiteral(" "), EditRun::Kind::takenOut},
                                    {QStringLiteral(" Next\n  line"), EditRun::Kind::kept}};
    QTextDocument document;
    document.setHtml(styledRunsText(runs, ColorScheme::light));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("end.  Next\n  line"));
    QTextCursor cursor(&document);
    cursor.setPosition(5);  // after the struck-through space
    EXPECT_TRUE(cursor.charFormat().fontStrikeOut());
    // toPlainText gives \n for a soft line break too, so only the block count shows that the break
    // starts a new block.
    EXPECT_EQ(document.blockCount(), 2);
}
