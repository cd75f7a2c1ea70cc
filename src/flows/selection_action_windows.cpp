/*
 * Shows one action window at a time: Translate, its can't-read card, Pronounce, Ask or a chat
 * summary. Each `show` method makes or takes what the card needs, keeps an `ActionTarget` of the
 * text and the active window, and calls `present`, which closes the former window, hosts the card,
 * places the panel and watches for a change of app. Closing runs through `close`, which clears the
 * shared state and calls the window's `onClose`; `dismiss` then fades the panel, while
 * `windowWillClose` deletes it. Returning to the text is a separate step that uses the target.
 */
#include "flows/selection_action_windows.h"

#include "capture/accessibility_writer.h"
#include "capture/ax_attributes.h"
#include "common/clock.h"
#include "common/logging.h"
#include "platform/workspace.h"
#include "review/suggestions_panel.h"
#include "review/suggestions_window_controller.h"
#include "speech/speaker.h"
#include "translate/reading_frame.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <cmath>

PARLAVENT_LOGGER(lcSelectionActionWindows, "SelectionActionWindows")

namespace {

constexpr std::chrono::milliseconds actionWindowFadeIn{250};
constexpr std::chrono::milliseconds actionWindowFadeOut{200};

QSizeF cardFittingSize(const QQuickItem* view)
{
    return view ? QSizeF(view->implicitWidth(), view->implicitHeight()) : QSizeF();
}

// Gives the panel a frame and its card the panel's size.
void setActionPanelFrame(SuggestionsPanel& panel, QQuickItem* view, const QRectF& frame)
{
    const QSize size = frame.size().toSize();
    panel.setContentSize(size);
    panel.setPosition(frame.topLeft().toPoint());
    if (view)
        view->setSize(size);
}

// Beside the anchor (accessibility coordinates), on the screen that holds it.
void placeActionPanel(SuggestionsPanel& panel, const std::optional<QRectF>& anchor, const QList<PanelScreen>& screens)
{
    // The panel's present size decides the place, so the frame has to be set before this is
    // called. With no anchor the placing still runs, and with no origin found the panel stays
    // where it is.
    std::optional<QRectF> screenAnchor;
    if (anchor)
        screenAnchor = panelPointsFromAccessibility(*anchor, screens);
    if (const auto origin = placedPanelOrigin(panel.size(), screenAnchor, screens))
        panel.setPosition(origin->toPoint());
}

// A reading panel is as wide as its card and at most `maxHeight` high.
QSizeF readingPanelSize(const QQuickItem* card, double maxHeight)
{
    const QSizeF fitting = cardFittingSize(card);
    // Rounded up, since rounding to the nearest would cut a card of 320.3 to 320. A card of 320.3
    // by 900.5 with a limit of 600 gives 321 by 600.
    return {std::ceil(fitting.width()), std::ceil(std::min(maxHeight, fitting.height()))};
}

// A reading-style action window as its ReadingFrame sizes and places it: as wide as its card,
// at most the frame's height, its top edge held.
class ActionReadingPanel final : public ReadingPanel {
public:
    ActionReadingPanel(SuggestionsPanel* panel, QQuickItem* view, std::function<QList<PanelScreen>()> screens)
        : ReadingPanel(panel), m_panel(panel), m_view(view), m_screens(std::move(screens))
    {
    }

    QRectF frame() const override { return m_panel ? QRectF(m_panel->geometry()) : QRectF(); }
    void setFrame(const QRectF& frame) override
    {
        if (m_panel)
            setActionPanelFrame(*m_panel, m_view, frame);
    }
    std::optional<QString> screenName() const override
    {
        if (!m_panel || !m_panel->screen())
            return std::nullopt;
        return m_panel->screen()->name();
    }
    void fitToContent(double maxHeight) override
    {
        if (!m_panel || !m_view)
            return;
        if (const auto frame = refittedPanelFrame(m_panel->geometry(), readingPanelSize(m_view, maxHeight), m_screens()))
            setFrame(*frame);
    }
    void placeBeside(const std::optional<QRectF>& anchor) override
    {
        if (m_panel)
            placeActionPanel(*m_panel, anchor, m_screens());
    }

private:
    // Guarded pointers: the panel or the card may be destroyed while the reading frame still holds
    // this object, and the methods then change nothing and report an empty frame or no name.
    QPointer<SuggestionsPanel> m_panel;
    QPointer<QQuickItem> m_view;
    std::function<QList<PanelScreen>()> m_screens;
};

}  // namespace

