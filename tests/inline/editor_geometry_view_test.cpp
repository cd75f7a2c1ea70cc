// The editor geometry where fonts are known (a GUI application): underlines end just under the
// baseline the run's font gives, and the caret spot carries the font and colour of the text.

#include "inline/editor_geometry.h"
#include "support/platform/simulated_desktop.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

// A field at (10, 90) whose runs lie 8 points a unit in a line box 30 points high at the top of
// 100, all in the first installed family at 13 pixels.
struct FontsFixture {
    explicit FontsFixture(const QString& text)
        : family(QFontDatabase::families().value(0)), app(desktop.addApp(501, u"Notes"_qs)),
          window(desktop.addWindow(app, u"Draft"_qs, {0, 0, 800, 600})), field(desktop.addTextArea(window, text, {10, 90, 400, 300}))
    {
        field.onParameterized(AXParameterizedAttribute::boundsForRange, [](const AXValue& parameter) -> AXResult<AXValue> {
            const AXRange range = *parameter.get<AXRange>();
            return AXValue(QRectF(10 + 8 * range.location, 100, 8 * range.length, 30));
        });
        const QVariantMap font{{u"AXFontName"_qs, family}, {u"AXFontSize"_qs, 13.0}};
        field.onParameterized(AXParameterizedAttribute::attributedStringForRange, [this, font](const AXValue& parameter) -> AXResult<AXValue> {
            const AXRange range = *parameter.get<AXRange>();
            return AXValue(AXAttributedString{field.text().mid(range.location, range.length),
                                              {{u"AXFont"_qs, font}, {u"AXForegroundColor"_qs, QColor(Qt::red)}}});
        });
    }
    // The bottom of an underline in a line box at 100: just under the font's baseline.
    qreal underlineBottom() const
    {
        QFont expected(family);
        expected.setPixelSize(13);
        const QFontMetricsF metrics(expected);
        return std::max(100 + metrics.ascent(), 130 - metrics.descent()) + 2.5;
    }
    QString family;
    SimulatedDesktop desktop;
    SimulatedElement& app;
    SimulatedElement& window;
    SimulatedElement& field;
};

}  // namespace

TEST(EditorGeometryFonts, UnderlinesEndJustUnderTheBaselineOfTheRunsFont)
{
    FontsFixture f(u"Hello world"_qs);
    ASSERT_FALSE(f.family.isEmpty());
    EditorGeometry geometry(f.desktop, f.field.element());
    ASSERT_EQ(geometry.findRoute(f.field.text(), 0), EditorGeometry::Route::ranges);

    const auto rects = geometry.rects(0, 5, f.field.text(), QRectF(-1e6, -1e6, 2e6, 2e6));
    ASSERT_TRUE(rects);
    ASSERT_EQ(rects->size(), 1u);
    EXPECT_DOUBLE_EQ(rects->front().height(), f.underlineBottom() - 100);

    const auto spot = geometry.caretSpot(5, f.field.text());
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->rect, QRectF(42, 100, 8, 30));
    EXPECT_EQ(spot->colour, QColor(Qt::red));
    ASSERT_TRUE(spot->font);
    EXPECT_EQ(spot->font->family(), f.family);
}

// Answers asked without waiting can come many in one turn: the fonts their underlines need, each a
// call to the app, are not read as they come but by the redraw that places them (a few a turn).
// A run whose font is known is placed as its answer comes.
TEST(EditorGeometryFonts, FontsOfAnswersThatComeTogetherAreReadByTheRedrawNotAsTheyCome)
{
    FontsFixture f(u"one two six ten red"_qs);
    ASSERT_FALSE(f.family.isEmpty());
    SimulatedDesktop& desktop = f.desktop;
    const SimulatedElement& field = f.field;
    EditorGeometry geometry(desktop, field.element());
    ASSERT_EQ(geometry.findRoute(field.text(), 0), EditorGeometry::Route::ranges);
    desktop.askWithoutWaiting(true);
    int arrived = 0;
    QObject::connect(&geometry, &EditorGeometry::placesArrived, [&arrived] { ++arrived; });
    const QRectF noClip(-1e6, -1e6, 2e6, 2e6);
    for (qint64 word = 0; word < 5; ++word)
        ASSERT_EQ(geometry.rects(4 * word, 3, field.text(), noClip), std::nullopt);
    desktop.clearReads();
    desktop.answerQuestions();
    EXPECT_EQ(arrived, 5);
    EXPECT_EQ(desktop.reads(field).count(AXParameterizedAttribute::attributedStringForRange), 0);
    EXPECT_FALSE(geometry.answersAtOnce(8, 3));

    const std::vector<QRectF> placed{{QPointF(74, 100), QPointF(98, f.underlineBottom())}};
    EXPECT_EQ(geometry.rects(8, 3, field.text(), noClip), placed);
    EXPECT_EQ(desktop.reads(field).count(AXParameterizedAttribute::attributedStringForRange), 1);
    EXPECT_TRUE(geometry.answersAtOnce(8, 3));

    // Its font known, the word asked again after a scroll is placed as the answer comes.
    geometry.forgetPlaces();
    ASSERT_EQ(geometry.rects(8, 3, field.text(), noClip), std::nullopt);
    desktop.clearReads();
    desktop.answerQuestions();
    EXPECT_TRUE(geometry.answersAtOnce(8, 3));
    EXPECT_EQ(geometry.rects(8, 3, field.text(), noClip), placed);
    EXPECT_EQ(desktop.reads(field).count(AXParameterizedAttribute::attributedStringForRange), 0);
}
