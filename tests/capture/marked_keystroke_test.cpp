/*
 * Checks that a shortcut is posted with the current layout's key, or a fixed key code if the
 * layout lacks the character, and that typographic characters fold to plain ones.
 */
#include "capture/marked_keystroke.h"

#include "support/platform/simulated_key_poster.h"

#include <gtest/gtest.h>

TEST(MarkedKeystroke, UsesTheLayoutsKeyElseTheFallbackWithControlOnly)
{
    SimulatedKeyPoster poster;
    poster.layout = {{QStringLiteral("v"), 60}};  // a layout with V elsewhere and no C
    // The user still holds Shift, which must not slip into the posted keystroke and turn it into
    // another shortcut.
    poster.held = Qt::ShiftModifier;

    postMarkedKeystroke(poster, QStringLiteral("v"), FallbackKeyCode::v);
    postMarkedKeystroke(poster, QStringLiteral("c"), FallbackKeyCode::c);

    const QList<SimulatedKeyPoster::Keystroke> expected{{60, Qt::ControlModifier}, {FallbackKeyCode::c, Qt::ControlModifier}};
    EXPECT_EQ(poster.posted, expected);
    EXPECT_TRUE(poster.postedKeys().recognise(60, true));
    // Press and release are recognised separately, so each uses up its own entry.
    EXPECT_TRUE(poster.postedKeys().recognise(60, false));
    EXPECT_FALSE(poster.postedKeys().recognise(60, false)) << "each posted event is recognised once";
}

TEST(FoldTypography, StraightensQuotesAndSpacesButNotUnderCombiningMarks)
{
    const struct {
        QString text;
        QString folded;
    } cases[] = {
        {QStringLiteral("\u201CIt\u2019s\u00A0\u2018here\u2019\u201D"), QStringLiteral("\"It's 'here'\"")},
        {QStringLiteral("e\u0301 caf\u00E9"), QStringLiteral("e\u0301 caf\u00E9")},
        {QStringLiteral("\u2019\u0301x"), QStringLiteral("\u2019\u0301x")},
        {QString(), QString()},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(foldTypography(item.text), item.folded) << item.text.toStdString();
        // Folding swaps unit for unit, so an offset found in the folded text also fits the
        // original.
        EXPECT_EQ(foldTypography(item.text).size(), item.text.size());
    }
}
