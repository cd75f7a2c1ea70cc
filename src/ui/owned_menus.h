#pragma once
// Menus belong to the window they open from (a card's or the review popup's header menus): such a
// menu shows over its window, closes with it, and while it is open the keys are the menu's. The
// press that chose an item of any menu of ours is that menu's too, also where a mouse monitor of
// other apps' presses hears it only once the menu has gone. Main thread only.

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWindow;

class OwnedMenus final : public QObject {
    Q_OBJECT
public:
    static OwnedMenus& shared();

    // Pops `menu` at a global point as `owner`'s, `positioning` (if any) at that point.
    void pop(QMenu* menu, QWindow* owner, QPoint at, QAction* positioning);
    // `window` is `owner` or one of the menus (and submenus) it opened.
    bool belongsTo(const QWindow* window, const QWindow* owner) const;
    // While a menu of `owner` is open, a key that `owner` took (a card's grabbed keys, before the
    // menu has the keyboard) is the menu's: handed to it (none: dropped) and true.
    bool passKey(const QWindow* owner, Qt::Key key);
    void closeMenus(const QWindow* owner);
    // Our overlays raise themselves as they follow the text: the open menus go back over them.
    void raiseOpenMenus();
    // Whether a press heard at `point` (global points) by a monitor of other apps' presses is the
    // last one a menu of ours took; each such press counts once.
    bool tookPress(QPointF point);
    // Watches the presses on our menus from now on (the app's first card or popup calls it).
    void watchPresses();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Open {
        QPointer<QMenu> menu;
        QPointer<QWindow> owner;
    };
    using QObject::QObject;
    void keepKeyboard(QMenu* menu);

    std::vector<Open> m_open;
    std::optional<QPointF> m_lastPress;
    bool m_watching = false;
};
