#pragma once
// Owns the tray: opens and closes it (registering it as an overlay layer and switching the
// global shortcuts off while it is open), drives it from the keyboard, and turns each tray
// command into its effect.

#include "ui/layers.h"
#include "app/menu_bar_model.h"
#include "common/debouncer.h"
#include "common/task_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QRect>
#include <QUrl>

#include <functional>

class CloudOperationsPort;
class HotkeyPressRouter;
class ManualInputWindowController;
class ActionWindowOpener;
class SettingsOpener;
class SetupWindowController;
class UpdateCardWindow;

// What the tray's commands reach of the status item.
class TrayStatusItem {
public:
    virtual ~TrayStatusItem() = default;
    // The status item's frame on screen, when known.
    virtual std::optional<QRect> frame() const = 0;
    // Runs a command that reads the front app once the closed tray has given the focus back.
    virtual void afterTrayCloses(std::function<void()> command) = 0;
};

// Where the tray's commands lead; all outlive the controller.
struct TrayCommandTargets {
    SettingsOpener& settings;
    SetupWindowController& setup;
    HotkeyPressRouter& router;
    ActionWindowOpener& actionWindows;
    ManualInputWindowController& write;
    UpdateCardWindow& updateCard;
    CloudOperationsPort& cloud;
    TrayStatusItem& statusItem;
};

// Keys the open tray handles. Command-Q and Command-comma are Ctrl+Q and Ctrl+comma here.
enum class TrayKey { escape, activate, left, right, up, down, next, previous, quit, settings, other };

class MenuBarController : public QObject {
    Q_OBJECT
public:
    MenuBarController(MenuBarModel& model, Layers& layers, TrayCommandTargets targets, QObject* parent = nullptr);
    ~MenuBarController() override;

    MenuBarModel& model() { return m_model; }
    bool isOpen() const { return m_open; }
    int opens() const { return m_opens; }

    void togglePanel();
    void openPanel();
    void closePanel();
    // The tray's command dispatcher: closes the tray first unless the tile keeps it open.
    void act(TrayTile tile);
    // Returns whether the key was handled (and so consumed).
    bool handleKey(TrayKey key);
    // (Re)starts the wait for the end of the inline pause.
    void schedulePauseEnd();
    // Reads the active AI source into the model; a newer read replaces one still running.
    void loadSources();

Q_SIGNALS:
    // The tray view shows and hides with these.
    void panelOpened();
    void panelClosed();
    // A web page to open in the default browser; a failure is not reported.
    void pageRequested(const QUrl& url);
    // Quit the app through the quit checks.
    void quitRequested();

private:
    // The pause ended while the tray is open: the times move on and the mascot wakes.
    void pauseEnded();
    void afterTrayCloses(std::function<void()> command);
    // Check, Translate and Pronounce: read the front app's selection as their shortcuts do.
    static void readFrontSelection(TrayCommandTargets& targets, TrayTile tile);
    QCoro::Task<> readSources(std::stop_token token);

    MenuBarModel& m_model;
    Layers& m_layers;
    TrayCommandTargets m_targets;
    bool m_open = false;
    int m_opens = 0;
    Layers::LayerRef m_layer;
    Debouncer m_pauseEnd;  // its action uses the fields above
    TaskScope m_tasks;  // last: ends first, so its tasks and callbacks never reach the fields above
};
