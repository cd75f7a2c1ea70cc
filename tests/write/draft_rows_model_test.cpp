// The Write sidebar's rows follow the Write model through typing, a new draft, a deletion and a
// search, with the changes a list view follows (checked by Qt's model tester), and end as the
// sections show the drafts.

#include "support/common/manual_clock.h"
#include "support/drafts/drafts_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/write/write_window_services.h"
#include "write/write_view_model.h"
#include "write/write_view_texts.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DraftRowsModelTest : public testing::Test {
protected:
    // The folder is declared before the store that lives in it, so the store is destroyed first
    // and the folder removed after it.
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};

    void SetUp() override
    {
        // Saves Note 0 at noon on 10 March 2026, Note 1 on the 8th, and so back to Note 5 on 28
        // February, so the drafts fall into more than one section.
        for (int n = 0; n < 6; ++n)
            store.save(newTestDraft(QStringLiteral("Note %1\nabout it").arg(n), clock.now().addDays(-2 * n)));
    }

    // The rows' ids and sections, against what the sections say.
    static QStringList shown(const DraftRowsModel& rows)
    {
        QStringList all;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QModelIndex index = rows.index(row);
            all << index.data(DraftRowsModel::sectionRole).toString() + u' ' + index.data(DraftRowsModel::titleRole).toString();
        }
        return all;
    }
    // Reads the expected list from the model at the moment of the call, with the same clock and in
    // UTC, so the day borders do not depend on the machine's time zone.
    QStringList sections(const WriteWindowModel& model) const
    {
        QStringList all;
        for (const draft_dates::Section& section : model.sections(clock.now(), QTimeZone::utc()))
            for (const Draft& draft : section.drafts)
                all << section.title + u' ' + write_texts::draftTitle(draft);
        return all;
    }
};

TEST_F(DraftRowsModelTest, RowsFollowTheModelRowByRow)
{
    WriteWindowModel model{store, defaults, clock, nullptr};
    WriteViewModel views{model, bareViewServices(clock)};
    DraftRowsModel& rows = *views.rows();
    // Listens from before the first change. In Fatal mode a breach of the item model's signal
    // rules ends the program instead of failing one check.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&rows, &QAbstractItemModel::rowsMoved);

    views.select(model.draftList()[4].id.toString(QUuid::WithoutBraces));  // "Note 3", from last week
    ASSERT_EQ(shown(rows), sections(model));
    EXPECT_EQ(rows.currentRow(), 3);

    // Note 0 was saved at exactly 12:00:00, so an edit five seconds later is newer and puts Note 3
    // above it.
    clock.advance(std::chrono::seconds(5));
    model.textChanged(QStringLiteral("Note 3, edited\nabout it"), {});  // to the top, and to Today
    EXPECT_EQ(shown(rows), sections(model));
    EXPECT_EQ(rows.currentRow(), 0);
    model.textChanged(QStringLiteral("Note 3, again\nabout it"), {});
    EXPECT_EQ(shown(rows), sections(model));
    views.select(model.draftList()[1].id.toString(QUuid::WithoutBraces));  // "Note 0", of today
    model.textChanged(QStringLiteral("Note 0, edited\nabout it"), {});  // within Today: a move
    // The spy has counted since before the first edit, so the jump from last week to Today was not
    // told as a move.
    EXPECT_EQ(moves.size(), 1);
    EXPECT_EQ(rows.index(0).data(DraftRowsModel::lineRole).toString(), QStringLiteral("about it"));

    views.newDraft();
    EXPECT_EQ(shown(rows), sections(model));
    views.deleteDraft(model.draftList()[3].id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(shown(rows), sections(model));
    // Checked before the search, so it covers the edits, the new draft and the deletion: a reset
    // there would cost a list view its selection.
    EXPECT_EQ(resets.size(), 0);

    views.setQuery(QStringLiteral("edited"));
    EXPECT_EQ(shown(rows), sections(model));
    EXPECT_EQ(rows.emptySection(), QString());
    // During a search the line holds title and text together with the hit in bold; without a query
    // it was the bare "about it".
    EXPECT_EQ(rows.index(0).data(DraftRowsModel::lineRole).toString(), QStringLiteral("Note 0, <b>edited</b> about it"));
    views.setQuery(QStringLiteral("nowhere"));
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(rows.emptySection(), QStringLiteral("0 drafts"));
}

}  // namespace
