/*
 * Runs the grip through hover, lift and rest, signalling only real changes. Hovering makes room
 * and then shows the strip; leaving hides the strip at once, while a single-shot timer gives the
 * room back later. A drag holds the strip open until settle finds the pointer gone.
 */
#include "overlays/overlay_grip.h"

OverlayGrip::OverlayGrip(QObject* parent) : QObject(parent)
{
    m_release.setSingleShot(true);
    m_release.setInterval(roomRelease);
    connect(&m_release, &QTimer::timeout, this, [this] {
        // A pointer that came back or a drag that began during the wait keeps the room.
        if (!m_isHovered && !m_isDragging && !m_isShown)
            setRoom(false);
    });
}

void OverlayGrip::setShown(bool shown)
{
    if (m_isShown == shown)
        return;
    m_isShown = shown;
    Q_EMIT isShownChanged();
}

void OverlayGrip::setRoom(bool room)
{
    if (m_hasRoom == room)
        return;
    m_hasRoom = room;
    Q_EMIT hasRoomChanged();
    Q_EMIT roomChanged();
}

void OverlayGrip::setLifted(bool lifted)
{
    if (m_isLifted == lifted)
        return;
    m_isLifted = lifted;
    Q_EMIT isLiftedChanged();
}

void OverlayGrip::hover(bool hovered)
{
    m_isHovered = hovered;
    if (hovered) {
        setRoom(true);
        setShown(true);
    } else if (!m_isDragging && m_isShown) {
        hideAndReleaseRoom();
    }
}

void OverlayGrip::hideAndReleaseRoom()
{
    setShown(false);
    // Starting a running timer restarts it, so the wait counts from the latest hide.
    m_release.start();
}

void OverlayGrip::lift()
{
    if (!m_hasLiftRoom) {
        m_hasLiftRoom = true;
        Q_EMIT hasLiftRoomChanged();
        Q_EMIT liftRoomChanged();
    }
    setLifted(true);
}

void OverlayGrip::settle()
{
    if (!m_isHovered && !m_isDragging && m_isShown)
        hideAndReleaseRoom();
}

void OverlayGrip::dropLiftRoom()
{
    if (!m_hasLiftRoom || m_isLifted)
        return;
    m_hasLiftRoom = false;
    Q_EMIT hasLiftRoomChanged();
    Q_EMIT liftRoomChanged();
}

void OverlayGrip::reset()
{
    m_release.stop();
    m_isHovered = false;
    m_isDragging = false;
    setShown(false);
    setLifted(false);
    // Must follow setLifted(false), since dropLiftRoom does nothing while the view is lifted.
    dropLiftRoom();
    setRoom(false);
}
