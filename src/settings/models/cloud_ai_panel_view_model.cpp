/*
 * Runs the changes the AI services views ask for as coroutines and turns their outcomes into state
 * those views can bind to. The start functions hand an operation to m_tasks; after an await, the
 * operation checks through a QPointer that the model still exists before it touches a member. Row
 * changes share changeRow, while the two connect operations catch their own failures and turn them
 * into a save status. A successful change ends in load, which brings in the catalog that names,
 * rows and announcements are read from. State setters go through changed(), whose new revision
 * makes the views ask for the rows again.
 */
#include "settings/models/cloud_ai_panel_view_model.h"

#include "cloud/account/account_model.h"
#include "cloud/account/checks_widget.h"
#include "inline/inline_settings.h"
#include "model/cloud_check_error.h"
#include "platform/link_opener.h"
#include "review/announcer.h"
#include "settings/models/custom_provider_form_model.h"
#include "settings/models/models_panel_texts.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCloudAIPanel, "com.tessivan.parlavent.CloudAIPanelViewModel")

namespace {

// No default label, so a compiler that warns about unhandled enum cases can point at one added
// later. The view gets an empty string for none.
QString deactivateName(models_panel::RowControls::Deactivate deactivate)
{
    switch (deactivate) {
    case models_panel::RowControls::Deactivate::none: return {};
    case models_panel::RowControls::Deactivate::connected: return QStringLiteral("connected");
    case models_panel::RowControls::Deactivate::unconnected: return QStringLiteral("unconnected");
    }
    return {};
}

QString setUpName(models_panel::RowControls::SetUp setUp)
{
    switch (setUp) {
    case models_panel::RowControls::SetUp::none: return {};
    case models_panel::RowControls::SetUp::keyless: return QStringLiteral("keyless");
    case models_panel::RowControls::SetUp::unconnected: return QStringLiteral("unconnected");
    }
    return {};
}

// A view passes a plain string, so an empty one stands for no expanded row. Without this step
// isExpanded would get an optional that holds an empty id.
std::optional<QString> optionalText(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

}  // namespace

CloudAIPanelViewModel::CloudAIPanelViewModel(CloudOperations cloud, Services services, QObject* parent)
    : QObject(parent), m_cloud(std::move(cloud)), m_services(std::move(services)), m_tasks(lcCloudAIPanel)
{
    // isStartingSignIn reads the account directly and keeps no copy, so the account's signal has
    // to be passed on for bindings to follow it. Qt drops the connection when either object is
    // destroyed.
    if (m_services.account)
        connect(m_services.account, &AccountViewModel::flagsChanged, this, &CloudAIPanelViewModel::signInChanged);
}

CloudAIPanelViewModel::~CloudAIPanelViewModel() = default;

void CloudAIPanelViewModel::setApiKeyInput(const QString& key)
{
    const bool keyChanged = key != m_apiKeyInput;
    m_apiKeyInput = key;
    if (keyChanged)
        Q_EMIT apiKeyInputChanged();
    setSaveStatus(SaveStatus::idle);
}

// Dropping an equal status keeps typing cheap: after a failure the first keystroke moves failed to
// idle and bumps the revision, and the following ones change nothing here.
void CloudAIPanelViewModel::setSaveStatus(SaveStatus status)
{
    if (m_saveStatus == status)
        return;
    m_saveStatus = status;
    changed();
}

void CloudAIPanelViewModel::changed()
{
    // Raised before the signal, so that whoever reads the revision while handling stateChanged
    // already gets the new number.
    ++m_revision;
    Q_EMIT stateChanged();
}

// One optional serves all rows, so at most one row shows a failure and a newer failure replaces
// the older.
void CloudAIPanelViewModel::setRowFailure(std::optional<QString> providerID)
{
    if (m_rowFailure == providerID)
        return;
    m_rowFailure = std::move(providerID);
    changed();
}

void CloudAIPanelViewModel::setUnverified(std::optional<QString> providerID)
{
    if (m_unverifiedProviderID == providerID)
        return;
    m_unverifiedProviderID = std::move(providerID);
    changed();
}

void CloudAIPanelViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    changed();
}

// The result points into m_catalog and is good only until load replaces the catalog, so don't keep
// it across an await. An unknown id gives nullptr.
const ProviderConnectionView* CloudAIPanelViewModel::connectionView(const QString& providerID) const
{
    for (const ProviderConnectionView& entry : m_catalog.providers)
        if (entry.provider.id == providerID)
            return &entry;
    return nullptr;
}

