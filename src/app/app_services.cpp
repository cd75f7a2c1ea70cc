#include "app/app_services.h"

#include "app/relaunch.h"
#include "app/web_links.h"
#include "capture/selection_reader.h"
#include "common/logging.h"
#include "platform/operating_system.h"
#include "profiles/sign_out_losses.h"
#include "speech/voice_choice.h"
#include "translate/translate_model.h"
#include "ui/current_appearance.h"
#include "ui/motion.h"
#include "ui/typography.h"
#include "write/write_services.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QNetworkInformation>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

PARLAVENT_LOGGER(lcAppServices, "ParlaventApp")

namespace {
bool hasVisibleWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](QWindow* window) {
        return window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog);
    });
}
}  // namespace

AppServices::AppServices(InstanceChannel& channel, InstanceRequest launchRequest)
    : m_channel(channel), m_launchRequest(std::move(launchRequest)), m_clock(Clock::system())
{
    motion::setUiClock(&m_clock);
    wireShell();
    wireAccount();
    wireOtherApps();
    m_updater.startSchedule();
}

AppServices::~AppServices()
{
    relaunch::setQuitter(nullptr);
    motion::setUiClock(nullptr);
}

void AppServices::wireShell()
{
    relaunch::setQuitter([this] { return m_delegate.terminate(); });
    QObject::connect(&m_termination, &TerminationSignals::received, qApp, [this](int signalNumber) {
        qCInfo(lcAppServices) << "quit: signal" << signalNumber;
        m_delegate.terminate();
    });
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &m_delegate, &MenuBarAppDelegate::commitData,
                     Qt::DirectConnection);
#endif
    QObject::connect(&m_channel, &InstanceChannel::requested, &m_delegate,
                     [this](const InstanceRequest& request) { handleRequest(request); });
}

void AppServices::wireOtherApps()
{
    QObject::connect(&m_menuBarController, &MenuBarController::panelOpened, &m_otherApps, &OtherApps::refresh);
    QObject::connect(&m_otherApps, &OtherApps::ownedChanged, &m_statusItem,
                     [this] { m_statusItem.panel().viewModel().setOwnedApps(m_otherApps.owned()); });
}

FeedAppUpdaterSettings AppServices::updaterSettings()
{
    return {
        .feed = QUrl(QStringLiteral(PARLAVENT_UPDATE_FEED_URL)),
        .publicKey = QByteArray::fromBase64(QByteArrayLiteral(PARLAVENT_UPDATE_PUBLIC_KEY)),
        .installedVersion = QStringLiteral(PARLAVENT_VERSION),
        .installTarget = singleFileInstallTarget(qEnvironmentVariable("APPIMAGE"), QCoreApplication::applicationFilePath()),
        .downloadPage = campaignLink(web_links::siteURL(QStringLiteral("/download"))),
    };
}

void AppServices::handleRequest(const InstanceRequest& request)
{
    switch (request.kind) {
    case InstanceRequest::Kind::reopen:
        qCInfo(lcAppServices) << "request: reopen";
        m_delegate.handleReopen(hasVisibleWindow());
        break;
    case InstanceRequest::Kind::openUrl: m_delegate.openUrls({request.argument}); break;
    case InstanceRequest::Kind::service:
        serveDesktopAction(request.argument == u"translate" ? SelectionAction::translate : SelectionAction::pronounce);
        break;
    }
}

// The desktop entry's actions take the text selected in the app in front from the X selection
// (PRIMARY), which every X11 app offers for its current selection.
void AppServices::serveDesktopAction(SelectionAction action)
{
    qCInfo(lcAppServices) << "request: service" << (action == SelectionAction::translate ? "translate" : "pronounce");
    const QString selected = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (m_servicesProvider.serveRequest(action, selected))
        qCInfo(lcAppServices) << "request: service refused";
}

// Accessibility rectangles count physical screen pixels; the cursor counts Qt's.
QPointF AppServices::pointerOnScreen()
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return QPointF(QCursor::pos()) * (screen ? screen->devicePixelRatio() : 1.0);
}

