#pragma once
// The observable model behind the choice of AI source, read by the AI services panel, its rows,
// the own-key entry form and the custom-service form, and by the Setup window. It keeps the
// catalog as last loaded, the key being typed and the short-lived outcome of the last action;
// every change runs through cloud operations (a deactivation straight through the provider
// configuration store), is followed by a reload of the catalog, and is announced to assistive
// technologies. It stores nothing itself. Main thread only; no global instance: each window that
// shows the panel makes its own.
//
// Results that arrive late are dropped by two counters: `generation` for key connections (a
// reset voids the one in flight) and `loadGeneration` for loads (the last one started wins).

#include "cloud/cloud_operations.h"
#include "common/task_scope.h"
#include "model/provider_catalog.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

class AccountViewModel;
class Announcer;
class CustomProviderFormModel;
class InlineSettings;
class LinkOpener;

class CloudAIPanelViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString apiKeyInput READ apiKeyInput WRITE setApiKeyInput NOTIFY apiKeyInputChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    // "idle", "saved", "failed" or "needsSignIn".
    Q_PROPERTY(QString saveStatus READ saveStatusName WRITE setSaveStatusName NOTIFY stateChanged)
    Q_PROPERTY(QString rowFailure READ rowFailureText NOTIFY stateChanged)
    Q_PROPERTY(QString unverifiedProviderID READ unverifiedText NOTIFY stateChanged)
    // Bumped whenever the catalog or a row's notice changes, so that views re-read the rows.
    Q_PROPERTY(int revision READ revision NOTIFY stateChanged)
    // {title, subtitle} of the "Checking with" card; empty without an active service.
    Q_PROPERTY(QVariantMap checkingWith READ checkingWithMap NOTIFY stateChanged)
    Q_PROPERTY(bool isStartingSignIn READ isStartingSignIn NOTIFY signInChanged)
    Q_PROPERTY(QString signInHint READ signInHint CONSTANT)
    Q_PROPERTY(QString docsURL READ docsURL CONSTANT)
public:
    enum class SaveStatus { idle, saved, failed, needsSignIn };

    struct Services {
        InlineSettings* inlineSettings = nullptr;  // ownKeyInUse, lastAnswerWasHosted
        Announcer* announcer = nullptr;
        AccountViewModel* account = nullptr;  // isStartingSignIn, startSignIn
        LinkOpener* links = nullptr;  // the default browser
    };

    CloudAIPanelViewModel(CloudOperations cloud, Services services, QObject* parent = nullptr);
    ~CloudAIPanelViewModel() override;

    const CloudOperations& cloud() const { return m_cloud; }
    const QString& apiKeyInput() const { return m_apiKeyInput; }
    // Every assignment, also of an equal value, brings saveStatus back to idle.
    void setApiKeyInput(const QString& key);
    const CloudProviderCatalogSnapshot& catalog() const { return m_catalog; }
    bool isLoaded() const { return m_isLoaded; }
    bool isSaving() const { return m_isSaving; }
    SaveStatus saveStatus() const { return m_saveStatus; }
    void setSaveStatus(SaveStatus status);
    const std::optional<QString>& rowFailure() const { return m_rowFailure; }
    const std::optional<QString>& unverifiedProviderID() const { return m_unverifiedProviderID; }
    qint64 generation() const { return m_generation; }
    qint64 loadGeneration() const { return m_loadGeneration; }

    // ---- Operations (never throw, but remove) ----
    QCoro::Task<> load();
    QCoro::Task<> activate(QString providerID, QString modelID);
    QCoro::Task<> connectKey(QString providerID);
    QCoro::Task<> connectEnvironment(QString providerID, QString variableName);
    QCoro::Task<> deactivate(QString providerID);
    QCoro::Task<> disconnect(QString providerID);
    // Passes the removal's failure on unchanged.
    QCoro::Task<> remove(CustomProviderDefinition definition);
    // Voids a key connection in flight and clears the typed key and the row's outcomes.
    Q_INVOKABLE void invalidatePending();

    const ProviderConnectionView* connectionView(const QString& providerID) const;

    // ---- For the views: each starts its operation and returns at once ----
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startActivate(const QString& providerID, const QString& modelID);
    // "Activate": the chosen model, else the first enabled one; nothing without either.
    Q_INVOKABLE void startActivateDefault(const QString& providerID);
    Q_INVOKABLE void startConnectKey(const QString& providerID);
    Q_INVOKABLE void startConnectEnvironment(const QString& providerID, const QString& variableName);
    Q_INVOKABLE void startDeactivate(const QString& providerID);
    // Emits disconnectFinished(providerID) once done, whatever the outcome.
    Q_INVOKABLE void startDisconnect(const QString& providerID);
    // Settings at its Account tab, then the browser sign-in.
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void openURL(const QString& url);

    // The rows a search shows, each a map of what ModelCloudRow draws (see rowMap). `revision`
    // is not read: passing it makes a view's binding follow the model.
    Q_INVOKABLE QVariantList rows(const QString& searchText, const QString& expandedProviderID, int revision = 0) const;
    Q_INVOKABLE QString searchQuery(const QString& searchText) const;
    Q_INVOKABLE QString noMatchTitle(const QString& query) const;
    // The custom-service form for a stored service, or empty to add one; the panel keeps one form.
    Q_INVOKABLE QObject* customForm(const QString& existingProviderID);

    QString saveStatusName() const { return statusName(m_saveStatus); }
    static QString statusName(SaveStatus status);
    void setSaveStatusName(const QString& name);
    QString rowFailureText() const { return m_rowFailure.value_or(QString()); }
    QString unverifiedText() const { return m_unverifiedProviderID.value_or(QString()); }
    int revision() const { return m_revision; }
    QVariantMap checkingWithMap() const;
    bool isStartingSignIn() const;
    static QString signInHint();
    static QString docsURL();

Q_SIGNALS:
    // Sign In: the Settings window shows the Account tab (before the sign-in starts).
    void accountSettingsRequested();
    void apiKeyInputChanged();
    void stateChanged();
    void signInChanged();
    void disconnectFinished(const QString& providerID);

private:
    // A change of a row (activate, deactivate, disconnect): clears the row's failure, runs
    // `change`, then records its failure or reloads. True when it succeeded and this model is
    // still there to go on.
    QCoro::Task<bool> changeRow(QString providerID, std::function<QCoro::Task<>()> change);
    QVariantMap rowMap(const ProviderConnectionView& entry, const std::optional<QString>& expandedProviderID) const;
    void failureText(const QString& providerID);
    void finishSaving(qint64 token);
    void announce(const QString& text) const;
    // The name of the provider, when the catalog lists it.
    std::optional<QString> providerName(const QString& providerID) const;
    void setRowFailure(std::optional<QString> providerID);
    void setUnverified(std::optional<QString> providerID);
    void setSaving(bool saving);
    void changed();
    static SaveStatus connectionFailure(const std::exception_ptr& error);

    CloudOperations m_cloud;
    Services m_services;
    QString m_apiKeyInput;
    CloudProviderCatalogSnapshot m_catalog;
    bool m_isLoaded = false;
    bool m_isSaving = false;
    SaveStatus m_saveStatus = SaveStatus::idle;
    std::optional<QString> m_rowFailure;
    std::optional<QString> m_unverifiedProviderID;
    qint64 m_generation = 0;
    qint64 m_loadGeneration = 0;
    int m_revision = 0;
    QPointer<CustomProviderFormModel> m_customForm;
    TaskScope m_tasks;
};