// Returns a copy, which unlike the pointer from connectionView stays usable after a reload;
// disconnect counts on that.
std::optional<QString> CloudAIPanelViewModel::providerName(const QString& providerID) const
{
    const ProviderConnectionView* entry = connectionView(providerID);
    return entry ? std::optional(entry->provider.name) : std::nullopt;
}

void CloudAIPanelViewModel::announce(const QString& text) const
{
    if (m_services.announcer)
        m_services.announcer->post(text);
}

// The failure is recorded even for an id the catalog does not list; only the announcement is left
// out then, as its text needs a name.
void CloudAIPanelViewModel::failureText(const QString& providerID)
{
    setRowFailure(providerID);
    if (const auto name = providerName(providerID))
        announce(models_panel::changeFailedText(*name));
}

// The saving flag belongs to the newest attempt. If token 3 finishes while m_generation is 5, a
// reset made it 4 and a new attempt made it 5 and set the flag again; clearing it here would let
// connectKey start another attempt beside the running one.
void CloudAIPanelViewModel::finishSaving(qint64 token)
{
    if (m_generation == token)
        setSaving(false);
}

// Rethrowing is how the type behind an exception_ptr is found out. The pointer must not be null,
// which both callers check first. A CloudCheckError of another kind leaves its handler without
// returning and ends as failed, like any other exception.
CloudAIPanelViewModel::SaveStatus CloudAIPanelViewModel::connectionFailure(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CloudCheckError& failure) {
        if (failure.kind() == CloudCheckError::Case::ownKeySignedOut)
            return SaveStatus::needsSignIn;
    } catch (...) {
    }
    return SaveStatus::failed;
}

// ---- Operations ----

QCoro::Task<> CloudAIPanelViewModel::load()
{
    const CloudOperations cloud = m_cloud;  // outlives this model, should it go meanwhile
    const QPointer<CloudAIPanelViewModel> alive(this);
    const qint64 token = ++m_loadGeneration;
    CloudProviderCatalogSnapshot snapshot = co_await cloud.catalogSnapshot();
    // The pointer is tested first, because the counter is a member of a model that may be gone.
    // With loads 1 and 2 running, load 1 finds the counter at 2 and drops its snapshot, even when
    // it arrives last.
    if (!alive || m_loadGeneration != token)
        co_return;
    // The first load counts as a change even if the snapshot equals the empty initial catalog,
    // since isLoaded turns true. The comparison has to come before the move empties the snapshot.
    const bool catalogChanged = snapshot != m_catalog || !m_isLoaded;
    m_catalog = std::move(snapshot);
    m_isLoaded = true;
    if (catalogChanged)
        changed();
    // Read only after the catalog is published, so a configuration that cannot be read does not
    // hold back the rows.
    CloudOperations::Persisted configuration;
    try {
        configuration = m_cloud.providerConfiguration();
    } catch (...) {
        co_return;  // unreadable: the own-key flag stays as it was
    }
    if (m_services.inlineSettings)
        m_services.inlineSettings->setOwnKeyInUse(m_cloud.selectedProvider(configuration).has_value());
}

// Both parameters are taken by value: a coroutine keeps its own copies in its frame, while
// references could dangle after the first suspension.
QCoro::Task<bool> CloudAIPanelViewModel::changeRow(QString providerID, std::function<QCoro::Task<>()> change)
{
    const QPointer<CloudAIPanelViewModel> alive(this);
    setRowFailure(std::nullopt);
    // The catch only notes the failure. Recording it touches members, and that has to wait until
    // the test below shows that the model survived the await.
    bool failed = false;
    try {
        co_await change();
    } catch (...) {
        failed = true;
    }
    if (!alive)
        co_return false;
    if (failed) {
        failureText(providerID);
        co_return false;
    }
    co_await load();
    // The reload was another chance for the model to go, so the pointer is asked again. Callers
    // touch members only after true.
    co_return bool(alive);
}

QCoro::Task<> CloudAIPanelViewModel::activate(QString providerID, QString modelID)
{
    const CloudOperations cloud = m_cloud;  // outlives this model, should it go meanwhile
    // Named apart from the await: GCC 12 destroys a co_await's temporaries twice in a condition.
    const std::function<QCoro::Task<>()> select = [cloud, providerID, modelID] { return cloud.select(providerID, modelID); };
    const bool changed = co_await changeRow(providerID, select);
    if (!changed)
        co_return;
    // Choosing a provider other than the hosted one clears the record that the last answer was
    // hosted; activating the hosted one leaves it alone. deactivate has the opposite test.
    if (providerID != ProviderRegistry::hostedProviderID && m_services.inlineSettings)
        m_services.inlineSettings->setLastAnswerWasHosted(false);
    if (const auto name = providerName(providerID))
        announce(models_panel::activeText(*name));
}

