// The accept steps' entries of the review: each hands the step to its `ReviewAccepting` with what
// the review tells of the text at the time.
#include "review/suggestions_view_model.h"

ReviewAccepting::Context SuggestionsViewModel::acceptContext() const
{
    return {m_mixedNote.has_value(), m_replacementScope == ReplacementScope::wholeSelection, m_targetAppName};
}

WriteResult SuggestionsViewModel::copyFixedText(const Suggestion& suggestion)
{
    return m_writeBack.copyFixedText(suggestion, m_mixedNote.has_value());
}

void SuggestionsViewModel::accept(qsizetype index)
{
    m_accepting.accept(index, acceptContext());
}

void SuggestionsViewModel::skip(qsizetype index)
{
    m_accepting.skip(index);
}

void SuggestionsViewModel::skipRow(const QUuid& id)
{
    setReporter(nullptr);
    if (const std::optional<qsizetype> index = m_rows.indexOf(id))
        skip(*index);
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

bool SuggestionsViewModel::offersAcceptAll() const
{
    return m_replacementScope == ReplacementScope::sentence && !m_stream.isArriving() && m_displayState.isReady()
        && !m_reports.reporter() && !(m_writeBack.clipboardText() && m_mixedNote) && acceptableCount() >= 2;
}

void SuggestionsViewModel::acceptAll()
{
    m_accepting.acceptAll(acceptContext());
}

void SuggestionsViewModel::undoAcceptAll()
{
    m_accepting.undoAcceptAll(acceptContext());
}
