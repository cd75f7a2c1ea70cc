/*
 * Runs the popup that shows writing suggestions for a text in another app, from its opening to the
 * return of the keyboard to that text. Opening ties a model, a QML view and a panel together,
 * notes which process and window had the text, and starts watching focus. User actions come in as
 * signals from the model or the view, and most ways out meet in one teardown that clears the
 * shared pointers while the panel fades on its own. Steps that need the target after teardown
 * therefore copy its identifiers first and put them back for a moment.
 */
#include "review/suggestions_window_controller.h"

#include "capture/ax_attributes.h"
#include "common/clock.h"
#include "common/logging.h"
#include "common/wait_until.h"
#include "platform/workspace.h"
#include "review/suggestions_panel.h"
#include "ui/motion.h"
#include "ui/owned_menus.h"
#include "ui/qml_engine.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QtMath>

PARLAVENT_LOGGER(lcSuggestionsWindow, "SuggestionsWindowController")

namespace {
constexpr std::chrono::milliseconds popupFadeIn{250};
constexpr std::chrono::milliseconds popupFadeOut{200};
// At one look every 20 ms, half a second leaves room for about 25 looks at the frontmost app.
constexpr std::chrono::milliseconds frontmostDeadline{500};
constexpr std::chrono::milliseconds frontmostPoll{20};
}  // namespace

