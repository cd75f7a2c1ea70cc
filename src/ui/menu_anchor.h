#pragma once
// Pops a native menu at a view. A view puts a MenuAnchor beside itself with `view` set to the
// item at which menus open; its actions then pop a choice menu (the checked item placed over
// the view) or a menu of their own just below it, with the checked (or first) item current. Every
// title shows as written: a "&" in it is no mnemonic marker.
//   MenuAnchor { id: anchor; view: field }
//   anchor.popUpChoices([{ title: "English", checked: true, enabled: true, action: () => … }])

#include <QAction>
#include <QJSValue>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

class MenuAnchor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    // A menu of this anchor is open: its view stays highlighted meanwhile.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
public:
    struct Choice {
        QString title;
        bool checked = false;
        bool enabled = true;
        std::function<void()> action;
    };

    using QObject::QObject;

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);

    // Nothing opens while the anchor has no view on screen.
    void popUpChoices(const QList<Choice>& choices);
    void popUpBelow(QMenu* menu);
    // An action that runs `action` when chosen.
    static QAction* menuItem(const QString& title, std::function<void()> action, QObject* parent);

    // From QML: a list of {title, checked, enabled, action} objects.
    Q_INVOKABLE void popUpChoices(const QJSValue& choices);

    // The menu that is open now, if any (tests read it).
    QMenu* openMenu() const { return m_openMenu; }
    bool isOpen() const { return !m_openMenu.isNull(); }

Q_SIGNALS:
    void viewChanged();
    void isOpenChanged();

private:
    bool viewIsPlaced() const;
    void pop(QMenu* menu, QPointF localPoint, QAction* positioningAction);

    QPointer<QQuickItem> m_view;
    QPointer<QMenu> m_openMenu;
};
