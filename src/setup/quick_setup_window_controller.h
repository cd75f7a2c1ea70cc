#pragma once
// The owner of the Setup window. It decides once per launch whether the window opens by itself and
// at which step, opens or raises it at a step when another part of the app asks, lets the check
// demo take the global check shortcut, brings the window back after a browser sign-in, flies the
// mascot home when the user finishes, and cleans up when the window closes. It holds the one
// setup model for the whole run and makes a fresh window, with a fresh view, for every opening.
// Main thread only.

#include "common/task_scope.h"
#include "navigation/setup_window_controller.h"
#include "setup/hello_entry.h"
#include "setup/setup_model.h"
#include "setup/setup_window_environment.h"

#include <QObject>
#include <QRectF>

#include <memory>
#include <optional>

class OnboardingProgress;

// One open Setup window.
class SetupWindowHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isVisible() const = 0;
    // The window has the keyboard.
    virtual bool isKey() const = 0;
    // Shows the window, brings it to the front and gives it the keyboard.
    virtual void raise() = 0;
    // Shows the window in front, but invisible and letting clicks through (the hello entry).
    virtual void conceal() = 0;
    // Ends conceal: visible, clickable, in front and key.
    virtual void reveal() = 0;
    virtual void close() = 0;
    // A rectangle in the window's content (origin top left) on the screen.
    virtual QRectF mapToScreen(const QRectF& rect) const = 0;
    virtual QRectF frame() const = 0;

Q_SIGNALS:
    void becameKey();
    // However the window closed.
    void closed();
};

// What the view asks of its controller.
class SetupWindowActions : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void close() { Q_EMIT closeRequested(); }
    // The done page's finish, with the mascot's frame in the window (an empty rectangle for none).
    Q_INVOKABLE void finish(const QRectF& markFrame);

Q_SIGNALS:
    void closeRequested();
    void finishRequested(std::optional<QRectF> markFrame);
};

class QuickSetupWindowController final : public QObject, public SetupWindowController {
    Q_OBJECT
public:
    struct Needs {
        SetupWindowEnvironment& environment;
        OnboardingProgress& onboarding;
        // The hello entry's clock; the view clock when none.
        Clock* clock = nullptr;
    };

    explicit QuickSetupWindowController(Needs needs, QObject* parent = nullptr);
    ~QuickSetupWindowController() override;

    void show(SetupStep step) override;
    void showIfNeeded() override;
    bool consumeShortcutPress() override;
    // After "parlavent://signed-in": true when the Setup window took the user back.
    bool returnAfterSignIn();
    bool isWaitingForAccessibility() override;
    std::optional<QRectF> visibleFrame() const override;
    void bringForward() override;

    SetupModel& model();
    SetupWindowHost* window() const { return m_window.get(); }
    HelloEntry& helloEntry() { return m_entry; }
    bool didAutoShowThisLaunch() const { return m_didAutoShowThisLaunch; }
    void finish(std::optional<QRectF> markFrame);
    void close();
    // Takes the window down for good (at quit): its view reads services that go before this.
    void releaseWindow();

    // Where the mascot lands: a 16-point square at the centre of the tray icon.
    static QRectF flightTarget(const QRectF& statusItem);
    // Without a tray icon's place: a 16-point square in the screen area's top-right corner.
    static QRectF cornerTarget(const QRectF& screenArea);

Q_SIGNALS:
    // The setup model's requests to the app (see SetupModel).
    void accessibilityGuideRequested();
    void accessibilityDocsRequested();
    void writeSampleRequested();

private:
    void windowClosed();

    Needs m_needs;
    std::unique_ptr<SetupModel> m_model;
    SetupWindowActions m_actions;
    std::unique_ptr<SetupWindowHost> m_window;
    HelloEntry m_entry;
    bool m_didAutoShowThisLaunch = false;
    TaskScope m_tasks;
};
