/*
 * Makes an invisible QML item from inline source and has it announce a text by toggling its
 * visibility.
 */
#include "ui/notification_item.h"

#include "common/logging.h"
#include "ui/qml_engine.h"

#include <QQmlComponent>
#include <QQuickItem>

PARLAVENT_LOGGER(lcNotificationItem, "Views")

namespace notification_item {

QQuickItem* make(QQuickItem* parent)
{
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import QtQuick\n"
                      "Item { property string text; width: 1; height: 1; visible: false; z: -1;"
                      " Accessible.role: Accessible.Notification; Accessible.name: text }\n",
                      QUrl(u"qrc:/ui/NotificationItem.qml"_qs));
    QObject* made = createReady(component, {});
    auto* item = qobject_cast<QQuickItem*>(made);
    if (item == nullptr) {
        qCWarning(lcNotificationItem).noquote() << "The notification item did not load:" << component.errorString();
        // Null when nothing was created, which delete accepts; otherwise this frees an object that
        // is no QQuickItem.
        delete made;
        return nullptr;
    }
    // Goes with its parent.
    item->setParent(parent);
    // The QObject parent only settles lifetime; the visual parent puts the item into the scene.
    item->setParentItem(parent);
    return item;
}

void show(QQuickItem* item, const QString& text)
{
    if (item == nullptr || text.isEmpty())
        return;
    item->setVisible(false);
    // Set while hidden, so the item already carries the new name when it reappears.
    item->setProperty("text", text);
    item->setVisible(true);
}

}  // namespace notification_item
