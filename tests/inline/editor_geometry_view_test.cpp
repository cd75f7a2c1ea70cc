// The editor geometry where fonts are known (a GUI application): underlines end just under the
// baseline the run's font gives, and the caret spot carries the font and colour of the text.

#include "inline/editor_geometry.h"
#include "support/platform/simulated_desktop.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <gtest/gtest.h>

TEST(EditorGeometryFonts, UnderlinesEndJustUnderTheBaselineOfTheRunsFont)
{
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    SimulatedDesktop desktop;
    auto& app = desktop.addApp(501, u"Notes"_qs);
    auto& window = desktop.addWindow(app, u"Draft"_qs, {0, 0, 800, 600});
    auto& field = desktop.addTextArea(window, u"Hello world"_qs, {10, 90, 400, 300});
    // Every run in a line box 30 points high at the top of 100.
    field.onParameterized(AXParameterizedAttribute::boundsForRange, [](const AXValue& parameter) -> AXResult<AXValue> {
        const AXRange range = *parameter.get<AXRange>();
        return AXValue(QRectF(10 + 8 * range.location, 100, 8 * range.length, 30));
    });
    const QVariantMap font{{u"AXFontName"_qs, family}, {u"AXFontSize"_qs, 13.0}};
    field.onParameterized(AXParameterizedAttribute::attributedStringForRange, [&](const AXValue& parameter) -> AXResult<AXValue> {
        const AXRange range = *parameter.get<AXRange>();
        return AXValue(AXAttributedString{field.text().mid(range.location, range.length),
                                          {{u"AXFont"_qs, font}, {u"AXForegroundColor"_qs, QColor(Qt::red)}}});
    });
    EditorGeometry geometry(desktop, field.element());
    ASSERT_EQ(geometry.findRoute(field.text(), 0), EditorGeometry::Route::ranges);

    QFont expectedFont(family);
    expectedFont.setPixelSize(13);
    const QFontMetricsF metrics(expectedFont);
    const qreal baseline = std::max(100 + metrics.ascent(), 130 - metrics.descent());
    const auto rects = geometry.rects(0, 5, field.text(), QRectF(-1e6, -1e6, 2e6, 2e6));
    ASSERT_TRUE(rects);
    ASSERT_EQ(rects->size(), 1u);
    EXPECT_DOUBLE_EQ(rects->front().height(), baseline + 2.5 - 100);

    const auto spot = geometry.caretSpot(5, field.text());
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->rect, QRectF(42, 100, 8, 30));
    EXPECT_EQ(spot->colour, QColor(Qt::red));
    ASSERT_TRUE(spot->font);
    EXPECT_EQ(spot->font->family(), family);
}
