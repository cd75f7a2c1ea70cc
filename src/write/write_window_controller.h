#pragma once
// Owns the Write window: builds it with a fresh Write model when Write opens while no window
// exists, brings it forward otherwise, and hands the draft the reason text arrived. Saves the open
// draft when the computer goes to sleep, refuses to close silently when the draft could not be
// saved, and drops the window and the model when it closes. The shortcut router reads Write's
// own selection through it. Main thread only.

#include "common/task_scope.h"
#include "write/write_services.h"
#include "write/write_window.h"
#include "write/write_window_model.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class Defaults;
class DraftStore;
class HotkeyCenter;
class SystemSleep;
class Workspace;
class WriteSyncPasses;

class WriteWindowController final : public QObject, public ManualInputWindowController {
    Q_OBJECT
public:
    // The buttons of the alert about a draft that could not be saved.
    enum class CloseChoice { copyText, cancel, proceed };
    struct CloseAlert {
        QString message;
        QString detail;
        QString proceedTitle;
    };

    struct Services {
        const DraftStore* store = nullptr;  // required
        Defaults* defaults = nullptr;  // required
        Clock* clock = nullptr;  // required
        // What each model asks of the draft sync; none: drafts stay on this computer.
        WriteDraftSync* sync = nullptr;
        // A pass each time Write becomes the active window, and when the samples are offered;
        // none: no passes, the samples are offered right away.
        WriteSyncPasses* passes = nullptr;
        std::function<SystemSleep*()> sleep = {};
        // Raises a native window above the others and tells whether one still exists; none: not
        // raised, and taken as there.
        Workspace* workspace = nullptr;
        // The Translate shortcut, named in the paste-to-translate note; none: not named.
        const HotkeyCenter* shortcuts = nullptr;
        // This app's own accessibility element, for the selection Write hands out.
        std::function<AXElement()> ownElement = {};
        // The alert, window-modal and run to its end; the default shows a message box.
        std::function<CloseChoice(QWidget* window, const CloseAlert&)> askClose = {};
        // Builds the window's content around the model (the views); none: the editor alone.
        std::function<void(WriteWindow&, WriteWindowModel&)> buildViews = {};
        // How the window checks its drafts (its profiles also those of the model); its clock
        // defaults to `clock`.
        WriteWindow::Checking checking = {};
    };

    // Not wired yet: wire() gives the services before the first show.
    explicit WriteWindowController(QObject* parent = nullptr);
    explicit WriteWindowController(Services services, QObject* parent = nullptr);
    // The services, given once the app's subsystems exist (before the first show).
    void wire(Services services);
    ~WriteWindowController() override;

    // ---- ManualInputWindowController ----
    void show(const std::optional<DraftArrival>& arrival) override;
    void showNewDraft(const QString& text) override;
    void showPasteToTranslate() override;
    bool hasModel() const override { return m_model != nullptr; }
    bool saveDraft() override;
    bool confirmClose(const QString& proceedTitle) override;
    std::optional<SelectionContext> readOwnSelection() override;

    WriteWindowModel* model() const { return m_model.get(); }
    WriteWindow* window() const { return m_window; }

    // The window's close button, Escape and the views' close: true when it may close.
    bool windowShouldClose();
    // Flushes the open draft and lets go of the window and the model.
    void windowWillClose();
    void windowDidBecomeKey();
    // A linked image that arrived once its editor showed another draft or had closed: through the
    // model while the window is open, else straight into the Drafts folder.
    void recordLinkedImage(const QUuid& draft, const QString& imageID, const std::optional<DraftImage>& entry);

    static CloseChoice askWithMessageBox(QWidget* window, const CloseAlert& alert);

private:
    void build(const std::optional<DraftArrival>& arrival);
    // The window over the model; a window whose native window the window manager destroyed is
    // replaced, since showing it again would only raise what is gone.
    void buildWindow();
    void replaceWindowIfGone();
    void raise();

    Services m_services;
    std::unique_ptr<WriteWindowModel> m_model;
    QPointer<WriteWindow> m_window;
    QMetaObject::Connection m_sleepConnection;
    TaskScope m_tasks;  // last: ends first
};
