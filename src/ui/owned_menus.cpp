#include "ui/owned_menus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {
// A monitor hears a press in physical pixels; in points it may land a pixel away.
constexpr qreal samePressDistance = 2;

QMenu* menuOf(const QWindow* window, QMenu* menu)
{
    if (menu == nullptr)
        return nullptr;
    if (menu->windowHandle() == window)
        return menu;
    for (QMenu* submenu : menu->findChildren<QMenu*>())
        if (submenu->windowHandle() == window)
            return submenu;
    return nullptr;
}
}  // namespace

OwnedMenus& OwnedMenus::shared()
{
    static auto* menus = new OwnedMenus(QCoreApplication::instance());
    return *menus;
}

void OwnedMenus::pop(QMenu* menu, QWindow* owner, QPoint at, QAction* positioning)
{
    // Over its window, as that window's: the desktop keeps a transient window above its parent.
    menu->winId();
    if (QWindow* handle = menu->windowHandle())
        handle->setTransientParent(owner);
    m_open.push_back({menu, owner});
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        std::erase_if(m_open, [menu](const Open& open) { return open.menu == menu || open.menu.isNull(); });
    });
    if (owner)
        connect(owner, &QObject::destroyed, menu, &QMenu::close);
    menu->popup(at, positioning);
    keepKeyboard(menu);
}

// The key that opened a card's menu may still be held, grabbed for the card: the menu takes the
// keyboard as soon as it is let go (until then passKey hands it the card's keys).
void OwnedMenus::keepKeyboard(QMenu* menu)
{
    const auto grab = [menu] {
        QWindow* handle = menu->windowHandle();
        return !menu->isVisible() || (handle != nullptr && handle->setKeyboardGrabEnabled(true));
    };
    if (grab())
        return;
    auto* retry = new QTimer(menu);
    retry->setInterval(50);
    connect(retry, &QTimer::timeout, menu, [grab, retry] {
        if (grab())
            retry->deleteLater();
    });
    retry->start();
}

bool OwnedMenus::belongsTo(const QWindow* window, const QWindow* owner) const
{
    if (window == nullptr || owner == nullptr)
        return false;
    if (window == owner)
        return true;
    return std::ranges::any_of(m_open, [&](const Open& open) { return open.owner == owner && menuOf(window, open.menu); });
}

void OwnedMenus::closeMenus(const QWindow* owner)
{
    std::vector<QPointer<QMenu>> closing;
    for (const Open& open : m_open)
        if (open.owner == owner)
            closing.push_back(open.menu);
    for (const QPointer<QMenu>& menu : closing)
        if (menu)
            menu->close();
}

bool OwnedMenus::passKey(const QWindow* owner, Qt::Key key)
{
    QMenu* target = nullptr;
    for (const Open& open : m_open)
        if (open.owner == owner && open.menu && open.menu->isVisible())
            target = open.menu;
    if (target == nullptr)
        return false;
    // The submenu open over it, if any, is the one the keys move in.
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()); popup != nullptr && belongsTo(popup->windowHandle(), owner))
        target = popup;
    if (key != Qt::Key_unknown) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }
    return true;
}

void OwnedMenus::raiseOpenMenus()
{
    for (const Open& open : m_open) {
        if (!open.menu || !open.menu->isVisible())
            continue;
        open.menu->raise();
        for (QMenu* submenu : open.menu->findChildren<QMenu*>())
            if (submenu->isVisible())
                submenu->raise();
    }
}

void OwnedMenus::watchPresses()
{
    if (std::exchange(m_watching, true))
        return;
    QCoreApplication::instance()->installEventFilter(this);
}

bool OwnedMenus::tookPress(QPointF point)
{
    if (!m_lastPress || (*m_lastPress - point).manhattanLength() > 2 * samePressDistance)
        return false;
    m_lastPress.reset();
    return true;
}

bool OwnedMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QMenu*>(watched) != nullptr)
        m_lastPress = static_cast<QMouseEvent*>(event)->globalPosition();
    return false;
}
