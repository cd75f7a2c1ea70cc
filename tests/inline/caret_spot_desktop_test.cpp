// The caret spot in the editors people use, as the screen shows them: the font it gives (which the
// prediction's ghost text is drawn in) is as large as the editor's own glyphs, whatever unit the
// editor names its size in and however far its page is zoomed.
#include "capture/ax_attributes.h"
#include "inline/editor_geometry.h"
#include "overlays/prediction_controller.h"
#include "platform/linux/linux_accessibility.h"
#include "support/platform/desktop_apps.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The height of the dark ink in the screen's rectangle (points, at scale 1): the editors draw
// dark grey text on a light page (a spelling mark in colour is no text).
int inkHeightIn(const QRectF& area)
{
    const QRect pixels = area.toAlignedRect();
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, pixels.x(), pixels.y(), pixels.width(), pixels.height()).toImage();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 128 && QColor(shot.pixel(x, y)).hsvSaturation() < 80) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

TEST(CaretSpotDesktop, TheSpotsFontIsAsLargeAsTheEditorsGlyphs)
{
    LinuxAccessibility ax{Clock::system()};
    SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
    using Launch = std::function<std::unique_ptr<TargetApp>(const QTemporaryDir&, const QString&)>;
    const std::vector<std::pair<const char*, Launch>> editors{
        {"mousepad", [](const QTemporaryDir& home, const QString& text) { return TargetApp::mousepad(home, text); }},
        {"gnome-text-editor", [](const QTemporaryDir& home, const QString& text) { return TargetApp::gnomeTextEditor(home, text); }},
        {"LibreOffice Writer",
         [](const QTemporaryDir& home, const QString& text) { return TargetApp::libreOfficeWriter(home, text); }},
    };
    const QString text = QStringLiteral("HHHH HHHH ");
    for (const auto& [name, launch] : editors) {
        SCOPED_TRACE(name);
        QTemporaryDir home;
        const auto target = launch(home, text);
        if (!target) {
            ADD_FAILURE() << name << " is not installed (scripts/test-apps.txt)";
            continue;
        }
        const AXElement app = target->waitForApplication(ax);
        std::optional<AXElement> field;
        ASSERT_TRUE(waitForProgram(
            [&] {
                field = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
                return field && axValueText(ax, *field) == text;
            },
            QStringLiteral("%1 to focus its text").arg(QLatin1String(name))));
        EditorGeometry geometry(ax, *field);
        ASSERT_TRUE(geometry.findRoute(text, 4));
        std::optional<EditorGeometry::CaretSpot> spot;
        int drawn = 0;
        // The spot of the last H: the editor's ink in its box, once the window is drawn.
        ASSERT_TRUE(waitForCondition(
            [&] {
                spot = geometry.caretSpot(9, text);
                drawn = spot ? inkHeightIn(spot->rect) : 0;
                return drawn > 4;
            },
            appReactionLimit));
        const QFont font = PredictionController::ghostFont(*spot);
        const qreal ours = QFontMetricsF(font).tightBoundingRect(QStringLiteral("H")).height();
        EXPECT_NEAR(ours, drawn, std::max(1.5, drawn * 0.12))
            << "the editor's H is " << drawn << " points high, the spot's font's " << ours << " (" << font.family().toStdString()
            << ", " << QFontInfo(font).pixelSize() << " px, from the editor: " << spot->font.has_value() << ", box " << spot->rect.height() << ")";
    }
}
