// What a session takes over when it begins or the text changes: the paragraphs already there,
// which are not checked until edited, and the remembered answers of paragraphs met before, with
// the route through the field's geometry that drawing them needs.

#include "inline/editor_session.h"
#include "inline/inline_writing_context.h"

#include <algorithm>

QSet<QString> EditorSession::baselineParagraphs(QStringView text, const std::optional<QString>& previousText)
{
    const QSet<QString> now = paragraphTexts(text);
    if (!previousText)
        return now;
    const QSet<QString> before = paragraphTexts(*previousText);
    const bool allStayed = std::all_of(before.begin(), before.end(), [&](const QString& each) { return text.contains(each); });
    return allStayed ? QSet<QString>(now).intersect(before) : now;
}

void EditorSession::recallAnswers()
{
    const SuggestionSteeringContext steering = steeringNow();
    m_services.context.refreshOfferedLanguages();
    const QStringList languages = languagesNow();
    for (const Paragraph& paragraph : paragraphs()) {
        if (m_results.contains(paragraph.text))
            continue;
        const auto answer = m_memory.recall(paragraph.text, steering, languages);
        if (!answer)
            continue;
        m_results.insert(paragraph.text, withoutSkipped(answer->issues));
        if (answer->language)
            m_paragraphLanguages.insert(paragraph.text, *answer->language);
        else
            m_paragraphLanguages.remove(paragraph.text);
        m_checked.insert(paragraph.text);
    }
}

// Remembered issues are drawn at once (a return to the field, an undo): their rectangles need the
// route through the field's geometry, which otherwise only a pass that sends something finds.
void EditorSession::routeForRecalled()
{
    if (!m_geometry.route() && marksRun() && !allIssues().empty())
        tier2();
}