PressRouterTargets AppServices::pressRouterTargets()
{
    return {
        .closeActionWindow = [this] { m_actionWindows.dismiss(); },
        .closeReviewPopup =
            [this] {
                if (m_reviewPopup)
                    m_reviewPopup->close();
            },
        .readOwnSelection = [] { return std::optional<SelectionContext>(); },
        .showSetup = [this](SetupStep step) { m_setup.show(step); },
        .showWrite = [this](const std::optional<DraftArrival>&) { m_write.show(); },
        .showTranslate = [this](const SelectionContext& context) { m_actionWindows.showTranslate(context); },
        .showPronounce = [this](const SelectionContext& context) { m_actionWindows.showPronounce(context); },
        .showTranslateEmpty = [this](std::optional<qint64> processId,
                                     const QRectF& anchor) { m_actionWindows.showTranslateEmpty(processId, anchor); },
        .startCheck = [this](const SelectionContext& context,
                             const std::optional<QString>& profileId) { checkStart().checkSelection(context, profileId); },
        .pointerPosition = pointerOnScreen,
    };
}

// Registers a window in the overlay registry; what it gives takes the entry out again.
std::function<std::function<void()>(std::function<void()>)> AppServices::registration(Layers::Kind kind)
{
    return [kind](std::function<void()> close) -> std::function<void()> {
        Layers::LayerRef layer = Layers::shared().push(kind, std::move(close));
        return [layer] { Layers::shared().pop(layer); };
    };
}

SelectionActionWindowsInputs AppServices::actionWindowInputs()
{
    return {
        .workspace = m_workspace,
        .clock = m_clock,
        .speaker = speaker(),
        .inlineSettings = m_inlineSettings,
        .readingScreens = m_readingScreens,
        .registerLayer = registration(Layers::Kind::actionWindow),
        .accessibility = [this]() -> Accessibility* { return m_accessibility ? &*m_accessibility : nullptr; },
        .writer = [this]() -> AccessibilityWriter* { return m_writer ? &*m_writer : nullptr; },
        .openSettings = [this](SettingsTab tab) { m_settings.openSettings(tab); },
        .startSignIn = [this](bool reauthenticate) { m_account.startSignIn(reauthenticate); },
        .showPasteToTranslate = [this] { m_write.showPasteToTranslate(); },
        .translate = {.make =
                          [this](const SelectionContext& context, TranslateCardHooks hooks) {
                              return std::optional(makeTranslateCard(context, std::move(hooks)));
                          }},
        .ownProcessId = QCoreApplication::applicationPid(),
    };
}

// One selection's Translate card: the translate model over the cloud, the writer and the speaker.
TranslateCard AppServices::makeTranslateCard(const SelectionContext& context, TranslateCardHooks hooks)
{
    TranslateModel::Services services{
        .translate = TranslateModel::cloudTranslate(cloudOperations()),
        .store = &profileStore(),
        .defaults = &m_defaults,
        .pasteboard = &m_pasteboard,
        .announcer = &m_announcer,
        .speaker = &speaker(),
        .surroundingText = [this](const SelectionContext& selection) -> std::optional<QString> {
            SelectionReader* reader = m_router.reader();
            return reader ? reader->surroundingText(selection) : std::nullopt;
        },
        .writeBack =
            [this](const Suggestion& fix, const SelectionContext& selection) {
                if (!m_writer)
                    return WriteResult::writeError(AXError::apiDisabled);
                return m_writer->writeReplacement(fix, selection.element, selection.selectedTextRange);
            },
        .appName = [this](const SelectionContext& selection) -> std::optional<QString> {
            const auto front = m_workspace.frontmostApplication();
            if (!m_accessibility || !front)
                return std::nullopt;
            const AXResult<qint64> pid = m_accessibility->processIdentifier(selection.element);
            return pid.ok() && *pid == front->processIdentifier ? std::optional(front->localizedName) : std::nullopt;
        },
        .reports = reportServices(),
        .spokenLanguages = [this] { return spokenLanguages(speaker().synthesizer().voices()); },
    };
    auto* model = new TranslateModel(context, std::move(services));
    model->onChange = std::move(hooks.onChange);
    model->onDone = [onDone = std::move(hooks.onDone)](std::optional<TranslateModel::WrittenRange> written) {
        if (!onDone)
            return;
        std::optional<AXRange> range;
        if (written)
            range = AXRange{written->location, written->length};
        onDone(range);
    };
    return {.model = model, .readAround = [model] { model->readAround(); }, .cancelTasks = [model] { model->cancelTasks(); }};
}

MenuBarInputs AppServices::menuBarInputs()
{
    return {
        .clock = m_clock,
        .updater = m_updater,
        .updateRequired = m_updateRequired,
        .updatedNotice = m_updatedNotice,
        .inlineSettings = m_inlineSettings,
        .hotkeyStatus = m_hotkeyStatus,
        .onboarding = m_onboarding,
        .accessibilityTrust = m_trust,
        .account = m_account,
        .feedback = m_feedback,
        .shortcuts = m_shortcuts,
        .moodDuration = &AnimatedMark::moodDuration,
        .extensionStoreLink = web_links::extensionStoreLink(),
    };
}

