#pragma once
// The Linux desktop under the app: the ports every subsystem reaches (preferences, the clock,
// shortcuts, the clipboard, keys, windows, the keychain, screens, language recognition,
// announcements). The two that wait on D-Bus, the appearance portal and the AT-SPI port, are made
// by connectBus once the tray icon shows; they are declared first so that they outlive
// everything that points at them.

#include "common/clock.h"
#include "platform/linux/atspi_announcement_speaker.h"
#include "platform/linux/cld2_language_recognizer.h"
#include "platform/linux/json_file_defaults.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/portal_appearance.h"
#include "platform/linux/qt_screens.h"
#include "platform/linux/secret_service_keychain.h"
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "platform/linux/x11_key_tap.h"
#include "platform/linux/x11_pasteboard.h"
#include "platform/linux/x11_secure_event_input.h"
#include "platform/linux/x11_window_compositing.h"
#include "platform/linux/x11_workspace.h"
#include "platform/linux/xdg_autostart_login_item.h"
#include "review/delayed_announcer.h"
#include "ui/window_notification_speaker.h"

#include <memory>
#include <optional>

struct DesktopPorts {
    DesktopPorts();
    ~DesktopPorts();
    DesktopPorts(const DesktopPorts&) = delete;
    DesktopPorts& operator=(const DesktopPorts&) = delete;

    // Every view follows the desktop's light or dark setting, and other apps are read over
    // AT-SPI, from the end of launching on.
    void connectBus();
    // None until the bus is connected.
    Accessibility* accessibilityPort() { return accessibility ? &*accessibility : nullptr; }
    // A key tap for each overlay that takes keys from the app in front (a prediction, an inline
    // card): each holds its own grabs and lets the keys that keyPoster posts pass.
    std::unique_ptr<KeyTap> makeKeyTap();

    std::optional<PortalAppearance> appearance;
    std::optional<LinuxAccessibility> accessibility;

    JsonFileDefaults defaults;
    Clock& clock;  // the system clock: every service and view takes its time from here
    X11HotkeyCenter shortcuts;
    XdgAutostartLoginItem loginItem;
    // The front app, its clipboard and keys: selection capture and write-back share them.
    X11Pasteboard pasteboard;
    X11KeyPoster keyPoster;
    X11Workspace workspace;
    // Whether a compositing manager blends see-through windows; where none does, windows are cut.
    X11WindowCompositing compositing;
    X11SecureEventInput secureInput;
    QtScreens readingScreens;
    SecretServiceKeychain keychain;
    Cld2LanguageRecognizer languageRecognizer;
    AtspiAnnouncementSpeaker announcementSpeaker;
    // The bus's announcement event, and the same text in the focused window's notification item.
    WindowNotificationSpeaker windowSpeaker{announcementSpeaker};
    DelayedAnnouncer announcer;
};

// The pointer in accessibility screen coordinates: physical screen pixels, where Qt counts its own.
QPointF pointerOnScreen();