void WindowActions::openSettings(const QString& tab)
{
    // The card names a tab by its text id, so the id is compared with that of each tab listed
    // here. An id that matches none is logged and sends no signal.
    for (const SettingsTab candidate : {SettingsTab::account, SettingsTab::general, SettingsTab::profile, SettingsTab::shortcuts,
                                        SettingsTab::models, SettingsTab::apps, SettingsTab::about}) {
        if (settings::tabId(candidate) == tab) {
            Q_EMIT settingsRequested(candidate);
            return;
        }
    }
    qCWarning(lcSelectionActionWindows) << "openSettings: unknown tab" << tab;
}

SelectionActionWindows::SelectionActionWindows(SelectionActionWindowsInputs inputs, QObject* parent)
    : QObject(parent), m_inputs(std::move(inputs))
{
    if (!m_inputs.screens)
        m_inputs.screens = desktopPanelScreens;
}

SelectionActionWindows::~SelectionActionWindows()
{
    if (m_activationObserver)
        disconnect(m_activationObserver);
    if (m_panel) {
        // The panel is deleted at once, without a fade; the filter comes off first, so events sent
        // while it is destroyed do not reach this object's `eventFilter`.
        m_panel->removeEventFilter(this);
        delete m_panel;
    }
}

SuggestionsPanel* SelectionActionWindows::panel() const
{
    return m_panel;
}

QQuickItem* SelectionActionWindows::cardView() const
{
    return m_cardView;
}

ReadingFrame* SelectionActionWindows::reading() const
{
    return m_reading;
}

SelectionActionWindows::ActionTarget SelectionActionWindows::targetFor(SelectionContext context)
{
    // The active window is read at the call, so a target is made before the new window shows;
    // later it could name the action window itself.
    return {std::move(context), m_inputs.workspace.activeWindow()};
}

std::optional<qint64> SelectionActionWindows::processIdentifierOf(const AXElement& element)
{
    Accessibility* ax = accessibility();
    if (!ax)
        return std::nullopt;
    const AXResult<qint64> pid = ax->processIdentifier(element);
    if (!pid.ok() || *pid <= 0)
        return std::nullopt;
    return *pid;
}

std::optional<AXRange> SelectionActionWindows::currentSelection(const AXElement& element)
{
    Accessibility* ax = accessibility();
    if (!ax)
        return std::nullopt;
    return axRangeValue(ax->copyAttribute(element, AXAttribute::selectedTextRange).toOptional());
}

// The desktop entry of the app that owns the element, when that app is the one in front (the
// desktop names no other).
std::optional<QString> SelectionActionWindows::bundleIdentifierOf(const AXElement& element)
{
    const std::optional<qint64> pid = processIdentifierOf(element);
    const auto front = m_inputs.workspace.frontmostApplication();
    if (!pid || !front || front->processIdentifier != *pid || front->bundleIdentifier.isEmpty())
        return std::nullopt;
    return front->bundleIdentifier;
}

WindowActions* SelectionActionWindows::windowActions(const ActionTarget& target)
{
    // Made without a parent: `present` gives it to the panel, or deletes it if the card fails. The
    // connections hold their own copy of the target, so it is still there after `close` has
    // cleared the stored one.
    auto* actions = new WindowActions;
    connect(actions, &WindowActions::closeRequested, this, [this, target] { closeAndReturn(target); });
    connect(actions, &WindowActions::returnToTextRequested, this, [this, target] { returnToText(target); });
    connect(actions, &WindowActions::settingsRequested, this, &SelectionActionWindows::openSettingsTab);
    return actions;
}

