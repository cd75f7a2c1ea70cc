#include "ui/menu_anchor.h"

#include "ui/owned_menus.h"

#include <QMenu>
#include <QQuickWindow>

void MenuAnchor::setView(QQuickItem* view)
{
    if (view == m_view)
        return;
    m_view = view;
    Q_EMIT viewChanged();
}

bool MenuAnchor::viewIsPlaced() const
{
    return m_view && m_view->window();
}

QAction* MenuAnchor::menuItem(const QString& title, std::function<void()> action, QObject* parent)
{
    auto* item = new QAction(title, parent);
    QObject::connect(item, &QAction::triggered, item, [action = std::move(action)] {
        if (action)
            action();
    });
    return item;
}

void MenuAnchor::popUpChoices(const QList<Choice>& choices)
{
    if (!viewIsPlaced())
        return;
    auto* menu = new QMenu;
    QAction* positioning = nullptr;
    for (const auto& choice : choices) {
        auto* item = menuItem(choice.title, choice.action, menu);
        item->setCheckable(true);
        item->setChecked(choice.checked);
        item->setEnabled(choice.enabled);
        menu->addAction(item);
        if (choice.checked && !positioning)
            positioning = item;
    }
    // The left edge, 4 points below the top: the checked item shows over the view.
    pop(menu, QPointF(0, 4), positioning);
}

void MenuAnchor::popUpBelow(QMenu* menu)
{
    if (!menu)
        return;
    if (!viewIsPlaced()) {
        menu->deleteLater();
        return;
    }
    pop(menu, QPointF(0, m_view->height() + 4), nullptr);
}

void MenuAnchor::popUpChoices(const QJSValue& choices)
{
    QList<Choice> list;
    const int count = choices.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i) {
        const QJSValue entry = choices.property(quint32(i));
        Choice choice;
        choice.title = entry.property(QStringLiteral("title")).toString();
        choice.checked = entry.property(QStringLiteral("checked")).toBool();
        const QJSValue enabled = entry.property(QStringLiteral("enabled"));
        choice.enabled = enabled.isUndefined() ? true : enabled.toBool();
        const QJSValue action = entry.property(QStringLiteral("action"));
        if (action.isCallable())
            choice.action = [action]() mutable { action.call(); };
        list.append(choice);
    }
    popUpChoices(list);
}

namespace {
// Item titles are shown as written: a "&" in one ("Medical & healthcare", an app's name) is no
// mnemonic marker.
void escapeAmpersands(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        QString text = action->text();
        if (text.contains(u'&'))
            action->setText(text.replace(u'&', QStringLiteral("&&")));
        if (QMenu* submenu = action->menu())
            escapeAmpersands(submenu);
    }
}
}  // namespace

void MenuAnchor::pop(QMenu* menu, QPointF localPoint, QAction* positioningAction)
{
    if (m_openMenu)
        m_openMenu->close();
    m_openMenu = menu;
    // The menu and its actions go once it closes, chosen or not.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        if (m_openMenu == menu) {
            m_openMenu = nullptr;
            Q_EMIT isOpenChanged();
        }
    });
    Q_EMIT isOpenChanged();
    escapeAmpersands(menu);
    const QPoint global = m_view->mapToGlobal(localPoint).toPoint();
    // The menu is the view's window's: over it, closed with it, and with the keys while open.
    OwnedMenus::shared().pop(menu, m_view->window(), global, positioningAction);
    // The menu holds the keys while open: its item under the view (or its first) is the current
    // one, which the arrows move from and assistive software reads as focused.
    QAction* current = positioningAction;
    for (QAction* action : menu->actions())
        if (!current && action->isEnabled() && !action->isSeparator())
            current = action;
    if (current)
        menu->setActiveAction(current);
}
