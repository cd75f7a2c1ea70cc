#pragma once
// The Write window, and checking in Write. The window's model is made with the window and is what
// the draft sync reaches of it; the editor model of a draft comes with its Auto-check engine, made
// over the services built after this wiring.

#include "write/draft_check_service.h"
#include "write/draft_checking.h"
#include "write/write_editor_model.h"
#include "write/write_window_controller.h"

#include <memory>
#include <optional>

class AppUpdater;
class CaptureWiring;
class CloudWiring;
class DraftsWiring;
class DraftTrash;
class DraftSyncStatus;
class OnboardingProgress;
class ParagraphMemory;
class ProfileStore;
class ProfilesWiring;
class ReviewWiring;
class SettingsOpener;
class TranslateWiring;
class WriteSyncPasses;
class SetupWindowController;
struct DesktopPorts;
class InlineWiring;

struct WriteNeeds {
    DraftsWiring& drafts;
    // The defaults, the clock, the windows, the clipboard (Copy of a whole draft), the
    // shortcuts, the announcer and this app's own accessibility element.
    DesktopPorts& desktop;
    // The profiles and the computer's sleep, made when a window first asks.
    ProfilesWiring& profiles;
    CloudWiring& cloud;  // whether an account is signed in
    // The Accessibility permission, once launching has connected its switch.
    CaptureWiring& capture;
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

struct WriteWiring final : DraftChecking {
    // The draft sync as the window's models and Recently Deleted reach it (one object, made in
    // `wire`); it outlives the window.
    std::unique_ptr<WriteDraftSync> draftSync;
    DraftTrash* draftTrash = nullptr;
    DraftSyncStatus* draftStatus = nullptr;
    WriteSyncPasses* syncPasses = nullptr;
    // Auto-check's way to the service, made with the first editor (it needs `check`); it outlives
    // the window.
    std::unique_ptr<DraftCheckService> checkService;
    // Made with the app; wired in AppServices::wireWrite.
    WriteWindowController window;
    std::optional<WriteCheckNeeds> check;

    void wire(WriteNeeds needs);
    // ---- DraftChecking (needs `check`) ----
    // A sample draft is checked whole at once.
    std::unique_ptr<ManualInputViewModel> makeEditor(const Draft& draft, bool autoCheckOn, ParagraphMemory& memory) override;
    // Settings at the profiles, sign-in, the update; and its speaker.
    void setUpColumn(WriteReviewColumnModel& column) override;
    ProfileStore* profiles() override;
};
