#pragma once
// Check review: the popup beside the selection and the check that fills it, both made at the
// first check; the windows that act on a read selection (Translate, Pronounce, the can't-read
// card); and the tray's update card of a refused version.

#include "app/app_updater.h"
#include "app/update_card_panel.h"
#include "flows/check_start.h"
#include "flows/review_flow.h"
#include "flows/selection_action_windows.h"
#include "review/suggestions_window_controller.h"

#include <optional>

class CaptureWiring;
class ManualInputWindowController;
class OnboardingProgress;
class SettingsOpener;
class CloudWiring;
class ProfilesWiring;
class TranslateWiring;
struct DesktopPorts;

struct ReviewNeeds {
    DesktopPorts& desktop;
    InlineSettings& inlineSettings;
    OnboardingProgress& onboarding;
    SettingsOpener& settings;
    ManualInputWindowController& write;
    AppUpdater& updater;
    ProfilesWiring& profiles;
    CloudWiring& cloud;
    CaptureWiring& capture;
    TranslateWiring& translate;
};

// What a check asks of the cloud, the profiles and the desktop is its own, as are the inputs of
// the review flow's parts.
class ReviewWiring final : private CheckStartServices, private ReviewFlowHost {
public:
    explicit ReviewWiring(ReviewNeeds needs);
    ReviewWiring(const ReviewWiring&) = delete;
    ReviewWiring& operator=(const ReviewWiring&) = delete;

    SuggestionsWindowController& popup() { return flow.popup(); }
    CheckStart& checkStart() { return flow.checkStart(); }
    // Closes the popup, when it was ever made.
    void closePopup() { flow.closePopup(); }

private:
    SelectionActionWindowsInputs actionWindowInputs();
    SuggestionsWindowInputs popupInputs() override;
    CheckStartInputs checkStartInputs() override;
    std::optional<QString> refusalMessage() override;
    SuggestionsViewModel::Services modelServices();
    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers,
                                                std::stop_token token) override;
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override;
    std::optional<WritingProfile> profile(const std::optional<QUuid>& id) override;
    WritingProfile defaultProfile() override;
    QStringList preferredLanguages() override;
    std::optional<RunningApplication> applicationOf(const AXElement& element) override;
    QStringList offeredLanguages() override;

    ReviewNeeds m_needs;

public:
    UpdateCardPanel updateCard;
    SelectionActionWindows actionWindows;
    ReviewFlow flow;
};