SuggestionsWindowController::SuggestionsWindowController(SuggestionsWindowInputs inputs, QObject* parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_waits(lcSuggestionsWindow)
{
    // The placing and refitting code calls this without a check, so it has to be filled here.
    if (!m_inputs.screens)
        m_inputs.screens = desktopPanelScreens;
}

SuggestionsWindowController::~SuggestionsWindowController()
{
    // The observers and the event filter go first, so that deleting the panel cannot call back
    // into a half-destroyed controller. A panel that is already fading is no longer in m_panel and
    // is not deleted here.
    stopObservingActivation();
    if (m_panel) {
        m_panel->removeEventFilter(this);
        delete m_panel;
    }
}

SuggestionsPanel* SuggestionsWindowController::panel() const
{
    return m_panel;
}

QQuickItem* SuggestionsWindowController::rootView() const
{
    return m_rootView;
}

SuggestionsViewModel* SuggestionsWindowController::showLoading(const AXElement& element,
                                                               const std::optional<SuggestionRange>& selectedTextRange,
                                                               const std::optional<QRectF>& anchor)
{
    const WritingProfile profile = m_inputs.defaultProfile();
    // The keyboard stays with the popup after a written fix: the next card is one key away, and
    // only Return to text, closing or an emptied list hand the focus back to the text. The fix
    // that empties the list is written once the text's window has the keyboard again, by the
    // road the app undoes in one step. A field that takes text only by paste gets every fix so,
    // and the keyboard comes back to the popup while cards are left.
    SuggestionsViewModel::Services services = m_inputs.modelServices;
    // The wrapper is installed only when both writers exist; otherwise the plain one stays. It
    // holds the controller weakly, because the model lives on in a fading panel and may outlast
    // it, and then falls back to the plain write.
    if (services.writeFix && m_inputs.writeLastFix)
        services.writeFix = [self = QPointer(this), write = std::move(services.writeFix), last = m_inputs.writeLastFix](
                                const Suggestion& fix, const AXElement& target, const std::optional<SuggestionRange>& selection) {
            if (!self)
                return write(fix, target, selection);
            // Read before the write, since a successful write can change the list that the answer
            // depends on.
            const bool emptiesTheList = self->writesTheLastFix();
            Accessibility* ax = self->accessibility();
            if (!emptiesTheList && !(ax && ax->takesTextOnlyByPaste(target)))
                return write(fix, target, selection);
            // Goes before the write so the target window has the keyboard when the fix arrives. It
            // also marks the focus loss as intended, which keeps the popup from closing itself.
            self->activateTarget();
            const WriteResult result = last(fix, target, selection);
            // A card that stays (one of several, stale, or refused) keeps the keyboard in the popup.
            if (self && self->m_panel && (!emptiesTheList || result.kind() != WriteResult::Kind::success))
                self->m_panel->requestActivate();
            return result;
        };
    // Created without a parent; open() hands it to the panel, which then owns it.
    auto* model =
        new SuggestionsViewModel(std::move(services), {}, element, selectedTextRange, ReplacementScope::sentence, profile.name);
    open(model, anchor);
    qCInfo(lcSuggestionsWindow) << "Suggestions popup shown in loading state";
    return model;
}

void SuggestionsWindowController::open(SuggestionsViewModel* model, const std::optional<QRectF>& anchor)
{
    // The old popup has to go before the new model is stored, because the teardown clears m_model
    // and the other members set below.
    close();
    m_model = model;
    // Registering gives back a callable that takes the layer out again; releaseWatchers() runs it
    // once.
    m_layer = m_inputs.registerLayer([self = QPointer(this)] {
        if (self)
            self->close();
    });

    auto* panel = new SuggestionsPanel;
    panel->setTitle(tr("Suggestions"));
    m_panel = panel;

    // An emptied list gives the keyboard back to the text, while a leave request closes without
    // doing so.
    connect(model, &SuggestionsViewModel::emptied, this, &SuggestionsWindowController::closeAndReturn);
    connect(model, &SuggestionsViewModel::recheckRequested, this, &SuggestionsWindowController::checkAgain);
    connect(model, &SuggestionsViewModel::leaveRequested, this, &SuggestionsWindowController::close);
    connect(model, &SuggestionsViewModel::editProfilesRequested, this, &SuggestionsWindowController::editProfiles);

    QString error;
    // The view goes with its panel, before the review it reads (children go in order).
    m_rootView = panel->hostView(sharedQmlEngine(), m_inputs.rootModule, m_inputs.rootType,
                                 {{QStringLiteral("model"), QVariant::fromValue<QObject*>(model)}}, error);
    if (m_rootView) {
        m_rootView->setObjectName(QStringLiteral("SuggestionsRootView"));
        // Signals declared in QML have no C++ member pointer, hence the string form. It is matched
        // at run time, so renaming a signal or slot breaks the link without a compile error.
        connect(m_rootView, SIGNAL(returnToField()), this, SLOT(returnToText()));
        connect(m_rootView, SIGNAL(closeRequested()), this, SLOT(closeAndReturn()));
        connect(m_rootView, SIGNAL(changeSource()), this, SLOT(changeSource()));
        // The content settles its size after layout: the panel follows once it has.
        const auto refit = [self = QPointer(this), panel = QPointer(panel)] {
            // By the time the timer fires another popup may have taken over, so the panel is
            // compared with the current one and not just tested for being alive.
            QTimer::singleShot(0, panel, [self, panel] {
                if (self && panel && self->m_panel == panel)
                    self->refitPanel();
            });
        };
        connect(m_rootView, &QQuickItem::implicitWidthChanged, panel, refit);
        connect(m_rootView, &QQuickItem::implicitHeightChanged, panel, refit);
    } else {
        qCWarning(lcSuggestionsWindow) << "open: the root view did not load:" << error;
    }
    // The review lives as long as its panel (a fading panel still shows it).
    model->setParent(panel);

    m_targetProcessIdentifier.reset();
    // Without a positive process id the target stays empty: activateTarget() then does nothing,
    // and no app counts as unrelated, so switching apps does not close the popup.
    if (Accessibility* ax = accessibility()) {
        const AXResult<qint64> pid = ax->processIdentifier(model->element());
        if (pid.ok() && *pid > 0)
            m_targetProcessIdentifier = *pid;
    }
    std::optional<QString> appName;
    if (m_targetProcessIdentifier) {
        // The name is taken only if the front app is the one that owns the text; otherwise the
        // model gets none.
        const auto front = m_inputs.workspace.frontmostApplication();
        if (front && front->processIdentifier == *m_targetProcessIdentifier)
            appName = front->localizedName;
    }
    model->setTargetAppName(appName);
    // Has to be read before the panel is shown and activated, or it could name the popup instead
    // of the text's window.
    m_targetWindow = m_inputs.workspace.activeWindow();

    observeActivation();
    panel->installEventFilter(this);
    connect(panel, &QWindow::activeChanged, this, [this, panel] {
        if (panel == m_panel)
            activeChanged();
    });
    // A frame is swapped for every repaint, but the exchange lets only the first one after opening
    // through. With this as the context, the lambda runs on the controller's thread even if
    // rendering has its own.
    connect(panel, &QQuickWindow::frameSwapped, this, [this, panel] {
        if (panel == m_panel && std::exchange(m_awaitingFrame, false))
            Q_EMIT shownFrame();
    });

    const QSize size = clampedPopupSize(fittingSize()).toSize();
    panel->setContentSize(size);
    if (m_rootView)
        m_rootView->setSize(size);
    // These flags start over for each popup and must be set before it is shown. Until m_hadFocus
    // turns true, an inactive panel is not taken for one the user clicked away from.
    m_isOpening = true;
    m_hadFocus = false;
    m_handingBack = false;
    m_awaitingFrame = true;

    std::optional<QRectF> screenAnchor;
    // The anchor arrives in accessibility coordinates and is converted once; later placements
    // reuse the converted rectangle.
    if (anchor)
        screenAnchor = panelPointsFromAccessibility(*anchor, m_inputs.screens());
    connect(model, &SuggestionsViewModel::layoutChanged, this, [this, screenAnchor] { followContent(screenAnchor); });
    placePanel(screenAnchor);

    WindowFader::shared().fadeInRising(panel, popupFadeIn, 0, [panel] {
        panel->show();
        panel->raise();
        panel->requestActivate();
    });
    // Layout changes up to the next turn of the event loop still place the panel at the anchor;
    // after that it is only refitted where it stands. The panel check stops an old timer from
    // ending the opening phase of a newer popup.
    QTimer::singleShot(0, this, [self = QPointer(this), panel = QPointer(panel)] {
        if (self && panel && self->m_panel == panel)
            self->m_isOpening = false;
    });
}

void SuggestionsWindowController::close()
{
    // Sent before the teardown, so receivers can still reach the panel and the root view. The
    // cancel signal below goes out even when no popup is open.
    if (m_panel)
        Q_EMIT closing();
    Q_EMIT checkCancelled();
    tearDown();
}

// Leaves the layer registry and stops following the desktop.
void SuggestionsWindowController::releaseWatchers()
{
    // The member is emptied before the call, so a nested pass through here finds nothing left to
    // release.
    if (const auto layer = std::exchange(m_layer, {}))
        layer();
    stopObservingActivation();
    // Callers that still need the target after this must have copied both values beforehand.
    m_targetProcessIdentifier.reset();
    m_targetWindow.reset();
    m_isOpening = false;
    // A menu the popup opened goes with it.
    if (m_panel)
        OwnedMenus::shared().closeMenus(m_panel);
}

void SuggestionsWindowController::tearDown()
{
    releaseWatchers();
    if (SuggestionsPanel* panel = m_panel) {
        panel->removeEventFilter(this);
        // Cleared before the fade starts: the handlers compare their panel with m_panel, so
        // whatever the fading one still reports is ignored.
        m_panel = nullptr;
        // The panel (and its review) goes once it has faded out.
        panel->leave(popupFadeOut);
    }
    m_model = nullptr;
    m_rootView = nullptr;
}

// The panel closed by a path other than ours (the window manager): no fade, speech goes on.
void SuggestionsWindowController::windowWillClose()
{
    Q_EMIT checkCancelled();
    releaseWatchers();
    if (SuggestionsPanel* panel = m_panel) {
        panel->removeEventFilter(this);
        // This runs inside the panel's own close event, so deleting it at once would destroy an
        // object that is still handling an event.
        panel->deleteLater();
    }
    m_panel = nullptr;
    m_model = nullptr;
    m_rootView = nullptr;
}

bool SuggestionsWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // A panel that is fading out closes as part of our own teardown and is left alone. The event
    // is passed on in either case, so the window still closes.
    if (event->type() == QEvent::Close && watched == m_panel && !m_panel->isLeaving())
        windowWillClose();
    return QObject::eventFilter(watched, event);
}

