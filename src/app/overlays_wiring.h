#pragma once
// The inline overlays, cards and predictions over the desktop: the services they reach, made for
// `InlineParts`, which keeps them while a field is followed and hands them to the inline flow.
// Also the selection pill, the rewrite pill's cards and the badge menu's problem report.

#include "app/cards_wiring.h"
#include "ask/ask_cards.h"
#include "cards/report_problem_window.h"
#include "cards/rewrite_card_factory.h"
#include "flows/inline_flow.h"
#include "flows/inline_parts.h"
#include "flows/review_flow.h"
#include "model/suggestion_request.h"
#include "overlays/inline_overlays.h"
#include "overlays/overlay_spots.h"
#include "overlays/prediction_controller.h"
#include "overlays/selection_pill.h"

#include <memory>
#include <optional>

class AccessibilitySource;
class OnboardingProgress;
class CloudWiring;
class CopyToRead;
class SelectionReader;
class EditorSession;
class PredictionGhost;
class MouseMonitor;
class InlineAssistant;
class StoredInlineSettings;
struct DesktopPorts;

struct OverlaysNeeds {
    DesktopPorts& desktop;
    // Also the predictions' switches, the badge's sign-in prompt put off and predictions turned
    // off in an app.
    StoredInlineSettings& settings;
    // Built later than the overlays wiring; reached only once the assistant runs.
    CloudWiring& cloud;
    // What the rewrite and translate cards, the problem report and predictions reach, built later
    // too: the profiles (predictions also steer by the default profile) and the speaker.
    ProfilesWiring& profiles;
    TranslateWiring& translate;
    // The writer into other apps, none until launching made it.
    AccessibilitySource& accessibility;
    // Counts the first suggestion seen on the getting-started checklist.
    OnboardingProgress& onboarding;
};

class OverlaysWiring final : private InlinePartsMaker, private RewriteCardServicesProvider {
public:
    explicit OverlaysWiring(OverlaysNeeds needs);
    ~OverlaysWiring() override;

    // Follows the assistant's sessions from now on; later calls do nothing. The overlays (their
    // windows, and the mouse monitor) are made when the assistant first attaches to a field: an
    // idle app makes no window.
    void follow(InlineAssistant& assistant);
    InlineOverlays* overlays() { return m_parts ? m_parts->overlays() : nullptr; }
    InlineCards* cards() { return m_parts ? m_parts->cards() : nullptr; }
    // The badge menu's report-a-problem panel, made on first use.
    ProblemReportWindow& problemReports();

    // Starts the selection pill and gives it; later calls do nothing and give none. Its actions
    // are signals for the caller to connect.
    SelectionPill* startSelectionPill(SelectionPillNeeds needs);
    SelectionPill* selectionPill() { return m_selectionPill.get(); }

    // What the cards reach in the subsystems built after the overlays, given once they are built;
    // no cards until then.
    void setCardsNeeds(CardsNeeds needs) { m_cardsNeeds.emplace(std::move(needs)); }
    // The rewrite pill's Ask and the badge menu's chat summary (Ask sits above the overlays);
    // neither is offered until set.
    AskCards* askCards = nullptr;

private:
    std::unique_ptr<MouseMonitor> makeMouse() override;
    std::unique_ptr<InlineOverlays> makeOverlays() override;
    std::unique_ptr<InlineCards> makeCards(MouseMonitor& mouse) override;
    InlinePredictions makePredictions() override;
    RewriteCardServices rewriteCardServices() override;
    void signIn();

    OverlaysNeeds m_needs;
    std::optional<CardsNeeds> m_cardsNeeds;
    std::unique_ptr<InlineCardsEnvironment> m_cardsEnvironment;
    OverlaySpots m_spots;
    InlineAssistant* m_assistant = nullptr;
    std::unique_ptr<InlineOverlaysEnvironment> m_overlaysEnvironment;
    std::optional<InlineOverlaysServices> m_services;
    std::unique_ptr<ProblemReportWindow> m_problemReports;
    std::unique_ptr<RewriteCardEnvironment> m_rewriteEnvironment;
    RewriteCardFactory m_rewriteCards;
    std::unique_ptr<SelectionPillEnvironment> m_pillEnvironment;
    std::unique_ptr<SelectionPill> m_selectionPill;
    // The inline road over the parts, from the first followed field on; the parts go first.
    std::optional<InlineFlow> m_flow;
    std::unique_ptr<PredictionEnvironment> m_predictionEnvironment;
    std::unique_ptr<InlineParts> m_parts;
};
