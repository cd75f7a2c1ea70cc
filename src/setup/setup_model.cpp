/*
 * Keeps the Setup window's current step and demo, and derives the done states, the sidebar row and
 * the mascot's mood from them and from the account, accessibility and onboarding objects passed
 * in. Derived values are not cached: getters read those objects afresh, and the constructor wires
 * their signals to stateChanged and moodChanged so that views read again. The asynchronous part
 * loads the AI services first, then reads the account status or activates the hosted provider, run
 * as tasks in m_tasks.
 */
#include "setup/setup_model.h"
#include "setup/setup_page_services.h"

#include "cloud/providers/provider_registry.h"
#include "common/logging.h"
#include "setup/demos/setup_demo_state.h"
#include "setup/onboarding_progress.h"

#include <algorithm>
#include <array>
#include <utility>

PARLAVENT_LOGGER(lcSetupModel, "SetupWindow")

namespace {

// Lookups in both directions use this table, and its order is also the order of doneSteps.
constexpr std::array stepNames{std::pair{SetupStep::hello, "hello"},   std::pair{SetupStep::demos, "demos"},
                               std::pair{SetupStep::signIn, "signIn"}, std::pair{SetupStep::accessibility, "accessibility"},
                               std::pair{SetupStep::done, "done"},     std::pair{SetupStep::help, "help"}};
constexpr std::array demoNames{std::pair{SetupDemo::underlines, "underlines"}, std::pair{SetupDemo::check, "check"},
                               std::pair{SetupDemo::rewrite, "rewrite"},       std::pair{SetupDemo::translate, "translate"},
                               std::pair{SetupDemo::predict, "predict"},       std::pair{SetupDemo::summarize, "summarize"}};

template <typename Names, typename Value> QString nameOf(const Names& names, Value value)
{
    for (const auto& [candidate, name] : names)
        if (candidate == value)
            return QString::fromLatin1(name);
    return {};
}

// Compares whole names with their case, so "signin" finds nothing and gives nullopt; setStepName
// and setDemoName then leave the state as it is.
template <typename Value, typename Names> std::optional<Value> named(const Names& names, const QString& name)
{
    for (const auto& [value, candidate] : names)
        if (name == QLatin1String(candidate))
            return value;
    return std::nullopt;
}

}  // namespace

QString setupStepName(SetupStep step)
{
    return nameOf(stepNames, step);
}

std::optional<SetupStep> setupStepNamed(const QString& name)
{
    return named<SetupStep>(stepNames, name);
}

QString setupDemoName(SetupDemo demo)
{
    return nameOf(demoNames, demo);
}

std::optional<SetupDemo> setupDemoNamed(const QString& name)
{
    return named<SetupDemo>(demoNames, name);
}

QString setupDefaultModel(const QString& providerID)
{
    if (providerID == QLatin1String("openai"))
        return QStringLiteral("gpt-4o-mini");
    if (providerID == QLatin1String("anthropic"))
        return QStringLiteral("claude-haiku-5-5");
    // The hosted provider and any id not matched above end up here, so another provider with its
    // own model needs a branch before this line.
    return QStringLiteral("parlavent");
}

// m_services is declared before the page models, so it is ready when their initialisers take
// references out of it. m_signIn receives *this while later members do not exist yet, so its
// constructor may keep the reference but not call through it.
SetupModel::SetupModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_signIn(m_services.account, *this),
      m_accessPage(m_services.accessibility),
      m_hello(), m_donePage({.onboarding = m_services.onboarding,
                             .pages = m_services.pages,
                             .account = &m_services.account,
                             .launchAtLogin = m_services.launchAtLogin}),
      m_demosPage(*this), m_tasks(lcSetupModel)
{
    connect(&m_accessPage, &SetupAccessPageModel::guideRequested, this, &SetupModel::accessibilityGuideRequested);
    connect(&m_accessPage, &SetupAccessPageModel::docsRequested, this, &SetupModel::accessibilityDocsRequested);
    connect(&m_donePage, &SetupDonePageModel::writeSampleRequested, this, &SetupModel::writeSampleRequested);
    auto stateChange = [this] {
        Q_EMIT stateChanged();
        Q_EMIT moodChanged();
    };
    connect(&m_services.account, &AccountViewModel::statusChanged, this, stateChange);
    connect(&m_services.account, &AccountViewModel::statusChanged, &m_donePage, &SetupDonePageModel::signedInChanged);
    connect(&m_services.accessibility, &AccessibilityTrust::changed, this, stateChange);
    connect(&m_services.accessibility, &AccessibilityOnboardingViewModel::hasRequestedAccessChanged, this, stateChange);
    connect(&m_services.onboarding, &OnboardingProgress::changed, this, stateChange);
    // The sign-in model answers activationFailed from cloudAI but listens only to the account
    // itself; without this connection views would keep the old answer.
    connect(&m_services.cloudAI, &CloudAIPanelViewModel::stateChanged, &m_signIn, &SetupSignInModel::changed);
    connect(this, &SetupModel::stepChanged, this, &SetupModel::moodChanged);
    connect(this, &SetupModel::demoChanged, this, &SetupModel::moodChanged);
    connect(this, &SetupModel::demosDoneChanged, this, &SetupModel::moodChanged);
    registerSetupDemoQmlTypes();  // before the demos page loads
}

