#pragma once
// The inline overlays: made once the inline assistant runs, they follow its editor sessions,
// redrawing on every change a session reports and hiding when it ends. They own the inline cards:
// a click on an underline opens its card, a click on the badge's count the issues card, and every
// refresh lets the open card follow the text.

#include "app/cards_wiring.h"
#include "overlays/inline_overlays.h"
#include "overlays/overlay_spots.h"

#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>

class CloudWiring;
class MouseMonitor;
class InlineAssistant;
class InlineSettings;
struct DesktopPorts;

struct OverlaysNeeds {
    DesktopPorts& desktop;
    InlineSettings& settings;
    // Built later than the overlays wiring; reached only once the assistant runs.
    std::function<CloudWiring&()> cloud;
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
    InlineCards* cards() { return m_cards.get(); }

    // What the cards reach in the subsystems built after the overlays; set once they are built.
    std::function<CardsNeeds()> cardsNeeds;

private:
    void sessionChanged();
    void makeCards();
    void stepMark(int step);

    OverlaysNeeds m_needs;
    OverlaySpots m_spots;
    InlineAssistant* m_assistant = nullptr;
    std::optional<InlineOverlaysServices> m_services;
    std::unique_ptr<InlineOverlays> m_overlays;
    std::unique_ptr<MouseMonitor> m_mouse;
    std::unique_ptr<InlineCards> m_cards;
    QMetaObject::Connection m_following;
};
