#include "inline/inline_assistant.h"

#include "capture/ax_attributes.h"
#include "capture/write_activity.h"
#include "common/clock.h"
#include "common/logging.h"
#include "inline/ai_source_state.h"
#include "inline/editor_session.h"
#include "inline/inline_settings.h"
#include "model/inline_block.h"
#include "platform/accessibility_switch.h"

#include <QPointer>

PARLAVENT_DECLARE_LOGGER(lcInlineAssistant)

namespace {

// What a failed probe read, in lengths only, never the text: why the field was refused.
QString whatWasRead(const EditorProbe::Facts& facts)
{
    const auto number = [](const std::optional<qint64>& n) { return n ? QString::number(*n) : QStringLiteral("none"); };
    return QStringLiteral("(length %1, count %2, read again %3, range %4, frame %5)")
        .arg(number(facts.valueLength), number(facts.characterCount), number(facts.lengthAfter),
             facts.hasSelectedRange ? QStringLiteral("yes") : QStringLiteral("no"),
             facts.hasFrame ? QStringLiteral("yes") : QStringLiteral("no"));
}

QString kindName(InlineBlock kind)
{
    switch (kind) {
    case InlineBlock::passwordManager: return u"a password manager"_qs;
    case InlineBlock::codeEditor: return u"a code editor"_qs;
    case InlineBlock::terminal: return u"a terminal"_qs;
    case InlineBlock::banking: return u"a banking app"_qs;
    case InlineBlock::browser: return u"a browser"_qs;
    }
    return {};
}

}  // namespace

