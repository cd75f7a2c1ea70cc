#pragma once
// Doubles of the shortcut status, the Settings window's re-reads, a poller a view observes and
// what the General and Apps tabs reach;
// each records what it was asked and answers what the test set.

#include "settings/apps_panel_environment.h"
#include "settings/general_panel_environment.h"
#include "platform/login_item.h"
#include "settings/hotkey_status.h"
#include "settings/observed_poller.h"
#include "settings/settings_sources.h"
#include "support/common/call_log.h"

#include <QHash>
#include <QMap>

class FakeHotkeyStatus final : public HotkeyStatus {
public:
    QMap<QString, QString> problems() const override { return problemTexts; }
    void refresh() override { ++refreshes; }
    QMap<QString, QString> problemTexts;
    int refreshes = 0;
};

class RecordingSettingsSources final : public SettingsSources {
public:
    explicit RecordingSettingsSources(CallLog& callLog) : log(callLog) {}
    QCoro::Task<CloudProviderCatalogSnapshot> loadCatalog() override
    {
        log << "catalog.load";
        co_return catalog;
    }
    QCoro::Task<> reloadAccount() override
    {
        log << "account.reload";
        co_return;
    }
    QCoro::Task<> refreshPlanIfDue(std::chrono::milliseconds now) override
    {
        log << QStringLiteral("account.refreshPlanIfDue %1").arg(now.count());
        co_return;
    }
    CallLog& log;
    CloudProviderCatalogSnapshot catalog;
};

// Counts the views observing it.
class CountingPoller final : public ObservedPoller {
public:
    void beginObserving() override { ++observers; }
    void endObserving() override { --observers; }
    int observers = 0;
};

// A desktop in British English, relaunches counted (none goes ahead until the test says so),
// automatic updates on, and no Accessibility row until the test gives one.
class FakeGeneralPanelEnvironment final : public GeneralPanelEnvironment {
public:
    QStringList preferredLanguages() override { return languages; }
    void relaunch() override { ++relaunches; }
    bool relaunchUnderWay() override { return relaunchGoesAhead; }
    bool automaticUpdates() override { return updates; }
    void setAutomaticUpdates(bool on) override { updates = on; }
    QObject* accessibilityRow() override { return row; }
    QStringList languages{"en-GB"};
    int relaunches = 0;
    bool relaunchGoesAhead = false;
    bool updates = true;
    QObject* row = nullptr;
};

// No hold known, and the desktop entries the test lists.
class FakeAppsPanelEnvironment final : public AppsPanelEnvironment {
public:
    std::optional<QDateTime> predictSpentUntil(const QDateTime&) override { return spentUntil; }
    std::optional<AppEntryInfo> lookupApp(const QString& id) override
    {
        const auto found = apps.constFind(id);
        return found == apps.constEnd() ? std::nullopt : std::optional(*found);
    }
    std::optional<QDateTime> spentUntil;
    QHash<QString, AppEntryInfo> apps;
};

// A login registration whose status and answers the test sets; reads and changes are counted.
class FakeLoginItem final : public LoginItemControlling {
public:
    LoginItemStatus status() const override
    {
        ++reads;
        return current;
    }
    bool setRegistered(bool registered) override
    {
        ++applies;
        if (refuses)
            return false;
        current = registered ? statusWhenRegistered : LoginItemStatus::disabled;
        return true;
    }
    LoginItemStatus current = LoginItemStatus::disabled;
    bool refuses = false;
    // What the desktop reports after a successful change to on.
    LoginItemStatus statusWhenRegistered = LoginItemStatus::enabled;
    int applies = 0;
    mutable int reads = 0;
};
