// The real Write window's Tab chain, offscreen: Tab and Shift+Tab walk every control of the
// toolbar, the sidebar, the banners and the bar under the draft in reading order and come round
// again, the draft text included; in the text, Tab indents and Ctrl+Tab leaves.

#include "support/review/review_fakes.h"
#include "support/write/fake_draft_trash.h"
#include "support/write/write_window_services.h"
#include "write/recently_deleted.h"
#include "write/write_view_model.h"
#include "write/write_window.h"

#include <QAccessible>
#include <QApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class WriteWindowTabTest : public testing::Test {
protected:
    BareWriteWindow bare;
    WriteWindow& window = bare.window;
    RecordingAnnouncer announcer;
    FakeDraftTrash trashed;
    std::vector<DeletedDraft>& trash = trashed.local;  // Recently Deleted's rows
    QStringList& deletedForGood = trashed.deletedForGood;

    void SetUp() override
    {
        trashed.syncing = false;
        bare.mountViews(&trashed, &announcer);
        // A draft with words, so that Check and Copy are on.
        bare.model.newDraftWithText(QStringLiteral("Dear Sam,\nthe boat is ready."));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.textView()->setFocus();
        QCoreApplication::processEvents();
    }
    // Where the keyboard is: the widget, and within a QML view the item that has the focus.
    struct Stop {
        QWidget* widget = nullptr;
        QQuickItem* item = nullptr;
        bool operator==(const Stop&) const = default;
    };
    static Stop focused()
    {
        Stop stop{QApplication::focusWidget(), nullptr};
        if (auto* view = qobject_cast<QQuickWidget*>(stop.widget))
            stop.item = view->quickWindow()->activeFocusItem();
        return stop;
    }
    // Within a list the focus is on its current row: the list is the stop.
    static Stop stopOf(Stop stop)
    {
        for (QQuickItem* item = stop.item; item; item = item->parentItem())
            if (item->activeFocusOnTab()) {
                stop.item = item;
                break;
            }
        return stop;
    }
    static std::string describe(const Stop& stop)
    {
        if (!stop.widget)
            return "nothing";
        std::string text = stop.widget->objectName().toStdString();
        if (stop.item)
            text += " / " + stop.item->objectName().toStdString();
        return text;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    QString focusedName() const
    {
        const Stop stop = focused();
        return stop.item ? stop.item->objectName() : QString();
    }
    // Tab from the draft on until the control of that name has the keys.
    void tabTo(const QString& name)
    {
        window.textView()->setFocus();
        press(Qt::Key_Tab, Qt::ControlModifier);
        for (int i = 0; i < 40 && focusedName() != name; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), name);
    }
    // The stops met from the draft on, one key at a time, until the draft has the keyboard again.
    std::vector<Stop> walk(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        std::vector<Stop> met;
        press(key, modifiers);
        for (int i = 0; i < 60 && focused().widget != window.textView(); ++i) {
            met.push_back(stopOf(focused()));
            press(key, modifiers & ~Qt::ControlModifier);
        }
        return met;
    }
};

