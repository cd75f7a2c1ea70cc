#pragma once
// Secrets in the system secret store, one item per account name under one service: the user's
// provider keys ("com.tessivan.parlavent.cloud-keys", account = provider id) and the account
// session ("com.tessivan.parlavent.account", account "session"). Thin: deciding what to store
// belongs to its users. Logs nothing.

#include "cloud/providers/stored_credential.h"
#include "platform/keychain.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <string>

class CloudAPIKeyStore {
public:
    static constexpr const char* cloudKeysService = "com.tessivan.parlavent.cloud-keys";
    static constexpr const char* accountService = "com.tessivan.parlavent.account";

    // The one failure: the secret store's status.
    class StoreError : public std::exception {
    public:
        explicit StoreError(int status) : m_status(status), m_text("keychainFailure(" + std::to_string(status) + ")") {}
        int status() const { return m_status; }
        const char* what() const noexcept override { return m_text.c_str(); }
        friend bool operator==(const StoreError& a, const StoreError& b) { return a.m_status == b.m_status; }

    private:
        int m_status;
        std::string m_text;
    };

    CloudAPIKeyStore(Keychain& keychain, QString service) : m_keychain(&keychain), m_service(std::move(service)) {}

    const QString& service() const { return m_service; }

    // `label`: the item's name in a keyring manager (the account still finds it).
    QCoro::Task<> save(QByteArray data, QString account, QString label) const;
    QCoro::Task<std::optional<QByteArray>> read(QString account) const;
    // Data that does not decode fails with status keychain_status::decode.
    QCoro::Task<std::optional<StoredCredential>> readCredential(QString account) const;
    QCoro::Task<bool> contains(QString account) const;
    // A missing item is no failure.
    QCoro::Task<> remove(QString account) const;

private:
    Keychain* m_keychain;
    QString m_service;
};
