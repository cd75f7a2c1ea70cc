#include "app/write_wiring.h"

#include "app/app_updater.h"
#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/drafts_wiring.h"
#include "app/inline_wiring.h"
#include "app/profiles_wiring.h"
#include "app/review_wiring.h"
#include "app/settings_opener.h"
#include "app/translate_wiring.h"
#include "app/web_links.h"
#include "model/language_tags.h"
#include "platform/hotkey_center.h"
#include "platform/workspace.h"
#include "profiles/profile_store.h"
#include "setup/onboarding_progress.h"
#include "write/auto_check.h"
#include "write/draft_sync_status.h"
#include "write/draft_trash.h"
#include "write/sample_drafts.h"
#include "write/write_window.h"

#include <QDesktopServices>
#include <QPointer>

namespace {
QCoro::Task<CheckSources> currentCheckSources(CloudWiring& cloud)
{
    const CloudProviderCatalogSnapshot snapshot = co_await cloud.operations().catalogSnapshot();
    co_return CheckSources::make(snapshot);
}

// The engine is made after the Write wiring: each call reaches it then.
class EngineDraftSync final : public WriteDraftSync, public DraftTrash, public DraftSyncStatus {
public:
    EngineDraftSync(DraftsWiring& drafts, std::function<bool()> signedIn) : m_drafts(drafts), m_signedIn(std::move(signedIn)) {}

    void schedulePush() override { m_drafts.engine().schedulePush(); }
    void pushNow() override { m_drafts.engine().flush(); }
    void forget(const QUuid& id) override { m_drafts.engine().forget(id); }
    QCoro::Task<DraftSyncEngine::RestoreOutcome> restore(QUuid id) override { return m_drafts.engine().restore(id); }
    QString title(const Draft& draft) const override { return m_drafts.engine().title(draft); }
    std::optional<DraftSyncState> state(const QUuid& id) const override { return m_drafts.engine().state(id); }
    std::vector<DeletedDraft> localTrash(const QDateTime& now) const override { return m_drafts.engine().localTrash(now); }
    QCoro::Task<std::vector<DeletedDraft>> accountTrash() override { return m_drafts.engine().accountTrash(); }
    bool syncsDrafts() const override { return m_drafts.engine().shouldSync(); }
    QCoro::Task<bool> deleteForever(DeletedDraft row) override { return m_drafts.engine().deleteForever(std::move(row)); }
    std::optional<QString> note(const Draft& draft) const override
    {
        return m_drafts.engine().note(draft, m_signedIn && m_signedIn());
    }
    bool offersUpgrade(const Draft& draft) const override { return m_drafts.engine().offersUpgrade(draft); }
    std::optional<RemoteDraft> conflict(const QUuid& id) const override
    {
        const std::optional<DraftSyncState> state = m_drafts.engine().state(id);
        return state ? state->conflict : std::nullopt;
    }
    void resolve(const QUuid& id, DraftSyncEngine::Answer answer) override { m_drafts.engine().resolve(id, answer); }
    // A push to come or under way, for a draft the account has not got as it is.
    bool awaitsAccount(const Draft& draft) const override
    {
        DraftSyncEngine& engine = m_drafts.engine();
        if (!engine.shouldSync() || (!engine.hasPendingPush() && engine.status() != DraftSyncEngine::Status::syncing))
            return false;
        const std::optional<DraftSyncState> state = engine.state(draft.id);
        return !state || (engine.isChanged(draft, *state) && !state->conflict);
    }

private:
    DraftsWiring& m_drafts;
    std::function<bool()> m_signedIn;
};
}  // namespace

