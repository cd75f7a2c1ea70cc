/*
 * Follows a clipboard loan from start to end: making it saves what is on the clipboard, lending
 * puts a fix there or adopts another app's copy, and giving back restores what was saved. The
 * clipboard's change count ties these steps together. The loan remembers the count at which it was
 * lent, and restores only while that is still the current one, so a newer copy is not overwritten.
 * A loan is settled once, and later calls to give back return false.
 */
#include "capture/pasteboard_loan.h"

#include "support/platform/simulated_pasteboard.h"

#include <gtest/gtest.h>

namespace {
using Item = SimulatedPasteboard::DeclaredItem;

const QString html = QStringLiteral("text/html");
const QString image = QStringLiteral("image/png");

Item textItem(const QString& text)
{
    return {{PasteboardType::plainText, text.toUtf8()}};
}

// Keeps the order in which the types were declared, and the comparisons below depend on it.
QStringList typesOf(const Item& item)
{
    QStringList types;
    for (const auto& [type, data] : item)
        types.append(type);
    return types;
}
}  // namespace

TEST(PasteboardLoan, LendsTheFixMarkedAndGivesBackEveryFormat)
{
    SimulatedPasteboard pasteboard;
    pasteboard.copyFromApp({
        {{PasteboardType::plainText, "first"}, {html, "<b>first</b>"}},
        {{image, QByteArray("\x89PNG", 4)}},
    });
    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan);
    EXPECT_FALSE(loan->lent());

    ASSERT_TRUE(loan->lendFix(QStringLiteral("fixed")));
    EXPECT_EQ(loan->lent(), pasteboard.changeCount());
    // The fix stays on this machine, while the user's content below goes back without that limit.
    EXPECT_TRUE(pasteboard.lastWriteOptions.currentHostOnly);
    ASSERT_EQ(pasteboard.items().size(), 1);
    EXPECT_EQ(typesOf(pasteboard.items()[0]),
              (QStringList{PasteboardType::plainText, PasteboardType::transient, PasteboardType::concealed}));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("fixed"));

    EXPECT_TRUE(loan->giveBack());
    EXPECT_TRUE(loan->isGivenBack());
    EXPECT_FALSE(pasteboard.lastWriteOptions.currentHostOnly);
    // Both items return with their formats in order, and each gains a transient marker at its end.
    const QList<Item> expected{
        {{PasteboardType::plainText, "first"}, {html, "<b>first</b>"}, {PasteboardType::transient, ""}},
        {{image, QByteArray("\x89PNG", 4)}, {PasteboardType::transient, ""}},
    };
    EXPECT_EQ(pasteboard.items(), expected);

    EXPECT_FALSE(loan->giveBack()) << "a loan is settled once";
}

TEST(PasteboardLoan, EmptyClipboardStaysEmpty)
{
    SimulatedPasteboard pasteboard;
    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan);
    // Nothing to save is not a failure: the loan exists, and giving back removes the lent text and
    // leaves the clipboard empty.
    EXPECT_TRUE(loan->saved().isEmpty());
    ASSERT_TRUE(loan->lendFix(QStringLiteral("x")));
    EXPECT_TRUE(loan->giveBack());
    EXPECT_TRUE(pasteboard.items().isEmpty());
}

TEST(PasteboardLoan, TypesWithoutDataAreLeftOutAndAnUnreadableItemGivesNoLoan)
{
    SimulatedPasteboard pasteboard;
    // The HTML type is declared but has no data. It is dropped, and the item survives through its
    // plain text.
    pasteboard.copyFromApp({{{PasteboardType::plainText, "kept"}, {html, std::nullopt}}});
    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan);
    ASSERT_TRUE(loan->lendFix(QStringLiteral("fix")));
    ASSERT_TRUE(loan->giveBack());
    EXPECT_EQ(pasteboard.items(), (QList<Item>{{{PasteboardType::plainText, "kept"}, {PasteboardType::transient, ""}}}));

    // Here the second item has no readable type at all. Lending would lose it for good, so no loan
    // is made, even though the first item could be saved.
    pasteboard.copyFromApp({textItem(QStringLiteral("ok")), {{html, std::nullopt}, {image, std::nullopt}}});
    const qint64 before = pasteboard.changeCount();
    EXPECT_FALSE(PasteboardLoan::make(pasteboard));
    EXPECT_EQ(pasteboard.changeCount(), before) << "nothing is written without a loan";
}