TEST_F(WriteWindowTabTest, TabWalksEveryViewInReadingOrderAndComesBackToTheDraft)
{
    const std::vector<Stop> forward = walk(Qt::Key_Tab, Qt::ControlModifier);
    std::vector<std::string> seen;
    for (const Stop& stop : forward)
        seen.push_back(describe(stop));
    SCOPED_TRACE(testing::PrintToString(seen));
    ASSERT_FALSE(forward.empty());
    EXPECT_EQ(focused().widget, window.textView());

    // Every stop is a control that shows, each once; the views come in reading order from the
    // bar under the draft round to the sidebar on the leading side, the toolbar beside it and the
    // format bar above the draft.
    QStringList views;
    for (const Stop& stop : forward) {
        ASSERT_NE(stop.item, nullptr);
        EXPECT_TRUE(stop.item->isVisible());
        EXPECT_GT(stop.item->width(), 0);
        EXPECT_EQ(std::count(forward.begin(), forward.end(), stop), 1);
        if (views.isEmpty() || views.last() != stop.widget->objectName())
            views << stop.widget->objectName();
    }
    EXPECT_EQ(views, (QStringList{"DraftPaneBar", "WriteSidebar", "WriteToolbar", "DraftPaneTop"}));

    // Shift+Tab (and Ctrl+Shift+Tab out of the draft) meets the same stops backwards.
    std::vector<Stop> backward = walk(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);

    // A banner's button above the draft is the last stop before it.
    bare.model.deleteDraft(bare.model.currentID());
    window.textView()->setFocus();
    QCoreApplication::processEvents();
    const std::vector<Stop> withBanner = walk(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_FALSE(withBanner.empty());
    EXPECT_EQ(describe(withBanner.back()), "DraftPaneTop / undo");
}

// The one view of its window (as the conflict sheet's) keeps Tab coming round within it.
TEST_F(WriteWindowTabTest, TabComesRoundInAWindowOfOneView)
{
    QWidget sheet;
    auto* layout = new QVBoxLayout(&sheet);
    QQuickWidget* toolbar = window.makeView(QStringLiteral("WriteToolbar"), &sheet);
    layout->addWidget(toolbar);
    sheet.resize(700, 60);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    toolbar->setFocus();
    press(Qt::Key_Tab);
    QQuickItem* first = focused().item;
    ASSERT_NE(first, nullptr);
    std::vector<QQuickItem*> met{first};
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab);
        ASSERT_EQ(focused().widget, toolbar);
        if (focused().item == first)
            break;
        met.push_back(focused().item);
    }
    EXPECT_EQ(focused().item, first) << "Tab did not come round";
    EXPECT_GT(met.size(), 1u);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused().item, met.back());
}

// The Auto-check question takes the keys on its default button, and however it is answered they
// go back to the switch that asked, with its ring.
TEST_F(WriteWindowTabTest, TheAutoCheckQuestionGivesTheKeysBackToTheSwitch)
{
    const auto ringShown = [](QQuickItem* item) {
        auto* ring = item ? item->findChild<QQuickItem*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly) : nullptr;
        return ring && ring->isVisible();
    };
    const struct {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> answer;
        bool turnsOn;
    } cases[] = {
        {"Escape", {{Qt::Key_Escape, Qt::NoModifier}}, false},
        {"Cancel", {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier}}, false},
        {"Turn On", {{Qt::Key_Return, Qt::NoModifier}}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        bare.model.setUnderlines(false, false);
        window.textView()->setFocus();
        press(Qt::Key_Tab, Qt::ControlModifier);
        for (int i = 0; i < 30 && !(focused().item && focused().item->objectName() == QLatin1String("autoCheck")); ++i)
            press(Qt::Key_Tab);
        QQuickItem* autoCheck = focused().item;
        ASSERT_TRUE(autoCheck && autoCheck->objectName() == QLatin1String("autoCheck"));

        press(Qt::Key_Space);
        QQuickItem* turnOn = focused().item;
        ASSERT_TRUE(turnOn);
        EXPECT_EQ(turnOn->objectName(), QStringLiteral("turnOn"));
        EXPECT_TRUE(ringShown(turnOn));

        for (const auto& [key, modifiers] : each.answer)
            press(key, modifiers);
        EXPECT_EQ(focused().item, autoCheck);
        EXPECT_TRUE(ringShown(autoCheck));
        EXPECT_EQ(bare.model.underlinesOn(), each.turnsOn);
    }
}

// Recently Deleted's Delete Now question, in the window: Tab keeps to its two buttons, and Escape
// answers it and leaves the window open.
TEST_F(WriteWindowTabTest, TheDeleteNowQuestionKeepsTabAndEscape)
{
    trash = {DeletedDraft{
        .id = QUuid::createUuid(), .title = "Old note", .line = "more", .deleted = bare.clock.now().addDays(-2), .rev = {}}};
    tabTo(QStringLiteral("recentlyDeletedButton"));
    press(Qt::Key_Space);
    tabTo(QStringLiteral("deleteNow"));
    press(Qt::Key_Space);
    EXPECT_EQ(focusedName(), QStringLiteral("confirmCancel"));
    QWidget* sidebar = focused().widget;
    for (const char* name : {"confirmDeleteNow", "confirmCancel", "confirmDeleteNow"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused().widget, sidebar);
        EXPECT_EQ(focusedName(), QString::fromLatin1(name));
    }
    for (const char* name : {"confirmCancel", "confirmDeleteNow"}) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedName(), QString::fromLatin1(name));
    }
    press(Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(focusedName(), QStringLiteral("deleteNow"));
    QQuickItem* question =
        static_cast<QQuickWidget*>(sidebar)->rootObject()->findChild<QQuickItem*>(QStringLiteral("deleteConfirmation"));
    ASSERT_TRUE(question);
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(deletedForGood.isEmpty());
}

