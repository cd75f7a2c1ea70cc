/*
 * Shows a pill beside text just selected with the mouse in another app and carries out what is
 * pressed on it. A press and its release become a gesture, which waits for the app to settle, is
 * checked in settled() and ends in show() or a log line. A press on the pill goes through
 * tapped(), which uses the text already read or copies it first, and then perform(). Most steps
 * hang on m_shown: hide() empties it, and a copy that outlasts its pill is recognised by the id.
 * Gestures are followed only after start().
 */
#include "overlays/selection_pill.h"

#include "common/clock.h"
#include "common/logging.h"
#include "overlays/inline_layout.h"
#include "overlays/overlay_spots.h"
#include "platform/mouse_monitor.h"
#include "platform/window_compositing.h"
#include "platform/workspace.h"
#include "review/announcer.h"
#include "speech/speaker.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>

#include <cmath>

PARLAVENT_LOGGER(lcSelectionPill, "SelectionPill")

using namespace std::chrono_literals;

namespace {

constexpr auto fadeInDuration = 150ms;
constexpr auto fadeOutDuration = 100ms;

// Stands in for the selection's line when its bounds are unknown: a strip one point wide, centred
// in height on the release. For a release at (300, 200) its centre is (300.5, 200), which
// copyTask() later uses as the anchor.
QRectF releaseMark(QPointF up)
{
    return QRectF(up.x(), up.y() - selection_pill_rules::bandReach, 1, 2 * selection_pill_rules::bandReach);
}

// Only the length and two flags go into the log, not the selected text itself.
QString textSummary(const std::optional<SelectionContext>& context)
{
    if (!context)
        return u"none"_qs;
    return u"%1 units, read only %2, bounds %3"_qs.arg(context->text.size())
        .arg(context->isReadOnly ? u"true"_qs : u"false"_qs)
        .arg(context->selectionBounds ? u"true"_qs : u"false"_qs);
}

QString missText(const std::optional<DraftArrival>& miss)
{
    if (!miss)
        return u"none"_qs;
    switch (miss->kind) {
    case DraftArrival::Kind::unreadable: return u"unreadable"_qs;
    case DraftArrival::Kind::pasteToTranslate: return u"pasteToTranslate"_qs;
    case DraftArrival::Kind::excluded: return u"excluded"_qs;
    case DraftArrival::Kind::imagesLeftOut: return u"imagesLeftOut"_qs;
    case DraftArrival::Kind::updated: return u"updated"_qs;
    case DraftArrival::Kind::nothingSelected: return u"nothingSelected"_qs;
    case DraftArrival::Kind::ownWindow: return u"ownWindow"_qs;
    case DraftArrival::Kind::cutAtLimit: return u"cutAtLimit"_qs;
    case DraftArrival::Kind::fullAtLimit: return u"fullAtLimit"_qs;
    }
    return u"none"_qs;
}

}  // namespace

// The caller holds the result as an opaque handle, null when no observer could be made. The
// callback does not look at which window reported, so a move or resize of another window of the
// same app counts too.
std::shared_ptr<void> watchAppWindows(Accessibility& accessibility, qint64 processId, std::function<void()> moved)
{
    std::shared_ptr<AXObserver> observer =
        accessibility.createObserver(processId, [moved = std::move(moved)](const AXElement&, const QString&) { moved(); });
    if (!observer)
        return nullptr;
    const AXElement app = accessibility.applicationElement(processId);
    observer->addNotification(app, AXNotification::windowMoved);
    observer->addNotification(app, AXNotification::windowResized);
    return observer;
}

void SelectionPillModel::setBusy(bool busy)
{
    if (m_isBusy == busy)
        return;
    m_isBusy = busy;
    Q_EMIT isBusyChanged();
}

void SelectionPillModel::setSpeaking(bool speaking)
{
    if (m_speaking == speaking)
        return;
    m_speaking = speaking;
    Q_EMIT speakingChanged();
}

QString SelectionPillCardModel::title() const
{
    return QObject::tr("Can’t read the selection here");
}

QString SelectionPillCardModel::message() const
{
    return QObject::tr("%1 doesn’t share what you select. Copy it, then paste it in Write.").arg(m_appName);
}

