/*
 * Builds the app's subsystems as members and joins them. The initializer list hands them
 * references to what they need, and several of these name a subsystem built later, such as the
 * cloud given to inline checking; a constructor may keep such a reference but has to leave its use
 * until the target exists. The constructor's body then makes the links that need both ends built:
 * signals, press targets, card needs and the windows of Settings, Setup and Write. The destructor
 * cuts one connection and releases two windows before the members go in reverse order.
 */
#include "app/app_services.h"

#include "platform/link_opener.h"
#include "ui/motion.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSysInfo>

// Every member in start-up order; m_desktop and m_write take nothing.
AppServices::AppServices(InstanceChannel& channel, InstanceRequest launchRequest)
    : m_updates({.defaults = m_desktop.defaults, .clock = m_desktop.clock}),  // the app's own updates
      m_inline({.defaults = m_desktop.defaults,
                .desktop = m_desktop,
                .cloud = m_cloud,
                .profiles = m_profiles,
                .accessibility = m_capture,
                .writes = &m_capture.writes}),
      m_overlays({.desktop = m_desktop,
                  .settings = m_inline.settings,
                  .cloud = m_cloud,
                  .profiles = m_profiles,
                  .translate = m_translate,
                  .accessibility = m_capture,
                  .onboarding = m_setup.onboarding}),
      m_settings({.loginItem = m_desktop.loginItem,
                  .shortcuts = m_desktop.shortcuts,
                  .defaults = m_desktop.defaults,
                  .announcer = m_desktop.announcer}),  // no window yet
      m_setup({.defaults = m_desktop.defaults, .workspace = m_desktop.workspace}),  // linked in wireSetup
      m_drafts({.defaults = m_desktop.defaults, .clock = m_desktop.clock, .write = m_write.window}),
      m_profiles({.defaults = m_desktop.defaults,
                  .clock = m_desktop.clock,
                  .keychain = m_desktop.keychain,
                  .cloud = m_cloud,
                  .drafts = m_drafts}),
      m_cloud({.defaults = m_desktop.defaults,
               .clock = m_desktop.clock,
               .keychain = m_desktop.keychain,
               .languageRecognizer = m_desktop.languageRecognizer,
               .announcer = m_desktop.announcer,
               .profiles = m_profiles,
               .settings = m_settings.opener,
               .setup = m_setup.window}),
      m_capture({.desktop = m_desktop, .setup = m_setup.window}),
      m_translate(
          {.desktop = m_desktop, .cloud = m_cloud, .profiles = m_profiles, .capture = m_capture, .updater = m_updates.updater}),
      m_review({.desktop = m_desktop,
                .inlineSettings = m_inline.settings,
                .onboarding = m_setup.onboarding,
                .settings = m_settings.opener,
                .write = m_write.window,
                .updater = m_updates.updater,
                .profiles = m_profiles,
                .cloud = m_cloud,
                .capture = m_capture,
                .translate = m_translate}),
      m_ask({.desktop = m_desktop, .cloud = m_cloud, .profiles = m_profiles, .translate = m_translate, .review = m_review}),
      m_shell({.channel = channel,
               .launchRequest = std::move(launchRequest),
               .desktop = m_desktop,
               .updates = m_updates,
               .inlineChecking = m_inline,
               .settings = m_settings,
               .setup = m_setup,
               .drafts = m_drafts,
               .write = m_write,
               .profiles = m_profiles,
               .cloud = m_cloud,
               .capture = m_capture,
               .review = m_review})
{
    // Where a press leads: the windows of the subsystems built after selection capture.
    m_capture.setPressTargets(m_review.flow.pressTargets(*this));
    // Inline checking is built before the overlays, so its assistants are passed on by signal,
    // connected once both exist.
    QObject::connect(&m_inline, &InlineWiring::assistantStarted, &m_inline,
                     [this](InlineAssistant& assistant) { m_overlays.follow(assistant); });
    QObject::connect(&m_inline, &InlineWiring::selectionPillDue, &m_inline,
                     [this] { startSelectionPill(); });
    // The cards depend on the account, capture and Translate, which are built after the overlays,
    // so their needs are set here and not in the overlays' constructor.
    m_overlays.setCardsNeeds({.desktop = m_desktop,
                              .cloud = m_cloud,
                              .profiles = m_profiles,
                              .translate = m_translate,
                              .onboarding = m_setup.onboarding,
                              .settings = m_settings.opener,
                              .accessibility = m_capture,
                              .updater = &m_updates.updater});
    // Ask takes Review and Translate and is therefore built after the overlays; they get it as a
    // pointer afterwards.
    m_overlays.askCards = &m_ask;
    // Closes a ring: the profiles take the drafts when they are built, so the drafts have to come
    // first and can learn of the profiles and the account only now.
    m_drafts.reachAccount({.cloud = m_cloud, .profiles = m_profiles});
    // The updater is among the first things built, but its schedule starts only once all the
    // members exist.
    m_updates.updater.startSchedule();
    wireSettings();
    wireSetup();
    // Write takes nothing when it is built. Its check needs Review, Translate and the cloud, so it
    // is made in place here, after them.
    m_write.check.emplace(WriteCheckNeeds{.desktop = m_desktop,
                                          .cloud = m_cloud,
                                          .profiles = m_profiles,
                                          .inlineChecking = m_inline,
                                          .review = m_review,
                                          .onboarding = m_setup.onboarding,
                                          .settings = m_settings.opener,
                                          .updater = m_updates.updater,
                                          .translate = m_translate});
    wireWrite();
}