InlineAssistant::InlineAssistant(InlineAssistantServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_source(lcInlineAssistant), m_lapsing(lcInlineAssistant),
      m_following(lcInlineAssistant), m_focusBlink(lcInlineAssistant), m_probeAgain(lcInlineAssistant)
{
}

InlineAssistant::~InlineAssistant()
{
    m_session.reset();
}

InlineAssistant::Duration InlineAssistant::now() const
{
    return m_services.clock.uptime();
}

void InlineAssistant::start()
{
    if (m_started)
        return;
    m_started = true;
    connect(&m_services.workspace, &Workspace::activeWindowChanged, this, [this] {
        checkSource();
        appActivated();
    });
    connect(&m_services.workspace, &Workspace::applicationTerminated, this, [this](qint64 processIdentifier) {
        if (m_target && m_target->app.processIdentifier == processIdentifier) {
            endSession();
            dropTarget();
        }
    });
    if (m_services.writes != nullptr) {
        connect(m_services.writes, &WriteActivity::began, this, &InlineAssistant::holdForWrite);
        // Once the writer has returned: its caller sees the outcome before the session reads on.
        connect(m_services.writes, &WriteActivity::settled, this, &InlineAssistant::resumeAfterWrite, Qt::QueuedConnection);
    }
    connect(&m_services.settings, &InlineSettings::changed, this, &InlineAssistant::settingsChanged);
    connect(&m_services.settings, &InlineSettings::ownKeyInUseChanged, this, &InlineAssistant::settingsChanged);
    scheduleLapse();
    checkSource();
    appActivated();
}

bool InlineAssistant::checksActive(const QString& bundleIdentifier) const
{
    const QDateTime wallNow = m_services.clock.now();
    return m_services.settings.isOn() && !m_services.settings.pauseEnd(wallNow)
        && !m_services.settings.isAppOff(bundleIdentifier, wallNow);
}

bool InlineAssistant::anyActive(const QString& bundleIdentifier) const
{
    return checksActive(bundleIdentifier) || m_services.settings.predictionsActive(bundleIdentifier, m_services.clock.now());
}

// Our own write into the app waits on the event loop, and the app answers the bus slowly while
// it takes the write in (a paste fetches the fix from our loop): reading it now would stall the
// write past its watch and read the text half written.
void InlineAssistant::holdForWrite()
{
    if (!m_held)
        m_held.emplace();
    if (m_session)
        m_session->setHeld(true);
}

void InlineAssistant::resumeAfterWrite()
{
    if (!m_held || (m_services.writes != nullptr && m_services.writes->isBusy()))
        return;
    HeldWork work = std::move(*m_held);
    m_held.reset();
    const auto followed = [this] { return m_target ? std::optional(m_target->app.processIdentifier) : std::nullopt; };
    const auto before = followed();
    if (work.decide)
        appActivated();
    else if (work.focus)
        focusChanged(work.focused);
    // The notices of an app no longer followed are past.
    if (followed() == before) {
        for (const auto& [element, notification] : work.notices)
            notified(element, notification);
    }
    if (m_session)
        m_session->setHeld(false);
    // A session made just before the write began, not yet shown.
    if (work.announce && m_session && !m_held) {
        m_session->routeForRecalled();
        Q_EMIT sessionChanged();
    }
}

void InlineAssistant::appActivated()
{
    if (m_held) {
        m_held->decide = true;
        return;
    }
    decide(m_services.workspace.frontmostApplication());
}

void InlineAssistant::decide(const std::optional<RunningApplication>& app)
{
    if (!app || m_unfollowedLogged != app->processIdentifier)
        m_unfollowedLogged.reset();
    const auto stopFollowing = [this] {
        endSession();
        dropTarget();
    };
    if (!app || app->bundleIdentifier.isEmpty() || app->processIdentifier == m_services.ownProcessId) {
        stopFollowing();
        return;
    }
    const auto kind = classifyApp(*app);
    const bool followed = !kind && m_providerChosen && anyActive(app->bundleIdentifier);
    if (!followed || !m_services.accessibilitySwitch.isTrusted()) {
        if (kind)
            logUnfollowed(*app, kindName(*kind));
        stopFollowing();
        return;
    }
    if (m_target && m_target->app.processIdentifier == app->processIdentifier)
        return;
    const AppBundleInfo facts = m_services.workspace.bundleInfo(*app);
    stopFollowing();
    if (facts.handlesWeb) {
        logUnfollowed(*app, u"it opens web pages"_qs);
        return;
    }
    follow(*app, facts);
    if (hasUneditableComposer(app->bundleIdentifier))
        logOnceInFront(*app, QStringLiteral("Following %1, but not its composer: its text offers no editable text")
                                 .arg(app->bundleIdentifier));
}

void InlineAssistant::logUnfollowed(const RunningApplication& app, const QString& why)
{
    logOnceInFront(app, QStringLiteral("Not following %1: %2").arg(app.bundleIdentifier, why));
}

// Once each time the app comes to the front, so that a user's report tells why it has no underlines.
void InlineAssistant::logOnceInFront(const RunningApplication& app, const QString& line)
{
    if (m_unfollowedLogged == app.processIdentifier)
        return;
    m_unfollowedLogged = app.processIdentifier;
    qCInfo(lcInlineAssistant).noquote() << line;
}

void InlineAssistant::dropTarget()
{
    cancelTurns();
    m_following.cancelAll();
    m_probeAgain.cancelAll();
    m_target.reset();
    m_failedProbe.reset();
    m_textMoved.reset();
}

void InlineAssistant::follow(const RunningApplication& app, const AppBundleInfo& facts)
{
    Accessibility& ax = m_services.accessibility;
    const Duration started = now();
    std::shared_ptr<AXObserver> observer = ax.createObserver(
        app.processIdentifier, [this](const AXElement& named, const QString& notification) { notified(named, notification); });
    if (!observer)
        return;
    const AXElement element = ax.applicationElement(app.processIdentifier);
    const bool chromium = facts.isChromium || isKnownWebContentApp(app.bundleIdentifier) || ax.isChromiumElement(element);
    m_target = Target{app, element, observer, facts.version, facts.launchDate, chromium};
    prepareApplication();
    const AXError added = observeApplication();
    m_services.workspace.watchTermination(app.processIdentifier);
    m_probe = {};
    m_demotedEditors.clear();
    qCInfo(lcInlineAssistant).noquote() << "Following" << app.bundleIdentifier;

    if (added != AXError::success && added != AXError::notificationAlreadyRegistered)
        m_following.start(
            [this, observer, started](std::stop_token token) { return retryFocusObserver(observer, started, token); });
    focusChanged();
    if (chromium && !m_session) {
        const qint64 pid = app.processIdentifier;
        m_following.start([this, pid](std::stop_token token) { return lookAgainLater(pid, token); });
    }
}

// The target's application element, looked up afresh: an app started just now is on the
// accessibility bus only some time after its window shows, and has no usable element before.
void InlineAssistant::lookUpApplication()
{
    m_target->element = m_services.accessibility.applicationElement(m_target->app.processIdentifier);
    prepareApplication();
}

void InlineAssistant::prepareApplication()
{
    Accessibility& ax = m_services.accessibility;
    ax.setMessagingTimeout(m_target->element, messagingTimeout);
    if (m_target->isChromium)
        ax.setAttribute(m_target->element, AXAttribute::manualAccessibility, AXValue(true));
}

// The app's focus, and text changes anywhere in it: a word processor's paragraph may be typed in
// before it is named focused. The focus notice's result is the answer.
AXError InlineAssistant::observeApplication()
{
    AXObserver& observer = *m_target->observer;
    const AXError added = observer.addNotification(m_target->element, AXNotification::focusedUIElementChanged);
    if (added == AXError::success || added == AXError::notificationAlreadyRegistered)
        observer.addNotification(m_target->element, AXNotification::valueChanged);
    return added;
}

QCoro::Task<> InlineAssistant::retryFocusObserver(std::shared_ptr<AXObserver> observer, Duration started, std::stop_token token)
{
    // Whether the observer took; false when the target changed meanwhile too.
    const auto tryAgain = [this, &observer] {
        if (!m_target || m_target->observer != observer)
            return false;
        lookUpApplication();
        const AXError added = observeApplication();
        return added == AXError::success || added == AXError::notificationAlreadyRegistered;
    };
    // The app joining the bus ends the current wait at once.
    bool arrived = false;
    std::function<void()> wake;
    const Accessibility::ArrivalWatch watch = m_services.accessibility.watchArrival(m_target->app.processIdentifier, [&] {
        arrived = true;
        if (wake)
            wake();
    });
    const auto wait = [&](Duration every) -> QCoro::Task<> {
        if (!std::exchange(arrived, false)) {
            std::stop_source early;
            const std::stop_callback forward(token, [&early] { early.request_stop(); });
            wake = [&early] { early.request_stop(); };
            try {
                co_await m_services.clock.sleep(every, early.get_token());
            } catch (const Cancelled&) {
            }
            wake = nullptr;
            throwIfCancelled(token);
            arrived = false;
        }
    };
    for (int attempt = 0; attempt < focusRetries; ++attempt) {
        co_await wait(focusRetryEvery);
        if (tryAgain()) {
            focusChanged();
            co_return;
        }
        if (!m_target || m_target->observer != observer)
            co_return;
    }
    qCWarning(lcInlineAssistant).noquote() << u"Can’t observe focus in"_qs << m_target->app.bundleIdentifier;
    demote(InlineDemotion::cannotObserve, now() - started);
    for (int attempt = 0; attempt < lateFocusRetries; ++attempt) {
        co_await wait(lateFocusRetryEvery);
        if (tryAgain()) {
            qCInfo(lcInlineAssistant).noquote() << "Observing focus in" << m_target->app.bundleIdentifier;
            m_probe.failure.reset();
            focusChanged();
            co_return;
        }
        if (!m_target || m_target->observer != observer)
            co_return;
    }
}

QCoro::Task<> InlineAssistant::lookAfterBlink(std::stop_token token)
{
    co_await m_services.clock.sleep(focusBlink, token);
    if (m_focusLeftAt && m_target)
        focusChanged();
}

bool InlineAssistant::putOffMovedText(const AXElement& element)
{
    if (m_textMoved && m_textMoved->first == element)
        ++m_textMoved->second;
    else
        m_textMoved = std::pair(element, 1);
    if (m_textMoved->second > textMovedProbes)
        return false;
    m_probeAgain.restart([this, element](std::stop_token token) { return probeAgainLater(element, token); });
    return true;
}

// Unless a key typed meanwhile probed the field already.
QCoro::Task<> InlineAssistant::probeAgainLater(AXElement element, std::stop_token token)
{
    co_await m_services.clock.sleep(probeAgainAfter, token);
    if (token.stop_requested() || !m_target || m_session || m_pending)
        co_return;
    if (axBoolAttribute(m_services.accessibility, element, AXAttribute::focused).value_or(false))
        focusChanged(element);
}

QCoro::Task<> InlineAssistant::lookAgainLater(qint64 processId, std::stop_token token)
{
    co_await m_services.clock.sleep(manualAccessibilityLook, token);
    if (m_target && m_target->app.processIdentifier == processId && !m_session)
        focusChanged();
}

void InlineAssistant::notified(const AXElement& element, const QString& notification)
{
    if (m_held) {
        std::erase_if(m_held->notices,
                      [&](const auto& notice) { return notice.first == element && notice.second == notification; });
        m_held->notices.emplace_back(element, notification);
        return;
    }
    if (notification == AXNotification::focusedUIElementChanged) {
        if (axRole(m_services.accessibility, element) == AXRole::window)
            focusChanged();
        else
            focusChanged(element);
        return;
    }
    if (notification == AXNotification::valueChanged && (!m_session || m_session->element() != element)) {
        typedInto(element);
        return;
    }
    if (!m_session)
        return;
    if (notification == AXNotification::uiElementDestroyed) {
        if (m_session->element() == element) {
            endSession();
            focusChanged();
        }
    } else if (notification == AXNotification::valueChanged) {
        m_session->textChanged();
    } else if (notification == AXNotification::selectedTextChanged) {
        m_session->selectionChanged();
    } else {
        // The window moved or changed size: every place read before is stale.
        m_session->geometry().forgetPlaces();
        m_session->announceChange();
    }
}

// Text that changes outside the followed field: where it is the app's focused text, the user
// types there and focus follows, even before the app names it focused.
void InlineAssistant::typedInto(const AXElement& element)
{
    // Keys typed into a field that failed its probe are no new focus: probing it on every key
    // would only fail again.
    if (!m_target || element == m_failedProbe
        || !axBoolAttribute(m_services.accessibility, element, AXAttribute::focused).value_or(false))
        return;
    m_typedInto = element;
    focusChanged(element);
    m_typedInto.reset();
}

void InlineAssistant::focusChanged(const std::optional<AXElement>& given)
{
    if (!m_target)
        return;
    if (m_held) {
        m_held->focus = true;
        m_held->focused = given;
        return;
    }
    Accessibility& ax = m_services.accessibility;
    const quint64 search = ++m_focusSearches;
    if (given) {
        focusFound(given, true);
        return;
    }
    // The search may walk the app's whole window, one question to the app per element: the port
    // asks it without waiting where it can, and the answer comes back through the event loop.
    const qint64 processId = m_target->app.processIdentifier;
    const bool asked = ax.requestFocusedUIElement(
        m_target->element, [this, alive = QPointer<InlineAssistant>(this), search, processId](const AXResult<AXElement>& found) {
            if (alive.isNull() || search != m_focusSearches || !m_target || m_target->app.processIdentifier != processId)
                return;
            if (m_held) {
                m_held->focus = true;
                return;
            }
            focusFound(found.toOptional(), false);
        });
    if (!asked)
        focusFound(axElementAttribute(ax, m_target->element, AXAttribute::focusedUIElement), false);
}

void InlineAssistant::focusFound(const std::optional<AXElement>& element, bool given)
{
    Accessibility& ax = m_services.accessibility;
    if (element)
        m_focusLeftAt.reset();
    if (m_session && element && m_session->element() == *element)
        return;
    // Focus that leaves the field for nothing may come back at once: Gecko deactivates its window
    // for the moment a key of ours is grabbed and activates it again within milliseconds. The
    // session ends only when the focus is still nowhere a moment later.
    if (m_session && !element) {
        if (!m_focusLeftAt) {
            m_focusLeftAt = now();
            m_focusBlink.restart([this](std::stop_token token) { return lookAfterBlink(token); });
            return;
        }
        if (now() - *m_focusLeftAt < focusBlink)
            return;
    }
    m_focusLeftAt.reset();
    if (element && m_pending == element)
        return;
    if (m_session && given && stillFocused(m_session->element()))
        return;
    endSession();
    m_failedProbe.reset();
    if (!element || m_demotedEditors.contains(*element))
        return;
    ax.setMessagingTimeout(*element, messagingTimeout);
    const Target& target = *m_target;
    if (m_services.records.lacksLineGeometry(target.app.bundleIdentifier, target.version, target.launchDate))
        return;

    const bool typed = m_typedInto == element;
    const Duration started = now();
    EditorProbe::Facts facts = EditorProbe::readOwn(ax, *element);
    const Duration spent = now() - started;
    if (!EditorProbe::needsMore(facts)) {
        concludeProbe(*element, facts, spent, typed);
        return;
    }
    m_pending = element;
    inNextTurn([this, editor = *element, facts = std::move(facts), spent, typed]() mutable {
        probeSize(editor, std::move(facts), spent, typed);
    });
}

// While one of our own writes is under way the app is not read: the focus is decided once it is over.
bool InlineAssistant::heldFor(const AXElement& element)
{
    if (!m_held)
        return false;
    m_held->focus = true;
    m_held->focused = element;
    // The element's probe stops here: it starts again once the write is over.
    if (m_pending == element)
        m_pending.reset();
    return true;
}

std::deque<std::pair<QString, EditorProbe::Ancestry>>::iterator InlineAssistant::keptAncestry(const AXElement& element)
{
    return std::find_if(m_ancestries.begin(), m_ancestries.end(),
                        [&](const auto& kept) { return kept.first == element.identity(); });
}

void InlineAssistant::probeSize(const AXElement& element, EditorProbe::Facts facts, Duration spent, bool typed)
{
    if (heldFor(element))
        return;
    const Duration started = now();
    EditorProbe::readSize(m_services.accessibility, element, facts);
    spent += now() - started;
    if (keptAncestry(element) != m_ancestries.end())
        probeAncestry(element, std::move(facts), spent, typed);
    else
        inNextTurn([this, element, facts = std::move(facts), spent, typed]() mutable {
            probeAncestry(element, std::move(facts), spent, typed);
        });
}

// The probe's walk up from the element, kept for the element, so that a return to the editor
// (after a switch to another app and back) asks the app for its own facts and text only.
void InlineAssistant::probeAncestry(const AXElement& element, EditorProbe::Facts facts, Duration spent, bool typed)
{
    if (heldFor(element))
        return;
    const Duration started = now();
    const auto known = keptAncestry(element);
    const bool wasKnown = known != m_ancestries.end();
    if (wasKnown) {
        EditorProbe::addAncestry(facts, known->second);
    } else {
        EditorProbe::Ancestry ancestry = EditorProbe::readAncestry(m_services.accessibility, element);
        EditorProbe::addAncestry(facts, ancestry);
        if (m_ancestries.size() >= ancestriesKept)
            m_ancestries.pop_front();
        m_ancestries.emplace_back(element.identity(), std::move(ancestry));
    }
    spent += now() - started;
    if (EditorProbe::isFormField(facts)) {
        concludeProbe(element, facts, spent, typed);
        return;
    }
    const auto readText = [this, element, typed](EditorProbe::Facts facts, Duration spent) {
        if (heldFor(element))
            return;
        const Duration started = now();
        EditorProbe::readText(m_services.accessibility, element, facts);
        concludeProbe(element, facts, spent + (now() - started), typed);
    };
    if (wasKnown)
        readText(std::move(facts), spent);
    else
        inNextTurn([readText, facts = std::move(facts), spent]() mutable { readText(std::move(facts), spent); });
}

void InlineAssistant::concludeProbe(const AXElement& element, const EditorProbe::Facts& facts, Duration tier1, bool typed)
{
    Accessibility& ax = m_services.accessibility;
    const Target& target = *m_target;
    const EditorProbe::Verdict verdict = EditorProbe::verdict(facts);
    switch (verdict.kind) {
    case EditorProbe::Verdict::Kind::editor:
        m_textMoved.reset();
        inNextTurn([this, element, tier1, typed] {
            m_pending.reset();
            if (heldFor(element))
                return;
            attachSession(element, tier1, typed);
        });
        return;
    case EditorProbe::Verdict::Kind::demoted:
        m_pending.reset();
        // Reads that ran out of time say nothing of the field: a busy app (a word processor
        // opening a document) is probed again at its next keys, and nothing is held against it.
        if (!ax.isAnswering(element)) {
            qCInfo(lcInlineAssistant).noquote() << "Tier 1 put off in" << target.app.bundleIdentifier
                                                << "until it answers";
            return;
        }
        // A key typed between two reads (the user typing on straight after a switch back) says
        // nothing of the field either.
        if (verdict.demotion == InlineDemotion::cannotRead && EditorProbe::textMoved(facts) && putOffMovedText(element)) {
            qCInfo(lcInlineAssistant).noquote()
                << QStringLiteral("Tier 1 put off in %1: the text changed while it was read (%2 units, then %3)")
                       .arg(target.app.bundleIdentifier)
                       .arg(*facts.valueLength)
                       .arg(*facts.lengthAfter);
            return;
        }
        qCInfo(lcInlineAssistant).noquote() << "Tier 1 failed in"
                                            << QStringLiteral("%1: %2").arg(target.app.bundleIdentifier,
                                                                            nameOf(*verdict.demotion))
                                            << whatWasRead(facts);
        m_failedProbe = element;
        demote(*verdict.demotion, tier1);
        return;
    case EditorProbe::Verdict::Kind::notAnEditor:
        m_pending.reset();
        logUnfit(element, facts.role.value_or(QString()));
        return;
    case EditorProbe::Verdict::Kind::secureField: m_pending.reset(); return;
    }
}

void InlineAssistant::logUnfit(const AXElement& element, const QString& role)
{
    // Only containers can hold editable text that is no field; buttons and lists are asked nothing.
    if (role != AXRole::webArea && role != AXRole::group && role != AXRole::unknown)
        return;
    if (m_unfitLogged == element)
        return;
    const auto editable = m_services.accessibility.isAttributeSettable(element, AXAttribute::value);
    if (!editable.ok() || !*editable)
        return;
    m_unfitLogged = element;
    qCInfo(lcInlineAssistant).noquote()
        << QStringLiteral("Not following the focused %1 in %2: editable, but not a text field").arg(role, m_target->app.bundleIdentifier);
}

// A word processor whose paragraphs are each an object of their own (LibreOffice Writer) also
// names the document around the paragraph as focused while the user types on in the paragraph:
// focus has not left the field as long as the app's focused text is still the session's.
bool InlineAssistant::stillFocused(const AXElement& editor)
{
    Accessibility& ax = m_services.accessibility;
    if (!axBoolAttribute(ax, editor, AXAttribute::focused).value_or(false))
        return false;
    const auto focused = axElementAttribute(ax, m_target->element, AXAttribute::focusedUIElement);
    return focused && *focused == editor;
}

void InlineAssistant::demote(InlineDemotion demotion, Duration tier1)
{
    const Target& target = *m_target;
    m_probe.failure = demotion;
    if (!m_services.records.passedBefore(target.app.bundleIdentifier, target.version))
        m_services.records.record(target.app.bundleIdentifier, target.version, demotion, target.launchDate);
    Q_EMIT probeConcluded(outcome(demotion, tier1));
}

InlineProbeOutcome InlineAssistant::outcome(std::optional<InlineDemotion> failure, Duration tier1) const
{
    return {m_target->app.bundleIdentifier, m_target->version, failure, std::nullopt, tier1, std::nullopt};
}

// Runs `step` in a later turn of the event loop, unless the focus was decided again meanwhile:
// the probe, the attach and the first reads of the field's geometry each take a turn of their own,
// so that a slow app holds our main thread for one of them at a time.
void InlineAssistant::inNextTurn(std::function<void()> step)
{
    QMetaObject::invokeMethod(
        this,
        [this, step = std::move(step), turn = m_turns] {
            if (turn == m_turns && m_target)
                step();
        },
        Qt::QueuedConnection);
}

void InlineAssistant::cancelTurns()
{
    ++m_turns;
    m_pending.reset();
}

void InlineAssistant::attachSession(const AXElement& element, Duration tier1, bool typed)
{
    const QString bundleIdentifier = m_target->app.bundleIdentifier;
    auto& memory = m_memories[bundleIdentifier];
    if (!memory)
        memory = std::make_shared<ParagraphMemory>();
    auto session = m_services.makeSession(element, *memory);
    if (!session->registerWith(*m_target->observer)) {
        demote(InlineDemotion::cannotObserve, tier1);
        return;
    }
    m_probe.tier = std::max(m_probe.tier, 1);
    m_session = std::move(session);
    EditorSession* current = m_session.get();
    current->marksRun = [this, bundleIdentifier] { return checksActive(bundleIdentifier); };
    connect(current, &EditorSession::demoted, this, [this, current, tier1](Duration tier2) { tier2Failed(current, tier1, tier2); });
    connect(current, &EditorSession::supported, this,
            [this, tier1](EditorGeometry::Route route, Duration tier2) { tier2Passed(route, tier1, tier2); });

    std::optional<QString> previousText;
    if (m_lastEnded && m_lastEnded->bundleIdentifier == bundleIdentifier && now() - m_lastEnded->at < quickRefocus)
        previousText = m_lastEnded->text;
    current->attachText(previousText, typed);
    // Remembered issues need the route through the field's geometry, and the overlays read the
    // field's frames as they follow the session: a turn each.
    inNextTurn([this, current] {
        if (m_session.get() != current)
            return;
        if (m_held) {
            m_held->announce = true;
            return;
        }
        current->routeForRecalled();
        inNextTurn([this, current] {
            if (m_session.get() != current)
                return;
            if (m_held)
                m_held->announce = true;
            else
                Q_EMIT sessionChanged();
        });
    });
}

void InlineAssistant::tier2Passed(EditorGeometry::Route route, Duration tier1, Duration tier2)
{
    if (!m_target)
        return;
    InlineProbeOutcome passed = outcome(std::nullopt, tier1);
    passed.route = route;
    passed.tier2 = tier2;
    Q_EMIT probeConcluded(passed);
    m_probe.tier = 2;
    m_services.records.record(m_target->app.bundleIdentifier, m_target->version, std::nullopt, std::nullopt);
}

void InlineAssistant::tier2Failed(EditorSession* session, Duration tier1, Duration tier2)
{
    if (!m_target || m_session.get() != session)
        return;
    const Target& target = *m_target;
    InlineProbeOutcome failed = outcome(InlineDemotion::noLineGeometry, tier1);
    failed.tier2 = tier2;
    Q_EMIT probeConcluded(failed);
    m_probe.failure = InlineDemotion::noLineGeometry;
    if (m_services.records.passedBefore(target.app.bundleIdentifier, target.version))
        m_demotedEditors.append(session->element());
    else
        m_services.records.record(target.app.bundleIdentifier, target.version, InlineDemotion::noLineGeometry, target.launchDate);
    qCInfo(lcInlineAssistant).noquote() << "Tier 2 failed in" << target.app.bundleIdentifier + u": withdrawing"_qs;
    // The session may be the caller: end it once the caller has returned.
    QMetaObject::invokeMethod(
        this,
        [this, session] {
            if (m_session.get() == session)
                endSession();
        },
        Qt::QueuedConnection);
}

void InlineAssistant::endSession()
{
    cancelTurns();
    if (!m_session)
        return;
    m_lastEnded = Ended{m_target ? m_target->app.bundleIdentifier : QString(), m_session->text(), now()};
    auto ended = std::move(m_session);
    ended->detach();
    Q_EMIT sessionChanged();
}

void InlineAssistant::settingsChanged()
{
    for (auto it = m_memories.begin(); it != m_memories.end();) {
        if (anyActive(it.key()))
            ++it;
        else
            it = m_memories.erase(it);
    }
    scheduleLapse();
    appActivated();
}

// A pause or an app's switch-off that ends is noticed shortly after its end, with no action of
// the user: dropping it changes the settings, which decides again.
void InlineAssistant::scheduleLapse()
{
    m_lapsing.cancelAll();
    const QDateTime wallNow = m_services.clock.now();
    const auto end = m_services.settings.nextLapse(wallNow);
    if (!end)
        return;
    const Duration wait = std::max(Duration(wallNow.msecsTo(*end)), Duration(0)) + afterLapse;
    m_lapsing.start([this, wait](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock.sleep(wait, token);
        m_services.settings.dropLapsed(m_services.clock.now());
        scheduleLapse();
        appActivated();
    });
}

void InlineAssistant::checkSource()
{
    m_source.restart([this](std::stop_token token) -> QCoro::Task<> {
        const bool chosen = co_await m_services.source.hasSource();
        throwIfCancelled(token);
        // Which prediction switch applies; an unreadable selection leaves it as it is.
        if (const std::optional<bool> ownKey = m_services.source.ownKeySelected())
            m_services.settings.setOwnKeyInUse(*ownKey);
        if (chosen == m_providerChosen)
            co_return;
        m_providerChosen = chosen;
        appActivated();
    });
}