void SelectionActionWindows::showTranslate(const SelectionContext& context)
{
    if (!m_inputs.translate.make) {
        qCInfo(lcSelectionActionWindows) << "showTranslate: Translate is not available";
        return;
    }
    const QPointer<SelectionActionWindows> self(this);
    const ActionTarget target = targetFor(context);
    // The written answer is selected, not the text it replaced.
    TranslateCardModel* model = m_inputs.translate.make(context, TranslateCardHooks{
                                                                     .onDone =
                                                                         [self, target](std::optional<AXRange> written) {
                                                                             if (!self)
                                                                                 return;
                                                                             ActionTarget after = target;
                                                                             if (written)
                                                                                 after.context.selectedTextRange = written;
                                                                             self->closeAndReturn(after);
                                                                         },
                                                                 });
    if (!model)
        return;
    connect(model, &TranslateCardModel::contentChanged, this, &SelectionActionWindows::refit);
    // A read-only text gets a reading frame, which sizes and places the window; for other text it
    // stays null and `present` uses the popup's size limits.
    ReadingFrame* reading = nullptr;
    if (context.isReadOnly)
        reading = new ReadingFrame(bundleIdentifierOf(context.element), m_inputs.inlineSettings, m_inputs.readingScreens);
    WindowActions* actions = windowActions(target);
    std::vector<QObject*> owned{model, actions};
    if (reading)
        owned.push_back(reading);
    const QVariantMap properties{{QStringLiteral("model"), QVariant::fromValue<QObject*>(model)},
                                 {QStringLiteral("actions"), QVariant::fromValue<QObject*>(actions)},
                                 {QStringLiteral("readingFrame"), QVariant::fromValue<QObject*>(reading)}};
    // On failure `present` deletes the model and then runs this closing function, so the function
    // holds the model by a guarded pointer; the speaker is stopped either way.
    const bool shown = present(m_inputs.translate.view, properties, context, reading, std::move(owned),
                               [model = QPointer<TranslateCardModel>(model), &speaker = m_inputs.speaker] {
                                   if (model)
                                       model->cancelTasks();
                                   speaker.stop();
                               });
    if (shown)
        model->readAround();
}

void SelectionActionWindows::showTranslateEmpty(std::optional<qint64> processIdentifier, const QRectF& rect)
{
    SelectionContext context;
    // With a process known, its application element lets closing bring that app forward. The
    // context has no range, so no selection is set on the return.
    if (Accessibility* ax = accessibility())
        context.element = processIdentifier ? ax->applicationElement(*processIdentifier) : ax->systemWideElement();
    context.selectionRect = rect;
    const ActionTarget target = targetFor(context);
    auto* actions = new CantReadActions;
    connect(actions, &CantReadActions::closeRequested, this, [this, target] { closeAndReturn(target); });
    connect(actions, &CantReadActions::writeRequested, this, [this] {
        dismiss();
        Q_EMIT pasteToTranslateRequested();
    });
    present(m_inputs.cantReadView, {{QStringLiteral("actions"), QVariant::fromValue<QObject*>(actions)}}, context, nullptr,
            {actions}, {});
}

void SelectionActionWindows::showPronounce(const SelectionContext& context)
{
    const ActionTarget target = targetFor(context);
    auto* model =
        new PronounceModel(context.text, loadedPronouncingDictionary(), m_inputs.speaker, m_inputs.pronouncingDictionary);
    connect(model, &PronounceModel::contentChanged, this, &SelectionActionWindows::refit);
    WindowActions* actions = windowActions(target);
    const QVariantMap properties{{QStringLiteral("model"), QVariant::fromValue<QObject*>(model)},
                                 {QStringLiteral("actions"), QVariant::fromValue<QObject*>(actions)}};
    // `present` owns the model from here and deletes it if the card fails; the guard also covers a
    // window that closes while it is being shown.
    const QPointer<PronounceModel> shownModel(model);
    if (present(m_inputs.pronounceView, properties, context, nullptr, {model, actions},
                [&speaker = m_inputs.speaker] { speaker.stop(); })
        && shownModel)
        shownModel->load();
}

// Drops the model's connections to this object before making its own, so a caller connects further
// signals of the same model after this call, as `showAsk` does; connected earlier, they would be
// lost.
void SelectionActionWindows::wireAskModel(InlineAskModel& model)
{
    // A model shown again is wired anew.
    model.disconnect(this);
    connect(&model, &InlineAskModel::contentChanged, this, &SelectionActionWindows::refit);
    connect(&model, &InlineAskModel::signInRequested, this, &SelectionActionWindows::signIn);
    connect(&model, &InlineAskModel::updateRequested, this, [this] {
        dismiss();
        Q_EMIT updateCheckRequested();
    });
}

