/*
 * Turns the keychain's status codes into values or a StoreError. Each store works under one fixed
 * service name, so the account alone selects the item. A missing item is an ordinary answer when
 * reading, testing or removing; other non-success statuses throw. readCredential builds on read
 * and adds the decoding.
 */
#include "cloud/providers/cloud_api_key_store.h"

QCoro::Task<> CloudAPIKeyStore::save(QByteArray data, QString account, QString label) const
{
    auto writing = m_keychain->write(m_service, account, data, label);
    const int status = co_await std::move(writing);
    if (status != keychain_status::success)
        throw StoreError(status);
}

QCoro::Task<std::optional<QByteArray>> CloudAPIKeyStore::read(QString account) const
{
    auto reading = m_keychain->read(m_service, account);
    const Keychain::ReadResult result = co_await std::move(reading);
    if (result.status == keychain_status::itemNotFound)
        co_return std::nullopt;
    if (result.status != keychain_status::success)
        throw StoreError(result.status);
    co_return result.data;
}

QCoro::Task<std::optional<StoredCredential>> CloudAPIKeyStore::readCredential(QString account) const
{
    auto reading = read(account);
    const std::optional<QByteArray> data = co_await std::move(reading);
    if (!data)
        co_return std::nullopt;
    try {
        co_return stored_credential::decode(*data);
    } catch (const JsonDecodeError&) {
        // Stored data that cannot be decoded is an error, so callers can tell it from an absent
        // item, which gives nullopt.
        throw StoreError(keychain_status::decode);
    }
}

QCoro::Task<bool> CloudAPIKeyStore::contains(QString account) const
{
    auto reading = m_keychain->read(m_service, account);
    const Keychain::ReadResult result = co_await std::move(reading);
    if (result.status == keychain_status::itemNotFound)
        co_return false;
    if (result.status != keychain_status::success)
        throw StoreError(result.status);
    co_return true;
}

QCoro::Task<> CloudAPIKeyStore::remove(QString account) const
{
    auto removing = m_keychain->remove(m_service, account);
    const int status = co_await std::move(removing);
    // Removing the same account twice works: the second call gets itemNotFound, and the wanted
    // state already holds.
    if (status != keychain_status::success && status != keychain_status::itemNotFound)
        throw StoreError(status);
}
