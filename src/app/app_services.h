#pragma once
// The app's long-lived services, owned in one place. The members are declared in the order they
// are built (and so are destroyed in the reverse order); each subsystem wires its part in a
// function of its own: the inputs its constructors take and the connections it makes. A
// subsystem that replaces a stand-in puts its service where the stand-in stood, in the same
// order, and wires it here.
//
// Nothing here blocks on D-Bus before the tray icon shows: the appearance portal, the AT-SPI
// port and the Services on the bus are made or published in finishLaunching, which the start-up
// task awaits right after it installs the status item.

#include "app/accessibility_trust_relay.h"
#include "app/account_syncs.h"
#include "app/app_delegate.h"
#include "app/app_startup.h"
#include "app/feed_app_updater.h"
#include "app/feedback_link.h"
#include "app/instance_channel.h"
#include "app/menu_bar_controller.h"
#include "app/menu_bar_model.h"
#include "app/other_apps.h"
#include "app/relaunch.h"
#include "app/services_bus.h"
#include "app/settings_opener.h"
#include "app/standin_services.h"
#include "app/status_item.h"
#include "app/termination_signals.h"
#include "app/update_prompt.h"
#include "app/update_prompt_window.h"
#include "app/updated_notice.h"
#include "capture/accessibility_onboarding.h"
#include "capture/accessibility_writer.h"
#include "capture/copy_to_read.h"
#include "capture/hotkey_press_router.h"
#include "capture/services_provider.h"
#include "cloud/account/account_model.h"
#include "cloud/account/offered_languages.h"
#include "cloud/cloud_operations.h"
#include "cloud/providers/provider_configuration_store.h"
#include "common/clock.h"
#include "model/language_tags.h"
#include "platform/linux/atspi_accessibility_switch.h"
#include "platform/linux/cld2_language_recognizer.h"
#include "platform/linux/espeak_speech_synthesizer.h"
#include "platform/linux/json_file_defaults.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/logind_system_sleep.h"
#include "platform/linux/portal_appearance.h"
#include "platform/linux/qt_screens.h"
#include "platform/linux/secret_service_keychain.h"
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "platform/linux/x11_pasteboard.h"
#include "platform/linux/x11_secure_event_input.h"
#include "platform/linux/x11_workspace.h"
#include "platform/linux/xdg_autostart_login_item.h"
#include "platform/settings_keys.h"
#include "profiles/device_reset_runner.h"
#include "profiles/dictionary_store.h"
#include "profiles/dictionary_sync_engine.h"
#include "profiles/profile_store.h"
#include "profiles/profile_sync_engine.h"
#include "review/announcer.h"
#include "review/suggestions_window_controller.h"
#include "selection_actions/check_start.h"
#include "selection_actions/selection_action_windows.h"
#include "settings/launch_at_login.h"
#include "speech/speaker.h"

#include <QCoro/QCoroTask>
#include <QDesktopServices>

#include <optional>

