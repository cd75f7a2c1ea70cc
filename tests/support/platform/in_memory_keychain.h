#pragma once
// A secret store held in memory, for tests. A status set with failNext() is returned by the
// next operation of that kind instead of doing it. A gate in readGates holds the next read until
// the test sets it (one gate a read, in order), so that tests can finish reads out of order.

#include "common/async.h"
#include "platform/keychain.h"

#include <QHash>
#include <QPair>

#include <deque>
#include <memory>

#include <optional>

class InMemoryKeychain final : public Keychain {
public:
    enum class Operation { write, read, remove };

    QCoro::Task<int> write(QString service, QString account, QByteArray data, QString label) override
    {
        if (auto status = takeFailure(Operation::write))
            co_return *status;
        m_items[{service, account}] = data;
        m_labels[{service, account}] = label;
        co_return keychain_status::success;
    }
    QCoro::Task<ReadResult> read(QString service, QString account) override
    {
        if (!readGates.empty()) {
            const std::shared_ptr<AsyncEvent> gate = readGates.front();
            readGates.pop_front();
            co_await gate->wait();
        }
        if (auto status = takeFailure(Operation::read))
            co_return ReadResult{*status, {}};
        const auto found = m_items.find({service, account});
        if (found == m_items.end())
            co_return ReadResult{keychain_status::itemNotFound, {}};
        co_return ReadResult{keychain_status::success, *found};
    }
    QCoro::Task<int> remove(QString service, QString account) override
    {
        if (auto status = takeFailure(Operation::remove))
            co_return *status;
        m_labels.remove({service, account});
        co_return m_items.remove({service, account}) > 0 ? keychain_status::success : keychain_status::itemNotFound;
    }

    std::deque<std::shared_ptr<AsyncEvent>> readGates;

    void failNext(Operation operation, int status) { m_failures[int(operation)] = status; }
    std::optional<QByteArray> item(const QString& service, const QString& account) const
    {
        const auto found = m_items.find({service, account});
        return found == m_items.end() ? std::nullopt : std::optional(*found);
    }
    // The label the item was last written with.
    std::optional<QString> label(const QString& service, const QString& account) const
    {
        const auto found = m_labels.find({service, account});
        return found == m_labels.end() ? std::nullopt : std::optional(*found);
    }
    void setItem(const QString& service, const QString& account, const QByteArray& data) { m_items[{service, account}] = data; }
    qsizetype size() const { return m_items.size(); }

private:
    std::optional<int> takeFailure(Operation operation)
    {
        const auto found = m_failures.find(int(operation));
        if (found == m_failures.end())
            return std::nullopt;
        const int status = *found;
        m_failures.erase(found);
        return status;
    }

    QHash<QPair<QString, QString>, QByteArray> m_items;
    QHash<QPair<QString, QString>, QString> m_labels;
    QHash<int, int> m_failures;
};
