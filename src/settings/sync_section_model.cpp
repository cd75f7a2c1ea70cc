/*
 * Presents profile and draft sync to the settings page, with the switches kept in the store and
 * the progress read from the sync engine. The engine can be absent, so it is looked up at each
 * use, and without one the state reads as idle, not failed, with empty texts. followEngine() ties
 * the engine's signals to engineChanged and has to be called again once an engine may have
 * appeared.
 */
#include "settings/sync_section_model.h"

#include "common/clock.h"
#include "common/logging.h"
#include "profiles/profile_store.h"
#include "profiles/profile_sync_engine.h"
#include "settings/settings_syncs.h"
#include "settings/settings_texts.h"

PARLAVENT_LOGGER(lcSyncSection, "Settings")

SyncSectionModel::SyncSectionModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_tasks(lcSyncSection)
{
    connect(m_services.store, &ProfileStore::syncSwitchesChanged, this, &SyncSectionModel::switchesChanged);
    // Covers an engine that already exists; a later one is picked up by the next call from
    // outside.
    followEngine();
}

ProfileSyncEngine* SyncSectionModel::engine() const
{
    return m_services.syncs ? m_services.syncs->profileEngine() : nullptr;
}

void SyncSectionModel::followEngine()
{
    ProfileSyncEngine* current = engine();
    // Returning for the engine already followed keeps repeated calls from connecting twice, which
    // would double each notification.
    if (!current || current == m_followed)
        return;
    m_followed = current;
    connect(current, &ProfileSyncEngine::statusChanged, this, &SyncSectionModel::engineChanged);
    connect(current, &ProfileSyncEngine::shortenedChanged, this, &SyncSectionModel::engineChanged);
    connect(current, &ProfileSyncEngine::askedChanged, this, &SyncSectionModel::engineChanged);
    // Views that read the empty values before there was an engine need this to read again, as the
    // engine itself may not signal soon.
    Q_EMIT engineChanged();
}

bool SyncSectionModel::syncsProfiles() const
{
    return m_services.store->syncsProfiles();
}

void SyncSectionModel::setSyncsProfiles(bool on)
{
    if (on == syncsProfiles())
        return;
    // The store is written before the sync is requested, so the sync finds the new setting.
    // Turning the switch off requests one as well.
    m_services.store->setSyncsProfiles(on);
    if (ProfileSyncEngine* current = engine())
        current->requestSync();
}

bool SyncSectionModel::syncsDrafts() const
{
    return m_services.store->syncsDrafts();
}

void SyncSectionModel::setSyncsDrafts(bool on)
{
    if (on == syncsDrafts())
        return;
    m_services.store->setSyncsDrafts(on);
    // Drafts have no part in the profile engine, so they sync through their own task. It captures
    // the syncs pointer rather than this model.
    if (m_services.syncs)
        m_tasks.start([syncs = m_services.syncs](std::stop_token) { return syncs->syncDrafts(); });
}

bool SyncSectionModel::isBusy() const
{
    const ProfileSyncEngine* current = engine();
    return current && current->isBusy();
}

bool SyncSectionModel::syncing() const
{
    const ProfileSyncEngine* current = engine();
    return current && current->status().kind == account_sync::Status::Case::syncing;
}

bool SyncSectionModel::failed() const
{
    using Case = account_sync::Status::Case;
    const ProfileSyncEngine* current = engine();
    if (!current)
        return false;
    const Case kind = current->status().kind;
    // Each kind that needs a failure notice has to be listed here; one added to the enum without
    // it counts as not failed.
    return kind == Case::offline || kind == Case::signInEnded || kind == Case::tooLarge || kind == Case::failed;
}

QString SyncSectionModel::syncingText()
{
    return settings::syncStatusText({.kind = account_sync::Status::Case::syncing, .date = {}}, {});
}

QString SyncSectionModel::settledText() const
{
    const ProfileSyncEngine* current = engine();
    // Words the engine's settled() state, not the status() that syncing() and failed() read. The
    // current time goes in at each call, so the text is as fresh as its last reading.
    return current ? settings::syncStatusText(current->settled(), m_services.clock->now()) : QString();
}

QString SyncSectionModel::shortenedNotice() const
{
    const ProfileSyncEngine* current = engine();
    return current ? settings::shortenedNotice(current->shortened()) : QString();
}

void SyncSectionModel::syncNow()
{
    if (ProfileSyncEngine* current = engine())
        current->syncNow();
}
