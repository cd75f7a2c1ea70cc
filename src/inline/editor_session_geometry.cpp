// The session's side of the field's geometry: the second probe (the route to the lines' rectangles),
// which gates every mark and pass, and the map between the field's text and the live text of an
// editor that counts its embedded objects.

#include "common/clock.h"
#include "common/logging.h"
#include "inline/editor_session.h"

PARLAVENT_DECLARE_LOGGER(lcInlineAssistant)

bool EditorSession::tier2()
{
    if (m_geometry.route())
        return true;
    const Duration started = m_services.clock.uptime();
    const auto route = m_geometry.findRoute(m_text, m_caret ? m_caret->location : 0);
    const Duration took = m_services.clock.uptime() - started;
    if (!route) {
        // Reads that ran out of time in a busy app say nothing of its lines: tried again next pass.
        if (!m_services.accessibility.isAnswering(m_element)) {
            qCInfo(lcInlineAssistant) << "Tier 2 put off until the app answers";
            m_passPutOff = true;
            return false;
        }
        // Words out of the editor's view say nothing of its lines: tried again once some show.
        if (m_geometry.sampleOutOfView()) {
            qCInfo(lcInlineAssistant) << "Tier 2 put off until words of the field are in view";
            m_passPutOff = true;
            return false;
        }
        Q_EMIT demoted(took);
        return false;
    }
    qCInfo(lcInlineAssistant).noquote() << QStringLiteral("Tier 2 passed by %1").arg(EditorGeometry::rawValue(*route));
    Q_EMIT supported(*route, took);
    return true;
}

TextSpace EditorSession::chromiumTextMap()
{
    if (!m_spaceRead || m_spaceRead->text != m_text)
        m_spaceRead = EditorGeometry::liveTextSpace(m_services.accessibility, m_element, m_text);
    return *m_spaceRead;
}
