/*
 * Lets the app shell run in a test with no real windows, account or sync behind it. A test sets
 * public fields, the shell calls through the interfaces, and the test then reads counters, lists
 * and the log. The doubles that take a CallLog keep a reference to it, so one list shows the order
 * of calls across services and must outlive them all. The inline settings and the account also
 * change their own state and emit signals, and the profile and draft syncs can be held in mid-push
 * by a task the test supplies.
 */
#pragma once
// Doubles of the services the app shell calls. Each records what it was asked and answers what
// the test set.

#include "accessibility/accessibility_trust.h"
#include "accessibility/hotkey_press_router.h"
#include "app/app_updater.h"
#include "app/feedback_link.h"
#include "app/launch_at_login.h"
#include "cloud/account/account_model.h"
#include "cloud/cloud_operations.h"
#include "inline/inline_settings.h"
#include "platform/settings_keys.h"
#include "profiles/device_reset.h"
#include "profiles/profile_sync.h"
#include "review/selection_action_windows.h"
#include "review/update_card.h"
#include "settings/hotkey_status.h"
#include "setup/onboarding_progress.h"
#include "setup/setup_window_controller.h"
#include "support/in_memory_defaults.h"
#include "write/write_services.h"

#include <QMap>

#include <functional>
#include <map>

// Calls in the order they were made, shared by the doubles of one test.
using CallLog = QStringList;

class FakeAppUpdater final : public AppUpdater {
public:
    bool updateAvailable() const override { return available; }
    std::optional<QString> availableVersion() const override { return version; }
    // A check is just counted: it finds no update, so `available` and `version` change only when
    // the test sets them.
    void checkForUpdates() override { ++checks; }
    bool available = false;
    std::optional<QString> version;
    int checks = 0;
};

class FakeUpdateRequired final : public UpdateRequired {
public:
    bool isOutdated() const override { return outdated; }
    bool outdated = false;
};

class FakeUpdateCard final : public UpdateCardWindow {
public:
    void show(std::optional<QRect> anchor) override { shownAt.push_back(anchor); }
    std::vector<std::optional<QRect>> shownAt;
};

class FakeInlineSettings final : public InlineSettings {
public:
    bool isOn() const override { return on; }
    void setOn(bool value) override
    {
        // Stored before the signal, so a slot that calls isOn() gets the new value. The signal
        // also goes out when the value is the same.
        on = value;
        Q_EMIT changed();
    }
    void settleAutoCheckDefault(Defaults&, bool fresh) override { settledFresh.push_back(fresh); }
    void chooseAutoCheck(bool value, AutoCheckSource source) override
    {
        // Recorded first: setOn() emits changed(), and a slot may already look at the choice.
        chosen.emplace_back(value, source);
        setOn(value);
    }
    bool needsAssistant() const override { return on || predictions; }
    std::optional<QDateTime> pauseEnd(const QDateTime& now) const override
    {
        // A pause counts while its end is after `now` and at most 3600 seconds away. With an end
        // at 13:00, 12:00 gives 13:00; 13:00 itself gives none, and so does 11:59:59, 3601 seconds
        // before, as after a clock set back.
        if (pausedUntil && *pausedUntil > now && now.secsTo(*pausedUntil) <= 3600)
            return pausedUntil;
        return std::nullopt;
    }
    void pauseForAnHour(const QDateTime& now) override
    {
        // Works as a toggle: a running pause ends, and an expired or too distant one is replaced.
        // The new end is exactly 3600 seconds away, the furthest pauseEnd() accepts.
        if (pauseEnd(now))
            pausedUntil.reset();
        else
            pausedUntil = now.addSecs(3600);
        Q_EMIT changed();
    }
    Defaults& defaults() override { return store; }

    bool on = true;
    bool predictions = false;
    std::optional<QDateTime> pausedUntil;
    std::vector<bool> settledFresh;
    std::vector<std::pair<bool, AutoCheckSource>> chosen;
    InMemoryDefaults store;
};

