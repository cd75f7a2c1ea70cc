#include "app/overlays_wiring.h"

#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/layers.h"
#include "common/logging.h"
#include "inline/editor_session.h"
#include "inline/inline_assistant.h"
#include "inline/inline_settings.h"
#include "model/language_tags.h"
#include "platform/linux/x11_mouse_monitor.h"
#include "platform/linux/x11_window_compositing.h"
#include "translate/reading_frame.h"

PARLAVENT_LOGGER(lcOverlaysWiring, "InlineOverlays")

OverlaysWiring::OverlaysWiring(OverlaysNeeds needs) : m_needs(needs), m_spots(needs.settings.defaults()) {}

OverlaysWiring::~OverlaysWiring()
{
    m_cards.reset();
    m_mouse.reset();
    QObject::disconnect(m_following);
    if (m_assistant != nullptr && m_assistant->session() != nullptr)
        m_assistant->session()->onChange = [] {};
}

void OverlaysWiring::follow(InlineAssistant& assistant)
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (m_assistant != nullptr || accessibility == nullptr)
        return;
    m_assistant = &assistant;
    static const X11WindowCompositing compositing;
    InlineOverlaysServices services{
        .accessibility = *accessibility,
        .secureInput = m_needs.desktop.secureInput,
        .spots = m_spots,
        .updateRequired = &m_needs.cloud().updateRequired,
        .compositing = &compositing,
    };
    services.appName = [this] {
        const auto& target = m_assistant->target();
        if (!target)
            return QString();
        return target->app.localizedName.isEmpty() ? target->app.bundleIdentifier : target->app.localizedName;
    };
    services.appID = [this] { return m_assistant->target() ? m_assistant->target()->app.bundleIdentifier : QString(); };
    services.preferredLanguages = [] { return preferredLanguages(); };
    services.hasWindowLayer = [] { return Layers::shared().hasWindowLayer(); };
    services.openIssue = [this](const InlineIssue& issue, const QRectF& rect) {
        if (m_cards && m_assistant->session() != nullptr)
            m_cards->openForMark(issue.id, *m_assistant->session(), rect);
    };
    services.openIssues = [this](const QRectF& rect) {
        if (m_cards && m_assistant->session() != nullptr)
            m_cards->openIssues(*m_assistant->session(), rect);
    };
    services.closeCard = [this] { return m_cards && m_cards->close(); };
    services.trackMenu = [](QMenu* menu) { MenuTracker::track(menu, Layers::Kind::badgeMenu, Layers::shared()); };
    services.pause = [this] { m_needs.settings.pauseForAnHour(m_needs.desktop.clock.now()); };
    services.reportProblem = [](const QRectF&) { qCInfo(lcOverlaysWiring) << "Report stand-in: a problem report was asked for"; };
    services.hasOtherSpots = [this] {
        return m_assistant->target() && m_needs.settings.readingSpots().contains(m_assistant->target()->app.bundleIdentifier);
    };
    services.resetOtherSpots = [this] {
        if (!m_assistant->target())
            return;
        auto spots = m_needs.settings.readingSpots();
        if (spots.erase(m_assistant->target()->app.bundleIdentifier) > 0)
            m_needs.settings.setReadingSpots(spots);
    };
    m_services.emplace(std::move(services));
    m_following = QObject::connect(&assistant, &InlineAssistant::sessionChanged, &assistant, [this] { sessionChanged(); });
    sessionChanged();
}

void OverlaysWiring::sessionChanged()
{
    EditorSession* session = m_assistant->session();
    if (!m_overlays) {
        if (session == nullptr)
            return;
        m_overlays = std::make_unique<InlineOverlays>(std::move(*m_services));
        m_mouse = std::make_unique<X11MouseMonitor>();
        makeCards();
        m_overlays->listen(*m_mouse);
    }
    if (m_cards)
        m_cards->follow(session);
    m_overlays->follow(session);
    if (session == nullptr)
        return;
    session->onChange = [this, session] {
        if (m_assistant->session() != session)
            return;
        m_overlays->refresh(*session);
        if (m_cards)
            m_cards->refresh(session->visibleIssues(), *session);
    };
    m_overlays->refresh(*session);
}

void OverlaysWiring::makeCards()
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (!cardsNeeds || accessibility == nullptr)
        return;
    auto app = [this] {
        const auto& target = m_assistant->target();
        return target ? std::optional(target->app) : std::nullopt;
    };
    m_cards = std::make_unique<InlineCards>(inlineCardsServices(
        cardsNeeds(), {.accessibility = *accessibility, .settings = m_needs.settings, .app = app, .mouse = m_mouse.get()}));
    m_cards->onStepMark = [this](int step) { stepMark(step); };
}

// The card of the previous or next underline, against its first line.
void OverlaysWiring::stepMark(int step)
{
    EditorSession* session = m_assistant->session();
    if (session == nullptr || !m_cards || !m_cards->markID())
        return;
    const std::vector<InlineIssue> issues = session->visibleIssues();
    const auto at = std::ranges::find(issues, *m_cards->markID(), &InlineIssue::id);
    if (at == issues.end())
        return;
    const qsizetype target = qsizetype(at - issues.begin()) + step;
    if (target < 0 || target >= qsizetype(issues.size()))
        return;
    const QUuid id = issues[std::size_t(target)].id;
    for (const InlineOverlays::MarkSpot& spot : m_overlays->marked())
        if (spot.id == id) {
            m_cards->openForMark(id, *session, spot.rect);
            return;
        }
}
