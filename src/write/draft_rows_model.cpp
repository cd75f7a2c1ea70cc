/*
 * Turns the sources' sections into a flat list of rows and tells views about the difference from
 * the rows held before. A refresh gathers light pointers to what should show, then compares them
 * with the kept rows, first by identity to insert, remove or move, then by content to redraw. Rows
 * keep copies of their drafts, while their title, line, date and mark are filled in when a view
 * asks and dropped when the row is replaced or everything is refreshed.
 */
#include "write/draft_rows_model.h"

#include "common/icu_text.h"

namespace {

// The same text, told without reading it when both share one buffer (a draft not edited since, a
// section's title).
bool sameText(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// The cheap fields are compared first, so an edit that changed the date never leads to a
// comparison of the texts.
bool sameContent(const Draft& a, const Draft& b)
{
    return a.modified == b.modified && a.format == b.format && sameText(a.text, b.text);
}

// Cuts at a grapheme boundary, so that an emoji or accented letter is not split; the result can
// therefore be a little shorter than the limit.
QString cut(const QString& text, qsizetype limit)
{
    return text.size() > limit ? text.left(icu_text::graphemeBoundaryAtOrBefore(text, limit)) : text;
}

}  // namespace

DraftRowsModel::DraftRowsModel(const Sources& sources, QObject* parent) : QAbstractListModel(parent), m_sources(sources)
{
    refresh();
}

void DraftRowsModel::refresh()
{
    // Nothing copied for the rows that stay as they are: a keystroke with many drafts listed
    // costs a walk over them, not a list made anew.
    const std::vector<Draft>& drafts = m_sources.drafts();
    // The gathered entries point into `drafts` and `sections`, so both must stay alive and
    // unchanged until `follow` has copied what it needs.
    const std::vector<draft_dates::ShownSection> sections = m_sources.sections(drafts);
    const QUuid current = m_sources.currentID();
    QString emptySection;
    std::vector<Shown> next;
    next.reserve(drafts.size());
    for (const draft_dates::ShownSection& section : sections) {
        if (section.drafts.empty())
            emptySection = section.title;
        for (const std::size_t index : section.drafts)
            next.push_back(Shown{&drafts[index], &section.title, drafts[index].id == current});
    }
    // The rows are settled before the empty section is announced, so a listener that reads the
    // model then finds both up to date.
    follow(next);
    if (emptySection != m_emptySection) {
        m_emptySection = emptySection;
        Q_EMIT emptySectionChanged();
    }
}

void DraftRowsModel::follow(const std::vector<Shown>& next)
{
    const QString query = m_sources.query();
    const bool newQuery = query != m_query;
    // Set before any row changes, because a view may ask for a line during the insert signals and
    // `lineOf` reads this query.
    m_query = query;
    // The cached texts start out unset, so a replaced row has them worked out again on the next
    // request.
    const auto rowOf = [](const Shown& shown) {
        return Row{.draft = *shown.draft,
                   .section = *shown.section,
                   .selected = shown.selected,
                   .title = {},
                   .line = {},
                   .date = {},
                   .changedTwice = {}};
    };

    // The rows that stayed at both ends; in between, one of the changes a list view follows row by
    // row, else a new list.
    const auto sameKey = [](const Row& a, const Shown& b) { return a.draft.id == b.draft->id && sameText(a.section, *b.section); };
    const std::size_t n = m_rows.size();
    const std::size_t m = next.size();
    std::size_t prefix = 0;
    while (prefix < n && prefix < m && sameKey(m_rows[prefix], next[prefix]))
        ++prefix;
    // The suffix may not reach into the prefix, else a row could be counted at both ends and the
    // counts below would go wrong.
    std::size_t suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && sameKey(m_rows[n - 1 - suffix], next[m - 1 - suffix]))
        ++suffix;
    const std::size_t oldEnd = n - suffix;
    const std::size_t newEnd = m - suffix;
    const std::size_t oldCount = oldEnd - prefix;
    const std::size_t newCount = newEnd - prefix;
    const auto sameRun = [&](std::size_t oldFrom, std::size_t newFrom, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (!sameKey(m_rows[oldFrom + i], next[newFrom + i]))
                return false;
        return true;
    };
    const auto removeRow = [this](std::size_t row) {
        beginRemoveRows({}, int(row), int(row));
        m_rows.erase(m_rows.begin() + qsizetype(row));
        endRemoveRows();
    };
    const auto insertRow = [&](std::size_t row) {
        beginInsertRows({}, int(row), int(row));
        m_rows.insert(m_rows.begin() + qsizetype(row), rowOf(next[row]));
        endInsertRows();
    };
    bool reset = false;
    if (oldCount == 0 && newCount == 0) {
        // The same rows.
    } else if (oldCount == 0) {
        beginInsertRows({}, int(prefix), int(newEnd) - 1);
        std::vector<Row> added;
        for (std::size_t i = prefix; i < newEnd; ++i)
            added.push_back(rowOf(next[i]));
        m_rows.insert(m_rows.begin() + qsizetype(prefix), std::make_move_iterator(added.begin()),
                      std::make_move_iterator(added.end()));
        endInsertRows();
    } else if (newCount == 0) {
        beginRemoveRows({}, int(prefix), int(oldEnd) - 1);
        m_rows.erase(m_rows.begin() + qsizetype(prefix), m_rows.begin() + qsizetype(oldEnd));
        // Old A B C D and new C A B D share the suffix D, leaving three changed rows on each side.
        // A B is found one place further down in the new list, and C matches its first entry, so C
        // moves from row 2 to row 0.
        endRemoveRows();
    } else if (oldCount == newCount && sameRun(prefix, prefix + 1, oldCount - 1)) {
        // The last of the changed rows went up to their start: an edited draft goes to the top.
        if (sameKey(m_rows[oldEnd - 1], next[prefix])) {
            beginMoveRows({}, int(oldEnd) - 1, int(oldEnd) - 1, {}, int(prefix));
            std::rotate(m_rows.begin() + qsizetype(prefix), m_rows.begin() + qsizetype(oldEnd) - 1,
                        m_rows.begin() + qsizetype(oldEnd));
            endMoveRows();
        } else {
            // The run shifted but the row that left is not the one that came, for example because
            // its section changed. Removing at the end first leaves the index `prefix` valid for
            // the insertion.
            removeRow(oldEnd - 1);
            insertRow(prefix);
        }
    } else if (oldCount == newCount && sameRun(prefix + 1, prefix, oldCount - 1)) {
        // The first of them went down to their end.
        if (sameKey(m_rows[prefix], next[newEnd - 1])) {
            // The destination is counted before the move, so it is one past the last changed row:
            // taking row 0 below row 2 names row 3, though the row ends up at 2.
            beginMoveRows({}, int(prefix), int(prefix), {}, int(oldEnd));
            std::rotate(m_rows.begin() + qsizetype(prefix), m_rows.begin() + qsizetype(prefix) + 1,
                        m_rows.begin() + qsizetype(oldEnd));
            endMoveRows();
        } else {
            removeRow(prefix);
            // Both sides have equally many changed rows, so after the removal this index is the
            // end of the changed stretch.
            insertRow(newEnd - 1);
        }
    } else {
        reset = true;
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(next.size());
        for (const Shown& shown : next)
            m_rows.push_back(rowOf(shown));
        endResetModel();
    }

