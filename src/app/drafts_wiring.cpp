/*
 * Builds the draft sync engine on first use and adapts the account, the images and the quit checks
 * to it. reachAccount must come before anything that calls engine() or downloads an image, since
 * both go through account(). Syncing, flushing and listing unsynced drafts create the engine if
 * needed, while the quit checks only look at one that already exists.
 */
#include "app/drafts_wiring.h"

#include "app/cloud_wiring.h"
#include "app/profiles_wiring.h"
#include "app/relaunch.h"
#include "cloud/cloud_operations.h"
#include "model/account_values.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"
#include "write/write_window_controller.h"

DraftsWiring::DraftsWiring(DraftsNeeds needs) : m_needs(needs)
{
    // The task is dropped on purpose: a QCoro task starts at once and runs on without its handle.
    QObject::connect(&imagesModel, &DraftImagesModel::uploadRetried, &imagesModel,
                     [this] { [[maybe_unused]] QCoro::Task<> pass = engine().sync(); });
}

DraftsWiring::~DraftsWiring() = default;

QStringList DraftsWiring::notInAccount()
{
    QStringList titles;
    for (const Draft& draft : engine().draftsNotInAccount())
        titles << engine().title(draft);
    return titles;
}

DraftsAccountNeeds& DraftsWiring::account()
{
    // The assertion is the only check that reachAccount has run; a release build leaves it out.
    Q_ASSERT(m_account);
    return *m_account;
}

DraftSyncEngine& DraftsWiring::engine()
{
    if (m_engine)
        return *m_engine;
    const CloudOperations cloud = account().cloud.operations();
    Defaults& defaults = m_needs.defaults;
    // The engine takes pointers to the remote and the account port, so both are filled first. They
    // are also declared before it, so the engine is destroyed before them. The window lambda asks
    // for the model at each call, because the open window can change.
    m_remote.emplace(cloud);
    m_accountPort.emplace(account(), cloud);
    m_engine.emplace(DraftSyncEngine::Parts{
        .drafts = &store,
        .syncStore = &syncStore,
        .images = &images,
        .defaults = &defaults,
        .clock = &m_needs.clock,
        .remote = &*m_remote,
        .account = &*m_accountPort,
        .window = [&write = m_needs.write]() -> WriteModel* { return write.model(); },
    });
    QObject::connect(&*m_engine, &DraftSyncEngine::resetRequested, &*m_engine, [&defaults] {
        // The flag is written before the relaunch, so that the next launch finds it.
        defaults.write(SettingKeys::resetOnNextLaunch, true);
        relaunchApp();
    });
    return *m_engine;
}

QCoro::Task<QByteArray> DraftsWiring::ImagesRemote::download(QString imageID, QString draftID)
{
    return m_wiring.account().cloud.operations().downloadImage(std::move(imageID), std::move(draftID));
}

QCoro::Task<QByteArray> DraftsWiring::ImagesRemote::fetchLink(QString link)
{
    return m_wiring.account().cloud.operations().fetchImageLink(std::move(link));
}

bool DraftsWiring::AccountPort::syncsDrafts() const
{
    return m_needs.profiles.profileStore().syncsDrafts();
}

bool DraftsWiring::AccountPort::signedIn() const
{
    // Having a summary is what counts as signed in here; isFree and freeStorage rest on the same
    // summary, giving false and no value without one.
    return m_needs.cloud.account.status().summary() != nullptr;
}

QCoro::Task<std::optional<QString>> DraftsWiring::AccountPort::email()
{
    return m_cloud.syncAccount();
}

// The summary points into the status: the status is kept while it is read.
bool DraftsWiring::AccountPort::isFree() const
{
    const AccountStatus current = m_needs.cloud.account.status();
    const AccountSummary* summary = current.summary();
    return summary && summary->tier == AccountTier::free;
}

std::optional<qint64> DraftsWiring::AccountPort::freeStorage() const
{
    const AccountStatus current = m_needs.cloud.account.status();
    const AccountSummary* summary = current.summary();
    if (!summary || !summary->plans)
        return std::nullopt;
    return summary->plans->free.storage;
}

bool DraftsWiring::QuitPort::hasPendingPush() const
{
    // The member is tested directly, because engine() would build an engine just to answer that
    // nothing is pending.
    return m_wiring.m_engine && m_wiring.m_engine->hasPendingPush();
}

QCoro::Task<> DraftsWiring::QuitPort::pushBeforeQuit()
{
    // Without an engine the caller still gets a task it can await, one that is already finished.
    if (!m_wiring.m_engine)
        return []() -> QCoro::Task<> { co_return; }();
    return m_wiring.m_engine->pushBeforeQuit();
}
