/*
 * Runs the life of the Setup window: it makes the window on demand, plays the hello entry on a new
 * one, and lets it go after closing. The model is made once and outlives each window, so a later
 * window continues with it, apart from the demo state that windowClosed() resets. Launch and
 * sign-in, the tray flight and shortcut presses come in through separate methods, which check
 * first that a window exists. Waiting work runs in m_tasks, so that it can be cancelled together.
 */
#include "setup/quick_setup_window_controller.h"

#include "common/logging.h"
#include "setup/onboarding_progress.h"


PARLAVENT_LOGGER(lcSetupWindow, "SetupWindow")

void SetupWindowActions::finish(const QRectF& markFrame)
{
    // An empty frame is passed on as none, which makes finish() close without a flight.
    Q_EMIT finishRequested(markFrame.isEmpty() ? std::nullopt : std::optional(markFrame));
}

QuickSetupWindowController::QuickSetupWindowController(Needs needs, QObject* parent)
    : QObject(parent),
      m_needs(needs),
      m_entry(m_needs.clock),
      m_tasks(lcSetupWindow)
{
    connect(&m_entry, &HelloEntry::started, this, [this] { m_needs.environment.startHelloSounds(); });
    connect(&m_actions, &SetupWindowActions::closeRequested, this, &QuickSetupWindowController::close);
    connect(&m_actions, &SetupWindowActions::finishRequested, this, &QuickSetupWindowController::finish);
}

QuickSetupWindowController::~QuickSetupWindowController()
{
    releaseWindow();
}

void QuickSetupWindowController::releaseWindow()
{
    // Tasks go first because they use this object and its model; the entry is ended while its
    // window still exists.
    m_tasks.cancelAll();
    m_entry.cancel();
    m_window.reset();
}

SetupModel& QuickSetupWindowController::model()
{
    // Made on first use, since modelServices() is not to be asked before the environment is ready;
    // the callers check that.
    if (!m_model) {
        m_model = std::make_unique<SetupModel>(m_needs.environment.modelServices());
        connect(m_model.get(), &SetupModel::accessibilityGuideRequested, this,
                &QuickSetupWindowController::accessibilityGuideRequested);
        connect(m_model.get(), &SetupModel::accessibilityDocsRequested, this,
                &QuickSetupWindowController::accessibilityDocsRequested);
        connect(m_model.get(), &SetupModel::writeSampleRequested, this, &QuickSetupWindowController::writeSampleRequested);
    }
    return *m_model;
}

void QuickSetupWindowController::show(SetupStep step)
{
    // Readiness matters only until the model exists; later calls go straight on.
    if (!m_model && !m_needs.environment.isReady()) {
        qCInfo(lcSetupWindow) << "show: not before launching has finished, step" << setupStepName(step);
        return;
    }
    SetupModel& setup = model();
    setup.setStep(step);
    if (step == SetupStep::hello)
        m_needs.onboarding.markHelloShown();
    // Remembered now, because m_window is set below and could no longer tell a new window from a
    // reused one.
    const bool making = !m_window;
    if (making) {
        m_window = m_needs.environment.makeWindow(setup, m_actions);
        if (!m_window) {
            qCWarning(lcSetupWindow) << "show: the Setup window could not be made";
            return;
        }
        // The model is refreshed each time the window becomes key, so changes made elsewhere show
        // when the user comes back. Running it in m_tasks lets releaseWindow() cancel it.
        connect(m_window.get(), &SetupWindowHost::becameKey, this,
                [this] { m_tasks.start([this](std::stop_token) { return model().refresh(); }); });
        connect(m_window.get(), &SetupWindowHost::closed, this, &QuickSetupWindowController::windowClosed);
    }
    if (making && step == SetupStep::hello) {
        // A new window at hello enters: invisible under the overlay until the entry reveals it.
        m_window->conceal();
        std::unique_ptr<HelloOverlay> overlay = m_needs.environment.makeHelloOverlay(*m_window);
        // The start must be read after play(): before it, startedAt() is none or belongs to an
        // earlier entry. The page may already be on screen, and setStartedAt() then times it
        // afresh.
        m_entry.play({.window = m_window.get(), .overlay = std::move(overlay)});
        setup.hello()->setStartedAt(m_entry.startedAt());
    } else {
        // Linux has no Dock or activation policy to switch: raising the window is all.
        m_window->raise();
    }
    qCInfo(lcSetupWindow) << "Setup window shown";
}

