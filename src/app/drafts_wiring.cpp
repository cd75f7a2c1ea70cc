#include "app/drafts_wiring.h"

#include "app/relaunch.h"
#include "cloud/cloud_operations.h"
#include "model/account_values.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"

DraftsWiring::DraftsWiring(DraftsNeeds needs)
    : syncPass([this] { return engine().sync(); }), flush([this] { engine().flush(); }), m_needs(std::move(needs))
{
    QObject::connect(&imagesModel, &DraftImagesModel::uploadRetried, &imagesModel,
                     [this] { [[maybe_unused]] QCoro::Task<> pass = engine().sync(); });
    notInAccount = [this] {
        QStringList titles;
        for (const Draft& draft : engine().draftsNotInAccount())
            titles << engine().title(draft);
        return titles;
    };
}

DraftsWiring::~DraftsWiring() = default;

DraftSyncEngine& DraftsWiring::engine()
{
    if (m_engine)
        return *m_engine;
    const CloudOperations cloud = m_needs.cloudOperations();
    Defaults& defaults = m_needs.defaults;
    m_remote.emplace(cloud);
    m_account.emplace(m_needs, cloud);
    m_engine.emplace(DraftSyncEngine::Parts{
        .drafts = &store,
        .syncStore = &syncStore,
        .images = &images,
        .defaults = &defaults,
        .clock = &m_needs.clock,
        .remote = &*m_remote,
        .account = &*m_account,
        .window = [writeModel = m_needs.writeModel]() -> WriteModel* { return writeModel ? writeModel() : nullptr; },
    });
    QObject::connect(&*m_engine, &DraftSyncEngine::resetRequested, &*m_engine, [&defaults] {
        defaults.write(SettingKeys::resetOnNextLaunch, true);
        relaunchApp();
    });
    return *m_engine;
}

DraftImagesModel::Parts DraftsWiring::imagesParts()
{
    // The cloud operations are built after this wiring: reached only when an image is asked for.
    return {.store = &store,
            .uploads = &images,
            .download =
                [this](QString imageID, QString draftID) {
                    return m_needs.cloudOperations().downloadImage(std::move(imageID), std::move(draftID));
                },
            .fetchLink = [this](QString link) { return m_needs.cloudOperations().fetchImageLink(std::move(link)); }};
}

bool DraftsWiring::AccountPort::syncsDrafts() const
{
    return !m_needs.syncsDrafts || m_needs.syncsDrafts();
}

bool DraftsWiring::AccountPort::signedIn() const
{
    return m_needs.accountStatus().summary() != nullptr;
}

QCoro::Task<std::optional<QString>> DraftsWiring::AccountPort::email()
{
    return m_cloud.syncAccount();
}

// The summary points into the status: the status is kept while it is read.
bool DraftsWiring::AccountPort::isFree() const
{
    const AccountStatus current = m_needs.accountStatus();
    const AccountSummary* summary = current.summary();
    return summary && summary->tier == AccountTier::free;
}

std::optional<qint64> DraftsWiring::AccountPort::freeStorage() const
{
    const AccountStatus current = m_needs.accountStatus();
    const AccountSummary* summary = current.summary();
    if (!summary || !summary->plans)
        return std::nullopt;
    return summary->plans->free.storage;
}

bool DraftsWiring::QuitPort::hasPendingPush() const
{
    return m_wiring.m_engine && m_wiring.m_engine->hasPendingPush();
}

QCoro::Task<> DraftsWiring::QuitPort::pushBeforeQuit()
{
    if (!m_wiring.m_engine)
        return []() -> QCoro::Task<> { co_return; }();
    return m_wiring.m_engine->pushBeforeQuit();
}
