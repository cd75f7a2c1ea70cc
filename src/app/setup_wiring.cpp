/*
 * Serves the Setup window's controller as its environment and page services, forwarding calls to
 * subsystems that are linked in later. The controller receives this object in the constructor,
 * before wire has supplied any link. Helpers such as speech and announcements therefore do nothing
 * while their link is null. Building the model does need its links, so isReady has to be true
 * before modelServices is called.
 */
#include "app/setup_wiring.h"

#include "app/capture_wiring.h"
#include "app/cloud_wiring.h"
#include "app/menu_bar_controller.h"
#include "app/settings_opener.h"
#include "app/translate_wiring.h"
#include "app/web_links.h"
#include "capture/accessibility_onboarding.h"
#include "mascot/animated_mark_view.h"
#include "mascot/mascot_definition.h"
#include "platform/link_opener.h"
#include "platform/hotkey_center.h"
#include "review/announcer.h"
#include "platform/linux/qt_sound_output.h"
#include "platform/linux/x11_window_compositing.h"
#include "setup/hello_sounds.h"
#include "setup/quick_hello_overlay.h"
#include "setup/quick_setup_window.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

// onboarding and window are declared last, so the links and needs exist when the controller is
// given *this. On destruction the controller goes first, while the flags and the AI model are
// still there.
SetupWiring::SetupWiring(SetupNeeds needs) : m_needs(needs), onboarding(needs.defaults), window({.environment = *this, .onboarding = onboarding})
{
    QObject::connect(&window, &QuickSetupWindowController::accessibilityDocsRequested, &window,
                     [] { desktopLinks().open(web_links::docsLink(QStringLiteral("accessibility"))); });
}

// Replaces the whole set: a link left out of a later call becomes null again.
void SetupWiring::wire(SetupLinks links)
{
    m_links = std::move(links);
}

AccessibilityOnboardingViewModel* SetupWiring::accessibility() const
{
    return m_links.capture ? m_links.capture->accessibilityOnboarding() : nullptr;
}

bool SetupWiring::isReady()
{
    // The cloud link is not asked about here, though modelServices dereferences it: wire must
    // supply it whenever it supplies the account.
    return m_links.account && accessibility();
}

SetupModel::Services SetupWiring::modelServices()
{
    // Each call makes a new model and destroys the one before, along with its connections, so
    // services from an earlier call must no longer be in use.
    m_cloudAI.emplace(m_links.cloud->operations(), CloudAIPanelViewModel::Services{
                                                       .inlineSettings = m_links.inlineSettings,
                                                       .announcer = m_links.announcer,
                                                       .account = m_links.account,
                                                       .links = &desktopLinks(),
                                                   });
    if (SettingsOpener* settings = m_links.settings)
        QObject::connect(&*m_cloudAI, &CloudAIPanelViewModel::accountSettingsRequested, settings,
                         [settings] { settings->openSettings(SettingsTab::account); });
    return SetupModel::Services{.cloudAI = *m_cloudAI,
                                .accessibility = *accessibility(),
                                .account = *m_links.account,
                                .onboarding = onboarding,
                                .pages = *this,
                                .launchAtLogin = m_links.launchAtLogin};
}

bool SetupWiring::isTrusted()
{
    AccessibilityOnboardingViewModel* access = accessibility();
    if (!access)
        return false;
    // Trust is refreshed before it is read, so a grant given meanwhile counts.
    access->refreshTrust();
    return access->isGranted();
}

std::unique_ptr<SetupWindowHost> SetupWiring::makeWindow(SetupModel& model, SetupWindowActions& actions)
{
    return QuickSetupWindow::make(m_needs.workspace, model, actions);
}

std::unique_ptr<HelloOverlay> SetupWiring::makeHelloOverlay(SetupWindowHost& window)
{
    static const X11WindowCompositing compositing;
    auto* quick = dynamic_cast<QuickSetupWindow*>(&window);
    // Null means no overlay: either the window is of another class or the desktop is not
    // compositing.
    if (!quick || !compositing.isActive())
        return nullptr;
    return QuickHelloOverlay::make(quick->quickWindow(), HelloEntry::markRect);
}

void SetupWiring::startHelloSounds()
{
    // Qt Multimedia's output is made with the first entry, not at start-up.
    if (!m_soundOutput)
        m_soundOutput = std::make_unique<QtSoundOutput>(QDBusConnection::sessionBus());
    // The HelloSounds is a temporary, gone at the end of this statement; the output is a member
    // and outlives it.
    HelloSounds(*m_soundOutput).play();
}

void SetupWiring::stopSpeech()
{
    if (m_links.translate)
        m_links.translate->stopSpeech();
}

void SetupWiring::speak(const QString& text)
{
    if (m_links.translate)
        m_links.translate->speaker().speak(text);
}

std::optional<QKeyCombination> SetupWiring::checkShortcut()
{
    // None stands for two cases: no hotkey centre linked, or no shortcut set.
    return m_links.shortcuts ? m_links.shortcuts->shortcut(ShortcutName::readSelection) : std::nullopt;
}

void SetupWiring::announce(const QString& text)
{
    if (m_links.announcer)
        m_links.announcer->post(text);
}

std::optional<QRectF> SetupWiring::statusItemFrame()
{
    if (!m_links.statusItem)
        return std::nullopt;
    const std::optional<QRect> frame = m_links.statusItem->frame();
    // The explicit type gives both branches one type and converts the whole-pixel rectangle: a
    // frame 24 wide stays 24.0 wide.
    return frame ? std::optional<QRectF>(*frame) : std::nullopt;
}

std::optional<QRectF> SetupWiring::screenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::optional(QRectF(screen->availableGeometry())) : std::nullopt;
}

void SetupWiring::fly(const QRectF& from, const QRectF& to)
{
    static const X11WindowCompositing compositing;
    AnimatedMarkView::fly(from, to, MascotDefinition::shared().flight.duration, compositing);
}