TrayCommandTargets AppServices::trayCommandTargets()
{
    // The delegate and the status item are built after the controller; these run only later.
    return {
        .settings = m_settings,
        .setup = m_setup,
        .router = m_router,
        .actionWindows = m_actionWindows,
        .write = m_write,
        .updateCard = m_updateCard,
        .cloud = m_cloud,
        .openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); },
        .quit = [this] { m_delegate.terminate(); },
        .statusItemFrame = [this] { return m_statusItem.frame(); },
    };
}

AppDelegateTargets AppServices::delegateTargets()
{
    return {
        .defaults = m_defaults,
        .settings = m_settings,
        .account = m_account,
        .write = m_write,
        .profileSync = m_profileSync,
        .draftSync = m_draftSync,
        .exit = [] { QCoreApplication::quit(); },
    };
}

AppStartupServices AppServices::startupServices()
{
    return {
        .defaults = m_defaults,
        .deviceReset = m_deviceReset,
        .inlineSettings = m_inlineSettings,
        .shortcuts = m_shortcuts,
        .hotkeyStatus = m_hotkeyStatus,
        .onboarding = m_onboarding,
        .setup = m_setup,
        .router = m_router,
        .actionWindows = m_actionWindows,
        .launchAtLogin = m_launchAtLogin,
        .updatedNotice = m_updatedNotice,
        .cloud = m_cloud,
        .account = m_account,
        .profileSync = m_profileSync,
        .dictionarySync = m_dictionarySync,
        .preloadFontLineHeights = [] { preloadFontLineHeights(); },
        .installStatusItem = [this] { installStatusItem(); },
        .startInlineAssistant = [] {},
        .startSelectionPill = [] {},
        .startProbeReporter = [] {},
        .draftsFolder = draftsFolder(),
        .version = QStringLiteral(PARLAVENT_VERSION),
        .afterStatusItem = [this] { return finishLaunching(); },
    };
}

// The tray icon comes first: what blocks on D-Bus waits until the icon has had a turn of the
// event loop to show, and is done before the start-up task reads the account.
void AppServices::installStatusItem()
{
    m_statusItem.install();
    QGuiApplication::sync();  // the tray gets the icon's window now, not at the next turn
}

QCoro::Task<> AppServices::finishLaunching()
{
    co_await m_clock.sleep(std::chrono::milliseconds(0));  // one turn of the event loop
    m_appearance.emplace();
    CurrentAppearance::instance().setAppearance(&*m_appearance);
    m_accessibility.emplace();
    m_delegate.setAccessibility(&*m_accessibility);
    startWriteBack();
    m_router.setAccessibility(&*m_accessibility);
    m_servicesProvider.setAccessibility(&*m_accessibility);
    m_servicesBus.publish();
    m_delegate.didFinishLaunching();
    // A first launch for a link or a service acts on it as a running instance would.
    if (m_launchRequest.kind != InstanceRequest::Kind::reopen)
        QTimer::singleShot(0, &m_delegate, [this] { handleRequest(m_launchRequest); });
}

CloudOperations& AppServices::cloudOperations()
{
    if (!m_cloudOperations) {
        m_cloudOperations.emplace(
            CloudOperations::makeLive(m_keychain, m_clock, m_languageRecognizer, m_defaults.read(SettingKeys::ownKeysEnabled)));
        QObject::connect(&m_cloudOperations->creditsNotice(), &CreditsNotice::creditsChanged, &m_account,
                         &AccountViewModel::creditsChanged);
    }
    return *m_cloudOperations;
}

void AppServices::startWriteBack()
{
    m_accessibilitySwitch.emplace();
    m_accessibilityOnboarding.emplace(
        *m_accessibilitySwitch,
        [] {
            return openAccessibilitySettings(
                [](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); });
        },
        [](const QString&) {});  // Qt 6.4 has no route for spoken announcements
    m_trust.setSource(&*m_accessibilityOnboarding);
    m_writer.emplace(AccessibilityWriter::Ports{*m_accessibility, m_pasteboard, m_keyPoster, m_workspace, m_clock});
}

