/*
 * Carries out accept, skip, accept all and its undo on the rows of one review. accept() writes the
 * fix first and updates the selection and the edits only once the write has succeeded. acceptAll()
 * repeats it under m_isAcceptingAll, which keeps accept() from closing the undo window or
 * reporting the review empty. The snapshot taken before the first write stays in m_undo until the
 * window closes, and its expiry then reports an emptied review.
 */
#include "review/review_accepting.h"

#include "common/logging.h"
#include "review/announcer.h"
#include "review/profile_answers.h"
#include "review/review_rows.h"
#include "review/review_stream.h"
#include "review/review_view_texts.h"
#include "review/review_write_back.h"
#include "review/suggestions_view_model.h"
#include "ui/typography.h"

PARLAVENT_DECLARE_LOGGER(lcSuggestionsViewModel)

ReviewAccepting::ReviewAccepting(Parts parts, std::optional<SuggestionRange> selectedTextRange, QObject* parent)
    : QObject(parent), m_rows(parts.rows), m_writeBack(parts.writeBack), m_answers(parts.answers), m_stream(parts.stream),
      m_announcer(parts.announcer), m_selectedTextRange(selectedTextRange),
      m_selectionStart(selectedTextRange ? std::optional<qint64>(selectedTextRange->location) : std::nullopt),
      m_undo(parts.clock)
{
    connect(&m_undo, &AcceptAllUndo::changed, this, &ReviewAccepting::changed);
    connect(&m_undo, &AcceptAllUndo::expired, this, &ReviewAccepting::emptiedWhenDone);
}

ReviewAccepting::~ReviewAccepting() = default;

WriteResult ReviewAccepting::write(const Suggestion& fix)
{
    return m_writeBack.write(fix, m_selectedTextRange, m_context.mixed);
}

void ReviewAccepting::emptiedWhenDone()
{
    if (m_rows.isEmpty() && !m_stream.isArriving())
        Q_EMIT emptied();
}

void ReviewAccepting::accept(int index)
{
    if (!m_rows.contains(index))
        return;
    // A copy, because the original's length is still needed after the rows have changed.
    const Suggestion fix = m_rows.suggestions()[std::size_t(index)];
    const WriteResult result = write(fix);
    switch (result.kind()) {
    case WriteResult::Kind::stale: {
        m_rows.markStale(index);
        m_announcer->post(ReviewCardProblem{ReviewCardProblem::Kind::stale, std::nullopt}.message());
        qCInfo(lcSuggestionsViewModel, "Suggestions popup: accept refused stale at offset %lld",
               static_cast<long long>(fix.range.location));
        return;
    }
    case WriteResult::Kind::writeError: {
        m_rows.markWriteError(index);
        m_announcer->post(m_writeBack.writeProblem(m_context.appName).message());
        if (m_writeBack.clipboardText())
            qCCritical(lcSuggestionsViewModel, "Suggestions popup: copy failed, the clipboard was not taken");
        else
            qCCritical(lcSuggestionsViewModel, "Suggestions popup: write error AXError %d", int(codeOf(result.error())));
        return;
    }
    case WriteResult::Kind::success: break;
    }
    // Reached only after a successful write; a refused one has marked its row and returned above.
    const AcceptedFixEdit edit = m_rows.accepted(index);
    // The selection grows or shrinks with the text: at length 40, replacing 3 characters with 5
    // gives delta 2 and length 42.
    if (m_selectedTextRange)
        assign(m_selectedTextRange,
               std::optional<SuggestionRange>({m_selectedTextRange->location, m_selectedTextRange->length + edit.delta}));
    // For a copied fix in a mixed selection this replaces the length just set: the range becomes
    // the fix's own place. A selection start of 100, a location of 12 and an original of 4
    // characters give 112, length 4.
    if (m_writeBack.clipboardText() && m_context.mixed && m_selectionStart)
        assign(m_selectedTextRange, std::optional<SuggestionRange>({*m_selectionStart + edit.location, fix.original.size()}));
    m_acceptedEdits.push_back(edit);
    // push_back bypasses assign(), so the signal has to be emitted here.
    Q_EMIT changed();
    assign(m_hasAccepted, true);
    // The text has changed, so the answers kept for it are dropped; acceptAll() has them in its
    // snapshot.
    m_answers.setAnswers({});
    // A single accept ends the undo of an earlier Accept all, whose snapshot no longer matches the
    // rows.
    if (!m_isAcceptingAll)
        m_undo.close();
    qCInfo(lcSuggestionsViewModel, "Suggestions popup: accepted suggestion, %lld remaining", static_cast<long long>(m_rows.count()));
    if (m_stream.isArriving() && m_context.wholeSelection)
        Q_EMIT proposalAccepted();
    if (!m_isAcceptingAll)
        emptiedWhenDone();
}

