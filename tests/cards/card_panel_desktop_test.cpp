// A card over a white window on the desktop, as the screen shows it: where no compositor blends
// its rounded corners, the window is cut so that no pixel of them shows dark. Run under
// scripts/with-desktop.sh with and without --compositor, and with QT_SCALE_FACTOR=2.

#include "cards/card_panel.h"
#include "overlays/overlay_panel.h"
#include "platform/linux/x11_window_compositing.h"
#include "support/platform/desktop_apps.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

TEST(CardPanelDesktop, ItsCornersShowNoDarkPixelsOverAWhiteWindow)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the test desktop";
    QQuickWindow field;
    field.setColor(Qt::white);
    field.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    field.setGeometry(100, 100, 500, 300);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));

    const X11WindowCompositing compositing;
    CardPanel panel(u"InlineCardFrame"_qs, {{u"title"_qs, u"Spelling"_qs}, {u"cardWidth"_qs, 300}},
                    CardPanel::loadSharedView, &compositing);
    ASSERT_NE(panel.view(), nullptr);
    panel.fit(QRectF(150, 120, 40, 20), {PanelScreen{.frame = QRectF(100, 100, 500, 300), .visible = QRectF(100, 100, 500, 300)}});
    panel.fadeInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.window()));

    ASSERT_TRUE(QRectF(field.geometry()).contains(panel.window().frame()));
    // The four corners' squares, in device pixels, once the card has faded in: the card's surface
    // and its hairline border are light, the window beneath white; a corner pixel the cut left
    // see-through shows dark.
    const QRect frame = panel.window().frame().toRect();
    const int side = int(CardPanel::cornerRadius) + 2;
    const QList<QPoint> corners{frame.topLeft(), QPoint(frame.right() - side + 1, frame.top()),
                                QPoint(frame.left(), frame.bottom() - side + 1),
                                QPoint(frame.right() - side + 1, frame.bottom() - side + 1)};
    int dark = 0;
    int pixels = 0;
    EXPECT_TRUE(waitForCondition(
        [&] {
            dark = 0;
            pixels = 0;
            for (const QPoint& corner : corners) {
                const QImage image = QGuiApplication::primaryScreen()
                                         ->grabWindow(0, corner.x(), corner.y(), side, side)
                                         .toImage()
                                         .convertToFormat(QImage::Format_RGB32);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor pixel = image.pixelColor(x, y);
                        dark += pixel.red() + pixel.green() + pixel.blue() < 500 ? 1 : 0;
                        ++pixels;
                    }
            }
            return pixels > 0 && dark == 0;
        },
        appReactionLimit))
        << dark << " dark pixels of " << pixels << " in the corners"
        << (compositing.isActive() ? " (compositor)" : " (no compositor)");
    if (!qEnvironmentVariableIsEmpty("PARLAVENT_SHOT"))
        QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x() - 4, frame.y() - 4, frame.width() + 8, frame.height() + 8)
            .save(qEnvironmentVariable("PARLAVENT_SHOT"));
}
