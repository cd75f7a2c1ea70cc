#pragma once
// The Account panel's Sync section as its view reads it: the two sync switches (stored by the
// profile store), the profile sync engine's status line, "Sync Now" and the cut notice. Turning a
// switch asks for a pass of its sync; what a pass does while a switch is off is the engine's concern.

#include "common/task_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>


class Clock;
class ProfileStore;
class ProfileSyncEngine;
class SettingsSyncs;

class SyncSectionModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool syncsProfiles READ syncsProfiles WRITE setSyncsProfiles NOTIFY switchesChanged)
    Q_PROPERTY(bool syncsDrafts READ syncsDrafts WRITE setSyncsDrafts NOTIFY switchesChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY engineChanged)
    Q_PROPERTY(bool syncing READ syncing NOTIFY engineChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY engineChanged)
    Q_PROPERTY(QString syncingText READ syncingText CONSTANT)
    Q_PROPERTY(QString settledText READ settledText NOTIFY engineChanged)
    Q_PROPERTY(QString shortenedNotice READ shortenedNotice NOTIFY engineChanged)
public:
    struct Services {
        ProfileStore* store = nullptr;
        // The profile sync engine and the draft sync; none: nothing syncs.
        SettingsSyncs* syncs = nullptr;
        const Clock* clock = nullptr;
    };

    explicit SyncSectionModel(Services services, QObject* parent = nullptr);

    bool syncsProfiles() const;
    void setSyncsProfiles(bool on);
    bool syncsDrafts() const;
    void setSyncsDrafts(bool on);
    bool isBusy() const;
    bool syncing() const;
    bool failed() const;
    static QString syncingText();
    QString settledText() const;
    QString shortenedNotice() const;

    Q_INVOKABLE void syncNow();
    // Follows the engine, once it exists (the section asks when it comes on screen).
    void followEngine();

Q_SIGNALS:
    void switchesChanged();
    void engineChanged();

private:
    ProfileSyncEngine* engine() const;

    Services m_services;
    QPointer<ProfileSyncEngine> m_followed;
    TaskScope m_tasks;
};