// This method and the three after it only pass the call on. The constructor hands this object to
// pressTargets, so a press can reach windows that selection capture was built without.
std::optional<SelectionContext> AppServices::readOwnSelection()
{
    return m_write.window.readOwnSelection();
}

void AppServices::showSetup(SetupStep step)
{
    m_setup.window.show(step);
}

void AppServices::showWrite(const std::optional<DraftArrival>& arrival)
{
    m_write.window.show(arrival);
}

QPointF AppServices::pointerPosition()
{
    return pointerOnScreen();
}

// The selection pill, and where its actions lead: Translate, Ask, Write and Settings.
void AppServices::startSelectionPill()
{
    SelectionPill* pill = m_overlays.startSelectionPill(m_review.flow.selectionPillNeeds(m_inline.settings));
    // With no pill there is nothing to connect, and m_selectionPillAsk stays as it was.
    if (pill == nullptr)
        return;
    SelectionActionWindows& windows = m_review.actionWindows;
    // Capturing the local reference by reference binds to the action windows themselves, so the
    // lambda stays valid after this function returns. Those windows are also the context object,
    // so the connection ends when they are destroyed.
    QObject::connect(pill, &SelectionPill::translateRequested, &windows,
                     [&windows](const SelectionContext& context) { windows.showTranslate(context); });
    // Ask goes before the pill at quit and has no object to end this connection with it: the
    // destructor ends it first.
    m_selectionPillAsk = QObject::connect(pill, &SelectionPill::askRequested, pill,
                                          [this](const SelectionContext& context, const std::optional<QString>& app) {
                                              m_ask.askAboutSelection(context.text, context.element, context.selectionRect, app);
                                          });
    // The flag picks how Write opens: true goes to its paste-to-translate state, false shows the
    // window with no arriving draft.
    QObject::connect(pill, &SelectionPill::writeRequested, &m_write.window, [&window = m_write.window](bool pasteToTranslate) {
        if (pasteToTranslate)
            window.showPasteToTranslate();
        else
            window.show(std::nullopt);
    });
    QObject::connect(pill, &SelectionPill::settingsRequested, &m_settings.opener,
                     [&opener = m_settings.opener] { opener.openSettings(SettingsTab::apps); });
}

