/*
 * Makes a view through the shared engine and puts it on screen in a window. load() and loadFile()
 * prepare a component and pass it to create(), which records errors, makes the root object and
 * finds its window: the root itself if it is one, else a new window that the item is placed in.
 * settle() then runs events and polishing so that geometry and pixels are up to date, and grab()
 * repeats it before taking the picture.
 */
#include "ui/view_host.h"

#include "ui/qml_engine.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>

namespace {
// Positioners and layouts place their children when polished; do it now rather than at the next
// frame, so that geometry reads right after a change.
void polishAll(QQuickItem* item)
{
    if (!item)
        return;
    const auto children = item->childItems();
    // Children go first, so that a parent's layout works with sizes its children have already
    // settled.
    for (auto* child : children)
        polishAll(child);
    item->ensurePolished();
}
}  // namespace

ViewHost::ViewHost() = default;

ViewHost::~ViewHost()
{
    // The item goes while its window still exists. Being its visual parent does not make the
    // window the item's owner, so the root needs its own delete; a root that is a window leaves
    // m_ownWindow empty.
    delete m_root;
    m_ownWindow.reset();
}

bool ViewHost::load(const QString& typeOrQml, const QVariantMap& properties)
{
    const QString source =
        typeOrQml.contains(u'{') ? typeOrQml : QStringLiteral("import QtQuick\nimport Parlavent\n%1 {}\n").arg(typeOrQml);
    QQmlComponent component(&engine());
    // The text has no file of its own; this URL is the base for its relative URLs and appears in
    // error messages.
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/view_host/View.qml")));
    return create(component, properties);
}

bool ViewHost::loadFile(const QString& path, const QVariantMap& properties)
{
    QQmlComponent component(&engine(), QUrl::fromLocalFile(path));
    return create(component, properties);
}

bool ViewHost::create(QQmlComponent& component, const QVariantMap& properties)
{
    m_errors.clear();
    if (component.isError()) {
        m_errors = component.errorString();
        return false;
    }
    m_root = createReady(component, properties);
    if (!m_root) {
        m_errors = component.errorString();
        return false;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(m_root)) {
        m_window = window;
    } else if (auto* item = qobject_cast<QQuickItem*>(m_root)) {
        m_ownWindow = std::make_unique<QQuickWindow>();
        m_window = m_ownWindow.get();
        m_window->setColor(Qt::transparent);
        item->setParentItem(m_window->contentItem());
        const auto fit = [this, item] {
            const qreal width = item->width() > 0 ? item->width() : item->implicitWidth();
            const qreal height = item->height() > 0 ? item->height() : item->implicitHeight();
            item->setSize(QSizeF(width, height));
            // Rounded up so that a fractional size is not cut off (12.4 gives 13), and at least 1
            // so that an empty view still has a valid window.
            m_window->resize(qMax(1, qCeil(width)), qMax(1, qCeil(height)));
        };
        fit();
        QObject::connect(item, &QQuickItem::implicitWidthChanged, m_window, fit);
        QObject::connect(item, &QQuickItem::implicitHeightChanged, m_window, fit);
    } else {
        m_errors = QStringLiteral("the view is neither an item nor a window");
        // The object stays in m_root, and the destructor deletes it.
        return false;
    }
    m_window->show();
    settle();
    return true;
}

void ViewHost::settle()
{
    // Several rounds, because handling events can call for more polishing and polishing can post
    // further events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // processEvents() alone can leave deleteLater() objects waiting, so their deletion is
        // asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_window)
            polishAll(m_window->contentItem());
    }
}

QImage ViewHost::grab()
{
    settle();
    return m_window ? m_window->grabWindow() : QImage();
}