SuggestionsWindowInputs AppServices::reviewPopupInputs()
{
    return {
        .workspace = m_workspace,
        .clock = m_clock,
        .accessibility = [this]() -> Accessibility* { return m_accessibility ? &*m_accessibility : nullptr; },
        .registerLayer = registration(Layers::Kind::review),
        .defaultProfile = [this] { return profileStore().defaultProfile(); },
        .modelServices = [this] { return reviewServices(); },
        .stopSpeech =
            [this] {
                if (m_speaker)
                    m_speaker->stop();
            },
        .cancelCheck =
            [this] {
                m_router.incrementPressCounter();
                m_router.runningTask().cancelAll();
            },
        .checkPress =
            [this](const std::optional<QUuid>& profileID) {
                m_router.checkPress(profileID ? std::optional(profileID->toString(QUuid::WithoutBraces)) : std::nullopt);
            },
        .editProfiles = [this](const std::optional<QUuid>&) { m_settings.openSettings(SettingsTab::profile); },
        .changeSource = [this] { m_settings.openSettings(SettingsTab::models); },
        .ownProcessId = QCoreApplication::applicationPid(),
    };
}

CheckStartInputs AppServices::checkStartInputs()
{
    return {
        .showLoading =
            [this](const SelectionContext& context) {
                std::optional<SuggestionRange> range;
                if (context.selectedTextRange)
                    range = SuggestionRange{context.selectedTextRange->location, context.selectedTextRange->length};
                SuggestionsViewModel* model = reviewPopup().showLoading(context.element, range, context.selectionRect);
                if (model)
                    wireReview(*model);
                return model;
            },
        .suggestions =
            [this](SuggestionRequest request, CheckObservers observers, std::stop_token token) {
                return cloudOperations().suggestions(std::move(request), std::move(observers), token);
            },
        .catalogSnapshot = [this] { return cloudOperations().catalogSnapshot(); },
        .profile = [this](const std::optional<QUuid>& id) { return profileStore().profile(id); },
        .defaultProfile = [this] { return profileStore().defaultProfile(); },
        .preferredLanguages = preferredLanguages,
        .markSawSuggestion = [this] { m_onboarding.markSawSuggestion(); },
        .inlineSettings = &m_inlineSettings,
        .applicationOf = [this](const AXElement& element) { return applicationOf(element); },
        .offeredLanguages = [this] { return offeredLanguages().check(); },
        .recognizer = &m_languageRecognizer,
        .clock = &m_clock,
        .ownBundleIdentifier = QGuiApplication::desktopFileName(),
    };
}

SuggestionsWindowController& AppServices::reviewPopup()
{
    if (!m_reviewPopup)
        m_reviewPopup.emplace(reviewPopupInputs());
    return *m_reviewPopup;
}

CheckStart& AppServices::checkStart()
{
    if (!m_checkStart)
        m_checkStart.emplace(m_router, checkStartInputs());
    return *m_checkStart;
}

Speaker& AppServices::speaker()
{
    if (!m_speaker) {
        m_speechSynthesizer.emplace(m_clock);
        m_speaker.emplace(*m_speechSynthesizer, m_languageRecognizer, preferredLanguages);
    }
    return *m_speaker;
}

// The front app when the element is its (the usual case after a press), else the bare process.
std::optional<RunningApplication> AppServices::applicationOf(const AXElement& element)
{
    if (!m_accessibility)
        return std::nullopt;
    const AXResult<qint64> process = m_accessibility->processIdentifier(element);
    if (!process || *process < 1)
        return std::nullopt;
    if (auto front = m_workspace.frontmostApplication(); front && front->processIdentifier == *process)
        return front;
    RunningApplication bare;
    bare.processIdentifier = *process;
    return bare;
}

// Kept by the service's answers in the defaults; nothing asks the service from here yet.
OfferedLanguages& AppServices::offeredLanguages()
{
    if (!m_offeredLanguages)
        m_offeredLanguages.emplace(m_defaults, []() -> QCoro::Task<std::optional<QStringList>> { co_return std::nullopt; });
    return *m_offeredLanguages;
}

// Where the review's and Translate's problem reports go: the account's report call.
SuggestionReporter::Services AppServices::reportServices()
{
    return {
        .signedIn = [this] { return m_account.status().isSignedIn(); },
        .send = [this](SuggestionReport report) { return cloudOperations().sendReport(std::move(report)); },
        .announcer = &m_announcer,
        .clock = &m_clock,
    };
}

SuggestionsViewModel::Services AppServices::reviewServices()
{
    return {
        .clock = &m_clock,
        .announcer = &m_announcer,
        .pasteboard = &m_pasteboard,
        .writeFix =
            [this](const Suggestion& fix, const AXElement& element, const std::optional<SuggestionRange>& selection) {
                if (!m_writer)
                    return WriteResult::writeError(AXError::apiDisabled);
                std::optional<AXRange> range;
                if (selection)
                    range = AXRange{selection->location, selection->length};
                return m_writer->writeReplacement(fix, element, range);
            },
        .reports = reportServices(),
        .preferredLanguages = preferredLanguages,
        .speaker = &speaker(),
        .profiles = &profileStore(),
    };
}