SelectionPill::SelectionPill(SelectionPillServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_settling(lcSelectionPill), m_copies(lcSelectionPill),
      m_drops(lcSelectionPill)
{
    connect(&m_model, &SelectionPillModel::askRequested, this, &SelectionPill::askTapped);
    connect(&m_model, &SelectionPillModel::translateRequested, this, &SelectionPill::translateTapped);
    connect(&m_model, &SelectionPillModel::speakRequested, this, &SelectionPill::readAloudTapped);
    // menu() makes a new menu at each call and gives it no parent, so it is set to delete itself
    // on closing. It returns null once the pill is gone.
    connect(&m_model, &SelectionPillModel::menuRequested, this, [this] {
        QMenu* shown = menu();
        if (shown == nullptr)
            return;
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->popup(QCursor::pos());
    });
    // The grip's strip widens the panel on the left and the lift grows it all round: the
    // segments stay where they are.
    const auto fit = [this] {
        if (m_panel && m_panel->isVisible())
            applyFrame();
    };
    connect(&m_grip, &OverlayGrip::roomChanged, this, fit);
    connect(&m_grip, &OverlayGrip::liftRoomChanged, this, fit);
}

// The panel and its view are made at the first showing: a Qt Quick window, even hidden, loads the
// GL driver, which an app idle in the tray has no use for.
void SelectionPill::makePanel()
{
    // With drawing off there is no panel at all, while m_shown and the models work as usual.
    // Everything that touches m_panel therefore has to allow for null.
    if (m_panel || !m_services.drawsOnScreen)
        return;
    m_panel = std::make_unique<OverlayPanel>(true);
    m_panel->setTitle(QCoreApplication::translate("SelectionPill", "Parlavent selection pill"));
    m_view = loadOverlayView(
        *m_panel, u"SelectionPillView"_qs,
        {{u"pill"_qs, QVariant::fromValue<QObject*>(&m_model)}, {u"grip"_qs, QVariant::fromValue<QObject*>(&m_grip)}});
    m_panel->setDrag(this);
    m_dragArea = std::make_unique<OverlayDragArea>();
    m_release.watch(m_panel.get());
    // The content changed size (Read aloud became Stop): the pill is placed again. The grip's
    // room alone leaves the pill where it is.
    if (m_view) {
        // pillSize() leaves out the grip's strip and the lift margin, so the comparison notices a
        // change of the content alone. During a drag the pill must stay under the pointer and only
        // the frame is fitted.
        const auto resized = [this] {
            if (!m_isDragging && pillSize() != m_pillRect.size())
                place();
            else
                applyFrame();
        };
        connect(m_view, &QQuickItem::implicitWidthChanged, this, resized);
        connect(m_view, &QQuickItem::implicitHeightChanged, this, resized);
    }
}

// Made again at the next showing.
void SelectionPill::releasePanel()
{
    // A pill that is showing or being dragged keeps its panel, and the watch is set again for a
    // later try.
    if (m_shown || m_isDragging) {
        m_release.watch(m_panel.get());
        return;
    }
    // The view goes before the panel that holds it, and m_view is already null while it is being
    // deleted, a state pillSize() allows for.
    delete std::exchange(m_view, nullptr);
    m_dragArea.reset();
    m_panel.reset();
    qCInfo(lcSelectionPill) << "Pill released, hidden for a while";
}

SelectionPill::~SelectionPill()
{
    // A shown pill's entry would otherwise stay in the registry with a close action on nothing.
    if (m_withdrawLayer)
        std::exchange(m_withdrawLayer, nullptr)();
    closeCard();
    // Deleted by hand before the members go, since the panel that shows the view is destroyed only
    // after this body.
    delete m_view;
}

void SelectionPill::start()
{
    // A second call must not connect the signals again, or every change would be handled twice.
    if (m_started)
        return;
    m_started = true;
    connect(&m_services.workspace, &Workspace::activeWindowChanged, this, &SelectionPill::appActivated);
    // The system may give a finished process's id to a new one, which would otherwise inherit the
    // old app's facts.
    connect(&m_services.workspace, &Workspace::applicationTerminated, this, [this](qint64 pid) { m_apps.erase(pid); });
    connect(&m_services.settings, &InlineSettings::changed, this, &SelectionPill::settingsChanged);
    connect(&m_services.speaker, &Speaker::speakingTextChanged, this, [this] {
        m_model.setSpeaking(m_services.speaker.speakingText().has_value());
        // Read aloud's segment changes its title with the speaker: the pill's width may change.
        place();
    });
    m_model.setSpeaking(m_services.speaker.speakingText().has_value());
    // settingsChanged() compares with this value, so it has to be set before the first change is
    // handled as a switch.
    m_lastPillOn = m_services.environment.pillOn();
    updateMonitor();
    // The app already in front sends no activation signal, so it is handled once by hand.
    appActivated();
}

void SelectionPill::updateMonitor()
{
    const bool on = m_services.environment.pillOn();
    // The monitor is made only when the pill is on and there is none yet. If makeMouse() gives
    // nothing, m_mouse stays null and the next switch to on tries again.
    if (on && !m_mouse && (m_mouse = m_services.environment.makeMouse())) {
        // Presses on our own windows (the pill, its menu) are not gestures in another app.
        connect(m_mouse.get(), &MouseMonitor::leftButton, this, [this](const MouseButtonEvent& event) {
            QPointF at;
            if (!isOurs(event.at, &at))
                leftButton(event.down, at, event.at, event.clickCount, event.modifiers);
        });
        // A key counts wherever it is typed. Pointer input over our own windows does not, or using
        // the pill would take it away.
        connect(m_mouse.get(), &MouseMonitor::otherInput, this, [this](QPointF at, bool key) {
            if (key || !isOurs(at))
                otherInput();
        });
        if (!m_mouse->start())
            qCInfo(lcSelectionPill) << "No mouse monitor: the selection pill follows no gesture";
    } else if (!on && m_mouse) {
        // Besides the monitor, the waiting gesture and a half-finished press are dropped, so that
        // no pill appears after the switch-off.
        m_mouse.reset();
        m_settling.cancelAll();
        m_press.reset();
    }
    m_following = on && m_mouse != nullptr;
}

bool SelectionPill::isOurs(QPointF onScreen, QPointF* points) const
{
    // The point is converted for our own geometry and handed back through `points`. Callers pass
    // the raw one along beside it, since the selection's rectangle is kept in the desktop's
    // coordinates.
    const QPointF at = panelPointsFromAccessibility(QRectF(onScreen, QSizeF()), m_services.environment.screens()).topLeft();
    if (points != nullptr)
        *points = at;
    // The window the press lands on, as the window system stacks them: one of ours covered by
    // the app (Settings left open behind a document) is not it.
    const QWindow* window = QGuiApplication::topLevelAt(at.toPoint());
    // A window of ours that lets input through does not receive the press, so a press over it
    // still belongs to the app below.
    return window != nullptr && !window->flags().testFlag(Qt::WindowTransparentForInput);
}

void SelectionPill::settingsChanged()
{
    const bool on = m_services.environment.pillOn();
    // The main switch is handled first and alone: it hides the pill for all apps and starts or
    // drops the monitor, after which the check of a single app has nothing to add.
    if (on != m_lastPillOn) {
        m_lastPillOn = on;
        hide();
        updateMonitor();
        return;
    }
    // A pause or a switch-off of the pill's app takes it away.
    if (m_shown && !m_services.environment.pillAllowed(m_shown->bundleID, m_services.clock.now()))
        hide();
}

void SelectionPill::appActivated()
{
    // A pill belongs to the app it was shown for, so any change of the active app removes it, even
    // when the new app is turned away below.
    hide();
    if (!m_services.environment.pillOn())
        return;
    const std::optional<RunningApplication> front = m_services.workspace.frontmostApplication();
    if (!front || front->bundleIdentifier.isEmpty())
        return;
    const selection_pill_rules::App facts = appFacts(*front);
    if (facts.pid == m_services.ownProcessId || isPasswordManager(facts.bundleID) || facts.block)
        return;
    // Done on activation, ahead of any gesture, and only for apps where a pill may appear. Those
    // that open web pages are left out, as are our own process, password managers and blocked apps
    // above.
    if (!facts.opensWebPages && m_services.environment.pillAllowed(front->bundleIdentifier, m_services.clock.now())
        && m_services.environment.trusted())
        m_services.environment.enableManualAccessibility(facts.pid);
}

selection_pill_rules::App SelectionPill::appFacts(const RunningApplication& app)
{
    // Classifying an app and reading its bundle happen once per process; later calls answer from
    // m_apps.
    if (const auto known = m_apps.find(app.processIdentifier); known != m_apps.end())
        return known->second;
    // An app without a bundle identifier gets no classification. An empty block does not mean
    // allowed there: both callers turn such an app away before they ask.
    selection_pill_rules::App facts{
        .bundleID = app.bundleIdentifier.isEmpty() ? std::nullopt : std::optional(app.bundleIdentifier),
        .pid = app.processIdentifier,
        .block = app.bundleIdentifier.isEmpty() ? std::nullopt : classifyApp(app),
        .opensWebPages = m_services.workspace.bundleInfo(app).handlesWeb,
    };
    m_apps.emplace(app.processIdentifier, facts);
    // Goes with every new entry: the termination signal is what removes it again.
    m_services.workspace.watchTermination(app.processIdentifier);
    return facts;
}

bool SelectionPill::pointerIsText() const
{
    return m_mouse && selection_pill_rules::isTextPointer(m_mouse->pointerShape());
}

void SelectionPill::leftButton(bool down, QPointF at, QPointF onScreen, int clickCount, Qt::KeyboardModifiers modifiers)
{
    if (!m_following)
        return;
    // The pointer's shape is read at the press and at the release, and either one showing text is
    // enough, since it may change on the way.
    const bool textPointer = pointerIsText();
    if (down) {
        // A new press ends whatever the last gesture led to. In a triple click the second release
        // starts a wait, which the third press cancels here, so only the last release leads to a
        // look.
        hide();
        m_settling.cancelAll();
        m_press =
            Press{.at = at, .clickCount = clickCount, .shift = modifiers.testFlag(Qt::ShiftModifier), .textPointer = textPointer};
        return;
    }
    pressEnded(textPointer, at, onScreen);
}

void SelectionPill::pressEnded(bool textPointer, QPointF at, QPointF onScreen)
{
    // A release without a recorded press is ignored, for instance when the press landed on one of
    // our own windows or came before the monitor ran.
    if (!m_press)
        return;
    const std::optional<RunningApplication> front = m_services.workspace.frontmostApplication();
    if (!front)
        return;
    const Press press = *std::exchange(m_press, std::nullopt);
    // A plain click selects nothing. Shift-click extends a selection, a double click takes a word,
    // and otherwise the pointer has to have travelled: from (100, 100) to (103, 104) is 5 points,
    // which is compared with selectionDistance.
    const bool selects =
        press.shift || press.clickCount > 1 || std::hypot(at.x() - press.at.x(), at.y() - press.at.y()) >= selectionDistance;
    if (!selects)
        return;
    // The process is noted at the release, so that settled() can tell whether another app came to
    // the front during the wait.
    const Settled gesture{.pid = front->processIdentifier,
                          .down = press.at,
                          .up = at,
                          .textPointer = textPointer || press.textPointer,
                          .upOnScreen = onScreen};
    m_settling.restart([this, gesture](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock.sleep(settleDelay, token);
        // The wait can also end because it was cancelled, so the token is asked again after each
        // one before anything is read or shown.
        if (token.stop_requested())
            co_return;
        Q_EMIT gestureSettled(gesture);
        if (settled(gesture, SettledLook::first) != SettledOutcome::lookAgain)
            co_return;
        // The wait lets the app's late events in before the last look.
        co_await m_services.clock.sleep(settleDelay, token);
        if (!token.stop_requested())
            settled(gesture, SettledLook::last);
    });
}

SelectionPill::SettledOutcome SelectionPill::settled(const Settled& gesture, SettledLook look)
{
    // `decided` covers a shown pill as well as a refused one; it only means that no further look
    // is needed. The other outcome can come from the first look alone, so there are two looks at
    // most.
    constexpr SettledOutcome decided = SettledOutcome::decided;
    const std::optional<RunningApplication> front = m_services.workspace.frontmostApplication();
    if (!front || front->processIdentifier != gesture.pid || front->bundleIdentifier.isEmpty())
        return decided;
    const QString bundleID = front->bundleIdentifier;
    const selection_pill_rules::App facts = appFacts(*front);
    const selection_pill_rules::AppContext context{
        .ownPid = m_services.ownProcessId,
        .pillAllowed = m_services.environment.pillAllowed(bundleID, m_services.clock.now()),
        .trusted = m_services.environment.trusted(),
        .secureInput = m_services.environment.secureInput(),
    };
    // The app is judged before its selection is read, so no text is taken from an app where the
    // pill is off, nor during secure input.
    if (!selection_pill_rules::appAllowed(facts, context))
        return decided;

    SelectionRead read = m_services.environment.readSelection();
    const QList<PanelScreen> screens = m_services.environment.screens();
    std::optional<QRectF> elementFrame;
    if (read.focus) {
        if (const auto frame = m_services.environment.elementFrame(*read.focus))
            elementFrame = panelPointsFromAccessibility(*frame, screens);
    }
    const QRectF screen = screenAt(gesture.up).value_or(QRectF());
    // Each showing gets an id of its own, by which copyTask() recognises its pill. The context
    // starts empty, and a pill shown that way copies the text when it is pressed.
    Shown shown{.id = QUuid::createUuid(),
                .pid = gesture.pid,
                .bundleID = bundleID,
                .name = front->localizedName.isEmpty() ? bundleID : front->localizedName,
                .context = std::nullopt,
                .line = releaseMark(gesture.up),
                .screen = screen};

    // Nothing was read, yet a copy may still find text if the pointer was a text one. That holds
    // when the app's text is unreadable, or when the focused element reports no selection but the
    // gesture was elsewhere. Dragging over a message list while an empty input field has the focus
    // leaves both ends outside the field's frame, so the pill shows; a drag inside the field does
    // not count. Without a frame the gesture is taken to be outside.
    if (!read.context) {
        bool inside = false;
        if (elementFrame)
            inside = elementFrame->contains(gesture.up) || elementFrame->contains(gesture.down);
        bool copies = false;
        if (gesture.textPointer && read.miss) {
            copies = read.miss->kind == DraftArrival::Kind::unreadable
                || (read.miss->kind == DraftArrival::Kind::nothingSelected && !inside && !read.nothingSelectedInReadOnlyText);
        }
        if (!copies) {
            noPill(bundleID, read.context, read.miss, gesture.textPointer);
            return decided;
        }
        // The app may simply not have reported its selection yet, so a pill that would have to
        // copy waits for the second look.
        if (look == SettledLook::first)
            return SettledOutcome::lookAgain;
        show(std::move(shown));
        return decided;
    }

    SelectionContext selection = *read.context;
    // Text the user can edit gets no pill here, nor does a selection without a letter, such as a
    // bare number, or one longer than maximumLength in UTF-16 units.
    if (!selection.isReadOnly || !selection_pill_rules::hasLetter(selection.text) || selection.text.size() > maximumLength) {
        noPill(bundleID, selection, read.miss, gesture.textPointer);
        return decided;
    }
    if (selection.selectionBounds) {
        const QRectF bounds = panelPointsFromAccessibility(*selection.selectionBounds, screens);
        const QRectF reach = bounds.adjusted(-boundsReach, -boundsReach, boundsReach, boundsReach);
        // A selection left from earlier can still be reported after a gesture somewhere else. At
        // least one end of the gesture has to lie in the bounds widened by boundsReach on every
        // side.
        if (!reach.contains(gesture.up) && !reach.contains(gesture.down)) {
            noPill(bundleID, selection, read.miss, gesture.textPointer);
            return decided;
        }
        shown.line = selection_pill_rules::anchorRect(bounds, gesture.down.y(), gesture.up);
    } else {
        // Windows open at the release point.
        selection.selectionRect = QRectF(gesture.upOnScreen, QSizeF(1, 1));
        selection.viaCopy = false;
    }
    shown.context = std::move(selection);
    show(std::move(shown));
    return decided;
}

void SelectionPill::noPill(const QString& bundleID, const std::optional<SelectionContext>& context,
                           const std::optional<DraftArrival>& miss, bool textPointer) const
{
    qCInfo(lcSelectionPill).noquote() << u"No pill in %1: text %2, miss %3, text pointer %4"_qs.arg(
        bundleID, textSummary(context), missText(miss), textPointer ? u"true"_qs : u"false"_qs);
}

std::optional<QRectF> SelectionPill::screenAt(QPointF at) const
{
    // The whole frame decides which screen holds the point, but the visible part is returned, as
    // the pill must fit there. A point on no screen falls back to the first one.
    const QList<PanelScreen> screens = m_services.environment.screens();
    for (const PanelScreen& screen : screens) {
        if (screen.frame.contains(at))
            return screen.visible;
    }
    if (screens.isEmpty())
        return std::nullopt;
    return screens.first().visible;
}

void SelectionPill::show(Shown shown)
{
    // An open card and speech started from a pill belong to the earlier selection, so both end
    // even when the new pill is then refused.
    closeCard();
    stopSpokenText();
    if (!m_services.environment.mayShow()) {
        qCInfo(lcSelectionPill).noquote() << u"No pill in %1: a popup is open"_qs.arg(shown.bundleID);
        hide();
        return;
    }
    // Registered once for a run of showings: a pill that replaces another keeps the entry, and
    // hide() withdraws it.
    if (!m_withdrawLayer)
        m_withdrawLayer = m_services.registerLayer([this] { hide(); });
    // Both values are taken before `shown` is moved into m_shown, which leaves its context
    // unusable here.
    const qsizetype length = shown.context ? shown.context->text.size() : 0;
    const bool read = shown.context.has_value();
    m_shown = std::move(shown);
    m_model.setBusy(false);
    qCInfo(lcSelectionPill).noquote() << u"Pill on %1: %2 UTF-16 units, %3"_qs.arg(m_shown->bundleID)
                                             .arg(length)
                                             .arg(read ? u"read"_qs : u"nothing read, a press copies"_qs);
    makePanel();
    if (!m_panel)
        return;
    m_grip.reset();
    // Placed before the fade, so that the pill does not appear at its last position and then jump.
    place();
    fadeIn();
    // Moving or resizing the selection's window leaves the pill beside nothing.
    m_windowWatch = m_services.environment.watchWindows(
        m_shown->pid, [this] { QMetaObject::invokeMethod(this, &SelectionPill::hide, Qt::QueuedConnection); });
}

void SelectionPill::hide()
{
    // m_withdrawLayer is emptied before the call, so a withdrawal that leads back into hide()
    // finds nothing left to withdraw.
    if (m_withdrawLayer)
        std::exchange(m_withdrawLayer, nullptr)();
    // Drops the window observer. Its callback queues hide() rather than calling it, so the
    // observer is not released from inside its own notification.
    m_windowWatch.reset();
    closeCard();
    stopSpokenText();
    // The steps above run without a pill too, since each of them does nothing when there is
    // nothing to end. The fade and the resets below need one.
    if (!m_shown)
        return;
    m_shown.reset();
    m_model.setBusy(false);
    m_grip.reset();
    fadeOut();
}

void SelectionPill::otherInput()
{
    // While a copy is under way other input leaves the pill alone: hide() would empty m_shown and
    // copyTask() would then discard the text it was waiting for.
    if (m_shown && !m_model.isBusy())
        hide();
}

void SelectionPill::stopSpokenText()
{
    if (!m_spoken)
        return;
    // Speech is stopped only if it is still the text this pill started. Something else read aloud
    // in the meantime goes on.
    if (m_services.speaker.speakingText() == m_spoken)
        m_services.speaker.stop();
    m_spoken.reset();
}

void SelectionPill::tapped(Action action)
{
    // A second press during a copy is ignored, so one pill has one copy at a time.
    if (!m_shown || m_model.isBusy())
        return;
    if (!m_shown->context) {
        copyThenPerform(action, *m_shown);
        return;
    }
    // A copy: Translate and Ask hide the pill, which drops the selection it shows.
    const SelectionContext context = *m_shown->context;
    perform(action, context);
}

void SelectionPill::perform(Action action, const SelectionContext& context)
{
    switch (action) {
    case Action::translate:
        // Hidden before the signal goes out, so the pill is already on its way out when the
        // receiver opens its window.
        hide();
        Q_EMIT translateRequested(context);
        return;
    case Action::readAloud:
        // Any speech running stops; otherwise the selection is read. The pill stays.
        if (m_services.speaker.speakingText()) {
            m_services.speaker.stop();
            m_spoken.reset();
            return;
        }
        m_services.speaker.speak(context.text);
        // Remembered so that stopSpokenText() can tell this speech from speech started elsewhere.
        m_spoken = context.text;
        return;
    case Action::ask: {
        // Read before hide(), which empties m_shown and the identifier with it.
        const std::optional<QString> bundleID = m_shown ? std::optional(m_shown->bundleID) : std::nullopt;
        hide();
        Q_EMIT askRequested(context, bundleID);
        return;
    }
    }
}

void SelectionPill::copyThenPerform(Action action, const Shown& shown)
{
    const auto facts = m_apps.find(shown.pid);
    // An app without cached facts or without a block may be copied from, and so may one blocked as
    // a browser. Any other block leads to the card, which asks the user to copy by hand.
    const bool mayCopy = facts == m_apps.end() || !facts->second.block || facts->second.block == InlineBlock::browser;
    if (m_services.environment.secureInput() || !mayCopy) {
        showCard(action);
        return;
    }
    m_model.setBusy(true);
    // The pill's id goes into the task rather than the reference, which would not outlast a hide()
    // during the copy.
    m_copies.start([this, action, id = shown.id](std::stop_token token) { return copyTask(action, id, token); });
}

QCoro::Task<> SelectionPill::copyTask(Action action, QUuid id, std::stop_token token)
{
    const std::optional<QString> text = co_await m_services.environment.copySelection(token);
    // By now the pill may be gone or replaced by one for another selection. The busy state is left
    // alone then, because show() and hide() have already cleared it.
    if (token.stop_requested() || !m_shown || m_shown->id != id)
        co_return;
    m_model.setBusy(false);
    // No text, or text without a letter, means the copy brought nothing usable, and the card
    // explains what to do instead.
    if (!text || !selection_pill_rules::hasLetter(*text)) {
        showCard(action);
        co_return;
    }
    // A copy tells nothing about the element or the range, so the whole application stands in as
    // the element and the text counts as read-only.
    SelectionContext context{
        .text = *text,
        .element = m_services.environment.applicationElement(m_shown->pid),
        .selectedTextRange = std::nullopt,
        .selectionRect = std::nullopt,
        .isReadOnly = true,
        .viaCopy = true,
    };
    // Windows open beside the pill's anchor: the release point, in the desktop's pixels.
    const QList<PanelScreen> screens = m_services.environment.screens();
    // Points become pixels relative to the screen's own corner. On a screen at (1000, 0) with
    // scale 2, an anchor at (1100, 50) lies 100 and 50 points in and gives (1200, 100). If no
    // screen holds the anchor, the rectangle stays unset.
    for (const PanelScreen& screen : screens) {
        if (!screen.frame.contains(m_shown->line.center()))
            continue;
        const QPointF origin = screen.frame.topLeft();
        const QPointF at = origin + (m_shown->line.center() - origin) * screen.scale;
        context.selectionRect = QRectF(at, QSizeF(1, 1));
    }
    perform(action, context);
}

void SelectionPill::openWrite(Action action)
{
    hide();
    Q_EMIT writeRequested(action == Action::translate);
}

QMenu* SelectionPill::menu()
{
    if (!m_shown)
        return nullptr;
    auto* menu = new QMenu;
    // Copied for the menu's actions, since the pill can be hidden while its menu is still open.
    const QString bundleID = m_shown->bundleID;
    const QString name = m_shown->name;
    QObject::connect(menu->addAction(tr("Pause for 1 Hour")), &QAction::triggered, this,
                     [this] { m_services.settings.pauseForAnHour(m_services.clock.now()); });
    QMenu* turnOff = menu->addMenu(tr("Turn Off in %1").arg(name));
    QObject::connect(turnOff->addAction(tr("For 1 Hour")), &QAction::triggered, this,
                     [this, bundleID, name] { Q_EMIT turnOffRequested(bundleID, name, true); });
    QObject::connect(turnOff->addAction(tr("Always")), &QAction::triggered, this,
                     [this, bundleID, name] { Q_EMIT turnOffRequested(bundleID, name, false); });
    // Offered only when the user has dragged the pill in this app before, as otherwise there is no
    // stored spot to forget.
    if (m_services.spots.pillSpot(bundleID)) {
        menu->addSeparator();
        QObject::connect(menu->addAction(tr("Reset Position")), &QAction::triggered, this, [this, bundleID] {
            auto spots = m_services.spots.pillSpots();
            spots.erase(bundleID);
            m_services.spots.setPillSpots(spots);
            // With the spot erased, the pill moves at once to where the rules put it beside the
            // selection.
            place();
        });
    }
    menu->addSeparator();
    QObject::connect(menu->addAction(tr("Settings…")), &QAction::triggered, this, [this] {
        hide();
        Q_EMIT settingsRequested();
    });
    return menu;
}

// ---- The panel: geometry, fades, dragging and the card.

QRectF SelectionPill::panelFrame(const QRectF& pill) const
{
    // The pill's rectangle is what gets placed and stored; the panel adds the grip's strip on the
    // left and then the lift margin all round. With a strip of 10 and a margin of 5, a pill at
    // (100, 50) of 200 by 30 needs a panel at (85, 45) of 220 by 40.
    const double strip = m_grip.hasRoom() ? inline_layout::gripStrip : 0;
    QRectF frame(pill.left() - strip, pill.top(), pill.width() + strip, pill.height());
    if (m_grip.hasLiftRoom())
        frame.adjust(-liftMargin, -liftMargin, liftMargin, liftMargin);
    return frame;
}

QRectF SelectionPill::pillRect(const QRectF& panel) const
{
    // Undoes panelFrame() and has to change together with it: the panel at (85, 45) of 220 by 40
    // gives back the pill at (100, 50) of 200 by 30.
    const double strip = m_grip.hasRoom() ? inline_layout::gripStrip : 0;
    QRectF pill(panel.left() + strip, panel.top(), panel.width() - strip, panel.height());
    if (m_grip.hasLiftRoom())
        pill.adjust(liftMargin, liftMargin, -liftMargin, -liftMargin);
    return pill;
}

QSizeF SelectionPill::pillSize() const
{
    if (m_view == nullptr)
        return {};
    // The view's implicit size includes the strip and the margin on both sides. With the same
    // numbers, a width of 219.4 is rounded up to 220 and leaves 220 - 10 - 10 = 200 for the pill.
    const double lift = m_grip.hasLiftRoom() ? 2 * liftMargin : 0;
    const double strip = m_grip.hasRoom() ? inline_layout::gripStrip : 0;
    return QSizeF(std::ceil(m_view->implicitWidth()) - strip - lift, std::ceil(m_view->implicitHeight()) - lift);
}

void SelectionPill::place()
{
    // During a drag the position belongs to the pointer, so changes of content or speech do not
    // place the pill.
    if (!m_shown || m_isDragging || !m_panel)
        return;
    const std::optional<PillSpot> spot = m_services.spots.pillSpot(m_shown->bundleID);
    m_pillRect = selection_pill_rules::pillFrame(spot, pillSize(), m_shown->line, m_shown->screen);
    applyFrame();
}

void SelectionPill::applyFrame()
{
    if (!m_panel || !m_shown)
        return;
    const QRectF frame = panelFrame(m_pillRect);
    if (frame != m_panel->frame())
        m_panel->setFrame(frame);
    // Without a compositor nothing blends the capsule's ends: the window takes its shape.
    if (m_services.compositing == nullptr || !m_services.compositing->isActive()) {
        // The lift margin is cut away as well, since without blending it would show as a solid
        // border round the pill. Half the height as the radius gives round ends.
        const double lift = m_grip.hasLiftRoom() ? liftMargin : 0;
        const QRectF shape = QRectF(QPointF(), frame.size()).adjusted(lift, lift, -lift, -lift);
        m_panel->cutToRoundedRect(shape, shape.height() / 2, m_services.compositing);
    }
}

void SelectionPill::fadeIn()
{
    if (!m_panel)
        return;
    // fadeOut() makes the panel let clicks through, so a pill shown again has to take them back.
    m_panel->setIgnoresMouse(false);
    OverlayPanel* panel = m_panel.get();
    WindowFader::shared().fadeInRising(panel, fadeInDuration, 0, [panel] { panel->orderFront(); });
}

void SelectionPill::fadeOut()
{
    if (!m_panel || !m_panel->isVisible())
        return;
    // A pill that is fading must not take a press meant for the app below it.
    m_panel->setIgnoresMouse(true);
    WindowFader::shared().fadeOutAndDismiss(m_panel.get(), false, fadeOutDuration);
}

std::optional<QRectF> SelectionPill::dragAreaFrame() const
{
    if (!m_shown || !m_panel)
        return std::nullopt;
    // Held from the drag's start: an area that followed the pill would let it go anywhere.
    if (m_isDragging && m_dragBounds)
        return m_dragBounds;
    return selection_pill_rules::dragArea(pillRect(m_panel->frame()), m_shown->line, m_shown->screen);
}

bool SelectionPill::dragBegins()
{
    const std::optional<QRectF> area = dragAreaFrame();
    if (!area)
        return false;
    // Set before the grip makes room for the lift, so that a change of the view's size only refits
    // the frame and does not place the pill anew.
    m_isDragging = true;
    m_dragBounds = area;
    m_grip.setDragging(true);
    m_grip.lift();
    m_panel->setCursor(Qt::ClosedHandCursor);
    m_dragArea->show(*area, m_panel.get());
    return true;
}

QRectF SelectionPill::dragHeld(const QRectF& proposed)
{
    const std::optional<QRectF> area = dragAreaFrame();
    if (!area)
        return proposed;
    // The pill itself is kept inside the area, not its strip and margin: the proposed panel is
    // reduced to the pill, clamped and widened again.
    m_pillRect = inline_layout::clamp(pillRect(proposed), *area);
    return panelFrame(m_pillRect);
}

void SelectionPill::dragEnded(const QRectF& frame)
{
    const QRectF pill = pillRect(frame);
    // The pill can be hidden in the middle of a drag. There is no app to store a spot for then,
    // but the drag's state still has to be cleared.
    if (!m_shown) {
        dropAt(pill);
        return;
    }
    // Stored as the pill is placed the next time, so that it lands there now.
    const PillSpot spot = selection_pill_rules::spotOf(pill, m_shown->line);
    auto spots = m_services.spots.pillSpots();
    spots[m_shown->bundleID] = spot;
    m_services.spots.setPillSpots(spots);
    dropAt(selection_pill_rules::pillFrame(spot, pill.size(), m_shown->line, m_shown->screen));
}

void SelectionPill::dropAt(const QRectF& pill)
{
    m_pillRect = pill;
    // Measured while the lift room is still there. It is given up only after the wait below, and
    // the frame is then fitted again through liftRoomChanged.
    const QRectF target = panelFrame(pill);
    m_isDragging = false;
    m_dragBounds.reset();
    m_grip.setDragging(false);
    m_panel->unsetCursor();
    m_grip.setLifted(false);
    m_panel->setFrame(target);
    m_dragArea->dismiss();
    m_grip.settle();
    m_drops.restart([this](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock.sleep(fadeInDuration, token);
        if (token.stop_requested())
            co_return;
        m_grip.dropLiftRoom();
    });
}

QRectF SelectionPill::cardFrame(QSizeF card, const QRectF& pill, const QRectF& line, const QRectF& screen)
{
    // The card's right edge lines up with the pill's. For a pill at (300, 200) of 200 by 30 and a
    // card of 320 by 120, x is 500 - 320 = 180. A selection centred at y 260 lies below the pill,
    // so the card spans 110 to 230; one centred at 150 puts its top at 200.
    double x = pill.right() - card.width();
    // Over its selection the pill's card grows upwards from the pill's bottom edge; under it, it
    // hangs down from the pill's top edge.
    double y = line.center().y() >= pill.bottom() ? pill.bottom() - card.height() : pill.top();
    // The right and bottom limits are applied last, so a card larger than the screen sticks out on
    // the left or at the top.
    x = std::min(std::max(x, screen.left()), screen.right() - card.width());
    y = std::min(std::max(y, screen.top()), screen.bottom() - card.height());
    return QRectF(x, y, card.width(), card.height());
}

void SelectionPill::closeCard()
{
    m_cardFor.reset();
    if (m_card.isNull())
        return;
    OverlayPanel* card = m_card;
    // Cleared before the fade, so that an announcement still waiting for this card finds that it
    // is no longer the current one.
    m_card = nullptr;
    WindowFader::shared().fadeOutAndDismiss(card, true, fadeOutDuration);
    // The card outlives its fade by 100 ms. With the card as the timer's context, nothing is
    // called if it has been deleted by then.
    QTimer::singleShot(fadeOutDuration + 100ms, card, &QObject::deleteLater);
}

void SelectionPill::showCard(Action action)
{
    closeCard();
    // Noted even when no card can be drawn, so the state is the same with and without a screen.
    m_cardFor = action;
    if (!m_services.drawsOnScreen || !m_shown || !m_panel)
        return;
    auto* card = new OverlayPanel(true);
    card->setTitle(QCoreApplication::translate("SelectionPill", "Parlavent selection card"));
    auto* model = new SelectionPillCardModel(m_shown->name, card);
    connect(model, &SelectionPillCardModel::writeRequested, this, [this, action] { openWrite(action); });
    QQuickItem* view = loadOverlayView(*card, u"SelectionPillCard"_qs, {{u"card"_qs, QVariant::fromValue<QObject*>(model)}});
    // If the view does not load, the pill stays visible, because it is faded out only once a card
    // is there to take its place.
    if (view == nullptr) {
        delete card;
        return;
    }
    const QSizeF size(std::ceil(view->implicitWidth()), std::ceil(view->implicitHeight()));
    // Taken from the panel's present frame, so the card opens where the pill really is, including
    // after a drag.
    card->setFrame(cardFrame(size, pillRect(m_panel->frame()), m_shown->line, m_shown->screen));
    m_card = card;
    if (m_services.announcer != nullptr) {
        m_services.announcer->post(QCoreApplication::translate("SelectionPill", "%1. %2").arg(model->title(), model->message()),
                                   [card = QPointer<OverlayPanel>(card), this] { return m_card == card; });
    }
    // Only the panel fades: m_shown stays, so the card still has its app, and hide() removes the
    // card when the window moves or the app changes.
    fadeOut();
    WindowFader::shared().fadeInRising(card, fadeInDuration, 0, [card] { card->orderFront(); });
}