// Every control of the format bar is a Tab stop with the ring, named for a screen reader, and
// Space performs it: Quote and Code have no shortcut, so Tab is the keyboard's only way to them.
TEST_F(WriteWindowTabTest, TheFormatBarWorksByKeys)
{
    QStringList names;
    tabTo(QStringLiteral("format.bold"));
    for (int i = 0; i < 20 && focused().widget == window.findChild<QQuickWidget*>(QStringLiteral("DraftPaneTop")); ++i) {
        QQuickItem* item = focused().item;
        auto* ring = item->findChild<QQuickItem*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(ring && ring->isVisible()) << item->objectName().toStdString();
        names << QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(names, (QStringList{"Bold", "Italic", "Strikethrough", "Heading", "Bulleted list", "Numbered list", "Checklist",
                                  "Quote", "Code", "Link"}));

    window.editorModel()->setSelection({0, 0});
    tabTo(QStringLiteral("format.text.quote"));
    press(Qt::Key_Space);
    EXPECT_TRUE(window.editorModel()->text().startsWith(QStringLiteral("> Dear Sam,")));
}

// Undo deleting: the banner goes with its button, and the keys go to the draft, not with them.
TEST_F(WriteWindowTabTest, UndoDeletingLeavesNoKeysOnTheGoneButton)
{
    for (const auto outcome : {DraftSyncEngine::RestoreOutcome::restored, DraftSyncEngine::RestoreOutcome::deletedForGood}) {
        SCOPED_TRACE(int(outcome));
        bare.restoreOutcome = outcome;
        bare.model.newDraftWithText(QStringLiteral("Shopping"));
        bare.model.deleteDraft(bare.model.currentID());
        tabTo(QStringLiteral("undo"));
        press(Qt::Key_Space);
        EXPECT_FALSE(bare.model.deleted().has_value());
        EXPECT_EQ(focused().widget, window.textView());
    }
}

// The drafts list has a scroll bar that measures it: less than the whole list shows.
TEST_F(WriteWindowTabTest, TheDraftsListHasAScrollBar)
{
    for (int i = 0; i < 30; ++i)
        bare.model.newDraftWithText(QStringLiteral("Draft %1").arg(i));
    auto* sidebar = window.findChild<QQuickWidget*>(QStringLiteral("WriteSidebar"));
    ASSERT_TRUE(sidebar);
    QObject* bar = sidebar->rootObject()->findChild<QObject*>(QStringLiteral("draftsScrollBar"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->property("size").toDouble() < 1.0; }, 2000));
}

TEST_F(WriteWindowTabTest, InTheDraftTabIndentsAndShiftTabStays)
{
    press(Qt::Key_Tab);
    EXPECT_TRUE(window.editorModel()->text().contains(QLatin1Char('\t')));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused().widget, window.textView());
}

// Ctrl+W closes the window from the draft and from a view, as the close button does.
TEST_F(WriteWindowTabTest, CtrlWClosesTheWindowFromTheDraftAndTheViews)
{
    for (const bool fromDraft : {true, false}) {
        SCOPED_TRACE(fromDraft ? "draft" : "sidebar");
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (fromDraft)
            window.textView()->setFocus();
        else
            window.findChild<QQuickWidget*>(QStringLiteral("WriteSidebar"))->setFocus();
        QCoreApplication::processEvents();
        const QString before = window.editorModel()->text();
        press(Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.editorModel()->text(), before) << "no key reached the text";
    }
}

}  // namespace
