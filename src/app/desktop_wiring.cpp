/*
 * Sets up the desktop ports in two steps: the constructor makes those that need no bus, and
 * connectBus adds the appearance and accessibility ports later.
 */
#include "app/desktop_wiring.h"

#include "ui/current_appearance.h"
#include "ui/qml_announcements.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

DesktopPorts::DesktopPorts()
    : clock(Clock::system()), shortcuts(defaults), keyPoster(clock), announcer(clock, windowSpeaker)
{
    // The views' announcements (a missing voice's note) go through the same announcer.
    QmlAnnouncements::setRoute([this](const QString& text) { announcer.post(text); });
}

DesktopPorts::~DesktopPorts()
{
    // The route captures this object, so it is cleared before the announcer is destroyed.
    QmlAnnouncements::setRoute(nullptr);
}

std::unique_ptr<KeyTap> DesktopPorts::makeKeyTap()
{
    return std::make_unique<X11KeyTap>(keyPoster.postedKeys());
}

void DesktopPorts::connectBus()
{
    appearance.emplace();
    // The shared appearance keeps a pointer into the optional, which must be filled first.
    CurrentAppearance::instance().setAppearance(&*appearance);
    accessibility.emplace(clock);
}

QPointF pointerOnScreen()
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // At a ratio of 2, Qt's (100, 50) becomes (200, 100); without any screen the position stays
    // unscaled.
    return QPointF(QCursor::pos()) * (screen ? screen->devicePixelRatio() : 1.0);
}
