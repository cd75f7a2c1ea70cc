/*
 * Creates and owns the clear window that plays the hello animation over the Setup window. make()
 * returns an overlay only once its view has loaded and its window is shown; hidePlate() and
 * close() then act on those two, and the destructor releases them.
 */
#include "setup/quick_hello_overlay.h"

#include "common/logging.h"
#include "ui/qml_engine.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

PARLAVENT_LOGGER(lcHelloOverlay, "HelloEntry")

std::unique_ptr<QuickHelloOverlay> QuickHelloOverlay::make(QWindow* above, const QRectF& markRect)
{
    if (!above)
        return nullptr;
    std::unique_ptr<QuickHelloOverlay> overlay(new QuickHelloOverlay);
    auto window = std::make_unique<QQuickWindow>();
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus
                     | Qt::NoDropShadowWindowHint);
    window->setColor(Qt::transparent);
    window->setTransientParent(above);
    // geometry() leaves out the title bar, so the overlay covers just the content and markRect
    // means the same place in both windows.
    window->setGeometry(above->geometry());
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nHelloEntryOverlay {}\n", QUrl(QStringLiteral("qrc:/setup/HelloEntryOverlayWindow.qml")));
    // Made at the window's size: the plate grows to it from the start.
    QObject* root = createReady(component,
                                {{QStringLiteral("markRect"), markRect},
                                 {QStringLiteral("width"), above->width()},
                                 {QStringLiteral("height"), above->height()}});
    overlay->m_view = qobject_cast<QQuickItem*>(root);
    // Also reached when no object was created: the cast of null is null, and deleting a null root
    // does nothing.
    if (!overlay->m_view) {
        qCWarning(lcHelloOverlay) << "make: the view did not load:" << component.errorString();
        delete root;
        return nullptr;
    }
    overlay->m_view->setParentItem(window->contentItem());
    overlay->m_view->setSize(above->size());
    window->show();
    overlay->m_window = std::move(window);
    return overlay;
}

QuickHelloOverlay::~QuickHelloOverlay()
{
    // The parent item set in make() is only the visual parent and does not own the view. It is
    // deleted here, before the member m_window takes the scene down.
    delete m_view;
}

void QuickHelloOverlay::hidePlate()
{
    if (m_view)
        m_view->setProperty("plateHidden", true);
}

void QuickHelloOverlay::close()
{
    // Only hides; the window and the view live until the overlay is destroyed.
    if (m_window)
        m_window->hide();
}