    // The rows now stand as in `next`: what changed in them is drawn again.
    int first = -1;
    // Neighbouring rows that differ are announced as one range: if rows 2, 3 and 5 changed, views
    // hear of 2 to 3 and then of 5. After a reset the rows are already fresh and the loop is
    // skipped.
    for (std::size_t i = 0; !reset && i < next.size(); ++i) {
        Row& row = m_rows[i];
        // A new query affects the line of each row, even where the draft itself is untouched.
        const bool differs = newQuery || row.selected != next[i].selected || !sameContent(row.draft, *next[i].draft);
        if (differs)
            row = rowOf(next[i]);
        if (differs && first < 0)
            first = int(i);
        if (!differs && first >= 0) {
            changed(first, int(i) - 1);
            first = -1;
        }
    }
    if (first >= 0)
        changed(first, int(next.size()) - 1);

    // Looked up last, since inserts, moves and the redraw above can all change which row is
    // selected.
    const auto selected = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.selected; });
    const int currentRow = selected == m_rows.end() ? -1 : int(selected - m_rows.begin());
    if (currentRow != m_currentRow) {
        m_currentRow = currentRow;
        Q_EMIT currentRowChanged();
    }
}

void DraftRowsModel::changed(int first, int last)
{
    Q_EMIT dataChanged(index(first), index(last));
}

