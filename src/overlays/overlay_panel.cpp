/*
 * Provides the frameless window the overlays are drawn in, with dragging, shaping and stacking,
 * and loads QML views into it. Left-button events pass through a press tracker first when a drag
 * is set; its outcome says whether the content still gets the event, whether its press must be
 * ended, and where the panel moves. Shapes are computed in device pixels and turned into points
 * only when they cannot be applied as they are.
 */
#include "overlays/overlay_panel.h"

#include "common/logging.h"
#include "platform/window_compositing.h"
#include "ui/owned_menus.h"
#include "ui/qml_engine.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegion>
#include <QtMath>

#include <algorithm>
#include <cmath>

PanelPressTracker::Outcome PanelPressTracker::pressed(QPointF pointer, const QRectF& frame, bool control)
{
    // A Control-click asks for the context menu and never starts a drag.
    if (control)
        m_press.reset();
    else
        m_press = Press{pointer, frame, false};
    return {};
}

PanelPressTracker::Outcome PanelPressTracker::moved(QPointF pointer, const std::function<QRectF()>& frame)
{
    if (!m_press)
        return {};
    const QPointF shift = pointer - m_press->at;
    Outcome outcome;
    if (!m_press->moving) {
        // Short of the drag distance the press stays a click. dragBegins is asked only beyond it,
        // and a refusal keeps the press, so the next move asks again.
        if (std::hypot(shift.x(), shift.y()) < dragDistance || !m_drag.dragBegins())
            return {};
        // The frame is read again because dragBegins may have resized or moved the panel; the
        // press point stays, so the distance already covered counts.
        m_press = Press{m_press->at, frame(), true};
        outcome.syntheticRelease = true;
    }
    outcome.deliver = false;
    // Each move is measured from the frame at the drag's start, so limits set by dragHeld do not
    // add up. Pressed at (100, 100) with the frame at (40, 50), a pointer at (110, 100) proposes
    // (50, 50).
    outcome.moveTo = m_drag.dragHeld(m_press->frame.translated(shift));
    return outcome;
}

PanelPressTracker::Outcome PanelPressTracker::released(const QRectF& frame)
{
    // Read before the reset, which forgets the press; a plain click returns below and is delivered
    // as usual.
    const bool wasMoving = isMoving();
    m_press.reset();
    if (!wasMoving)
        return {};
    m_drag.dragEnded(frame);
    Outcome swallowed;
    swallowed.deliver = false;
    return swallowed;
}

OverlayPanel::OverlayPanel(bool interactive) : m_interactive(interactive)
{
    // Bypassing the window manager keeps the panel on every desktop, above the apps, and out of
    // the focus chain and the task bar.
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
        | Qt::X11BypassWindowManagerHint;
    if (!interactive)
        flags |= Qt::WindowTransparentForInput;
    setFlags(flags);
    setColor(Qt::transparent);
}

void OverlayPanel::setDrag(PanelDrag* drag)
{
    // Also forgets a press in progress. With a null drag, event() hands everything straight to the
    // window.
    m_tracker.reset();
    if (drag != nullptr)
        m_tracker.emplace(*drag);
}

void OverlayPanel::setIgnoresMouse(bool ignores)
{
    // A panel made non-interactive stays click-through even when asked not to ignore the mouse.
    setFlag(Qt::WindowTransparentForInput, ignores || !m_interactive);
}

void OverlayPanel::setFrame(const QRectF& frame)
{
    // The position rounded and the size kept whole, so a fractional place never grows the panel.
    const QRect rounded(frame.topLeft().toPoint(), QSize(qCeil(frame.width()), qCeil(frame.height())));
    // A frame at x 10.4 with width 20.2 becomes x 10 and width 21; an unchanged result is not set
    // again.
    if (geometry() != rounded)
        setGeometry(rounded);
}

