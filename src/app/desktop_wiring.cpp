#include "app/desktop_wiring.h"

#include "ui/current_appearance.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

DesktopPorts::DesktopPorts()
    : clock(Clock::system()), shortcuts(defaults), keyPoster(clock), announcer(clock, [](const QString&) {})
{
    makeKeyTap = [this]() -> std::unique_ptr<KeyTap> { return std::make_unique<X11KeyTap>(keyPoster.postedKeys()); };
}

void DesktopPorts::connectBus()
{
    appearance.emplace();
    CurrentAppearance::instance().setAppearance(&*appearance);
    accessibility.emplace();
}

QPointF pointerOnScreen()
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return QPointF(QCursor::pos()) * (screen ? screen->devicePixelRatio() : 1.0);
}
