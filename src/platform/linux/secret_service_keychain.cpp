/*
 * Runs QtKeychain's write, read and delete jobs as coroutines and turns their errors into
 * keychain_status codes. Each operation makes a job for the service and account, suspends until it
 * has finished, then takes the outcome from the job, which the operation still owns. A successful
 * write with a label goes on to find the stored item over the session bus and rename it; a failure
 * there is at most logged and does not change the returned status.
 */
#include "platform/linux/secret_service_keychain.h"

#include "common/logging.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <qt6keychain/keychain.h>

#include <memory>

PARLAVENT_LOGGER(lcKeychain, "Keychain")

namespace {

const QString secretsService = QStringLiteral("org.freedesktop.secrets");

// Gives the Secret Service items that QtKeychain wrote for (service, account) the label. Found by
// QtKeychain's own attributes ("server" = service, "user" = account), which are left as they are.
// Without a Secret Service (KWallet) there is nothing to find; a failure leaves the item as it is.
QCoro::Task<> relabel(QString service, QString account, QString label)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return;
    // QtDBus can marshal the map only once its type is registered, so this comes before the call
    // is sent; being static, it runs once.
    static const QMetaType attributesType = qDBusRegisterMetaType<QMap<QString, QString>>();  // a{ss}
    Q_UNUSED(attributesType);
    QDBusMessage search =
        QDBusMessage::createMethodCall(secretsService, QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    const QMap<QString, QString> attributes{{QStringLiteral("server"), service}, {QStringLiteral("user"), account}};
    search << QVariant::fromValue(attributes);
    search.setAutoStartService(false);  // never start a keyring daemon that QtKeychain did not use
    const QDBusPendingCall searching = bus.asyncCall(search);
    co_await searching;
    const QDBusPendingReply<QList<QDBusObjectPath>, QList<QDBusObjectPath>> found = searching;
    if (found.isError() && found.error().type() == QDBusError::ServiceUnknown)
        co_return;  // no Secret Service: the item is in another store
    if (found.isError()) {
        qCWarning(lcKeychain) << "relabel: search failed:" << found.error().name();
        co_return;
    }
    // SearchItems returns unlocked items first and locked ones second. Only the first list is
    // walked, so a locked item keeps its label.
    for (const QDBusObjectPath& item : found.argumentAt<0>()) {
        QDBusMessage set = QDBusMessage::createMethodCall(
            secretsService, item.path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        // Set takes its value as a D-Bus variant; a bare string would not match the method's
        // signature.
        set << QStringLiteral("org.freedesktop.Secret.Item") << QStringLiteral("Label")
            << QVariant::fromValue(QDBusVariant(label));
        const QDBusPendingCall setting = bus.asyncCall(set);
        co_await setting;
        // A failed item is logged and the loop goes on to the next.
        if (setting.isError())
            qCWarning(lcKeychain) << "relabel: failed:" << setting.error().name();
    }
}

int statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError: return keychain_status::success;
    case QKeychain::EntryNotFound: return keychain_status::itemNotFound;
    case QKeychain::AccessDeniedByUser: return keychain_status::userCanceled;
    case QKeychain::AccessDenied: return keychain_status::authFailed;
    case QKeychain::NoBackendAvailable: return keychain_status::notAvailable;
    case QKeychain::NotImplemented: return keychain_status::unimplemented;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError: return keychain_status::internal;
    }
    return keychain_status::internal;
}

template <typename JobType> std::unique_ptr<JobType> makeJob(const QString& service, const QString& account)
{
    auto job = std::make_unique<JobType>(service);
    // Jobs delete themselves after finishing by default. Here the unique_ptr owns the job and
    // callers read its error and data after the finish, so self-deletion would leave them a
    // dangling pointer and free it twice.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);  // secrets never go to a plain settings file
    job->setKey(account);
    return job;
}

template <typename JobType> QCoro::Task<> run(JobType& job)
{
    // The wait is set up before the start, so that an early finish is not missed. The job must
    // outlive this coroutine, so callers keep it and await the run.
    auto finished = qCoro(static_cast<QKeychain::Job*>(&job), &QKeychain::Job::finished);
    job.start();
    co_await std::move(finished);
}

}  // namespace

QCoro::Task<int> SecretServiceKeychain::write(QString service, QString account, QByteArray data, QString label)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(data);
    auto running = run(*job);
    co_await std::move(running);
    const int status = statusOf(job->error());
    // Labelling waits for success because the search can find only an item that is already stored.
    if (status == keychain_status::success && !label.isEmpty()) {
        auto labelling = relabel(service, account, label);
        co_await std::move(labelling);
    }
    co_return status;
}

QCoro::Task<Keychain::ReadResult> SecretServiceKeychain::read(QString service, QString account)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    auto running = run(*job);
    co_await std::move(running);
    ReadResult result;
    result.status = statusOf(job->error());
    // Data is filled only on success: the status, not empty data, tells a missing entry from an
    // empty secret.
    if (result.status == keychain_status::success)
        result.data = job->binaryData();
    co_return result;
}

QCoro::Task<int> SecretServiceKeychain::remove(QString service, QString account)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    auto running = run(*job);
    co_await std::move(running);
    co_return statusOf(job->error());
}