void SelectionActionWindows::showAsk(InlineAskModel* model, const AXElement& in, std::optional<AXRange> range,
                                     std::optional<QRectF> near, std::optional<QString> bundleID)
{
    if (!model)
        return;
    SelectionContext context{.text = model->text(),
                             .element = in,
                             .selectedTextRange = range ? range : currentSelection(in),
                             .selectionRect = near,
                             .canWriteBack = true};
    const ActionTarget target = targetFor(context);
    const QPointer<SelectionActionWindows> self(this);
    wireAskModel(*model);
    connect(model, &InlineAskModel::closeRequested, this, [this, target] { closeAndReturn(target); });
    connect(model, &InlineAskModel::written, this, &SelectionActionWindows::dismiss);
    // The answer goes where the ask was made: without a range given, a replace has nothing to
    // replace (the field's current selection only places the window).
    model->write = [self, in, range, text = model->text()](InlineAskModel::Write how, QString answer) {
        // The element, range and text are fixed when the window shows, so an answer that comes
        // late is written against the same place even if the field's selection has moved.
        return writeAnswer(self, in, range, text, how, std::move(answer));
    };
    auto* reading = new ReadingFrame(std::move(bundleID), m_inputs.inlineSettings, m_inputs.readingScreens);
    const QPointer<InlineAskModel> asked(model);
    const QVariantMap properties{{QStringLiteral("model"), QVariant::fromValue<QObject*>(model)},
                                 {QStringLiteral("frame"), QVariant::fromValue<QObject*>(reading)}};
    // Just the frame is handed over: the model is not owned by the window and may outlive it, so
    // closing cancels its task and does not delete it.
    present(m_inputs.askView, properties, context, reading, {reading}, [asked, &speaker = m_inputs.speaker] {
        if (asked)
            asked->cancelTask();
        speaker.stop();
    });
}

void SelectionActionWindows::showChatSummary(ChatSummaryModel* model, const AXElement& in, std::optional<QRectF> near)
{
    if (!model)
        return;
    SelectionContext context{.element = in, .selectedTextRange = currentSelection(in), .selectionRect = near};
    const ActionTarget target = targetFor(context);
    // A model shown again is wired anew.
    model->disconnect(this);
    connect(model, &ChatSummaryModel::closeRequested, this, [this, target] { closeAndReturn(target); });
    connect(model, &ChatSummaryModel::contentChanged, this, &SelectionActionWindows::refit);
    wireAskModel(model->summary());
    wireAskModel(model->follow());
    auto* reading = new ReadingFrame(model->bundleID(), m_inputs.inlineSettings, m_inputs.readingScreens);
    const QPointer<ChatSummaryModel> summary(model);
    const QVariantMap properties{{QStringLiteral("model"), QVariant::fromValue<QObject*>(model)},
                                 {QStringLiteral("frame"), QVariant::fromValue<QObject*>(reading)}};
    if (!present(m_inputs.chatSummaryView, properties, context, reading, {reading}, [summary, &speaker = m_inputs.speaker] {
            if (summary)
                summary->close();
            speaker.stop();
        }))
        return;
    if (!summary)
        return;
    // `started` is set even if the start is held back: with the provider unknown or a notice
    // waiting, the window is up and nothing is started from here.
    summary->started = true;
    if (summary->providerKnown() && !summary->noticeWaiting())
        summary->start();
}

QQuickItem* SelectionActionWindows::hostCard(SuggestionsPanel& panel, const ActionCardView& view, const QVariantMap& properties)
{
    QString error;
    QQuickItem* card = panel.hostView(sharedQmlEngine(), view.module, view.type, properties, error);
    if (!card) {
        qCWarning(lcSelectionActionWindows) << "present: the card view" << view.type << "did not load:" << error;
        return nullptr;
    }
    // The window's face under the card: the panel itself is clear.
    QQmlComponent face(&sharedQmlEngine());
    face.setData(QByteArrayLiteral("import QtQuick\nimport Parlavent\n"
                                   "Rectangle { anchors.fill: parent; z: -1; radius: 10; color: Colors.panelBackground\n"
                                   "    CardBorder { radius: 10; borderColor: Colors.separator } }\n"),
                 QUrl(QStringLiteral("qrc:/review/ActionWindowFace.qml")));
    // The face is an extra: if it does not load, the card is still used. It gets two parents, one
    // that deletes it with the card and one that draws it in the card, where `anchors.fill` takes
    // effect and a z of -1 puts it behind the content.
    if (auto* background = face.isReady() ? qobject_cast<QQuickItem*>(face.create()) : nullptr) {
        background->setParent(card);
        background->setParentItem(card);
    }
    return card;
}

