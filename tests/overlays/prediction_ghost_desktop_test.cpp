// The ghost text over a white window on the desktop, as the screen shows it: its glyphs in the
// ghost colour and nothing black around them, whether a compositor blends the panel or none does
// and it is cut to its glyphs. Run under scripts/with-desktop.sh with and without --compositor,
// and with QT_SCALE_FACTOR=2.

#include "overlays/prediction_ghost.h"
#include "platform/linux/x11_window_compositing.h"
#include "support/platform/desktop_apps.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Shot {
    int black = 0;  // far darker than the ghost's colour over white
    int ghost = 0;  // near the ghost's colour
    int white = 0;  // the window beneath
};

Shot look(const QImage& image, const QColor& ghost)
{
    Shot shot;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int sum = pixel.red() + pixel.green() + pixel.blue();
            if (sum < 200)
                ++shot.black;
            else if (sum > 740)
                ++shot.white;
            else if (std::abs(pixel.red() - ghost.red()) + std::abs(pixel.green() - ghost.green())
                         + std::abs(pixel.blue() - ghost.blue())
                     < 60)
                ++shot.ghost;
        }
    return shot;
}

}  // namespace

TEST(PredictionGhostDesktop, ShowsItsGlyphsAndNoBlackOverAWhiteWindow)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the test desktop";
    QQuickWindow field;
    field.setColor(Qt::white);
    field.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    field.setGeometry(100, 100, 400, 120);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));

    const X11WindowCompositing compositing;
    PredictionGhost ghost(&compositing);
    ASSERT_NE(ghost.label(), nullptr);
    QFont font;
    font.setPixelSize(22);
    const QColor colour = PredictionController::ghostColour(QColor(Qt::black), false);
    const QRectF frame(150, 140, 220, 30);
    ghost.show(u"jumps over the lazy dog"_qs, font, colour, frame);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ghost.label()->window()));

    // The panel's pixels on the screen, once it has faded in.
    const QRect points = frame.toRect();
    const QColor seen = PredictionGhost::solidColour(colour);
    QImage image;
    Shot shot;
    EXPECT_TRUE(waitForCondition(
        [&] {
            image = QGuiApplication::primaryScreen()
                        ->grabWindow(0, points.x(), points.y(), points.width(), points.height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
            shot = look(image, seen);
            return shot.black == 0 && shot.ghost > image.width() * image.height() / 50;
        },
        appReactionLimit))
        << "black pixels: " << shot.black << ", ghost pixels: " << shot.ghost << " of " << image.width() * image.height()
        << (compositing.isActive() ? " (compositor)" : " (no compositor)");
    EXPECT_GT(shot.white, image.width() * image.height() / 2) << "between the glyphs the window beneath shows through";
    if (!qEnvironmentVariableIsEmpty("PARLAVENT_SHOT"))
        image.save(qEnvironmentVariable("PARLAVENT_SHOT"));
    ghost.hide();
}
