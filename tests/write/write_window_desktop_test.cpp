// The Write window on the test desktop: typing into the draft, the alert about a draft that
// cannot be saved run modally to its end (Copy Text, Cancel, Close Anyway), the window's own
// selection with its place on the screen, the keyboard after Ctrl+N and where the views say they
// are.
#include "support/common/manual_clock.h"
#include "support/common/test_files.h"
#include "support/drafts/drafts_fakes.h"
#include "support/platform/desktop_keyboard.h"
#include "support/platform/in_memory_defaults.h"
#include "support/write/settable_draft_sync_status.h"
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

// Write shown and in front, with the keys; none when it did not come to the front.
WriteWindow* shownWindow(PlainWriteWindow& plain)
{
    plain.controller.show(std::nullopt);
    WriteWindow* window = plain.controller.window();
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

TEST(WriteWindowDesktop, KeysTypedAfterControlNGoIntoTheNewDraft)
{
    DesktopKeyboard user;
    ASSERT_TRUE(user.isConnected());
    PlainWriteWindow plain;
    WriteWindow* window = shownWindow(plain);
    ASSERT_TRUE(window);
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

// A writer typing at 25 keys a second, ten times 500 keys, each run into a new draft: every key
// reaches the window, the draft and its file, character for character.
TEST(WriteWindowDesktop, SteadyTypingLosesNoKey)
{
    // The letters of the evdev keymap's home and top rows, and the space bar.
    const std::pair<unsigned, QChar> keys[] = {{38, u'a'}, {39, u's'}, {40, u'd'}, {41, u'f'}, {42, u'g'}, {43, u'h'},
                                               {44, u'j'}, {45, u'k'}, {46, u'l'}, {24, u'q'}, {25, u'w'}, {26, u'e'},
                                               {27, u'r'}, {28, u't'}, {29, u'y'}, {30, u'u'}, {65, u' '}};
    DesktopKeyboard user;
    ASSERT_TRUE(user.isConnected());
    PlainWriteWindow plain;
    WriteWindow* window = shownWindow(plain);
    ASSERT_TRUE(window);
    WriteWindowModel& model = window->model();
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        if (run > 0) {
            const QUuid previous = model.currentID();
            user.type(letterNKey, {controlKey});
            ASSERT_TRUE(QTest::qWaitFor([&] { return model.currentID() != previous && window->textView(); }, 10'000));
        }
        QString sent;
        for (int n = 0; n < 500; ++n) {
            // Every seventh key a letter out of step, so that a lost key shows where it went.
            const auto& [code, character] = keys[std::size_t(n * 7 + n / 17) % std::size(keys)];
            // 40 ms a key: pressed for 20, released for 20.
            user.post(code, true, 20);
            user.post(code, false, 20);
            sent += character;
        }
        const QUuid id = model.currentID();
        EXPECT_TRUE(QTest::qWaitFor([&] { return model.currentDraft().text.size() >= sent.size(); }, 60'000));
        EXPECT_EQ(window->textView()->documentText(), sent);
        EXPECT_EQ(model.currentDraft().text, sent);
        ASSERT_TRUE(model.saveUnsaved());
        const std::vector<Draft> saved = plain.store.list(plain.clock.now());
        const auto file = std::find_if(saved.begin(), saved.end(), [&](const Draft& draft) { return draft.id == id; });
        ASSERT_NE(file, saved.end());
        EXPECT_EQ(file->text, sent);
    }
}

// Notes when a draft's text view is next drawn (opening a draft makes a new one).
class PaintWatch final : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        painted = painted || (event->type() == QEvent::Paint && qobject_cast<DraftTextView*>(object->parent()));
        return false;
    }
};

// A writer with 2,000 drafts and one of 5 MB: typing, switching, searching and opening the long
// one each show on the screen, and closing saves at once. How quickly is the window benchmarks'.
TEST(WriteWindowDesktop, ManyDraftsAndALongOneWork)
{
    DesktopKeyboard user;
    ASSERT_TRUE(user.isConnected());
    PlainWriteWindow plain;
    for (int n = 0; n < 2'000; ++n)
        plain.store.save(
            newTestDraft(QStringLiteral("Note %1\nA few words about it.").arg(n), plain.clock.now().addSecs(-60 * (n + 2))));
    QString longText = QStringLiteral("The long one\n");
    while (longText.size() < 5'000'000)
        longText += QStringLiteral("A line of the long draft, with a few words on it.\n");
    plain.store.save(newTestDraft(longText, plain.clock.now().addSecs(-60)));
    plain.controller.show(std::nullopt);
    WriteWindow* window = plain.controller.window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    WriteWindowModel& model = window->model();
    DraftRowsModel& rows = *window->viewModel()->rows();
    // Waits after `act` until the text view is drawn again once `done` holds.
    const auto untilDrawn = [&](const std::function<void()>& act, const std::function<bool()>& done) {
        PaintWatch watch;
        act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return done() && watch.painted; }, 60'000));
    };

    // Switching to a short draft far down the list, then typing into it.
    const QUuid note = model.draftList()[1'500].id;
    untilDrawn([&] { model.select(note); }, [&] { return model.currentID() == note; });
    window->textView()->setFocus();
    window->textView()->setSelectedRange({window->textView()->text().size(), 0});
    for (int n = 0; n < 10; ++n) {
        const QString before = model.currentDraft().text;
        untilDrawn([&] { user.type(letterHKey); }, [&] { return model.currentDraft().text != before; });
    }
    EXPECT_TRUE(model.currentDraft().text.endsWith(u"hhhhhhhhhh"_qs));
    EXPECT_EQ(rows.index(0).data(DraftRowsModel::idRole).toString(), note.toString(QUuid::WithoutBraces));
    EXPECT_EQ(rows.currentRow(), 0);

    // A search shows its one match.
    model.setQuery(QStringLiteral("Note 1999"));
    EXPECT_EQ(rows.rowCount(), 1);
    model.setQuery({});
    EXPECT_EQ(rows.rowCount(), 2'001);

    // Opening the long draft.
    const std::vector<Draft> listed = model.draftList();
    const QUuid longID =
        std::find_if(listed.begin(), listed.end(), [](const Draft& draft) { return draft.text.size() > 1'000'000; })->id;
    untilDrawn([&] { model.select(longID); }, [&] { return model.currentID() == longID; });
    EXPECT_EQ(window->textView()->text().size(), longText.size());

    // Closing saves what was typed, at once.
    window->close();
    EXPECT_TRUE(model.unsaved().isEmpty());
    EXPECT_TRUE(plain.store.list(plain.clock.now()).front().text.endsWith(u"hhhhhhhhhh"_qs));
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
    SettableDraftSyncStatus status;
    std::optional<RemoteDraft>& theirs = status.theirs;
    theirs.emplace();
    theirs->text = QStringLiteral("Shopping\nMilk\nBread");
    WriteWindow::Checking checking;
    checking.clock = &clock;
    WriteWindow window(model, std::move(checking));
    WriteViewModel::Services views;
    views.clock = &clock;
    views.sync = &status;
    window.mountViews(std::move(views));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDialog* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sheet = window.findChild<QDialog*>()) && sheet->isVisible(); }, 3000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    expectViewsFollowMoves(*sheet);
}

}  // namespace