bool SelectionActionWindows::present(const ActionCardView& view, const QVariantMap& properties, const SelectionContext& context,
                                     ReadingFrame* reading, std::vector<QObject*> owned, std::function<void()> onClose)
{
    // Runs the former window's `onClose` now; later, its stop of the speaker and its cancelled
    // task could hit the new window, above all when the same model is shown again.
    dismiss();

    auto* panel = new SuggestionsPanel;
    panel->setTitle(tr("Parlavent"));
    // The card and what it reads go with the panel (a fading panel still shows them); the card
    // first, as children go in order.
    QQuickItem* card = hostCard(*panel, view, properties);
    if (!card) {
        // Nothing has taken the owned objects yet, so they are deleted here. `onClose` comes last
        // and still runs, so callers need no cleanup of their own, but it must not rely on those
        // objects.
        delete panel;
        for (QObject* object : owned)
            delete object;
        if (onClose)
            onClose();
        return false;
    }
    for (QObject* object : owned)
        object->setParent(panel);
    // The window takes the card's name ("Translate", "Pronounce", "Ask"), which a screen reader
    // reads as the window comes up.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(card))
        if (const QString name = accessible->text(QAccessible::Name); !name.isEmpty())
            panel->setTitle(name);
    m_cardView = card;
    panel->installEventFilter(this);

    m_reading = reading;
    const QPointer<SelectionActionWindows> self(this);
    // The registration returns a function that ends it, which `close` calls; the layer itself
    // closes the window through the guarded pointer.
    if (m_inputs.registerLayer)
        m_layer = m_inputs.registerLayer([self] {
            if (self)
                self->dismiss();
        });

    if (reading) {
        panel->setResizable(false);
        auto* readingPanel = new ActionReadingPanel(panel, card, m_inputs.screens);
        reading->setPanel(readingPanel);
        // The size is set before the place, since placing beside the anchor counts from the
        // panel's size; the frame has its panel before either, as `place` works on it.
        setActionPanelFrame(*panel, card, QRectF(QPointF(), readingPanelSize(card, reading->maxHeight())));
        reading->place(context.selectionRect);
    } else {
        const QSize size = clampedPopupSize(cardFittingSize(card)).toSize();
        setActionPanelFrame(*panel, card, QRectF(QPointF(), QSizeF(size)));
        placeActionPanel(*panel, context.selectionRect, m_inputs.screens());
    }
    // The card settles its size after layout: the panel follows once it has.
    const auto follow = [self, panel = QPointer(panel)] {
        QTimer::singleShot(0, panel, [self, panel] {
            // By the time the timer fires another window may have taken this one's place; the
            // check keeps a fading panel's card from resizing the new one.
            if (self && panel && self->m_panel == panel)
                self->refit();
        });
    };
    connect(card, &QQuickItem::implicitWidthChanged, panel, follow);
    connect(card, &QQuickItem::implicitHeightChanged, panel, follow);

    // Until this line `refit` finds no panel and returns, so size signals during the setup do
    // nothing. The target and the observer are in place before the panel is shown, because its own
    // activation changes the active window and must be judged against them.
    m_panel = panel;
    m_onClose = std::move(onClose);
    m_targetProcessIdentifier = processIdentifierOf(context.element);
    m_closeTarget = targetFor(context);
    observeActivation();

    WindowFader::shared().fadeInRising(panel, actionWindowFadeIn, 0, [panel] {
        panel->show();
        panel->raise();
        panel->requestActivate();
    });
    return true;
}

void SelectionActionWindows::dismiss()
{
    // The pointer is kept aside because `close` clears `m_panel`. `onClose` has run by the time
    // the fade starts, while the card and its owned objects live on as children of the panel.
    SuggestionsPanel* panel = m_panel;
    close();
    if (panel)
        panel->leave(actionWindowFadeOut);
}

void SelectionActionWindows::close()
{
    // Each stored function is taken out before it is called, so if it leads back here the second
    // pass finds it empty and it runs once. With no window open the steps find nothing to do.
    if (const auto layer = std::exchange(m_layer, {}))
        layer();
    if (m_activationObserver)
        disconnect(std::exchange(m_activationObserver, {}));
    m_targetProcessIdentifier.reset();
    m_closeTarget.reset();
    if (m_panel)
        m_panel->removeEventFilter(this);
    m_panel = nullptr;
    m_cardView = nullptr;
    m_reading = nullptr;
    if (const auto onClose = std::exchange(m_onClose, {}))
        onClose();
}

// The panel closed by a path other than ours (the window manager).
void SelectionActionWindows::windowWillClose()
{
    SuggestionsPanel* panel = m_panel;
    close();
    // Deleted later, since this runs inside the delivery of the panel's own Close event.
    if (panel)
        panel->deleteLater();
}

