#pragma once
// The Write window, and checking in Write. The window's model is made with the window and is what
// the draft sync reaches of it; the editor model of a draft comes with its Auto-check engine, made
// over the services built after this wiring.

#include "write/write_editor_model.h"
#include "write/write_window_controller.h"

#include <functional>
#include <memory>
#include <optional>

class AccessibilityOnboardingViewModel;
class Announcer;
class AppUpdater;
class Clock;
class CloudWiring;
class Defaults;
class DraftsWiring;
class DraftTrash;
class DraftSyncStatus;
class HotkeyCenter;
class OnboardingProgress;
class Pasteboard;
class ParagraphMemory;
class ProfileStore;
class ProfilesWiring;
class ReviewWiring;
class SettingsOpener;
class TranslateWiring;
class SetupWindowController;
class SystemSleep;
class Workspace;
struct DesktopPorts;
class InlineWiring;

struct WriteNeeds {
    DraftsWiring& drafts;
    Defaults& defaults;
    Clock& clock;
    std::function<ProfileStore&()> profiles;
    Workspace& workspace;
    Pasteboard& pasteboard;  // Copy of a whole draft
    HotkeyCenter& shortcuts;
    Announcer& announcer;
    std::function<SystemSleep&()> sleep;
    std::function<AXElement()> ownElement;
    std::function<bool()> signedIn;
    // None until launching has connected the accessibility switch.
    std::function<AccessibilityOnboardingViewModel*()> accessibility;
    SetupWindowController& setup;
};

// What checking in Write reaches in the subsystems built after the Write wiring.
struct WriteCheckNeeds {
    DesktopPorts& desktop;
    CloudWiring& cloud;
    ProfilesWiring& profiles;
    InlineWiring& inlineChecking;
    ReviewWiring& review;
    OnboardingProgress& onboarding;
    SettingsOpener& settings;
    AppUpdater& updater;
    TranslateWiring& translate;  // the speaker
};

struct WriteWiring {
    // The draft sync as the window's models and Recently Deleted reach it (one object, made in
    // `wire`); it outlives the window.
    std::unique_ptr<WriteDraftSync> draftSync;
    DraftTrash* draftTrash = nullptr;
    DraftSyncStatus* draftStatus = nullptr;
    // Made with the app; wired in AppServices::wireWrite.
    WriteWindowController window;
    std::optional<WriteCheckNeeds> check;

    void wire(WriteNeeds needs);
    // The editor model of a loaded draft, with its Auto-check engine (a sample draft is checked
    // whole at once); `memory` is the window's typing memory. Needs `check`.
    std::unique_ptr<ManualInputViewModel> makeEditor(const QString& text, bool isSample, bool autoCheckOn,
                                                     ParagraphMemory& memory);
    // The review column's ways out: Settings at the profiles, sign-in, the update; and its speaker.
    void setUpColumn(WriteReviewColumnModel& column);
};
