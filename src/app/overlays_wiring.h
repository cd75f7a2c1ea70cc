#pragma once
// The inline overlays: made once the inline assistant runs, they follow its editor sessions,
// redrawing on every change a session reports and hiding when it ends. Cards are still to come:
// a click on an underline or on the badge's count is logged by a stand-in.

#include "model/suggestion_request.h"
#include "overlays/inline_overlays.h"
#include "overlays/overlay_spots.h"
#include "overlays/prediction_controller.h"

#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>

class AccessibilityWriter;
class CloudWiring;
class EditorSession;
class PredictionGhost;
class MouseMonitor;
class InlineAssistant;
class InlineSettings;
struct DesktopPorts;

struct OverlaysNeeds {
    DesktopPorts& desktop;
    InlineSettings& settings;
    // Built later than the overlays wiring; reached only once the assistant runs.
    std::function<CloudWiring&()> cloud;
    // What predictions need beyond the overlays: the default profile's steering, the predictions
    // switches of the hosted service and of an own key, and the writer of taken words.
    std::function<SuggestionSteeringContext()> steering = [] { return SuggestionSteeringContext{}; };
    std::function<bool()> predictOn = [] { return false; };
    std::function<bool()> predictOwnKeyOn = [] { return false; };
    std::function<AccessibilityWriter*()> writer = [] { return nullptr; };
};

class OverlaysWiring {
public:
    explicit OverlaysWiring(OverlaysNeeds needs);
    ~OverlaysWiring();

    // Follows the assistant's sessions from now on; later calls do nothing. The overlays (their
    // windows, and the mouse monitor) are made when the assistant first attaches to a field: an
    // idle app makes no window.
    void follow(InlineAssistant& assistant);
    InlineOverlays* overlays() { return m_overlays.get(); }

private:
    void sessionChanged();
    void makePredictions();
    PredictionField predictionField(EditorSession& session) const;

    OverlaysNeeds m_needs;
    OverlaySpots m_spots;
    InlineAssistant* m_assistant = nullptr;
    std::optional<InlineOverlaysServices> m_services;
    std::unique_ptr<InlineOverlays> m_overlays;
    std::unique_ptr<MouseMonitor> m_mouse;
    std::unique_ptr<KeyTap> m_predictionKeys;
    std::unique_ptr<PredictionGhost> m_ghost;
    std::unique_ptr<PredictionController> m_predictions;
    QMetaObject::Connection m_following;
};