class FakeHotkeyStatus final : public HotkeyStatus {
public:
    QMap<QString, QString> problems() const override { return problemTexts; }
    void refresh() override { ++refreshes; }
    QMap<QString, QString> problemTexts;
    int refreshes = 0;
};

class FakeOnboarding final : public OnboardingProgress {
public:
    QSet<QString> visitedTabs() const override { return visited; }
    bool hasSeenSuggestion() const override { return suggestionSeen; }
    bool demoRan() const override { return demo; }
    bool trayMet() const override { return met; }
    void markTabVisited(SettingsTab tab) override { visited.insert(settings::tabId(tab)); }
    void markTrayMet() override { met = true; }
    QSet<QString> visited;
    bool suggestionSeen = false;
    bool demo = false;
    bool met = false;
};

class FakeAccessibilityTrust final : public AccessibilityTrust {
public:
    bool isGranted() const override { return granted; }
    bool granted = true;
};

// Keeps two states apart: `session` is what sessionStatus() finds, `current` what status() shows.
// Asking for the session leaves `current` alone until apply() is called, so a test can see whether
// the caller passes the result on.
class FakeAccount final : public AccountViewModel {
public:
    AccountStatus status() const override { return current; }
    QCoro::Task<AccountStatus> sessionStatus() override
    {
        log << "account.sessionStatus";
        co_return session;
    }
    void apply(const AccountStatus& status) override
    {
        log << "account.apply";
        current = status;
        Q_EMIT statusChanged();
    }
    void startObserving() override { log << "account.startObserving"; }
    QCoro::Task<> startSignIn(bool reauthenticate) override
    {
        signIns.push_back(reauthenticate);
        co_return;
    }
    QCoro::Task<> handleSignedInLink() override
    {
        ++signedInLinks;
        co_return;
    }
    QString allowanceText(const std::optional<HostedCredits>& credits) const override
    {
        // With 200 used of 1000 this gives "200 of 1000 credits today"; with no credits known, the
        // fixed daily text.
        return credits ? QStringLiteral("%1 of %2 credits today").arg(credits->used).arg(credits->limit) : QStringLiteral("1,000 credits a day");
    }
    QString resetText(const std::optional<QDateTime>& resetsAt) const override
    {
        return resetsAt ? QStringLiteral("Resets at ") + resetsAt->toString(Qt::ISODate) : QStringLiteral("Resets daily");
    }

    CallLog& log;
    explicit FakeAccount(CallLog& callLog) : log(callLog) {}
    AccountStatus current;
    AccountStatus session;
    std::vector<bool> signIns;
    int signedInLinks = 0;
};

class FakeFeedbackLink final : public FeedbackLink {
public:
    bool isConfigured() const override { return configured; }
    void open() override { ++opens; }
    bool configured = false;
    int opens = 0;
};

class FakeCloudOperations final : public CloudOperations {
public:
    QCoro::Task<std::optional<bool>> selectsOwnProvider() override
    {
        ++ownProviderQuestions;
        co_return ownProvider;
    }
    QCoro::Task<CheckSources> activeSources() override { co_return sources; }
    std::optional<bool> ownProvider;
    int ownProviderQuestions = 0;
    CheckSources sources;
};

class FakeRouter final : public HotkeyPressRouter {
public:
    explicit FakeRouter(CallLog& callLog) : log(callLog) {}
    // No profile is logged as "default", which a profile with that very id would match too.
    void checkPress(std::optional<QString> profileId) override { log << (QStringLiteral("router.checkPress ") + profileId.value_or("default")); }
    std::optional<SelectionContext> read(SelectionAction action) override
    {
        // Logs the action's enum value, before the answer, so unreadable selections are logged
        // too; reordering the enum changes the entries tests expect.
        log << QStringLiteral("router.read %1").arg(int(action));
        return readable ? std::optional(SelectionContext{0, 5}) : std::nullopt;
    }
    CallLog& log;
    bool readable = true;
};

