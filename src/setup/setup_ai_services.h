#pragma once
// The AI services as the Setup window needs them: the catalog of providers (which one is active,
// which are connected) and making one provider the active service. The window keeps one of its
// own, apart from Settings. Main thread only.

#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>

#include <functional>

class CloudOperations;

class SetupAIServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Fetches the catalog and keeps it, unless a newer load started meanwhile. Never fails.
    virtual QCoro::Task<> load() = 0;
    virtual const CloudProviderCatalogSnapshot& catalog() const = 0;
    // Makes the provider and model the active AI service, then reloads the catalog. Never fails:
    // a failure is kept, for activationFailed, until that provider is activated again.
    virtual QCoro::Task<> activate(QString providerID, QString modelID) = 0;
    virtual bool activationFailed(const QString& providerID) const = 0;

Q_SIGNALS:
    void changed();
};

// Over the cloud operations, reached on first use.
class CloudSetupAIServices final : public SetupAIServices {
    Q_OBJECT
public:
    explicit CloudSetupAIServices(std::function<CloudOperations&()> operations, QObject* parent = nullptr);

    QCoro::Task<> load() override;
    const CloudProviderCatalogSnapshot& catalog() const override { return m_catalog; }
    QCoro::Task<> activate(QString providerID, QString modelID) override;
    bool activationFailed(const QString& providerID) const override { return m_failed.contains(providerID); }

private:
    std::function<CloudOperations&()> m_operations;
    CloudProviderCatalogSnapshot m_catalog;
    quint64 m_loads = 0;
    QSet<QString> m_failed;
};