QCoro::Task<> CloudAIPanelViewModel::connectKey(QString providerID)
{
    // The trimmed copy is what gets sent, so typing during the request cannot alter it. A blank
    // key, or an attempt still running, ends the call with no state changed.
    const QString key = m_apiKeyInput.trimmed();
    if (key.isEmpty() || m_isSaving)
        co_return;
    const QPointer<CloudAIPanelViewModel> alive(this);
    const CloudOperations cloud = m_cloud;  // outlives this model, should it go meanwhile
    // Makes this attempt the current one: from 6 the counter and the token both become 7, and a
    // later invalidatePending moves only the counter, to 8.
    const qint64 token = ++m_generation;
    setSaving(true);
    // After the try exactly one of these two is set, so the outcome can be dereferenced once the
    // failure branch has returned.
    std::optional<KeyCheck::Outcome> outcome;
    std::exception_ptr failure;
    try {
        outcome = co_await cloud.connectWithKey(providerID, key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // The typed key stays in the field for another try. An attempt that was reset meanwhile leaves
    // no status behind.
    if (failure) {
        if (m_generation == token)
            setSaveStatus(connectionFailure(failure));
        finishSaving(token);
        co_return;
    }
    if (m_generation != token) {
        // The row was reset meanwhile, but the key is stored: show the service connected
        // without touching the form.
        finishSaving(token);
        co_await load();
        co_return;
    }
    // Clearing the field comes first, because setApiKeyInput puts the status back to idle and
    // would wipe out saved if it ran second.
    setApiKeyInput(QString());
    setSaveStatus(SaveStatus::saved);
    // A verified key also removes the mark an earlier connection left, since only one provider is
    // held as unverified.
    setUnverified(*outcome == KeyCheck::Outcome::unverified ? std::optional(providerID) : std::nullopt);
    co_await load();
    if (!alive)
        co_return;
    if (const auto name = providerName(providerID))
        announce(*outcome == KeyCheck::Outcome::unverified ? models_panel::unverifiedKeyText(*name)
                                                           : models_panel::connectedText(*name));
    // Saving stays true through the reload, so connectKey refuses a second key until the rows are
    // up to date. The token is tested again in case a reset came during the reload.
    finishSaving(token);
}

QCoro::Task<> CloudAIPanelViewModel::connectEnvironment(QString providerID, QString variableName)
{
    // The counter is read below but not raised, so connecting through a variable does not void a
    // key connection in flight.
    const CloudOperations cloud = m_cloud;  // outlives this model, should it go meanwhile
    const QPointer<CloudAIPanelViewModel> alive(this);
    // Guards only the failure's status: a late failure must not show under a row opened since.
    const qint64 token = m_generation;
    std::exception_ptr failure;
    try {
        co_await cloud.connectWithEnvironment(providerID, variableName);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure) {
        if (m_generation == token)
            setSaveStatus(connectionFailure(failure));
        co_return;
    }
    // Success needs no token test: the connection is made even if the row was reset meanwhile, so
    // the catalog has to show it.
    co_await load();
    if (!alive)
        co_return;
    if (const auto name = providerName(providerID))
        announce(models_panel::connectedText(*name));
}

QCoro::Task<> CloudAIPanelViewModel::deactivate(QString providerID)
{
    const CloudOperations cloud = m_cloud;
    // Wrapped as a coroutine so that an exception from clearSelection surfaces in changeRow's try
    // and becomes a row failure. A lambda coroutine reads its captures from the closure, which
    // therefore has to live until the task ends; changeRow's own copy of the function sees to
    // that.
    const std::function<QCoro::Task<>()> clear = [cloud, providerID]() -> QCoro::Task<> {
        cloud.providerConfigurationStore().clearSelection(providerID);
        co_return;
    };
    const bool changed = co_await changeRow(providerID, clear);
    if (!changed)
        co_return;
    if (providerID == ProviderRegistry::hostedProviderID && m_services.inlineSettings)
        m_services.inlineSettings->setLastAnswerWasHosted(false);
    if (const auto name = providerName(providerID))
        announce(models_panel::deactivatedText(*name));
}

// Within this class the name hides QObject::disconnect, so breaking a signal connection here needs
// the qualified name.
QCoro::Task<> CloudAIPanelViewModel::disconnect(QString providerID)
{
    const CloudOperations cloud = m_cloud;
    const std::optional<QString> name = providerName(providerID);  // before the catalog changes
    const std::function<QCoro::Task<>()> remove = [cloud, providerID] { return cloud.disconnect(providerID); };
    const bool changed = co_await changeRow(providerID, remove);
    if (!changed)
        co_return;
    // Cleared only when the mark belongs to this provider; the notice of another row stays.
    if (m_unverifiedProviderID == providerID)
        setUnverified(std::nullopt);
    if (name)
        announce(models_panel::disconnectedText(*name));
}

QCoro::Task<> CloudAIPanelViewModel::remove(CustomProviderDefinition definition)
{
    const CloudOperations cloud = m_cloud;  // outlives this model, should it go meanwhile
    const QPointer<CloudAIPanelViewModel> alive(this);
    // Deliberately outside any try: the exception reaches the awaiting form, which shows it, and
    // the reload and the announcement are skipped. The definition is a copy, so its name is still
    // there to announce once the service has left the catalog.
    co_await cloud.removeCustomProvider(definition.id);
    if (!alive)
        co_return;
    co_await load();
    if (alive)
        announce(models_panel::removedText(definition.name));
}

void CloudAIPanelViewModel::invalidatePending()
{
    // Nothing is cancelled; the request runs on and finds its token out of date when it ends. As
    // finishSaving then skips the flag, saving has to be cleared here.
    ++m_generation;
    setSaving(false);
    setRowFailure(std::nullopt);
    setUnverified(std::nullopt);
    setApiKeyInput(QString());
    setSaveStatus(SaveStatus::idle);
}

// ---- For the views ----

void CloudAIPanelViewModel::startLoad()
{
    m_tasks.start([this](std::stop_token) { return load(); });
}

void CloudAIPanelViewModel::startActivate(const QString& providerID, const QString& modelID)
{
    // The ids are captured by value, since the caller's references may be gone while the task
    // still runs.
    m_tasks.start([this, providerID, modelID](std::stop_token) { return activate(providerID, modelID); });
}

void CloudAIPanelViewModel::startActivateDefault(const QString& providerID)
{
    const ProviderConnectionView* entry = connectionView(providerID);
    if (!entry)
        return;
    if (const auto modelID = models_panel::activationModelID(*entry))
        startActivate(providerID, *modelID);
}

void CloudAIPanelViewModel::startConnectKey(const QString& providerID)
{
    m_tasks.start([this, providerID](std::stop_token) { return connectKey(providerID); });
}

void CloudAIPanelViewModel::startConnectEnvironment(const QString& providerID, const QString& variableName)
{
    m_tasks.start([this, providerID, variableName](std::stop_token) { return connectEnvironment(providerID, variableName); });
}

void CloudAIPanelViewModel::startDeactivate(const QString& providerID)
{
    m_tasks.start([this, providerID](std::stop_token) { return deactivate(providerID); });
}

void CloudAIPanelViewModel::startDisconnect(const QString& providerID)
{
    m_tasks.start([this, providerID](std::stop_token) -> QCoro::Task<> {
        // Made before the await, as the model may be gone on resuming. disconnect keeps its
        // failures inside, so the signal follows either outcome.
        const QPointer<CloudAIPanelViewModel> alive(this);
        co_await disconnect(providerID);
        if (alive)
            Q_EMIT disconnectFinished(providerID);
    });
}

void CloudAIPanelViewModel::signIn()
{
    Q_EMIT accountSettingsRequested();
    // Without an account only the settings request goes out. The lambda captures the account
    // instead of the model, as the task needs nothing else.
    if (AccountViewModel* account = m_services.account)
        m_tasks.start([account](std::stop_token) { return account->startSignIn(false); });
}

void CloudAIPanelViewModel::openURL(const QString& url)
{
    if (m_services.links)
        m_services.links->open(QUrl(url));
}

// The keys are looked up by name in the view, so renaming one here means renaming it there. Absent
// optionals become empty strings and the enum controls become names.
QVariantMap CloudAIPanelViewModel::rowMap(const ProviderConnectionView& entry,
                                          const std::optional<QString>& expandedProviderID) const
{
    using namespace models_panel;
    const RowControls controls = rowControls(entry);
    const auto notice = rowNotice(entry, m_rowFailure, m_unverifiedProviderID);
    // Titles are built in the order of the enabled ids, so position i in modelTitles belongs to
    // position i in modelIDs.
    QVariantList modelTitles;
    const QStringList enabled = enabledModelIDs(entry);
    for (const QString& id : enabled)
        modelTitles.append(modelName(entry, id));
    return {
        {"id", entry.provider.id},
        {"name", entry.provider.name},
        {"initial", entry.provider.name.left(1)},
        {"isCustom", entry.customDefinition.has_value()},
        {"isHosted", isHosted(entry)},
        {"statusLine", statusLine(entry)},
        {"notice", notice ? notice->text : QString()},
        {"noticeDanger", notice && notice->danger},
        {"modelMenu", controls.modelMenu},
        {"activate", controls.activate},
        {"active", controls.active},
        {"deactivate", deactivateName(controls.deactivate)},
        {"setUp", setUpName(controls.setUp)},
        {"disconnect", controls.disconnect},
        {"signIn", controls.signIn},
        {"modelIDs", enabled},
        {"modelTitles", modelTitles},
        {"selectedModelID", entry.selectedModelID.value_or(QString())},
        {"isExpanded", isExpanded(entry, expandedProviderID)},
        {"acceptsKey", acceptsKey(entry)},
        {"environmentNames", environmentNames(entry)},
        {"apiKeyURL", entry.provider.apiKeyURL ? entry.provider.apiKeyURL->toString() : QString()},
    };
}

QVariantList CloudAIPanelViewModel::rows(const QString& searchText, const QString& expandedProviderID, int) const
{
    QVariantList shown;
    const std::optional<QString> expanded = optionalText(expandedProviderID);
    // visibleProviders gives positions in the catalog, and their order is the order of the rows:
    // positions 0 and 2 make two maps, for the first and third provider.
    for (const qsizetype index : models_panel::visibleProviders(m_catalog.providers, models_panel::searchQuery(searchText)))
        shown.append(rowMap(m_catalog.providers[size_t(index)], expanded));
    return shown;
}

QString CloudAIPanelViewModel::searchQuery(const QString& searchText) const
{
    return models_panel::searchQuery(searchText);
}

QString CloudAIPanelViewModel::noMatchTitle(const QString& query) const
{
    return models_panel::noMatchTitle(query);
}

QObject* CloudAIPanelViewModel::customForm(const QString& existingProviderID)
{
    // Copied out of the catalog, because the form lives on across reloads. An unknown id, or a
    // provider without a custom definition, leaves this empty and gives a form for adding.
    std::optional<CustomProviderDefinition> existing;
    if (const ProviderConnectionView* entry = connectionView(existingProviderID))
        existing = entry->customDefinition;
    // Deleted later, not at once, since a view may still be inside one of the old form's signals.
    // The QPointer is already empty if the form has gone.
    if (m_customForm)
        m_customForm->deleteLater();
    m_customForm = new CustomProviderFormModel(*this, std::move(existing), this);
    return m_customForm;
}

QString CloudAIPanelViewModel::statusName(SaveStatus status)
{
    switch (status) {
    case SaveStatus::idle: return QStringLiteral("idle");
    case SaveStatus::saved: return QStringLiteral("saved");
    case SaveStatus::failed: return QStringLiteral("failed");
    case SaveStatus::needsSignIn: return QStringLiteral("needsSignIn");
    }
    return {};
}

// Looks the name up through statusName, so the names are spelled in one place. An unknown name
// changes nothing, and a status added to the enum must join this list to be settable by name.
void CloudAIPanelViewModel::setSaveStatusName(const QString& name)
{
    for (const SaveStatus status : {SaveStatus::idle, SaveStatus::saved, SaveStatus::failed, SaveStatus::needsSignIn})
        if (statusName(status) == name)
            setSaveStatus(status);
}

QVariantMap CloudAIPanelViewModel::checkingWithMap() const
{
    const auto card = models_panel::checkingWith(m_catalog);
    if (!card)
        return {};
    return {{"title", card->title}, {"subtitle", card->subtitle}};
}

bool CloudAIPanelViewModel::isStartingSignIn() const
{
    return m_services.account && m_services.account->isStartingSignIn();
}

QString CloudAIPanelViewModel::signInHint()
{
    return ChecksWidgetCard::signInHint();
}

QString CloudAIPanelViewModel::docsURL()
{
    return models_panel::ownKeyDocsURL().toString();
}