// m_tasks is the last member and so the first destroyed, while the page models and m_services
// still exist.
SetupModel::~SetupModel() = default;

void SetupModel::setStep(SetupStep step)
{
    if (m_step == step)
        return;
    m_step = step;
    Q_EMIT stepChanged();
}

void SetupModel::setStepName(const QString& name)
{
    if (const auto step = setupStepNamed(name))
        setStep(*step);
}

void SetupModel::setDemo(SetupDemo demo)
{
    if (m_demo != demo) {
        m_demo = demo;
        // A listener called directly from here does not yet find a new demo in demosSeen;
        // demosSeenChanged follows once it is in.
        Q_EMIT demoChanged();
    }
    m_demosSeen.insert(demo);
    Q_EMIT demosSeenChanged();
}

void SetupModel::setDemoName(const QString& name)
{
    if (const auto demo = setupDemoNamed(name))
        setDemo(*demo);
}

void SetupModel::setDemosSeen(const QSet<SetupDemo>& seen)
{
    if (m_demosSeen == seen)
        return;
    m_demosSeen = seen;
    Q_EMIT demosSeenChanged();
}

void SetupModel::setDemosDone(const QSet<SetupDemo>& done)
{
    if (m_demosDone == done)
        return;
    m_demosDone = done;
    Q_EMIT demosDoneChanged();
}

void SetupModel::setShortcutPresses(int presses)
{
    if (m_shortcutPresses == presses)
        return;
    m_shortcutPresses = presses;
    Q_EMIT shortcutPressesChanged();
}

// The set changes before the signal, so the mood wired to demosDoneChanged already finds the demo
// done. Unlike setDemosDone, this also sets the onboarding flag and emits for a repeated demo.
void SetupModel::markDemoDone(SetupDemo demo)
{
    m_demosDone.insert(demo);
    Q_EMIT demosDoneChanged();
    m_services.onboarding.markDemoRan();
}

void SetupModel::markDemoRan()
{
    m_services.onboarding.markDemoRan();
}

std::optional<QKeyCombination> SetupModel::checkShortcut() const
{
    return m_services.pages.checkShortcut();
}

void SetupModel::speak(const QString& text) const
{
    m_services.pages.speak(text);
}

void SetupModel::stopSpeech() const
{
    m_services.pages.stopSpeech();
}

bool SetupModel::isSignedIn() const
{
    return m_services.account.status().isSignedIn();
}

bool SetupModel::accessibilityGranted() const
{
    return m_services.accessibility.isGranted();
}

// The demos step goes by the onboarding flags, not by m_demosDone, so filling that set through
// setDemosDone does not complete the step.
bool SetupModel::isDone(SetupStep step) const
{
    switch (step) {
    case SetupStep::demos: return m_services.onboarding.hasSeenSuggestion() || m_services.onboarding.demoRan();
    case SetupStep::signIn: return isSignedIn();
    case SetupStep::accessibility: return accessibilityGranted();
    case SetupStep::hello:
    case SetupStep::done:
    case SetupStep::help: break;
    }
    return false;
}

