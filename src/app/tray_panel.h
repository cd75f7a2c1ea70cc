#pragma once
// The tray's panel: a frameless floating window under the status item that hosts the tray view.
// Its QML is loaded once the app is idle after launching (or at the first opening, if that comes
// first), its window at the first opening. It takes the keyboard focus when it opens (the tray is
// driven by keys) and gives it back to the window that had it when it closes; losing the focus
// (a click elsewhere, another app activated) closes the tray.

#include "app/menu_bar_controller.h"
#include "app/tray_view_model.h"
#include "ui/hidden_window_release.h"
#include "common/task_scope.h"

#include <QDateTime>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QQuickItem;
class QQuickWindow;
class Screens;
class Workspace;

// One screen as the placement sees it: its frame and the part not taken by the desktop's panels.
struct TrayScreen {
    QRect frame;
    QRect available;
};

// Where the panel's top-left corner goes. Under (or, for a tray at the bottom of the screen,
// above) the icon, 6 points away, its right edge at the icon's right edge and kept 8 points inside
// the screen's sides; without an icon, centred 80 points below the top of the screen holding the
// pointer. Without any screen a 1440 × 900 one stands in.
QPoint trayPanelOrigin(QSize size, std::optional<QRect> icon, const QList<TrayScreen>& screens, QPoint pointer);
// The screens as the placement sees them.
QList<TrayScreen> trayScreens(const Screens& screens);
// The desktop's screens and pointer, for a panel given none.
const Screens& desktopScreens();

// The tray command of a key press, Ctrl standing for the Command key.
TrayKey trayKeyFor(int key, Qt::KeyboardModifiers modifiers);

struct TrayPanelInputs {
    // The status item's frame on screen, when known.
    std::function<std::optional<QRect>()> iconFrame;
    // The screens and the pointer; the desktop's when none.
    const Screens* screens = nullptr;
    // Gives the focus back on close; none leaves it to the window manager.
    Workspace* workspace = nullptr;
};

class TrayPanel : public QObject {
    Q_OBJECT
public:
    TrayPanel(MenuBarController& controller, TrayPanelInputs inputs, QObject* parent = nullptr);
    ~TrayPanel() override;

    TrayViewModel& viewModel() { return m_viewModel; }
    void setWorkspace(Workspace* workspace) { m_inputs.workspace = workspace; }
    // None until the tray was first opened, and again once it has stayed closed a while (its views
    // stay ready for the next opening).
    QQuickWindow* window() const { return m_window.get(); }
    QQuickItem* view() const { return m_view; }
    bool isLoaded() const { return m_window != nullptr; }
    // When the panel last closed because it lost the focus; a click on the icon right after it
    // is the same click and does not open it again.
    // On the continuous clock.
    std::optional<std::chrono::milliseconds> lastFocusLoss() const { return m_lastFocusLoss; }
    // Runs the action once the window that the tray gave the focus back to when it closed is
    // active again, or after at most 0.5 s: what reads the front app must not find the tray.
    // Without such a window it runs at once.
    void runWhenFocusReturned(std::function<void()> action);

    // Makes the panel's views (once), without their window, whose render loop would load the
    // graphics driver: the app does it while it is idle after launching, so that the first
    // opening only makes the window and shows them.
    void prepare();

Q_SIGNALS:
    // The panel's window has drawn its first frame since it was shown.
    void shownFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void show();
    void hide();
    void place();
    void activeChanged();
    void release();

    MenuBarController& m_controller;
    TrayPanelInputs m_inputs;
    TrayViewModel m_viewModel;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_view = nullptr;
    std::optional<quint64> m_previousWindow;
    bool m_hadFocus = false;
    bool m_awaitingFrame = false;
    std::optional<std::chrono::milliseconds> m_lastFocusLoss;
    std::optional<quint64> m_focusReturnedTo;
    HiddenWindowRelease m_release{[this] { release(); }};
    TaskScope m_waits;  // last: ends first
};