// A plain refresh compares only drafts, selection and query, so it would miss a title or mark that
// changed elsewhere. The caches are therefore emptied first and the rows announced, while their
// indexes still match what views know.
void DraftRowsModel::refreshAll()
{
    for (Row& row : m_rows) {
        row.title.reset();
        row.line.reset();
        row.date.reset();
        row.changedTwice.reset();
    }
    if (!m_rows.empty())
        changed(0, int(m_rows.size()) - 1);
    refresh();
}

std::vector<QUuid> DraftRowsModel::shownIDs() const
{
    std::vector<QUuid> ids;
    ids.reserve(m_rows.size());
    for (const Row& row : m_rows)
        ids.push_back(row.draft.id);
    return ids;
}

int DraftRowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString DraftRowsModel::lineOf(const Draft& draft) const
{
    // Rich text: the search's match stands out in its snippet.
    if (!m_query.isEmpty())
        if (const std::optional<Draft::Snippet> snippet = Draft::searchSnippet(draft, m_query)) {
            // The three pieces are escaped separately, so the bold tags are the only markup and a
            // "<" typed in the draft shows as text. The tail gets what the limit leaves: a match
            // ending at 40 allows 260 more units, and one ending past 300 allows none.
            const QString& text = snippet->text;
            const qsizetype end = snippet->location + snippet->length;
            return text.left(snippet->location).toHtmlEscaped() + QStringLiteral("<b>")
                + text.mid(snippet->location, snippet->length).toHtmlEscaped() + QStringLiteral("</b>")
                + cut(text.mid(end), std::max<qsizetype>(0, lineLimit - end)).toHtmlEscaped();
        }
    return Draft::previewStart(draft, lineLimit).toHtmlEscaped();
}

QVariant DraftRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    // The row's text fields are mutable, which lets this const method store each answer on the
    // first request and reuse it afterwards.
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case idRole: return row.draft.id.toString(QUuid::WithoutBraces);
    case sectionRole: return row.section;
    case titleRole:
        if (!row.title)
            row.title = m_sources.title(row.draft);
        return *row.title;
    case lineRole:
        if (!row.line)
            row.line = lineOf(row.draft);
        return *row.line;
    case dateRole:
        if (!row.date)
            row.date = m_sources.dateLabel(row.draft.modified);
        return *row.date;
    case selectedRole: return row.selected;
    case changedTwiceRole:
        if (!row.changedTwice)
            row.changedTwice = m_sources.changedTwice(row.draft.id);
        return *row.changedTwice;
    default: return {};
    }
}

QHash<int, QByteArray> DraftRowsModel::roleNames() const
{
    return {{idRole, "draftID"},
            {sectionRole, "section"},
            {titleRole, "title"},
            {lineRole, "line"},
            {dateRole, "date"},
            {selectedRole, "selected"},
            {changedTwiceRole, "changedTwice"}};
}