QRegion roundedRectPixels(const QRectF& rect, qreal radius, qreal ratio)
{
    const QRectF box(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
    // The radius is held to half the shorter side, so opposite corners cannot overlap.
    const qreal r = std::clamp(radius * ratio, qreal(0), std::min(box.width(), box.height()) / 2);
    QRegion pixels;
    // Rounding inwards here and on each row keeps only pixels wholly inside the shape.
    const int top = qCeil(box.top());
    const int bottom = qFloor(box.bottom());
    for (int row = top; row < bottom; ++row) {
        // The row's edge farthest from the corners' centres decides how far in the curve lies.
        const qreal fromCentre = std::max({box.top() + r - row, row + 1 - (box.bottom() - r), qreal(0)});
        // For a 40 by 20 box at the origin with radius 8, row 0 is 8 from the centres and is inset
        // by 8; row 4 is 4 away, inset by 8 - sqrt(48), about 1.07, and so covers pixels 2 to 37;
        // row 8 is not inset.
        const qreal inset = fromCentre > 0 ? r - std::sqrt(std::max(qreal(0), r * r - fromCentre * fromCentre)) : 0;
        const int left = qCeil(box.left() + inset);
        const int right = qFloor(box.right() - inset);
        if (right > left)
            pixels += QRect(left, row, right - left, 1);
    }
    return pixels;
}

void OverlayPanel::cutToRoundedRect(const QRectF& rect, qreal radius, const WindowCompositing* platform)
{
    cutToPixels(roundedRectPixels(rect, radius, devicePixelRatio()), platform);
}

void OverlayPanel::cutToPixels(const QRegion& pixels, const WindowCompositing* platform)
{
    const qreal ratio = devicePixelRatio();
    // At ratio 1 pixels and points are the same, so the region serves as the mask directly.
    if (ratio == 1) {
        setMask(pixels);
        return;
    }
    if (platform != nullptr && platform->cutToPixels(*this, pixels))
        return;
    QRegion points;
    // Each rectangle grows outwards to whole points, so no wanted pixel is lost: at ratio 2,
    // pixels 3 to 7 are points 1.5 to 3.5 and become 1 to 4.
    for (const QRect& rect : pixels)
        points += QRectF(rect.x() / ratio, rect.y() / ratio, rect.width() / ratio, rect.height() / ratio).toAlignedRect();
    setMask(points);
}

void OverlayPanel::orderFront()
{
    if (!isVisible())
        showNormal();
    raise();
    // Raising this panel may have covered panels of a higher layer, so the visible ones are raised
    // again after it.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* panel = qobject_cast<OverlayPanel*>(window); panel != nullptr && panel != this && panel->isVisible()
                                                               && panel->m_layer > m_layer)
            panel->raise();
    // A menu that a card opened stays over the card.
    OwnedMenus::shared().raiseOpenMenus();
}

bool OverlayPanel::event(QEvent* event)
{
    if (!m_tracker)
        return QQuickWindow::event(event);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // A move carries no button of its own, so the held buttons are tested as well.
    if (mouse == nullptr || (mouse->button() != Qt::LeftButton && !(mouse->buttons() & Qt::LeftButton)))
        return QQuickWindow::event(event);
    PanelPressTracker::Outcome outcome;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        outcome = m_tracker->pressed(mouse->globalPosition(), frame(), mouse->modifiers().testFlag(Qt::ControlModifier));
        break;
    case QEvent::MouseMove: outcome = m_tracker->moved(mouse->globalPosition(), [this] { return frame(); }); break;
    case QEvent::MouseButtonRelease: outcome = m_tracker->released(frame()); break;
    default: return QQuickWindow::event(event);
    }
    if (outcome.syntheticRelease) {
        // The content ends its press far outside itself, so no button under the pointer fires.
        const QPointF away(-10000, -10000);
        QMouseEvent release(QEvent::MouseButtonRelease, away, mapToGlobal(away), Qt::LeftButton, Qt::NoButton, Qt::NoModifier,
                            mouse->pointingDevice());
        release.setTimestamp(mouse->timestamp());
        // Sent to the base class directly, because the tracker would take this release for the end
        // of the drag.
        QQuickWindow::event(&release);
    }
    if (outcome.moveTo)
        setFrame(*outcome.moveTo);
    if (outcome.deliver)
        return QQuickWindow::event(event);
    event->accept();
    return true;
}

PARLAVENT_LOGGER(lcOverlayViews, "OverlayViews")

QQuickItem* loadOverlayView(QQuickWindow& window, const QString& type, const QVariantMap& properties)
{
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\n" + type.toUtf8() + " {}\n", QUrl(u"qrc:/overlays/"_qs + type + u".qml"_qs));
    QObject* root = createReady(component, properties);
    auto* item = qobject_cast<QQuickItem*>(root);
    // A root that is not an item is deleted below; deleting null, when nothing was created, is
    // harmless.
    if (item == nullptr) {
        qCWarning(lcOverlayViews).noquote() << "The view" << type << "did not load:" << component.errorString();
        delete root;
        return nullptr;
    }
    // The window owns the item through the QObject parent, while the parent item puts it in the
    // scene; both are needed.
    item->setParent(&window);
    item->setParentItem(window.contentItem());
    return item;
}