void ReviewAccepting::skip(int index)
{
    if (!m_rows.contains(index))
        return;
    // Undoing later would restore the snapshot's rows and bring the skipped one back.
    m_undo.close();
    m_rows.remove(index);
    qCInfo(lcSuggestionsViewModel, "Suggestions popup: skipped suggestion, %lld remaining", static_cast<long long>(m_rows.count()));
    emptiedWhenDone();
}

void ReviewAccepting::acceptAll()
{
    // Taken before the first accept(), which changes the rows, the selection, the edits and the
    // kept answers.
    AcceptedAll::Before before{m_rows.suggestions(),      m_rows.rowIDs(),       m_selectedTextRange,
                               m_writeBack.clipboardText(), m_acceptedEdits,     m_hasAccepted,
                               m_rows.staleRowIDs(),       m_rows.writeErrorRowIDs(), m_answers.answers(),
                               m_answers.comparisonBase()};
    m_isAcceptingAll = true;
    std::vector<Suggestion> fixes;
    qsizetype i = 0;
    // The index moves on only past stale rows; after a success the loop relies on the next row
    // taking the freed place. With A, stale B and C: A is accepted at 0, B is passed at 0, C is
    // accepted at 1.
    while (i < m_rows.count()) {
        if (m_rows.isStale(i)) {
            ++i;
            continue;
        }
        const qsizetype count = m_rows.count();
        const Suggestion fix = m_rows.suggestions()[std::size_t(i)];
        accept(int(i));
        // An unchanged count means the write was refused, so the rest is not tried; the fixes
        // already written can still be undone.
        if (m_rows.count() == count)
            break;
        fixes.push_back(fix);
    }
    m_isAcceptingAll = false;
    if (fixes.empty())
        return;
    // Counted before `fixes` is moved into the record.
    const qsizetype written = qsizetype(fixes.size());
    m_undo.open(AcceptedAll{std::move(fixes), std::move(before)});
    m_announcer->post(
        inflectedText(SuggestionsViewModel::tr("^[%1 fix](inflect: true) accepted", nullptr, int(written)).arg(written)));
}

void ReviewAccepting::undoAcceptAll()
{
    if (!m_undo.acceptedAll())
        return;
    // A copy, because close() empties the optional that holds the record.
    const AcceptedAll record = *m_undo.acceptedAll();
    m_undo.close();
    // Last fix first: each range was noted after the earlier fixes had been written, so it fits
    // the text again once the later ones are taken back.
    for (auto fix = record.fixes.rbegin(); fix != record.fixes.rend(); ++fix) {
        Suggestion reverse = *fix;
        // The reverse fix covers the replacement at the same location: "a" to "an" at 10 becomes
        // "an" to "a" at 10, length 2.
        reverse.range.length = fix->replacement.size();
        reverse.original = fix->replacement;
        reverse.replacement = fix->original;
        // A refused write ends the undo; the rows and answers below are restored only when every
        // fix was written back.
        if (write(reverse).kind() != WriteResult::Kind::success) {
            qCInfo(lcSuggestionsViewModel, "Suggestions popup: undo stopped, the text changed since Accept all");
            Q_EMIT undoStopped();
            return;
        }
        // Takes the fix's delta back out: 42 + 3 - 5 = 40.
        if (m_selectedTextRange)
            assign(m_selectedTextRange,
                   std::optional<SuggestionRange>({m_selectedTextRange->location,
                                                   m_selectedTextRange->length + fix->original.size() - fix->replacement.size()}));
    }
    const AcceptedAll::Before& before = record.before;
    m_rows.restore(before.suggestions, before.rowIDs, before.staleRowIDs, before.writeErrorRowIDs);
    assign(m_selectedTextRange, before.selectedTextRange);
    m_writeBack.setClipboardText(before.clipboardText);
    assign(m_acceptedEdits, before.acceptedEdits);
    assign(m_hasAccepted, before.hasAccepted);
    m_answers.setAnswers(before.answers);
    m_answers.setComparisonBase(before.comparisonBase);
    // Comes after the earlier clipboard text has been put back.
    m_writeBack.copyAgain();
}