bool SelectionActionWindows::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on after this, so the window closes as asked. A panel already fading out
    // is left to end by itself.
    if (event->type() == QEvent::Close && watched == m_panel && !m_panel->isLeaving())
        windowWillClose();
    // The desktop's Close key (Ctrl+W) closes the window whatever control holds the keys.
    if (event->type() == QEvent::KeyPress && watched == m_panel && m_closeTarget
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Close)) {
        // Copied, because `closeAndReturn` takes a reference and `close` resets the stored target
        // before the return uses it.
        const ActionTarget target = *m_closeTarget;
        closeAndReturn(target);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SelectionActionWindows::observeActivation()
{
    if (m_activationObserver)
        return;
    m_activationObserver = connect(&m_inputs.workspace, &Workspace::activeWindowChanged, this, [this] {
        if (!SuggestionsWindowController::frontAppIsUnrelated(m_inputs.workspace, m_inputs.ownProcessId,
                                                              m_targetProcessIdentifier))
            return;
        qCInfo(lcSelectionActionWindows) << "Action window closed: the user moved to an unrelated app";
        // No return to the text here: it would bring the target app forward again over the one the
        // user just chose.
        dismiss();
    });
}

void SelectionActionWindows::closeAndReturn(const ActionTarget& target)
{
    // Closing comes first so that the activation observer is gone before the target app is brought
    // forward.
    dismiss();
    returnToText(target);
}

void SelectionActionWindows::returnToText(const ActionTarget& target)
{
    // The two halves are independent: with no process found the selection is still set, and with
    // no range the app is still brought forward.
    if (const auto pid = processIdentifierOf(target.context.element))
        SuggestionsWindowController::activateTargetApp(m_inputs.workspace, *pid, target.window);
    const auto& range = target.context.selectedTextRange;
    Accessibility* ax = accessibility();
    if (range && ax)
        ax->setAttribute(target.context.element, AXAttribute::selectedTextRange, *range);
}

void SelectionActionWindows::openSettingsTab(SettingsTab tab)
{
    dismiss();
    Q_EMIT settingsRequested(tab);
}

void SelectionActionWindows::signIn(bool reauthenticate)
{
    dismiss();
    Q_EMIT settingsRequested(SettingsTab::account);
    Q_EMIT signInRequested(reauthenticate);
}

void SelectionActionWindows::refit()
{
    if (!m_panel)
        return;
    if (m_reading) {
        // A reading window's height limit comes from its frame, not from the popup's limits, and a
        // frame without a panel leaves the size alone.
        if (ReadingPanel* readingPanel = m_reading->panel())
            readingPanel->fitToContent(m_reading->maxHeight());
        return;
    }
    const QSizeF size = clampedPopupSize(cardFittingSize(m_cardView)).toSize();
    if (const auto frame = refittedPanelFrame(m_panel->geometry(), size, m_inputs.screens()))
        setActionPanelFrame(*m_panel, m_cardView, *frame);
}

// Brings the app forward, waits, then writes. The arguments are taken by value, because the
// coroutine goes on after its caller's own are gone.
QCoro::Task<WriteResult> SelectionActionWindows::writeAnswer(QPointer<SelectionActionWindows> self, AXElement element,
                                                             std::optional<AXRange> range, QString text,
                                                             InlineAskModel::Write how, QString answer)
{
    if (!self)
        co_return WriteResult::writeError(AXError::cannotComplete);
    Workspace& workspace = self->m_inputs.workspace;
    Clock& clock = self->m_inputs.clock;
    const std::optional<qint64> pid = self->processIdentifierOf(element);
    if (pid)
        workspace.activateApplication(*pid);
    std::function<void()> goOn = [] {};
    QCoro::Task<> frontmost = SuggestionsWindowController::waitUntilFrontmost(workspace, clock, pid, std::move(goOn));
    co_await std::move(frontmost);
    // Checked again after the wait, during which this object may have been destroyed; the writer
    // too is fetched now rather than before.
    AccessibilityWriter* writer = self ? self->m_inputs.accessibility.writer() : nullptr;
    if (!writer)
        co_return WriteResult::writeError(AXError::cannotComplete);
    // An insert takes the range as it is, even none; a replace needs one, and without it ends with
    // `illegalArgument` before anything is written.
    if (how == InlineAskModel::Write::insertBelow)
        co_return writer->insertBelow(answer, range, text, element);
    if (!range)
        co_return WriteResult::writeError(AXError::illegalArgument);
    // One step of the app's undo, as the user's one action: a single undo brings the text back.
    QCoro::Task<WriteResult> replaced =
        writer->replaceInOneStep(range->location, range->length, std::move(text), std::move(answer), std::move(element));
    co_return co_await std::move(replaced);
}
