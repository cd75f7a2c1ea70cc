#include "platform/linux/secret_service_keychain.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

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
    job->setAutoDelete(false);
    job->setInsecureFallback(false);  // secrets never go to a plain settings file
    job->setKey(account);
    return job;
}

template <typename JobType> QCoro::Task<> run(JobType& job)
{
    auto finished = qCoro(static_cast<QKeychain::Job*>(&job), &QKeychain::Job::finished);
    job.start();
    co_await std::move(finished);
}

}  // namespace

QCoro::Task<int> SecretServiceKeychain::write(QString service, QString account, QByteArray data)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(data);
    auto running = run(*job);
    co_await std::move(running);
    co_return statusOf(job->error());
}

QCoro::Task<Keychain::ReadResult> SecretServiceKeychain::read(QString service, QString account)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    auto running = run(*job);
    co_await std::move(running);
    ReadResult result;
    result.status = statusOf(job->error());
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
