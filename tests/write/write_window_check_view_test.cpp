// Checking inside the Write window, offscreen: the pane's bar and Ctrl+Return start the check of
// the open draft's editor model, the review column shows and its first card takes the keys (after
// Ctrl+Return they stay in the text), fixes go through the text view as undoable edits, and
// Escape ends the shown check.

#include "review/review_view_texts.h"
#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"
#include "support/review/review_fakes.h"
#include "support/write/manual_check_fakes.h"
#include "support/write/recording_draft_checking.h"
#include "write/write_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace test_support;
using namespace std::chrono_literals;

class WriteWindowCheckTest : public testing::Test {
protected:
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock;
    FakeCheckLeg leg;
    RecordingAnnouncer announcer;
    WriteWindowModel model{store, defaults, clock, nullptr};
    RecordingDraftChecking checks{[this](const Draft& draft) {
        return std::make_unique<ManualInputViewModel>(draft.text, manualCheckServices(leg, clock));
    }};
    int& editorsMade = checks.editorsMade;
    WriteWindow window{model, {.checks = &checks, .clock = &clock, .announcer = &announcer}};

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QQuickWidget* reviewView() const { return window.findChild<QQuickWidget*>(QStringLiteral("WriteReviewColumn")); }
    // The item of the review column that holds (or takes, with the column) the keys.
    QQuickItem* columnFocus() const { return reviewView()->quickWindow()->activeFocusItem(); }
    void clickCheckButton()
    {
        auto* bar = window.findChild<QQuickWidget*>(QStringLiteral("DraftPaneBar"));
        QQuickItem* button = bar->rootObject()->findChild<QQuickItem*>(QStringLiteral("check"));
        ASSERT_TRUE(button && button->isVisible());
        QTest::mouseClick(bar, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QCoreApplication::processEvents();
    }
    // Every element of the window that reads as focused: what a screen reader meets.
    static void collectFocused(QAccessibleInterface* element, QList<QAccessibleInterface*>& focused, int depth = 0)
    {
        if (!element || depth > 80)
            return;
        if (element->state().focused)
            focused << element;
        for (int i = 0; i < element->childCount(); ++i)
            collectFocused(element->child(i), focused, depth + 1);
    }
    void checkTwoFixes()
    {
        type(QStringLiteral("Thes are wrds."));
        leg.next = answered(
            {fix(0, QStringLiteral("Thes"), QStringLiteral("These")), fix(9, QStringLiteral("wrds"), QStringLiteral("words"))});
        clickCheckButton();
        ASSERT_TRUE(reviewView()->isVisible());
        ASSERT_TRUE(columnFocus());
        ASSERT_EQ(columnFocus()->objectName(), QStringLiteral("card.0"));
    }
    void type(const QString& text)
    {
        window.textView()->setFocus();
        QTest::keyClicks(window.textView(), text);
        QCoreApplication::processEvents();
    }
};

// Checked without leaving the text, the first card is marked and what the user types next goes
// on into the draft; the column, once it has the keys, gives them to that card, never to a
// control it keeps hidden (its sign-in card).
TEST_F(WriteWindowCheckTest, CtrlReturnKeepsTheKeysInTheText)
{
    type(QStringLiteral("Thes are wrds."));
    leg.next = answered(
        {fix(0, QStringLiteral("Thes"), QStringLiteral("These")), fix(9, QStringLiteral("wrds"), QStringLiteral("words"))});
    QTest::keyClick(window.textView(), Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(leg.requests.size(), 1U);
    EXPECT_EQ(leg.requests[0].text, QStringLiteral("Thes are wrds."));
    EXPECT_EQ(window.textView()->text(), QStringLiteral("Thes are wrds."));  // no line break typed
    ASSERT_TRUE(reviewView()->isVisible());
    EXPECT_EQ(window.column()->focusedCardIndex(), 0);
    EXPECT_TRUE(window.textView()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Yes"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.editorModel()->text(), QStringLiteral("Thes are wrds. Yes"));

    leg.next = answered({fix(0, QStringLiteral("Thes"), QStringLiteral("These"))});
    QTest::keyClick(window.textView(), Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(reviewView()->isVisible());
    reviewView()->setFocus();
    QCoreApplication::processEvents();
    QQuickItem* held = columnFocus();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->objectName(), QStringLiteral("card.0"));
    EXPECT_TRUE(held->isVisible());
    EXPECT_GT(held->width(), 0);

    // Nothing found: what holds the column's keys still shows.
    window.textView()->setFocus();
    leg.next = answered({});
    QTest::keyClick(window.textView(), Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(reviewView()->isVisible());
    reviewView()->setFocus();
    QCoreApplication::processEvents();
    held = columnFocus();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->isVisible()) << held->objectName().toStdString();
    EXPECT_GT(held->width(), 0);
}

TEST_F(WriteWindowCheckTest, TheCheckButtonFocusesTheFirstCardWhichTakesReturnAndTheFixIsOneUndoStep)
{
    type(QStringLiteral("Thes are wrds."));
    ASSERT_EQ(window.editorModel()->text(), QStringLiteral("Thes are wrds."));
    EXPECT_FALSE(reviewView()->isVisible());

    leg.next = answered(
        {fix(0, QStringLiteral("Thes"), QStringLiteral("These")), fix(9, QStringLiteral("wrds"), QStringLiteral("words"))});
    clickCheckButton();
    ASSERT_EQ(leg.requests.size(), 1U);
    ASSERT_TRUE(reviewView()->isVisible());
    EXPECT_EQ(window.column()->focusedCardIndex(), 0);
    EXPECT_TRUE(reviewView()->hasFocus());
    ASSERT_TRUE(columnFocus());
    EXPECT_EQ(columnFocus()->objectName(), QStringLiteral("card.0"));

    // Return accepts the focused card; the next one keeps the focus and the keys.
    QTest::keyClick(reviewView(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.textView()->text(), QStringLiteral("These are wrds."));
    EXPECT_EQ(window.editorModel()->text(), QStringLiteral("These are wrds."));
    EXPECT_EQ(window.column()->focusedCardIndex(), 0);
    EXPECT_TRUE(reviewView()->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(model.currentDraft().text, QStringLiteral("These are wrds."));

    // Delete skips the last card: nothing is focused and the text has the keys again.
    QTest::keyClick(reviewView(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.column()->focusedCardIndex(), -1);
    EXPECT_TRUE(window.textView()->hasFocus());
    EXPECT_EQ(window.textView()->text(), QStringLiteral("These are wrds."));

    // The fix was one step of the text's own undo.
    QTest::keyClick(window.textView(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.editorModel()->text(), QStringLiteral("Thes are wrds."));

    // Escape ends the shown check and keeps the window.
    ASSERT_TRUE(window.editorModel()->hasChecked());
    window.escape();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.editorModel()->hasChecked());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !reviewView()->isVisible(); }, 1000));  // slid out
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WriteWindowCheckTest, SpeaksTheOpeningAndTheCheckWhileWhatItSaysStillHolds)
{
    ASSERT_EQ(announcer.texts(), QStringList{ManualInputViewModel::openedAnnouncement()});
    EXPECT_TRUE(announcer.posts[0].wanted());

    type(QStringLiteral("Thes are wrds."));
    leg.held.holds = true;
    leg.next = answered(
        {fix(0, QStringLiteral("Thes"), QStringLiteral("These")), fix(9, QStringLiteral("wrds"), QStringLiteral("words"))});
    Q_EMIT window.checkRequested();
    QCoreApplication::processEvents();
    ASSERT_EQ(announcer.posts.size(), 2U);
    EXPECT_TRUE(announcer.posts[1].text.startsWith(QStringLiteral("Checking"))) << announcer.posts[1].text.toStdString();
    EXPECT_TRUE(announcer.posts[1].wanted());

    // Ready: the count is spoken and the loading line falls silent.
    leg.held.release();
    QCoreApplication::processEvents();
    ASSERT_EQ(announcer.posts.size(), 3U);
    const bool proposals = window.editorModel()->replacementScope() == ReplacementScope::wholeSelection;
    EXPECT_EQ(announcer.posts[2].text, suggestionsReadyAnnouncement(2, proposals));
    EXPECT_FALSE(announcer.posts[1].wanted());
    EXPECT_TRUE(announcer.posts[2].wanted());

    // One skipped: what is left is spoken while the count holds.
    QTest::keyClick(reviewView(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    ASSERT_EQ(announcer.posts.size(), 4U);
    EXPECT_EQ(announcer.posts[3].text, *suggestionsLeftAnnouncement(2, 1, proposals));
    EXPECT_TRUE(announcer.posts[3].wanted());
    QTest::keyClick(reviewView(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(announcer.posts[3].wanted());

    // Ending the shown check says nothing.
    const std::size_t spoken = announcer.posts.size();
    window.escape();
    QCoreApplication::processEvents();
    EXPECT_EQ(announcer.posts.size(), spoken);
}

TEST_F(WriteWindowCheckTest, NothingToCheckWhileBlankOrBusyAndEachDraftHasItsOwnEditorModel)
{
    type(QStringLiteral("  "));
    QTest::keyClick(window.textView(), Qt::Key_Return);
    Q_EMIT window.checkRequested();
    EXPECT_TRUE(leg.requests.empty());
    EXPECT_FALSE(window.pane().canCheck());

    type(QStringLiteral("Some text."));
    leg.held.holds = true;
    Q_EMIT window.checkRequested();
    Q_EMIT window.checkRequested();  // a check runs: the second does nothing
    EXPECT_EQ(leg.requests.size(), 1U);
    EXPECT_TRUE(window.pane().busy());

    ManualInputViewModel* first = window.editorModel();
    const int made = editorsMade;
    model.newDraft();
    EXPECT_EQ(editorsMade, made + 1);
    EXPECT_NE(window.editorModel(), first);
    EXPECT_TRUE(window.editorModel()->text().isEmpty());
    EXPECT_EQ(window.pane().draft(), window.editorModel());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !reviewView()->isVisible(); }, 1000));
    leg.held.release();
}

TEST_F(WriteWindowCheckTest, CopyPutsTheWholeDraftOnTheClipboardAndCopiedShowsTwoSecondsAfterTheFirstPress)
{
    type(QStringLiteral("Dear Sam, see you."));
    window.editorModel()->setSelection({0, 4});
    window.pane().copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Dear Sam, see you."));
    EXPECT_TRUE(window.pane().copied());
    clock.advance(1s);
    window.pane().copy();
    clock.advance(1s);
    EXPECT_FALSE(window.pane().copied());  // the first press's two seconds
    clock.advance(1s);
    EXPECT_FALSE(window.pane().copied());
}

}  // namespace

namespace {

// After a check the one focused element is the marked card, which takes the keys, by its sentence;
// the view it is drawn in does not read as focused beside it.
TEST_F(WriteWindowCheckTest, TheMarkedCardIsTheOneFocusedElementByItsSentence)
{
    checkTwoFixes();
    QList<QAccessibleInterface*> focused;
    collectFocused(QAccessible::queryAccessibleInterface(&window), focused);
    QStringList names;
    for (QAccessibleInterface* element : focused)
        names << element->object()->objectName() + QLatin1Char(':') + element->text(QAccessible::Name);
    ASSERT_EQ(focused.size(), 1) << names.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(focused[0]->object(), columnFocus());
    EXPECT_EQ(focused[0]->text(QAccessible::Name), QStringLiteral("These"));
}

// Boxes over accessibility are in the screen's pixels (run at scale 2 too): the window, a widget
// and its characters, and an item of a view's scene.
TEST_F(WriteWindowCheckTest, BoxesAreInTheScreensPixels)
{
    checkTwoFixes();
    const qreal ratio = window.devicePixelRatio();
    const auto pixels = [ratio](const QRect& points) {
        return QRect((QPointF(points.topLeft()) * ratio).toPoint(), (QSizeF(points.size()) * ratio).toSize());
    };
    QWidget* text = window.textView();
    QAccessibleInterface* textElement = QAccessible::queryAccessibleInterface(text);
    ASSERT_TRUE(textElement && textElement->textInterface());
    const QRect textBox = textElement->rect();
    EXPECT_EQ(textBox, pixels(QRect(text->mapToGlobal(QPoint()), text->size())));
    const QRect first = textElement->textInterface()->characterRect(0);
    EXPECT_TRUE(textBox.contains(first.center())) << first.x() << "," << first.y() << " in " << textBox.x() << "," << textBox.y();
    EXPECT_EQ(textElement->textInterface()->offsetAtPoint(first.center()), 0);

    QQuickItem* card = columnFocus();
    const QPoint cardAt = reviewView()->mapToGlobal(card->mapToScene(QPointF()).toPoint());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(card)->rect(), pixels(QRect(cardAt, QSize(int(card->width()), int(card->height())))));
}

}  // namespace