void QuickSetupWindowController::showIfNeeded()
{
    if (m_didAutoShowThisLaunch)
        return;
    // Set before the readiness check, so a launch that finds Setup not ready has used its one
    // automatic try.
    m_didAutoShowThisLaunch = true;
    if (!m_needs.environment.isReady()) {
        qCWarning(lcSetupWindow) << "launch: Setup is not ready";
        return;
    }
    const bool helloShown = m_needs.onboarding.helloShown();
    const bool trusted = m_needs.environment.isTrusted();
    m_tasks.start([this, helloShown, trusted](std::stop_token token) -> QCoro::Task<> {
        co_await model().refresh();
        throwIfCancelled(token);
        // Read only after the refresh, whereas the two values above were taken before the wait.
        const bool signedIn = model().isSignedIn();
        if (trusted && signedIn) {
            qCInfo(lcSetupWindow) << "launch: setup is done";
            co_return;
        }
        // Hello comes first if it was never shown. After that, a signed-in user lacks only
        // accessibility, and everyone else goes to sign-in, even when accessibility is already
        // granted. With both done, the hello step is not shown at all.
        show(!helloShown ? SetupStep::hello : signedIn ? SetupStep::accessibility : SetupStep::signIn);
    });
}

bool QuickSetupWindowController::consumeShortcutPress()
{
    // True means the press was counted for the demo. It is taken only while the Setup window has
    // the keyboard and shows the check demo.
    if (!m_window || !m_window->isKey() || !model().isOnCheckDemo())
        return false;
    model().setShortcutPresses(model().shortcutPresses() + 1);
    return true;
}

bool QuickSetupWindowController::returnAfterSignIn()
{
    // False tells the caller that no window was waiting at the sign-in step.
    if (!m_window || !m_window->isVisible() || model().step() != SetupStep::signIn)
        return false;
    m_window->raise();
    return true;
}

bool QuickSetupWindowController::isWaitingForAccessibility()
{
    if (!m_window || !m_window->isVisible())
        return false;
    const SetupStep step = model().step();
    return (step == SetupStep::accessibility || step == SetupStep::help) && !model().accessibilityGranted();
}

std::optional<QRectF> QuickSetupWindowController::visibleFrame() const
{
    if (!m_window || !m_window->isVisible())
        return std::nullopt;
    return m_window->frame();
}

void QuickSetupWindowController::bringForward()
{
    if (m_window && m_window->isVisible())
        m_window->raise();
}

QRectF QuickSetupWindowController::flightTarget(const QRectF& statusItem)
{
    // A 16 × 16 square on the item's centre: an item at (100, 0) of 24 × 24 has its centre at
    // (112, 12) and gives a target at (104, 4).
    return {statusItem.center() - QPointF(8, 8), QSizeF(16, 16)};
}

QRectF QuickSetupWindowController::cornerTarget(const QRectF& screenArea)
{
    // The right edge of a QRectF is x plus width, so an area 1920 wide at the origin gives a
    // square from 1904 to 1920.
    return {screenArea.topRight() + QPointF(-16, 0), QSizeF(16, 16)};
}

void QuickSetupWindowController::finish(std::optional<QRectF> markFrame)
{
    if (!m_window)
        return;
    // The status item is preferred, and the screen's top right corner stands in when it has no
    // frame or an empty one. With neither, the window closes without a flight.
    std::optional<QRectF> target;
    if (const auto statusItem = m_needs.environment.statusItemFrame();
        statusItem && !statusItem->isEmpty())
        target = flightTarget(*statusItem);
    else if (const auto area = m_needs.environment.screenArea(); area && !area->isEmpty())
        target = cornerTarget(*area);
    // Must come before close(), since mapping to the screen needs the window's position.
    if (markFrame && target)
        m_needs.environment.fly(m_window->mapToScreen(*markFrame), *target);
    // Closing can run windowClosed() before it returns, and m_window is then null; nothing after
    // this may use it.
    close();
}

void QuickSetupWindowController::close()
{
    if (m_window)
        m_window->close();  // the window reports its closing through windowClosed
}

void QuickSetupWindowController::windowClosed()
{
    // A repeated report finds the window already handed over and does nothing.
    if (!m_window)
        return;
    m_entry.cancel();
    // The host may be inside its own signal: it goes once control returns to the event loop.
    QMetaObject::invokeMethod(
        this, [closed = std::shared_ptr<SetupWindowHost>(std::move(m_window))] {}, Qt::QueuedConnection);
    // The model stays for the next window, so the demos are put back to their beginning here.
    SetupModel& setup = model();
    setup.setDemosSeen({});
    setup.setDemo(SetupDemo::underlines);
    setup.setDemosDone({});
    m_needs.environment.stopSpeech();
}
