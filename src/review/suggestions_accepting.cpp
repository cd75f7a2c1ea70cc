// What the review's accept steps are told of the text, and the write-back questions the review
// answers from its rows and its write-back.
#include "review/suggestions_view_model.h"

// Pushes the current scope, mixed-content state, profile name and sources to the accept steps and
// the status line. Both get them as values here, so a method that changes one of these calls this
// afterwards, as begin and restoreAnswer do.
void SuggestionsViewModel::updateAcceptContext()
{
    const bool wholeSelection = m_replacementScope == ReplacementScope::wholeSelection;
    m_accepting.setContext({m_notes.mixed().has_value(), wholeSelection, m_targetAppName});
    m_status.setContext({.profileName = m_profileName,
                         .checkingAgain = m_isCheckingAgain,
                         .hasCheckedText = m_checkedText.has_value(),
                         .cloud = m_sources.cloud,
                         .takesLonger = m_takesLonger,
                         .sentences = !wholeSelection,
                         .mixed = m_notes.mixed().has_value()});
}

WriteResult SuggestionsViewModel::copyFixedText(const Suggestion& suggestion)
{
    return m_writeBack.copyFixedText(suggestion, m_notes.mixed().has_value());
}

// Closes an open report first, so no form stays behind for a row that goes. An id no longer in the
// list skips nothing, which lets a late callback from a report call this.
void SuggestionsViewModel::skipRow(const QUuid& id)
{
    setReporter(nullptr);
    if (const std::optional<qsizetype> index = m_rows.indexOf(id))
        m_accepting.skip(int(*index));
}

bool SuggestionsViewModel::isStale(qsizetype index) const
{
    return m_rows.isStale(index);
}

ReviewCardProblem SuggestionsViewModel::writeProblem() const
{
    return m_writeBack.writeProblem(m_targetAppName);
}

bool SuggestionsViewModel::hadWriteError(qsizetype index) const
{
    return m_rows.hadWriteError(index);
}

qsizetype SuggestionsViewModel::acceptableCount() const
{
    return m_rows.acceptableCount();
}