// Tears the popup down first and then borrows returnToText(), which reads the members the teardown
// has just cleared. They are put back for that one call and cleared again. The model is still
// there because its panel deletes it only after the fade. Neither closing nor checkCancelled is
// sent on this path.
void SuggestionsWindowController::closeAndReturn()
{
    const QPointer<SuggestionsViewModel> model = m_model;
    if (!model)
        return;
    const std::optional<qint64> target = m_targetProcessIdentifier;
    const std::optional<quint64> window = m_targetWindow;
    tearDown();
    m_targetProcessIdentifier = target;
    m_targetWindow = window;
    m_model = model;
    returnToText();
    m_targetProcessIdentifier.reset();
    m_targetWindow.reset();
    m_model = nullptr;
}

void SuggestionsWindowController::returnToText()
{
    if (!m_model)
        return;
    // The app comes forward first, then the selection is restored: a range at 5 with length 3 is
    // written back as exactly that. With no stored range the selection in the text is left as it
    // is. Called from the view, this keeps the popup open.
    activateTarget();
    const auto& range = m_model->selectedTextRange();
    Accessibility* ax = accessibility();
    if (range && ax)
        ax->setAttribute(m_model->element(), AXAttribute::selectedTextRange, AXRange{range->location, range->length});
}

// One card is left and nothing more arrives: accepting it empties the list (Accept all keeps
// the popup for its undo).
bool SuggestionsWindowController::writesTheLastFix() const
{
    // A single card does not count while others are still arriving, since the list would not stay
    // empty.
    return m_model && m_panel && m_model->suggestions().size() == 1 && !m_model->isArriving() && !m_model->isAcceptingAll();
}

