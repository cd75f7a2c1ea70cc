/*
 * Tests the palette as QML sees it, through the Colors object. One test binds a colour and
 * switches the appearance, expecting both the property and the drawn pixel to follow. The other
 * looks up the tokens by name and compares them with the C++ palette.
 */
#include "support/ui/view_harness.h"
#include "ui/palette.h"

#include <gtest/gtest.h>

TEST(PaletteView, TokensResolveForTheCurrentAppearanceAndFollowChanges)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Rectangle {
            objectName: "box"
            width: 10; height: 10
            color: Colors.textPrimary
            property bool dark: Colors.isDark
        })"))
        << view.errors().toStdString();
    EXPECT_EQ(view.root()->property("color").value<QColor>(), srgbColor(0x18213F));
    EXPECT_FALSE(view.root()->property("dark").toBool());

    // Nothing is reloaded or assigned again: the bindings on Colors must re-evaluate by
    // themselves.
    view.setColorScheme(ColorScheme::dark);
    EXPECT_EQ(view.root()->property("color").value<QColor>(), srgbColor(0xEDEFF5));
    EXPECT_TRUE(view.root()->property("dark").toBool());

    // What shows follows too: the grabbed pixel is the dark value.
    const QImage image = view.grab();
    EXPECT_EQ(QColor(image.pixel(5, 5)), srgbColor(0xEDEFF5));
}

TEST(PaletteView, EveryTokenIsAvailableToViews)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Item {
            function colorOf(name) { return Colors[name] }
            property var ask: Colors.askGradient
            property var brand: Colors.brandGradientColors
        })"))
        << view.errors().toStdString();
    for (int i = 0; i < paletteTokenCount; ++i) {
        const auto token = PaletteToken(i);
        QVariant result;
        // An untyped QML function takes and returns QVariant, so the name is wrapped in one. A
        // name Colors lacks would give undefined, which converts to an invalid colour and fails
        // the comparison.
        QMetaObject::invokeMethod(view.root(), "colorOf", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, paletteTokenName(token)));
        EXPECT_EQ(result.value<QColor>(), paletteColor(token).resolve(ColorScheme::light))
            << paletteTokenName(token).toStdString();
    }
    EXPECT_EQ(view.root()->property("ask").toList().size(), 3);
    EXPECT_EQ(view.root()->property("brand").toList().size(), 5);
}
