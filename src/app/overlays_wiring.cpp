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
    // Stand-ins until the inline cards land.
    services.openIssue = [](const InlineIssue& issue, const QRectF&) {
        qCInfo(lcOverlaysWiring).noquote() << "Card stand-in: an underline was clicked, a" << issue.categoryName() << "issue";
    };
    services.openIssues = [](const QRectF&) { qCInfo(lcOverlaysWiring) << "Card stand-in: the badge's issues were asked for"; };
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
        m_overlays->listen(*m_mouse);
    }
    m_overlays->follow(session);
    if (session == nullptr)
        return;
    session->onChange = [this, session] {
        if (m_assistant->session() == session)
            m_overlays->refresh(*session);
    };
    m_overlays->refresh(*session);
}
