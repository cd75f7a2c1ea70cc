/*
 * Keeps the fixes and their ids in two parallel vectors and the marks as sets of ids, so a mark
 * stays with its row when earlier rows are erased. show and restore replace everything, append
 * adds late fixes, and accepted removes a written fix and shifts the rest. The edit that accepted
 * returns is the kind append takes to place fixes still in older coordinates. accepted, remove,
 * markStale and markWriteError use their index unchecked, so callers must pass one that contains
 * confirms.
 */
#include "review/review_rows.h"

#include <algorithm>

namespace {

std::vector<QUuid> newRowIDs(std::size_t count)
{
    std::vector<QUuid> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        ids.push_back(QUuid::createUuid());
    return ids;
}

}  // namespace

bool ReviewRows::contains(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_suggestions.size()) && index < qsizetype(m_rowIDs.size());
}

std::optional<qsizetype> ReviewRows::indexOf(const QUuid& id) const
{
    const auto found = std::find(m_rowIDs.begin(), m_rowIDs.end(), id);
    if (found == m_rowIDs.end())
        return std::nullopt;
    return qsizetype(found - m_rowIDs.begin());
}

void ReviewRows::show(const std::vector<Suggestion>& suggestions)
{
    restore(suggestions, newRowIDs(suggestions.size()));
}

void ReviewRows::restore(const std::vector<Suggestion>& suggestions, const std::vector<QUuid>& rowIDs,
                         const QSet<QUuid>& staleRowIDs, const QSet<QUuid>& writeErrorRowIDs)
{
    // Each of these assignments can emit changed by itself, so a listener may run while ids and
    // suggestions differ in number. contains tests both sizes and so holds in between.
    assign(m_rowIDs, rowIDs);
    assign(m_suggestions, suggestions);
    assign(m_staleRowIDs, staleRowIDs);
    assign(m_writeErrorRowIDs, writeErrorRowIDs);
}

void ReviewRows::append(const std::vector<Suggestion>& batch, const std::vector<AcceptedFixEdit>& acceptedEdits)
{
    if (batch.empty())
        return;
    // Appended in place: one pass over the batch, each suggestion moved past the accepted fixes.
    for (Suggestion suggestion : batch) {
        qint64 location = suggestion.range.location;
        const qint64 length = suggestion.range.length;
        bool stale = false;
        // The edits must come in the order they were accepted, since each is in the coordinates
        // the earlier ones left. With an edit {10, 14, +2} a fix at 20 moves to 22, and the next
        // edit is compared with 22; a fix at 12 goes stale and is not moved by this edit.
        for (const AcceptedFixEdit& edit : acceptedEdits) {
            if (location >= edit.end)
                location += edit.delta;
            else if (edit.location < location + length)
                stale = true;
        }
        suggestion.range.location = location;
        const QUuid id = QUuid::createUuid();
        m_suggestions.push_back(std::move(suggestion));
        m_rowIDs.push_back(id);
        if (stale)
            m_staleRowIDs.insert(id);
    }
    Q_EMIT changed();
}

AcceptedFixEdit ReviewRows::accepted(qsizetype index)
{
    const Suggestion& fix = m_suggestions[std::size_t(index)];
    const qint64 start = fix.range.location;
    const qint64 end = start + fix.range.length;
    // Copied out before remove, which erases the row that fix refers to. A fix at 10 of length 4
    // whose text grows by 2 gives {10, 14, 2}.
    const AcceptedFixEdit edit{start, end, qint64(fix.replacement.size() - fix.original.size())};
    remove(index);
    for (std::size_t i = 0; i < m_suggestions.size(); ++i) {
        Suggestion& other = m_suggestions[i];
        // With that edit a row at 14 moves to 16, one at 12 goes stale, and one at 5 of length 5
        // ends at 10 and stays untouched.
        if (other.range.location < end) {
            if (other.range.location + other.range.length > start && i < m_rowIDs.size())
                m_staleRowIDs.insert(m_rowIDs[i]);
        } else {
            other.range.location += edit.delta;
        }
    }
    Q_EMIT changed();
    return edit;
}

void ReviewRows::remove(qsizetype index)
{
    // Read before the erase, after which this index names the next row or none. Dropping the id
    // from both sets leaves no mark without a row.
    const QUuid id = m_rowIDs[std::size_t(index)];
    m_suggestions.erase(m_suggestions.begin() + index);
    m_rowIDs.erase(m_rowIDs.begin() + index);
    m_staleRowIDs.remove(id);
    m_writeErrorRowIDs.remove(id);
    ++m_removals;
    Q_EMIT changed();
}

void ReviewRows::markStale(qsizetype index)
{
    // Works on a copy so that assign can compare it with the field: marking the same row twice
    // emits nothing the second time.
    QSet<QUuid> stale = m_staleRowIDs;
    stale.insert(m_rowIDs[std::size_t(index)]);
    assign(m_staleRowIDs, stale);
}

void ReviewRows::markWriteError(qsizetype index)
{
    QSet<QUuid> failed = m_writeErrorRowIDs;
    failed.insert(m_rowIDs[std::size_t(index)]);
    assign(m_writeErrorRowIDs, failed);
}

bool ReviewRows::isStale(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_rowIDs.size()) && m_staleRowIDs.contains(m_rowIDs[std::size_t(index)]);
}

bool ReviewRows::hadWriteError(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_rowIDs.size()) && m_writeErrorRowIDs.contains(m_rowIDs[std::size_t(index)]);
}

qsizetype ReviewRows::acceptableCount() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < qsizetype(m_suggestions.size()); ++i)
        if (!isStale(i))
            ++count;
    return count;
}