// A completed demo outranks the demo's own mood. With rewrite chosen on the demos step the result
// is "nod" with nodCount 1; once rewrite is in m_demosDone it is "happy" with nodCount 0.
SetupModel::Mood SetupModel::sidebarMood() const
{
    switch (m_step) {
    case SetupStep::hello: return {QStringLiteral("meet")};
    case SetupStep::demos:
        if (m_demosDone.contains(m_demo))
            return {QStringLiteral("happy")};
        switch (m_demo) {
        case SetupDemo::underlines:
        case SetupDemo::predict: return {QStringLiteral("think")};
        case SetupDemo::check:
        case SetupDemo::translate: return {QStringLiteral("look")};
        case SetupDemo::rewrite: return {QStringLiteral("nod"), 1};
        // Leaves only the inner switch, so summarize gets the idle mood below and not the highFive
        // at the end.
        case SetupDemo::summarize: break;
        }
        return {QStringLiteral("idle")};
    case SetupStep::signIn: {
        const AccountStatus status = m_services.account.status();
        if (status.isSignedIn())
            return {QStringLiteral("happy")};
        const AccountSignInAttempt* attempt = status.attempt();
        if (attempt && attempt->status == AccountSignInAttempt::Status::waiting)
            return {QStringLiteral("look")};
        return {QStringLiteral("idle")};
    }
    case SetupStep::accessibility:
    case SetupStep::help:
        if (accessibilityGranted())
            return {QStringLiteral("happy")};
        if (m_services.accessibility.hasRequestedAccess())
            return {QStringLiteral("look")};
        return {QStringLiteral("idle")};
    case SetupStep::done: break;
    }
    return {QStringLiteral("highFive")};
}

QCoro::Task<> SetupModel::refresh()
{
    // Taken before the first suspension and kept in the coroutine frame, so the check after each
    // co_await needs no member of a model that may be gone by then.
    const std::stop_token alive = m_tasks.lifetime();
    co_await loadServices();
    throwIfCancelled(alive);
    AccountViewModel& account = m_services.account;
    // The read is numbered before the request starts, and the number goes to apply with the
    // answer, which ties the status to the moment it was asked for.
    const quint64 read = account.beginStatusRead();
    const AccountStatus status = co_await account.sessionStatus();
    throwIfCancelled(alive);
    account.apply(status, read);
}

QCoro::Task<> SetupModel::prepare()
{
    const std::stop_token alive = m_tasks.lifetime();
    CloudAIPanelViewModel& cloudAI = m_services.cloudAI;
    co_await loadServices();
    throwIfCancelled(alive);
    const auto& providers = cloudAI.catalog().providers;
    const auto selected = std::find_if(providers.begin(), providers.end(), [](const auto& view) { return view.selected; });
    // The hosted provider is activated in the remaining cases: nothing selected, the hosted one
    // selected already, or an own provider without a connection. For instance, "openai" selected
    // but not connected gives way to it.
    if (selected != providers.end() && selected->provider.id != ProviderRegistry::hostedProviderID && selected->connection) {
        qCInfo(lcSetupModel) << "prepare: an own provider stays active";
        co_return;
    }
    const QString hosted = ProviderRegistry::hostedProviderID;
    co_await cloudAI.activate(hosted, setupDefaultModel(hosted));
}

QCoro::Task<> SetupModel::loadServices()
{
    try {
        co_await m_services.cloudAI.load();
    } catch (const Cancelled&) {
        // Cancellation has to get through so that refresh and prepare end at their co_await;
        // swallowed here, it would look like a finished load.
        throw;
    } catch (const std::exception& failure) {
        // The callers carry on after this: refresh still reads the account status, and prepare
        // decides on the catalog as it stands.
        qCWarning(lcSetupModel) << "load: the AI services could not be read:" << failure.what();
    }
}

bool SetupModel::activationFailed() const
{
    return m_services.cloudAI.rowFailure() == ProviderRegistry::hostedProviderID;
}

QString SetupModel::sidebarStep() const
{
    switch (m_step) {
    case SetupStep::demos:
    case SetupStep::signIn:
    case SetupStep::accessibility: return stepName();
    case SetupStep::help: return setupStepName(SetupStep::accessibility);
    case SetupStep::hello:
    case SetupStep::done: break;
    }
    return {};
}

// Only demos, signIn and accessibility can appear. With sign-in and access in place but neither
// onboarding flag set, the list is signIn, accessibility.
QStringList SetupModel::doneSteps() const
{
    QStringList done;
    for (const auto& [step, name] : stepNames)
        if (isDone(step))
            done.append(QString::fromLatin1(name));
    return done;
}

// The lambda calls a member coroutine and is not one itself, so the task depends on this model,
// not on the lambda's captures. The token passed in is unused because refresh takes its own from
// m_tasks.
void SetupModel::startRefresh()
{
    m_tasks.start([this](std::stop_token) { return refresh(); });
}

void SetupModel::startPrepare()
{
    m_tasks.start([this](std::stop_token) { return prepare(); });
}

void SetupModel::reloadServices()
{
    m_tasks.start([this](std::stop_token) { return loadServices(); });
}