// The Settings window reaches the subsystems built after Settings.
void AppServices::wireSettings()
{
    // Settings is built with only the desktop's services. The account, profiles, capture and
    // Translate come later in the start-up order, so the window gets them here.
    m_settings.wireWindow({.clock = m_desktop.clock,
                           .workspace = m_desktop.workspace,
                           .account = m_cloud.account,
                           .inlineSettings = m_inline.settings,
                           .profiles = m_profiles,
                           .drafts = m_drafts,
                           .cloud = m_cloud,
                           .announcer = m_desktop.announcer,
                           .updater = m_updates.updater,
                           .capture = m_capture,
                           .setup = m_setup.window,
                           .translate = m_translate,
                           .onboarding = m_setup.onboarding});
    {
        // Both values are set at build time and have to be string literals for QStringLiteral. An
        // empty one means it was not given and is turned into none further down.
        const QString build = QStringLiteral(PARLAVENT_BUILD_NUMBER);
        const QString releaseDate = QStringLiteral(PARLAVENT_RELEASE_DATE);
        // Apart from the version, build, date and system name, these inputs are references, so
        // what they name has to outlive the About model. The shell, which owns the feedback link
        // and the other apps, is built last and destroyed first; this is one reason the destructor
        // releases the Settings window itself.
        m_settings.plugAbout(AboutInputs{
            .updater = m_updates.updater,
            .feedback = m_shell.feedback,
            .otherApps = m_shell.otherApps,
            .cloud = m_cloud.port,
            .clock = m_desktop.clock,
            .links = desktopLinks(),
            .pasteboard = m_desktop.pasteboard,
            .announcer = m_desktop.announcer,
            .appResults = m_inline.appResults,
            .version = QStringLiteral(PARLAVENT_VERSION),
            .build = build.isEmpty() ? std::nullopt : std::optional(build),
            .releaseDate = releaseDate.isEmpty() ? std::nullopt : std::optional(releaseDate),
            .os = QSysInfo::prettyProductName(),
        });
    }
}

void AppServices::wireSetup()
{
    // Setup is built before the account, capture, Translate and the shell's status item, so it
    // gets them as pointers once they exist.
    m_setup.wire({
        .cloud = &m_cloud,
        .account = &m_cloud.account,
        .inlineSettings = &m_inline.settings,
        .announcer = &m_desktop.announcer,
        .settings = &m_settings.opener,
        .capture = &m_capture,
        .translate = &m_translate,
        .statusItem = &m_shell.statusItem,
        .launchAtLogin = &m_settings.launchAtLogin,
        .shortcuts = &m_desktop.shortcuts,
    });
    // Setup only signals that the guide is wanted; capture shows it, so the window needs no
    // knowledge of the guide.
    QObject::connect(&m_setup.window, &QuickSetupWindowController::accessibilityGuideRequested, &m_setup.window,
                     [this] { m_capture.showAccessibilityGuide(); });
    // Write opens at its first sample draft.
    QObject::connect(&m_setup.window, &QuickSetupWindowController::writeSampleRequested, &m_setup.window, [this] {
        m_write.window.show(std::nullopt);
        // The window is shown first and its model asked for afterwards. The model may be null, and
        // then Write simply stays open without a sample.
        if (WriteWindowModel* model = m_write.window.model())
            model->openFirstSample();
    });
}

// The Write window reaches the drafts, the profiles, the account and the desktop.
void AppServices::wireWrite()
{
    // Like Settings and Setup, the Write window exists before most of what it uses, so it gets the
    // drafts, the account and capture in this last step of the start-up.
    m_write.wire({
        .drafts = m_drafts,
        .desktop = m_desktop,
        .profiles = m_profiles,
        .cloud = m_cloud,
        .capture = m_capture,
        .setup = m_setup.window,
    });
}

AppServices::~AppServices()
{
    // Members are destroyed in reverse order, so Ask goes while the overlays still hold the pill;
    // an Ask press reported in between would reach a destroyed object. If no pill was ever started
    // the connection is empty, and Qt's disconnect then does nothing.
    QObject::disconnect(m_selectionPillAsk);
    // The windows go before every service: a view leaving the screen still reads its models, and
    // those read the stores, the account and the accessibility switch of subsystems built after
    // Settings and Setup (destroyed before them).
    m_setup.window.releaseWindow();
    // Releasing the window here, while the shell, the cloud and the profiles still exist, lets its
    // views read their models for the last time. Left to the member's own destructor, it would
    // come after all of those were gone.
    m_settings.releaseWindow();
}
