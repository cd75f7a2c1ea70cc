/*
 * Connects the Write window and its draft editors to the rest of the app. `wire` makes one adapter
 * over the draft sync engine and hands it to the window under several interfaces, together with
 * callbacks that look up later-built parts when they run. Once `check` is set, `makeEditor` builds
 * an editor with its typing marks and `setUpColumn` connects the review column's requests to
 * Settings, the sign-in and the updater. The callbacks keep references and raw pointers, so the
 * subsystems they name have to outlive the window and its editors.
 */
#include "app/write_wiring.h"

#include "app/app_updater.h"
#include "app/capture_wiring.h"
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
#include "write/write_sync_passes.h"
#include "write/write_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>

namespace {
// Used by both Auto-check and the editor's own check, so the two derive their sources alike. The
// coroutine keeps only a reference to `cloud`, which must stay alive while the snapshot is
// awaited.
QCoro::Task<CheckSources> currentCheckSources(CloudWiring& cloud)
{
    const CloudProviderCatalogSnapshot snapshot = co_await cloud.operations().catalogSnapshot();
    co_return CheckSources::make(snapshot);
}

// Auto-check's paragraphs go through the inline engine's request, as the inline check's do.
class CloudDraftChecks final : public DraftCheckService {
public:
    CloudDraftChecks(CloudWiring& cloud, DesktopPorts& desktop, InlineCheckService& inlineChecks)
        : m_cloud(cloud), m_desktop(desktop), m_inlineChecks(inlineChecks)
    {
    }

    QCoro::Task<EditorSession::InlineCheckOutcome> check(InlineCheckRequest request, std::stop_token token) override
    {
        // This is no coroutine: it passes on the task of `requestCheck`. The offered languages are
        // read at each call rather than kept, so a refreshed list takes effect with the next
        // check.
        return EditorSession::requestCheck(std::move(request), m_inlineChecks, &m_desktop.languageRecognizer,
                                           m_cloud.offeredLanguages().check(), token);
    }
    QCoro::Task<CheckSources> sources() override { return currentCheckSources(m_cloud); }
    void refreshOfferedLanguages() override { m_cloud.refreshOfferedLanguages(); }
    QStringList offeredLanguages() const override { return m_cloud.offeredLanguages().check(); }
    bool isOutdated() const override { return m_cloud.updateRequired.isOutdated(); }

private:
    CloudWiring& m_cloud;
    DesktopPorts& m_desktop;
    InlineCheckService& m_inlineChecks;
};

// The engine is made after the Write wiring: each call reaches it then.
class EngineDraftSync final : public WriteDraftSync, public DraftTrash, public DraftSyncStatus, public WriteSyncPasses {
public:
    // Only the references are stored. Asking for the engine here would come too early, since this
    // runs inside `wire`.
    EngineDraftSync(DraftsWiring& drafts, CloudWiring& cloud) : m_drafts(drafts), m_cloud(cloud) {}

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
    std::optional<QString> note(const DraftSyncFacts& draft) const override
    {
        // The engine is told whether an account is signed in: a summary that is not null means
        // yes.
        return m_drafts.engine().note(draft, m_cloud.account.status().summary() != nullptr);
    }
    bool offersUpgrade(const DraftSyncFacts& draft) const override { return m_drafts.engine().offersUpgrade(draft); }
    std::optional<RemoteDraft> conflict(const QUuid& id) const override
    {
        // A draft the engine holds no state for and one whose state has no conflict both give
        // none. The caller gets its own copy, which a later change of the state does not touch.
        const std::optional<DraftSyncState> state = m_drafts.engine().state(id);
        return state ? state->conflict : std::nullopt;
    }
    void resolve(const QUuid& id, DraftSyncEngine::Answer answer) override { m_drafts.engine().resolve(id, answer); }
    // A push to come or under way, for a draft the account has not got as it is.
    bool awaitsAccount(const DraftSyncFacts& draft) const override { return m_drafts.engine().isUploading(draft); }
    bool isChanged(const Draft& draft, const DraftSyncState& state) const override
    {
        return m_drafts.engine().isChanged(draft, state);
    }