void SuggestionsWindowController::activateTarget()
{
    if (!m_targetProcessIdentifier)
        return;
    // Only an active panel will report losing focus. The mark tells activeChanged() that this loss
    // is a handover and no reason to close.
    if (m_panel && m_panel->isActive())
        m_handingBack = true;
    activateTargetApp(m_inputs.workspace, *m_targetProcessIdentifier, m_targetWindow);
}

void SuggestionsWindowController::activateTargetApp(Workspace& workspace, qint64 processIdentifier, std::optional<quint64> window)
{
    if (window) {
        const auto windows = workspace.windows();
        // The noted window may have closed since, and its id may no longer belong to the target.
        // If it is not listed under that process, or cannot be activated, the app as a whole is
        // brought forward.
        const bool ownedByTarget = std::any_of(windows.begin(), windows.end(), [&](const WindowInfo& info) {
            return info.id == *window && info.processIdentifier == processIdentifier;
        });
        if (ownedByTarget && workspace.activateWindow(*window))
            return;
    }
    workspace.activateApplication(processIdentifier);
}

void SuggestionsWindowController::checkAgain()
{
    if (!m_model)
        return;
    // Everything needed later is copied out, because the teardown drops the model and the target.
    // The target is then put back just long enough to activate it.
    const AXElement element = m_model->element();
    const std::optional<QUuid> profileID = m_model->profileID();
    const std::optional<qint64> target = m_targetProcessIdentifier;
    const std::optional<quint64> window = m_targetWindow;
    tearDown();
    m_targetProcessIdentifier = target;
    m_targetWindow = window;
    activateTarget();
    m_targetProcessIdentifier.reset();
    m_targetWindow.reset();
    // The new check is requested only after the wait, and the weak pointer covers a controller
    // that is gone by then.
    runWhenFrontmost(m_inputs.workspace, m_inputs.clock, accessibility(), m_waits, element, [self = QPointer(this), profileID] {
        if (self)
            Q_EMIT self->checkAgainRequested(profileID);
    });
}

void SuggestionsWindowController::editProfiles()
{
    // Read before close(), which clears m_model.
    const std::optional<QUuid> profileID = m_model ? m_model->profileID() : std::nullopt;
    close();
    Q_EMIT editProfilesRequested(profileID);
}

void SuggestionsWindowController::changeSource()
{
    close();
    Q_EMIT changeSourceRequested();
}

QSizeF SuggestionsWindowController::fittingSize() const
{
    if (!m_rootView)
        return {};
    // The implicit size is what the content asks for, not the size the panel last gave it.
    return {m_rootView->implicitWidth(), m_rootView->implicitHeight()};
}

void SuggestionsWindowController::followContent(const std::optional<QRectF>& anchor)
{
    if (!m_panel)
        return;
    // Refitting comes first because placePanel() works from the panel's current size.
    refitPanel();
    if (m_isOpening)
        placePanel(anchor);
}

void SuggestionsWindowController::placePanel(const std::optional<QRectF>& anchor)
{
    if (!m_panel)
        return;
    // With no origin to offer, the panel keeps its position.
    const auto origin = placedPanelOrigin(m_panel->size(), anchor, m_inputs.screens());
    if (origin)
        m_panel->setPosition(origin->toPoint());
}

void SuggestionsWindowController::refitPanel()
{
    if (!m_panel || !m_rootView)
        return;
    const QSize size = clampedPopupSize(fittingSize()).toSize();
    // Worked out from the present geometry, before the resize below changes it. An empty result
    // leaves panel and view untouched.
    const auto frame = refittedPanelFrame(m_panel->geometry(), size, m_inputs.screens());
    if (!frame)
        return;
    m_panel->setContentSize(size);
    m_panel->setPosition(frame->topLeft().toPoint());
    m_rootView->setSize(size);
}