// Where a review's offers lead: sign-in, the pricing page, the updater and the refusal it explains.
void AppServices::wireReview(SuggestionsViewModel& model)
{
    model.setOnSignIn([this](bool reauthenticate) { m_account.startSignIn(reauthenticate); });
    model.setOnUpgrade([] { QDesktopServices::openUrl(web_links::upgradeURL()); },
                       [this] {
                           // The summary points into the status: keep the status alive while reading it.
                           const AccountStatus status = m_account.status();
                           const AccountSummary* summary = status.summary();
                           return summary && summary->tier != AccountTier::free;
                       });
    model.setOnUpdate([this] { m_updater.checkForUpdates(); });
    if (const auto& refusal = cloudOperations().floor().state())
        model.setUpdateMessage(refusal->message);
}

AccountViewModel::Services AppServices::accountServices()
{
    return {
        .clock = &m_clock,
        .defaults = &m_defaults,
        .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
        .copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
        .announce = [](const QString&) {},  // Qt 6.4 has no route for spoken announcements
        .syncPredictHold = [this]() -> QCoro::Task<> {
            cloudOperations().syncPredictHold();
            co_return;
        },
        .syncProfilesNow =
            [this] {
                if (m_profileSyncEngine)
                    m_profileSyncEngine->syncNow();
            },
        .returnAfterSignIn = {},  // Setup is a stand-in: Settings shows the account instead
        .openAccountSettings = [this] { m_settings.openSettings(SettingsTab::account); },
        .relaunchForReset = [] { relaunchApp(); },
        .signOutLosses =
            [this] {
                m_accountSyncs.made();  // the stores and engines exist from here on
                return findSignOutLosses({
                    .profiles = &profileStore(),
                    .dictionary = &*m_dictionaryStore,
                    .syncProfiles = [this] { return m_profileSyncEngine->sync(); },
                    .syncDrafts = {},  // Write's draft sync plugs in here when it lands
                    .syncDictionary = [this] { return m_dictionarySyncEngine->sync(); },
                    .draftsNotInAccount = {},
                });
            },
    };
}

// Coming back to the app re-reads the plan when it is due.
void AppServices::wireAccount()
{
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &m_account, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_account.applicationBecameActive();
    });
}

ProfileStore& AppServices::profileStore()
{
    if (!m_profileStore)
        m_profileStore.emplace(m_defaults, preferredLanguages);
    return *m_profileStore;
}

AccountSyncs::Made AppServices::makeAccountSyncs()
{
    const CloudOperations cloud = cloudOperations();
    const auto account = [cloud] { return cloud.syncAccount(); };
    m_systemSleep.emplace();
    m_dictionaryStore.emplace(m_defaults);
    m_dictionarySyncEngine.emplace(DictionarySyncEngine::Parts{
        .store = &*m_dictionaryStore,
        .clock = &m_clock,
        .pull = [cloud](std::optional<qint64> knownRev) { return cloud.pullDictionary(knownRev); },
        .push = [cloud](QStringList add, QStringList remove) { return cloud.pushDictionary(std::move(add), std::move(remove)); },
        .account = account,
    });
    DictionarySyncEngine& dictionary = *m_dictionarySyncEngine;
    m_profileSyncEngine.emplace(ProfileSyncEngine::Parts{
        .store = &profileStore(),
        .clock = &m_clock,
        .sleep = &*m_systemSleep,
        .pull = [cloud] { return cloud.pullProfiles(); },
        .push = [cloud](JSONValue set, qint64 rev) { return cloud.pushProfiles(std::move(set), rev); },
        .account = account,
        .resetDevice =
            [this] {
                m_defaults.write(SettingKeys::resetOnNextLaunch, true);
                relaunchApp();
            },
        .device = currentDeviceName().value_or(QStringLiteral("Linux")),
        .syncDrafts = {},  // Write's draft sync plugs in here when it lands
        .syncDictionary = [&dictionary] { return dictionary.sync(); },
        .flushDrafts = {},
    });
    ProfileSyncEngine& profiles = *m_profileSyncEngine;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &profiles,
                         [&profiles](QNetworkInformation::Reachability reachability) {
                             profiles.onNetworkChange(reachability == QNetworkInformation::Reachability::Online);
                         });
    }
    return {.profiles = profiles, .dictionary = dictionary};
}