    bool offersSamplesNow() const override
    {
        // With syncing off there is nothing to wait for. With it on, only the status `synced` lets
        // the samples be offered; every other status holds them back.
        DraftSyncEngine& engine = m_drafts.engine();
        return !engine.shouldSync() || engine.status() == DraftSyncEngine::Status::synced;
    }
    QCoro::Task<> syncPass() override { return m_drafts.engine().sync(); }

private:
    DraftsWiring& m_drafts;
    CloudWiring& m_cloud;
};
}  // namespace

void WriteWiring::wire(WriteNeeds needs)
{
    // `needs` is a parameter and ends with this call, while the callbacks below run later. These
    // names refer to the long-lived objects themselves, so capturing them by reference is valid
    // afterwards; capturing `needs` by reference would not be.
    DraftsWiring& drafts = needs.drafts;
    DesktopPorts& desktop = needs.desktop;
    Clock& clock = desktop.clock;
    Announcer& announcer = desktop.announcer;
    CaptureWiring& capture = needs.capture;
    SetupWindowController& setup = needs.setup;
    auto engineSync = std::make_unique<EngineDraftSync>(drafts, needs.cloud);
    // The three pointers are taken while the concrete type is still known, since `draftSync`
    // exposes only `WriteDraftSync`. They point into the object `draftSync` owns, so replacing or
    // resetting it invalidates them all.
    draftTrash = engineSync.get();
    draftStatus = engineSync.get();
    syncPasses = engineSync.get();
    draftSync = std::move(engineSync);
    window.wire({
        .store = &drafts.store,
        .defaults = &desktop.defaults,
        .clock = &clock,
        .sync = draftSync.get(),
        .passes = syncPasses,
        .sleep = [&profiles = needs.profiles] { return &profiles.systemSleep(); },
        .workspace = &desktop.workspace,
        .shortcuts = &desktop.shortcuts,
        .ownElement =
            [&desktop] {
                // Without an accessibility port an empty element is returned, so the caller must
                // be able to handle one.
                Accessibility* ax = desktop.accessibilityPort();
                return ax ? ax->applicationElement(QCoreApplication::applicationPid()) : AXElement{};
            },
        .buildViews =
            [this, &drafts, &clock, &announcer, &capture, &setup](WriteWindow& shown, WriteWindowModel&) {
                // The engine is fetched when the views are built, not when `wire` runs, because it
                // is made in between.
                DraftSyncEngine& engine = drafts.engine();
                // `check` and the accessibility onboarding are also read at this moment. If
                // `check` is still unset, the views get a null account.
                WriteViewModel* views = shown.mountViews({
                    .clock = &clock,
                    .sync = draftStatus,
                    .trash = draftTrash,
                    .announcer = &announcer,
                    .zone = QTimeZone::systemTimeZone(),
                    .accessibility = capture.accessibilityOnboarding(),
                    .setup = &setup,
                    .account = check ? &check->cloud.account : nullptr,
                });
                QObject::connect(views, &WriteViewModel::upgradeRequested, views,
                                 [] { QDesktopServices::openUrl(web_links::upgradeURL()); });
                // Changes of single drafts and of the overall status lead to the same refresh.
                // With `views` as the receiver, Qt drops the connections when the views are
                // destroyed, even though the engine lives on.
                QObject::connect(&engine, &DraftSyncEngine::statesChanged, views, &WriteViewModel::syncStateChanged);
                QObject::connect(&engine, &DraftSyncEngine::statusChanged, views, &WriteViewModel::syncStateChanged);
            },
        .checking =
            {
                .checks = this,
                .clock = &clock,
                .images = &drafts.imagesModel,
                .pasteboard = &desktop.pasteboard,
                .announcer = &announcer,
                // The controller records it in the drafts.
                .linkedImageAway = {},
            },
    });
}

ProfileStore* WriteWiring::profiles()
{
    return &check->profiles.profileStore();
}

