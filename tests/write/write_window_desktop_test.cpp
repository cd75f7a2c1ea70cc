// The Write window on the test desktop: typing into the draft, the alert about a draft that
// cannot be saved run modally to its end (Copy Text, Cancel, Close Anyway), the window's own
// selection with its place on the screen, the keyboard after Ctrl+N and where the views say they
// are.
#include "support/common/manual_clock.h"
#include "support/common/test_files.h"
#include "support/platform/desktop_keyboard.h"
#include "support/platform/in_memory_defaults.h"
#include "support/write/write_window_services.h"
#include "write/write_window_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMessageBox>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses the button titled `title` in the next message box that opens.
void answerNextAlert(const QString& title, QStringList& seenButtons)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, title, &seenButtons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seenButtons.clear();
        for (QAbstractButton* button : box->buttons())
            seenButtons << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == title) {
                poll->stop();
                poll->deleteLater();
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    });
    poll->start(50);
}

TEST(WriteWindowDesktop, TypesClosesWithAFailingStoreAndReadsItsOwnSelection)
{
    PlainWriteWindow plain;
    WriteWindowController& controller = plain.controller;
    const DraftStore& store = plain.store;
    controller.show(std::nullopt);
    WriteWindow* window = controller.window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    DraftTextView* text = window->textView();
    ASSERT_TRUE(text);
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Plans for Friday"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("bring bread"));
    EXPECT_EQ(controller.model()->currentDraft().text, QStringLiteral("Plans for Friday\nbring bread"));

    // The window's own selection: the selected words, placed on the screen over the text view.
    text->setSelectedRange({10, 6});
    QApplication::processEvents();
    const std::optional<SelectionContext> own = controller.readOwnSelection();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->text, QStringLiteral("Friday"));
    ASSERT_TRUE(own->selectionRect);
    const QRect viewOnScreen(text->viewport()->mapToGlobal(QPoint(0, 0)), text->viewport()->size());
    EXPECT_TRUE(viewOnScreen.contains(own->selectionRect->center().toPoint()));
    EXPECT_FALSE(own->canWriteBack);

    // The Drafts folder cannot be written: a file stands where it goes.
    writeTestFile(store.directory(), "x");
    QStringList buttons;
    answerNextAlert(QStringLiteral("Copy Text"), buttons);
    window->close();
    EXPECT_EQ(buttons, (QStringList{"Copy Text", "Cancel", "Close Anyway"}));
    EXPECT_TRUE(controller.window());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Plans for Friday\nbring bread"));

    answerNextAlert(QStringLiteral("Cancel"), buttons);
    window->close();
    EXPECT_TRUE(controller.window());

    answerNextAlert(QStringLiteral("Close Anyway"), buttons);
    window->close();
    EXPECT_FALSE(controller.window());
    EXPECT_FALSE(controller.readOwnSelection());
}

// Key codes of the server's default (evdev) keymap.
constexpr unsigned controlKey = 37;
constexpr unsigned letterNKey = 57;
constexpr unsigned letterHKey = 43;
constexpr unsigned letterIKey = 31;

TEST(WriteWindowDesktop, KeysTypedAfterControlNGoIntoTheNewDraft)
{
    DesktopKeyboard user;
    ASSERT_TRUE(user.isConnected());
    PlainWriteWindow plain;
    plain.controller.show(std::nullopt);
    WriteWindow* window = plain.controller.window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    WriteWindowModel& model = window->model();
    const auto typed = [&] { return model.currentDraft().text; };

    user.type(letterHKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return typed() == u"h"_qs; }, 3000)) << typed().toStdString();
    const QUuid first = model.currentDraft().id;

    user.type(letterNKey, {controlKey});
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.currentDraft().id != first; }, 3000));
    user.type(letterHKey);
    user.type(letterIKey);
    EXPECT_TRUE(QTest::qWaitFor([&] { return typed() == u"hi"_qs; }, 3000)) << typed().toStdString();
    ASSERT_TRUE(window->textView());
    EXPECT_EQ(window->textView()->toPlainText(), u"hi"_qs);
}

// Where each view's scene says it is on the screen (what accessibility reports) against where the
// view is; the list of views that disagree.
QStringList misplacedViews(const QWidget& window)
{
    QStringList misplaced;
    for (QQuickWidget* view : window.findChildren<QQuickWidget*>())
        if (view->isVisible() && view->quickWindow()->position() != view->mapToGlobal(QPoint(0, 0)))
            misplaced << view->objectName() + QStringLiteral(" ") + view->source().toString();
    return misplaced;
}

// The window's views report where they are once it shows, and again after it moves.
void expectViewsFollowMoves(QWidget& window)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return misplacedViews(window).isEmpty(); }, 3000))
        << misplacedViews(window).join(", ").toStdString();
    const QPoint before = window.pos();
    window.move(before + QPoint(40, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() != before; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return misplacedViews(window).isEmpty(); }, 3000))
        << misplacedViews(window).join(", ").toStdString();
}

TEST(WriteWindowDesktop, ViewsReportWhereTheyAreAfterTheWindowMoves)
{
    PlainWriteWindow plain;
    plain.controller.show(std::nullopt);
    WriteWindow* window = plain.controller.window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    expectViewsFollowMoves(*window);
}

TEST(WriteWindowDesktop, TheConflictSheetsViewsReportWhereTheyAreAfterItMoves)
{
    QTemporaryDir dir;
    const DraftStore store(dir.path() + QStringLiteral("/Drafts"));
    InMemoryDefaults defaults;
    ManualClock clock;
    WriteWindowModel model(store, defaults, clock, {});
    // The account's copy stands beside the open draft until an answer resolves it.
    std::optional<RemoteDraft> theirs{std::in_place};
    theirs->text = QStringLiteral("Shopping\nMilk\nBread");
    WriteWindow::Checking checking;
    checking.clock = &clock;
    WriteWindow window(model, std::move(checking));
    WriteViewModel::Services views;
    views.clock = &clock;
    views.conflict = [&](const QUuid&) { return theirs; };
    views.resolve = [&](const QUuid&, DraftSyncEngine::Answer) { theirs.reset(); };
    window.mountViews(std::move(views));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDialog* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sheet = window.findChild<QDialog*>()) && sheet->isVisible(); }, 3000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    expectViewsFollowMoves(*sheet);
}

}  // namespace