class AppServices {
public:
    // Builds every service; nothing runs until start(). The channel outlives the services.
    AppServices(InstanceChannel& channel, InstanceRequest launchRequest);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Settles the preferences, registers the shortcuts and starts the start-up task.
    void start() { m_startup.initialize(); }

private:
    // Shell: quitting (the Quit command, a relaunch, signals, the end of the desktop session)
    // and the requests of later processes.
    void wireShell();
    void handleRequest(const InstanceRequest& request);
    // The family's other apps: asked when the tray opens, marked in the tray's card.
    void wireOtherApps();
    static FeedAppUpdaterSettings updaterSettings();
    // Menu bar.
    MenuBarInputs menuBarInputs();
    TrayCommandTargets trayCommandTargets();
    // Selection capture: the press router and the Services.
    PressRouterTargets pressRouterTargets();
    void serveDesktopAction(SelectionAction action);
    static std::function<std::function<void()>(std::function<void()>)> registration(Layers::Kind kind);
    // The action windows: what they reach in the app.
    SelectionActionWindowsInputs actionWindowInputs();
    static QPointF pointerOnScreen();
    // The app's delegate.
    AppDelegateTargets delegateTargets();
    // Start-up, and the steps it runs once the status item is installed.
    AppStartupServices startupServices();
    void installStatusItem();
    QCoro::Task<> finishLaunching();
    // The one coordinator of the AI services, built on first use: it reads the provider
    // configuration, which the start-up's device reset may rewrite first. Features hold copies.
    CloudOperations& cloudOperations();
    // Account: what the account model reaches in the app, and the events it follows.
    AccountViewModel::Services accountServices();
    void wireAccount();
    void startWriteBack();
    // Review: the popup beside the selection, the check that fills it, and what a review uses.
    SuggestionsWindowInputs reviewPopupInputs();
    CheckStartInputs checkStartInputs();
    SuggestionsWindowController& reviewPopup();
    CheckStart& checkStart();
    Speaker& speaker();
    std::optional<RunningApplication> applicationOf(const AXElement& element);
    OfferedLanguages& offeredLanguages();
    SuggestionsViewModel::Services reviewServices();
    SuggestionReporter::Services reportServices();
    TranslateCard makeTranslateCard(const SelectionContext& context, TranslateCardHooks hooks);
    void wireReview(SuggestionsViewModel& model);
    ProfileStore& profileStore();
    // Profiles and dictionary: the stores and their account syncs over the cloud operations.
    AccountSyncs::Made makeAccountSyncs();

    InstanceChannel& m_channel;
    const InstanceRequest m_launchRequest;

    // Made when launching finishes, once the tray icon shows (each waits on D-Bus): every view
    // follows the desktop's light or dark setting, and other apps are read over AT-SPI. Declared
    // first so that they outlive everything that points at them.
    std::optional<PortalAppearance> m_appearance;
    std::optional<LinuxAccessibility> m_accessibility;
    // Write-back: the permission (the desktop's accessibility switch) and the writer, made with the
    // AT-SPI port; the shell reads the permission through the relay until then.
    std::optional<AtSpiAccessibilitySwitch> m_accessibilitySwitch;
    std::optional<AccessibilityOnboardingViewModel> m_accessibilityOnboarding;
    std::optional<AccessibilityWriter> m_writer;