void SuggestionsWindowController::observeActivation()
{
    // One check stands for both observers, as they are connected and dropped together.
    if (m_activationObserver)
        return;
    m_activationObserver = connect(&m_inputs.workspace, &Workspace::activeWindowChanged, this, [this] {
        if (!frontAppIsUnrelated(m_inputs.workspace, m_inputs.ownProcessId, m_targetProcessIdentifier))
            return;
        qCInfo(lcSuggestionsWindow) << "Suggestions popup closed: the user moved to an unrelated app";
        close();
    });
    // A click in another window of this app, also after the keys went to the text: it takes the
    // focus. A menu the popup opened (its profile switch) is the popup's own.
    m_focusObserver = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        // A null window means that no window of this app has the focus; that case is left to the
        // desktop observer and activeChanged().
        if (!m_panel || !window || OwnedMenus::shared().belongsTo(window, m_panel) || !m_hadFocus || m_panel->isLeaving())
            return;
        qCInfo(lcSuggestionsWindow) << "Suggestions popup closed: clicked outside";
        close();
    });
}

void SuggestionsWindowController::stopObservingActivation()
{
    // Emptying the stored handle matters as much as disconnecting: observeActivation() returns
    // early while it is set, and the next popup would go unwatched.
    if (m_activationObserver)
        disconnect(std::exchange(m_activationObserver, {}));
    if (m_focusObserver)
        disconnect(std::exchange(m_focusObserver, {}));
}

// A click elsewhere takes the focus from the popup. One that brings a third app forward closes it;
// one in the text it checks keeps it, and the keys go to that text until the user comes back.
// Where the desktop names the new active window only later, the activation observer decides.
void SuggestionsWindowController::activeChanged()
{
    if (m_panel->isActive()) {
        m_hadFocus = true;
        m_handingBack = false;
        return;
    }
    // The exchange stands first so that any loss of focus uses up the handover mark, whatever the
    // other conditions say. The next loss is then judged as a real click elsewhere.
    if (std::exchange(m_handingBack, false) || !m_hadFocus || m_panel->isLeaving())
        return;
    if (!frontAppIsUnrelated(m_inputs.workspace, m_inputs.ownProcessId, m_targetProcessIdentifier))
        return;
    qCInfo(lcSuggestionsWindow) << "Suggestions popup closed: clicked outside";
    close();
}

bool SuggestionsWindowController::frontAppIsUnrelated(Workspace& workspace, qint64 ownProcessIdentifier,
                                                      std::optional<qint64> targetProcessIdentifier)
{
    // With own process 100 and target 200, a front app 300 is unrelated, while 100 and 200 are
    // not. If the front app or the target is unknown the answer is no, so doubt keeps the popup
    // open.
    const auto front = workspace.frontmostApplication();
    if (!front || !targetProcessIdentifier)
        return false;
    return front->processIdentifier != ownProcessIdentifier && front->processIdentifier != *targetProcessIdentifier;
}

void SuggestionsWindowController::runWhenFrontmost(Workspace& workspace, Clock& clock, Accessibility* ax, TaskScope& scope,
                                                   const AXElement& element, std::function<void()> action)
{
    std::optional<qint64> pid;
    if (ax) {
        const AXResult<qint64> result = ax->processIdentifier(element);
        if (result.ok())
            pid = *result;
    }
    // The process id and the action are moved or copied into the task, but the workspace and the
    // clock are held by reference and must outlive whatever runs in the scope.
    scope.start([&workspace, &clock, pid, action = std::move(action)](std::stop_token token) {
        return waitUntilFrontmost(workspace, clock, pid, action, token);
    });
}

// The id, the action and the token are taken by value so that they live in the coroutine's frame
// across the suspension.
QCoro::Task<> SuggestionsWindowController::waitUntilFrontmost(Workspace& workspace, Clock& clock,
                                                              std::optional<qint64> processIdentifier,
                                                              std::function<void()> action, std::stop_token token)
{
    // Without a process id there is nothing to wait for, and the action runs at once.
    if (processIdentifier) {
        const auto isFront = [&] {
            const auto front = workspace.frontmostApplication();
            return front && front->processIdentifier == *processIdentifier;
        };
        // The outcome of the wait is not read, so a target that is slow to come forward delays the
        // action but does not cancel it.
        co_await waitUntil(clock, isFront, frontmostDeadline, frontmostPoll, token);
    }
    action();
}