void WriteWiring::setUpColumn(WriteReviewColumnModel& column)
{
    // The references are taken out of `check` so that the handlers below capture the services
    // themselves and not this struct.
    WriteCheckNeeds& needs = *check;
    SettingsOpener& settings = needs.settings;
    CloudWiring& cloud = needs.cloud;
    AppUpdater& updater = needs.updater;
    // The profile's id is ignored: Settings opens at the profile tab whichever profile was meant.
    QObject::connect(&column, &WriteReviewColumnModel::editProfilesRequested, &column,
                     [&settings](const QUuid&) { settings.openSettings(SettingsTab::profile); });
    // The account tab is opened before the sign-in starts. `ended` is passed on unchanged, so that
    // a renewed sign-in can be told from a first one.
    QObject::connect(&column, &WriteReviewColumnModel::signInRequested, &column, [&settings, &cloud](bool ended) {
        settings.openSettings(SettingsTab::account);
        cloud.account.startSignIn(ended);
    });
    QObject::connect(&column, &WriteReviewColumnModel::updateRequested, &column,
                     [&updater, &settings] { checkForUpdatesInAbout(updater, settings); });
    column.setSpeaker(&needs.translate.speaker());
}

std::unique_ptr<ManualInputViewModel> WriteWiring::makeEditor(const Draft& draft, bool autoCheckOn, ParagraphMemory& memory)
{
    const QString& text = draft.text;
    // Samples are known by their id, not their text, so a sample the user has edited still counts
    // as one.
    const bool isSample = sample_drafts::contains(draft.id);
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
    // No id, or one the store has no profile for, falls back to the default profile, so the editor
    // always gets a usable one.
    services.profile = [&profiles](const std::optional<QUuid>& id) {
        return profiles.profileStore().profile(id).value_or(profiles.profileStore().defaultProfile());
    };
    services.preferredLanguages = [] { return preferredLanguages(); };
    services.markSawSuggestion = [&onboarding] { onboarding.markSawSuggestion(); };
    services.reports = cloud.reportServices();
    services.addToDictionary = [&profiles](const QString& word) { return profiles.dictionaryStore().add(word); };
    // The entry is looked up first and its stored form is what gets removed, since it may differ
    // from the word given. A word without an entry changes nothing.
    services.removeFromDictionary = [&profiles](const QString& word) {
        DictionaryStore& store = profiles.dictionaryStore();
        const DictionaryMatcher& matcher = store.matcher();
        if (const auto stored = PersonalDictionary::entry(word, matcher.words(), matcher.keys()))
            store.change(*stored, false);
    };
    services.clock = &desktop.clock;
    // `services` is moved from here, so every callback has to be set above this line.
    auto editor = std::make_unique<ManualInputViewModel>(text, std::move(services));

    // The editor will own the engine, and the engine asks the editor for its profile. The weak
    // pointer lets that callback fall back to the default profile once the editor is gone, and
    // adds no ownership cycle.
    QPointer<ManualInputViewModel> weak(editor.get());
    DraftTypingMarksServices marks;
    marks.clock = &desktop.clock;
    // The inline check's own `checks` object is used here, so Write and the inline check work over
    // the same one.
    marks.shared = &needs.inlineChecking.checks;
    // The caller keeps ownership of `memory`; only its address is passed, so it must outlive the
    // engine.
    marks.memory = &memory;
    // The first editor makes the service and later ones reuse it. The engine gets a raw pointer,
    // so the service must not be replaced while an editor exists.
    if (!checkService)
        checkService = std::make_unique<CloudDraftChecks>(cloud, desktop, needs.inlineChecking.checkService());
    marks.service = checkService.get();
    marks.profile = [weak, &profiles] { return weak ? weak->profile() : profiles.profileStore().defaultProfile(); };
    marks.preferredLanguages = [] { return preferredLanguages(); };
    DictionaryStore* dictionary = &profiles.dictionaryStore();
    // Fetched at every call and returned by value, so a refresh after `matcherChanged` works with
    // the current words.
    marks.dictionary = [dictionary] { return dictionary->matcher(); };
    auto engine = std::make_unique<DraftTypingMarks>(text, isSample, autoCheckOn, std::move(marks));
    // A word added to the dictionary, or the service refusing this version, changes the marks.
    QObject::connect(dictionary, &DictionaryStore::matcherChanged, engine.get(), &DraftTypingMarks::refreshMarks);
    // The engine is the receiver in both connections, so they end with it although the dictionary
    // and the cloud live longer.
    QObject::connect(&cloud.updateRequired, &UpdateRequired::changed, engine.get(), &DraftTypingMarks::refreshMarks);
    // Comes after the connections because `engine` is null once moved.
    editor->setTypingMarks(std::move(engine));
    return editor;
}
