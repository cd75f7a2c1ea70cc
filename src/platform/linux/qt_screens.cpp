/*
 * Answers screen and pointer queries by copying Qt's present state on each call, so nothing is
 * cached and results do not follow later changes.
 */
#include "platform/linux/qt_screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

DisplayScreen displayScreenOf(const QScreen& screen)
{
    return {.name = screen.name(), .frame = QRectF(screen.geometry()), .visibleFrame = QRectF(screen.availableGeometry())};
}

}  // namespace

QList<DisplayScreen> QtScreens::screens() const
{
    QList<DisplayScreen> all;
    for (const QScreen* screen : QGuiApplication::screens())
        all.append(displayScreenOf(*screen));
    return all;
}

std::optional<DisplayScreen> QtScreens::mainScreen() const
{
    const QWindow* focused = QGuiApplication::focusWindow();
    // The focused window's screen comes first, then the primary one; with no screen at all the
    // result is empty.
    const QScreen* screen = focused && focused->screen() ? focused->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return displayScreenOf(*screen);
}

QPointF QtScreens::pointerLocation() const
{
    return QPointF(QCursor::pos());
}