TEST(PasteboardLoan, ConcealedContentGoesBackHostOnlyAndTransientIsNotDoubled)
{
    SimulatedPasteboard pasteboard;
    // The concealed marker on the user's own content makes the restoring write host-only too. The
    // transient marker is already there and keeps its place instead of being added again.
    pasteboard.copyFromApp(
        {{{PasteboardType::plainText, "pw"}, {PasteboardType::concealed, ""}, {PasteboardType::transient, ""}}});
    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan);
    ASSERT_TRUE(loan->lendFix(QStringLiteral("fix")));
    ASSERT_TRUE(loan->giveBack());
    EXPECT_TRUE(pasteboard.lastWriteOptions.currentHostOnly);
    EXPECT_EQ(typesOf(pasteboard.items()[0]),
              (QStringList{PasteboardType::plainText, PasteboardType::concealed, PasteboardType::transient}));
}

TEST(PasteboardLoan, ACopyMadeWhileLentStays)
{
    SimulatedPasteboard pasteboard;
    pasteboard.copyTextFromApp(QStringLiteral("user's"));
    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan->lendFix(QStringLiteral("fix")));
    // This copy moves the change count past the one the loan remembers, so giving back leaves the
    // clipboard alone. The second attempt below changes nothing either.
    pasteboard.copyTextFromApp(QStringLiteral("newer"));
    EXPECT_FALSE(loan->giveBack());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("newer"));
    EXPECT_FALSE(loan->giveBack());
}

TEST(PasteboardLoan, NeverLentGivesNothingBack)
{
    SimulatedPasteboard pasteboard;
    pasteboard.copyTextFromApp(QStringLiteral("user's"));
    auto loan = PasteboardLoan::make(pasteboard);
    const qint64 before = pasteboard.changeCount();
    // Without a lent count there is nothing to undo. The loan does not count as given back, unlike
    // one that was settled.
    EXPECT_FALSE(loan->giveBack());
    EXPECT_FALSE(loan->isGivenBack());
    EXPECT_EQ(pasteboard.changeCount(), before);
}

TEST(PasteboardLoan, LentByAnotherAppsCopyIsGivenBack)
{
    SimulatedPasteboard pasteboard;
    pasteboard.copyTextFromApp(QStringLiteral("user's"));
    auto loan = PasteboardLoan::make(pasteboard);
    pasteboard.copyTextFromApp(QStringLiteral("selection"));  // the app's copy
    // The loan did not write this content itself. Taking over its change count makes it count as
    // lent, so the user's text can replace it.
    loan->setLent(pasteboard.changeCount());
    EXPECT_TRUE(loan->giveBack());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("user's"));
}

TEST(PasteboardLoan, RefusedWritesAreReported)
{
    SimulatedPasteboard pasteboard;
    pasteboard.copyTextFromApp(QStringLiteral("user's"));
    auto loan = PasteboardLoan::make(pasteboard);
    pasteboard.refuseWrites = true;
    EXPECT_FALSE(loan->lendFix(QStringLiteral("fix")));
    EXPECT_TRUE(loan->isGivenBack()) << "a refused fix settles the loan at once";

    // The restoring write itself fails: the loan does not claim the clipboard was restored.
    pasteboard.refuseWrites = false;
    // The refused fix settled the first loan, so the second half needs a new one.
    auto second = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->lendFix(QStringLiteral("fix")));
    // The fix is already on the clipboard when writes stop working, so only the restoring write is
    // refused.
    pasteboard.refuseWrites = true;
    EXPECT_FALSE(second->giveBack());
}