void WriteWiring::wire(WriteNeeds needs)
{
    DraftsWiring& drafts = needs.drafts;
    Clock& clock = needs.clock;
    Announcer& announcer = needs.announcer;
    Workspace& workspace = needs.workspace;
    HotkeyCenter& shortcuts = needs.shortcuts;
    const std::function<bool()> signedIn = needs.signedIn;
    const std::function<AccessibilityOnboardingViewModel*()> accessibility = needs.accessibility;
    SetupWindowController& setup = needs.setup;
    auto engineSync = std::make_unique<EngineDraftSync>(drafts, signedIn);
    draftTrash = engineSync.get();
    draftStatus = engineSync.get();
    draftSync = std::move(engineSync);
    window.wire({
        .store = &drafts.store,
        .defaults = &needs.defaults,
        .clock = &clock,
        .profiles = [profiles = needs.profiles] { return &profiles(); },
        .sync = draftSync.get(),
        .offersSamplesNow =
            [&drafts] {
                DraftSyncEngine& engine = drafts.engine();
                return !engine.shouldSync() || engine.status() == DraftSyncEngine::Status::synced;
            },
        .syncPass = [&drafts] { return drafts.engine().sync(); },
        .sleep = [sleep = needs.sleep] { return &sleep(); },
        .activateWindow = [&workspace](quint64 id) { workspace.activateWindow(id); },
        .translateShortcut = [&shortcuts]() -> std::optional<QString> {
            const auto keys = shortcuts.shortcut(ShortcutName::translateSelection);
            return keys ? std::optional(HotkeyCenter::displayText(*keys)) : std::nullopt;
        },
        .ownElement = needs.ownElement,
        .askClose = {},
        .buildViews =
            [this, &drafts, &clock, &announcer, accessibility, &setup](WriteWindow& shown, WriteWindowModel&) {
                DraftSyncEngine& engine = drafts.engine();
                WriteViewModel* views = shown.mountViews({
                    .clock = &clock,
                    .sync = draftStatus,
                    .recentlyDeleted =
                        [this, &clock, &announcer] {
                            return std::make_unique<RecentlyDeleted>(*draftTrash, clock, announcer);
                        },
                    .announcer = &announcer,
                    .zone = QTimeZone::systemTimeZone(),
                    .accessibility = accessibility ? accessibility() : nullptr,
                    .setup = &setup,
                    .creditsToday = [this]() -> std::optional<HostedCredits> {
                        if (!check)
                            return std::nullopt;
                        const AccountStatus status = check->cloud.account.status();
                        const AccountSummary* summary = status.summary();
                        return summary ? summary->credits : std::nullopt;
                    },
                });
                QObject::connect(views, &WriteViewModel::upgradeRequested, views,
                                 [] { QDesktopServices::openUrl(web_links::upgradeURL()); });
                QObject::connect(&engine, &DraftSyncEngine::statesChanged, views, &WriteViewModel::syncStateChanged);
                QObject::connect(&engine, &DraftSyncEngine::statusChanged, views, &WriteViewModel::syncStateChanged);
            },
        .checking =
            {
                .makeEditor =
                    [this](const Draft& draft, bool autoCheckOn, ParagraphMemory& memory) {
                        return makeEditor(draft.text, sample_drafts::contains(draft.id), autoCheckOn, memory);
                    },
                .setUpColumn = [this](WriteReviewColumnModel& column) { setUpColumn(column); },
                .profiles = [profiles = needs.profiles] { return &profiles(); },
                .copy = {},
                .clock = &clock,
                .images = &drafts.imagesModel,
                .pasteboard = &needs.pasteboard,
                .announcer = &announcer,
                // The controller records it in the drafts.
                .linkedImageAway = {},
            },
        .windowExists = [&workspace](quint64 id) { return workspace.windowExists(id); },
    });
}

void WriteWiring::setUpColumn(WriteReviewColumnModel& column)
{
    WriteCheckNeeds& needs = *check;
    SettingsOpener& settings = needs.settings;
    CloudWiring& cloud = needs.cloud;
    AppUpdater& updater = needs.updater;
    QObject::connect(&column, &WriteReviewColumnModel::editProfilesRequested, &column,
                     [&settings](const QUuid&) { settings.openSettings(SettingsTab::profile); });
    QObject::connect(&column, &WriteReviewColumnModel::signInRequested, &column, [&settings, &cloud](bool ended) {
        settings.openSettings(SettingsTab::account);
        cloud.account.startSignIn(ended);
    });
    QObject::connect(&column, &WriteReviewColumnModel::updateRequested, &column,
                     [&updater, &settings] { checkForUpdatesInAbout(updater, settings); });
    column.setSpeaker(&needs.translate.speaker());
}

