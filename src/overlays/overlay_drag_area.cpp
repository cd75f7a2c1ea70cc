/*
 * Draws the area of a drag in a click-through panel that fades in when shown and fades out when
 * dismissed. The panel and its QML view are built once in the constructor and reused for each
 * drag. A view that fails to load is logged and leaves the panel empty, so later code tests the
 * view before using it.
 */
#include "overlays/overlay_drag_area.h"

#include "common/logging.h"
#include "overlays/overlay_panel.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>

PARLAVENT_LOGGER(lcDragArea, "InlineOverlays")

OverlayDragArea::OverlayDragArea() : m_panel(std::make_unique<OverlayPanel>(false))
{
    m_panel->setTitle(QCoreApplication::translate("OverlayDragArea", "Parlavent drag area"));
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nDragAreaView {}\n", QUrl(u"qrc:/overlays/DragAreaView.qml"_qs));
    m_view = qobject_cast<QQuickItem*>(component.isReady() ? component.create() : nullptr);
    if (m_view == nullptr) {
        qCWarning(lcDragArea).noquote() << "The drag area did not load:" << component.errorString();
        return;
    }
    keepSharedQmlEngine(m_view);
    m_view->setParentItem(m_panel->contentItem());
}

OverlayDragArea::~OverlayDragArea()
{
    // The parent item only places the view in the scene and does not own it, so it is deleted
    // here, before the panel member goes.
    delete m_view;
}

void OverlayDragArea::show(const QRectF& area, QWindow* dragged)
{
    m_shown = true;
    m_panel->setFrame(area);
    // Sized from the panel's own frame, which setFrame has rounded to whole points.
    if (m_view)
        m_view->setSize(m_panel->frame().size());
    WindowFader::shared().fadeInRising(m_panel.get(), fade, 0, [this, dragged] {
        m_panel->orderFront();
        // Below the dragged panel: the panel is raised back over the area.
        if (dragged != nullptr)
            dragged->raise();
    });
}

void OverlayDragArea::dismiss()
{
    if (!m_shown)
        return;
    m_shown = false;
    WindowFader::shared().fadeOutAndDismiss(m_panel.get(), false, fade);
}
