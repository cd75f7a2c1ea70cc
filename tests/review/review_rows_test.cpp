#include "review/review_rows.h"

#include "review/review_harness.h"

#include <gtest/gtest.h>

// "Teh cat sat on teh mat": a longer fix at 0 moves the later ones and stales the one it overlaps.
TEST(ReviewRows, AnAcceptedFixMovesTheLaterOnesAndStalesTheOverlappingOne)
{
    ReviewRows rows;
    rows.show({reviewFix(0, "Teh cat", "The big cat"), reviewFix(4, "cat", "dog"), reviewFix(15, "teh", "the")});
    const QUuid overlapping = rows.rowIDs()[1];
    const AcceptedFixEdit edit = rows.accepted(0);
    EXPECT_EQ(edit, (AcceptedFixEdit{0, 7, 4}));
    EXPECT_EQ(fixLocations(rows.suggestions()), (std::vector<qint64>{4, 19}));
    EXPECT_TRUE(rows.staleRowIDs().contains(overlapping));
    EXPECT_EQ(rows.acceptableCount(), 1);
    EXPECT_EQ(rows.removals(), 1);

    // A stale row that goes takes its mark with it.
    rows.remove(0);
    EXPECT_TRUE(rows.staleRowIDs().isEmpty());
    EXPECT_EQ(rows.indexOf(overlapping), std::nullopt);
}

TEST(ReviewRows, ArrivingFixesMovePastTheAcceptedEditsOrGoStaleOverThem)
{
    ReviewRows rows;
    rows.append({reviewFix(2, "h c", "h-c"), reviewFix(15, "teh", "the")}, {{0, 7, 4}});
    EXPECT_EQ(fixLocations(rows.suggestions()), (std::vector<qint64>{2, 19}));
    EXPECT_TRUE(rows.isStale(0));
    EXPECT_FALSE(rows.isStale(1));
    EXPECT_EQ(rows.rows().size(), 2u);
}