std::unique_ptr<ManualInputViewModel> WriteWiring::makeEditor(const QString& text, bool isSample, bool autoCheckOn,
                                                              ParagraphMemory& memory)
{
    WriteCheckNeeds& needs = *check;
    CloudWiring& cloud = needs.cloud;
    ProfilesWiring& profiles = needs.profiles;
    DesktopPorts& desktop = needs.desktop;
    OnboardingProgress& onboarding = needs.onboarding;

    ManualInputServices services;
    ReviewWiring& review = needs.review;
    // The check shortcut's own cloud leg, so Write fails with the same texts.
    services.requestSuggestions = [&review](SuggestionRequest request, std::stop_token token) {
        return review.checkStart().requestSuggestions(std::move(request), CheckObservers{}, token);
    };
    services.currentSources = [&cloud] { return currentCheckSources(cloud); };
    services.profile = [&profiles](const std::optional<QUuid>& id) {
        return profiles.profileStore().profile(id).value_or(profiles.profileStore().defaultProfile());
    };
    services.preferredLanguages = [] { return preferredLanguages(); };
    services.markSawSuggestion = [&onboarding] { onboarding.markSawSuggestion(); };
    services.reports = cloud.reportServices();
    services.addToDictionary = [&profiles](const QString& word) { return profiles.dictionaryStore().add(word); };
    services.removeFromDictionary = [&profiles](const QString& word) {
        DictionaryStore& store = profiles.dictionaryStore();
        const DictionaryMatcher& matcher = store.matcher();
        if (const auto stored = PersonalDictionary::entry(word, matcher.words(), matcher.keys()))
            store.change(*stored, false);
    };
    services.clock = &desktop.clock;
    auto editor = std::make_unique<ManualInputViewModel>(text, std::move(services));

    QPointer<ManualInputViewModel> weak(editor.get());
    DraftTypingMarksServices marks;
    marks.clock = &desktop.clock;
    marks.shared = &needs.inlineChecking.checks;
    marks.memory = &memory;
    marks.profile = [weak, &profiles] { return weak ? weak->profile() : profiles.profileStore().defaultProfile(); };
    marks.request = [&cloud, &desktop, &service = needs.inlineChecking.checkService()](InlineCheckRequest request,
                                                                                       std::stop_token token) {
        return EditorSession::requestCheck(std::move(request), service, &desktop.languageRecognizer,
                                           cloud.offeredLanguages().check(), token);
    };
    marks.readSources = [&cloud] { return currentCheckSources(cloud); };
    marks.isOutdated = [&cloud] { return cloud.updateRequired.isOutdated(); };
    marks.offeredLanguages = [&cloud] { return cloud.offeredLanguages().check(); };
    marks.refreshOfferedLanguages = [&cloud] { cloud.refreshOfferedLanguages(); };
    marks.preferredLanguages = [] { return preferredLanguages(); };
    DictionaryStore* dictionary = &profiles.dictionaryStore();
    marks.dictionary = [dictionary] { return dictionary->matcher(); };
    auto engine = std::make_unique<DraftTypingMarks>(text, isSample, autoCheckOn, std::move(marks));
    // A word added to the dictionary, or the service refusing this version, changes the marks.
    QObject::connect(dictionary, &DictionaryStore::matcherChanged, engine.get(), &DraftTypingMarks::refreshMarks);
    QObject::connect(&cloud.updateRequired, &UpdateRequired::changed, engine.get(), &DraftTypingMarks::refreshMarks);
    editor->setTypingMarks(std::move(engine));
    return editor;
}