    JsonFileDefaults m_defaults;
    Clock& m_clock;  // the system clock: every service and view takes its time from here
    UpdatedNotice m_updatedNotice{m_defaults};
    X11HotkeyCenter m_shortcuts{m_defaults};
    XdgAutostartLoginItem m_loginItem;
    // The front app, its clipboard and keys: selection capture and write-back share them.
    X11Pasteboard m_pasteboard;
    X11KeyPoster m_keyPoster{m_clock};
    X11Workspace m_workspace;
    // Qt 6.4 has no route for spoken announcements; the new state shows in the settings row.
    // The updater reads the feed the build names (none by default: every check is unavailable);
    // a release a user's check finds is shown in the prompt before anything is downloaded.
    UpdatePrompt m_updatePrompt{[](const QUrl& url) { QDesktopServices::openUrl(url); }};
    UpdatePromptWindow m_updatePromptWindow{m_updatePrompt};
    FeedAppUpdater m_updater{updaterSettings(),
                             {.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); },
                              .relaunch = [] { relaunchApp(); },
                              .confirm = [this](UpdateOffer offer, std::stop_token token) {
                                  return m_updatePrompt.ask(std::move(offer), std::move(token));
                              }},
                             m_defaults, m_clock};
    LaunchAtLoginViewModel m_launchAtLogin{m_loginItem, [](const QString&) {}};
    // Read aloud: the one speaker of the process, made on first use (espeak-ng starts on the
    // first utterance).
    Cld2LanguageRecognizer m_languageRecognizer;
    std::optional<EspeakSpeechSynthesizer> m_speechSynthesizer;
    std::optional<Speaker> m_speaker;

    // Services of subsystems still to come; each is replaced when its subsystem lands.
    standin::NoUpdateRequired m_updateRequired;
    standin::UpdateCard m_updateCard;
    standin::Inline m_inlineSettings{m_defaults};
    standin::Hotkeys m_hotkeyStatus;
    standin::Onboarding m_onboarding{m_defaults};
    standin::Setup m_setup;
    AccessibilityTrustRelay m_trust;
    SecretServiceKeychain m_keychain;
    std::optional<CloudOperations> m_cloudOperations;
    // The user's account, over the cloud operations' account session (reached once they are built).
    AccountViewModel m_account{[this]() -> AccountSession& { return cloudOperations().account(); }, accountServices()};
    standin::Cloud m_cloud{[this]() -> CloudOperations& { return cloudOperations(); }};
    ConfiguredFeedbackLink m_feedback{m_cloud, [](const QUrl& url) { QDesktopServices::openUrl(url); }};
    OtherApps m_otherApps{[this] { return cloudOperations().devices(); },
                          [](const QUrl& url) { QDesktopServices::openUrl(url); }};
    // The windows that act on a read selection: Translate, Pronounce and the can't-read card.
    QtScreens m_readingScreens;
    SelectionActionWindows m_actionWindows{actionWindowInputs()};
    standin::Write m_write;
    // Selection capture: the road of a press, over the workspace, clipboard and keys above.
    X11SecureEventInput m_secureInput;
    CopyToRead m_copyToRead{m_pasteboard, m_keyPoster, m_workspace, m_secureInput, m_clock, QCoreApplication::applicationPid()};
    ShortcutPressRouter m_router{m_trust, m_workspace, m_copyToRead, pressRouterTargets(), QCoreApplication::applicationPid()};
    // Review: the writing profiles, the popup and the check start on the router's press counter.
    // Made on first use, after the start-up's device reset may have cleared the settings.
    std::optional<ProfileStore> m_profileStore;
    std::optional<OfferedLanguages> m_offeredLanguages;
    DelayedAnnouncer m_announcer{m_clock, [](const QString&) {}};  // Qt 6.4: no announcement route
    // Both made at the first check.
    std::optional<SuggestionsWindowController> m_reviewPopup;
    std::optional<CheckStart> m_checkStart;
    standin::Drafts m_draftSync;
    // Profiles and the personal dictionary with their account syncs, made when the start-up
    // first asks for the syncs (after the device reset and the tray icon; logind is on D-Bus).
    std::optional<LogindSystemSleep> m_systemSleep;
    std::optional<DictionaryStore> m_dictionaryStore;
    std::optional<DictionarySyncEngine> m_dictionarySyncEngine;
    std::optional<ProfileSyncEngine> m_profileSyncEngine;
    AccountSyncs m_accountSyncs{[this] { return makeAccountSyncs(); }};
    ProfileSync& m_profileSync = m_accountSyncs;
    DictionarySync& m_dictionarySync = m_accountSyncs;
    DeviceResetRunner m_deviceReset{ProviderConfigurationStore::liveFolder(), m_keychain};
    ServicesProvider m_servicesProvider{m_workspace,
                                        [this](SelectionAction action, const SelectionContext& context) {
                                            if (action == SelectionAction::pronounce)
                                                m_actionWindows.showPronounce(context);
                                            else
                                                m_actionWindows.showTranslate(context);
                                        },
                                        [this] { m_actionWindows.dismiss(); }, pointerOnScreen};

    SettingsNavigator m_navigator;
    SettingsOpener m_settings{m_navigator, [] {}};
    MenuBarModel m_menuBarModel{menuBarInputs()};
    MenuBarController m_menuBarController{m_menuBarModel, Layers::shared(), trayCommandTargets()};
    StatusItem m_statusItem{m_menuBarController, m_clock};

    MenuBarAppDelegate m_delegate{delegateTargets()};
    TerminationSignals m_termination;
    ServicesBus m_servicesBus{m_servicesProvider};

    AppStartup m_startup{startupServices()};
};