class FakeActionWindows final : public SelectionActionWindows {
public:
    explicit FakeActionWindows(CallLog& callLog) : log(callLog) {}
    void showTranslate(const SelectionContext&) override { log << "actionWindows.showTranslate"; }
    void showPronounce(const SelectionContext&) override { log << "actionWindows.showPronounce"; }
    CallLog& log;
};

// show() goes to `shownAt` and not to the log, so its place among other services' calls is not
// recorded; showIfNeeded() goes to the log.
class FakeSetup final : public SetupWindowController {
public:
    explicit FakeSetup(CallLog& callLog) : log(callLog) {}
    void show(SetupStep step) override { shownAt.push_back(step); }
    void showIfNeeded() override { log << "setup.showIfNeeded"; }
    bool consumeShortcutPress() override { return demoTakesPress; }
    CallLog& log;
    std::vector<SetupStep> shownAt;
    bool demoTakesPress = false;
};

class FakeWrite final : public ManualInputWindowController {
public:
    void show() override { ++shows; }
    bool hasModel() const override { return model; }
    bool saveDraft() override
    {
        ++saves;
        return saveSucceeds;
    }
    bool confirmClose(const QString& title) override
    {
        confirmTitles << title;
        return userQuitsAnyway;
    }
    int shows = 0;
    bool model = false;
    bool saveSucceeds = true;
    int saves = 0;
    bool userQuitsAnyway = false;
    QStringList confirmTitles;
};

class FakeProfileSync final : public ProfileSync {
public:
    explicit FakeProfileSync(CallLog& callLog) : log(callLog) {}
    void start() override { log << "profileSync.start"; }
    bool hasPendingPush() const override { return pending; }
    QCoro::Task<> finishPending() override
    {
        // An empty `wait` lets the push finish within the call; calling an empty std::function
        // would throw. With one set, `finished` stays false until the test's task ends, which lets
        // a test look at a quit that is still waiting.
        if (wait)
            co_await wait();
        // `pending` is left as set, so hasPendingPush() still says true after this.
        finished = true;
    }
    CallLog& log;
    bool pending = false;
    bool finished = false;
    std::function<QCoro::Task<>()> wait;
};

class FakeDictionarySync final : public DictionarySync {
public:
    explicit FakeDictionarySync(CallLog& callLog) : log(callLog) {}
    void followStoreChanges() override { log << "dictionarySync.followStoreChanges"; }
    CallLog& log;
};

class FakeDraftSync final : public DraftSync {
public:
    bool hasPendingPush() const override { return pending; }
    QCoro::Task<> pushBeforeQuit() override
    {
        // Waits as FakeProfileSync does, so a test can hold each of the two pushes on its own.
        if (wait)
            co_await wait();
        finished = true;
    }
    bool pending = false;
    bool finished = false;
    std::function<QCoro::Task<>()> wait;
};

class FakeDeviceReset final : public DeviceReset {
public:
    explicit FakeDeviceReset(CallLog& callLog) : log(callLog) {}
    void runIfNeeded(Defaults&, const QString& folder) override
    {
        log << "deviceReset.runIfNeeded";
        // The folder is noted even when no reset was asked for; nothing in it is touched.
        draftsFolder = folder;
        // ranThisLaunch() is false until this call, and after it only true if the test had set
        // `requested`.
        ran = requested;
    }
    bool ranThisLaunch() const override { return ran; }
    CallLog& log;
    bool requested = false;
    bool ran = false;
    QString draftsFolder;
};

class FakeLaunchAtLogin final : public LaunchAtLogin {
public:
    explicit FakeLaunchAtLogin(CallLog& callLog) : log(callLog) {}
    void applyFirstLaunchDefault(Defaults& defaults) override
    {
        log << "launchAtLogin.applyFirstLaunchDefault";
        // Leaves a mark in the settings besides the log entry, so a reader of them sees the
        // default as applied.
        defaults.write(SettingKeys::launchAtLoginDefaultApplied, true);
    }
    CallLog& log;
};
