#include "platform/settings_keys.h"
#include "support/common/manual_clock.h"
#include "support/common/test_files.h"
#include "support/drafts/drafts_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_hotkey_center.h"
#include "support/platform/simulated_system_sleep.h"
#include "support/platform/simulated_workspace.h"
#include "support/write/counting_sync_passes.h"
#include "support/write/write_window_services.h"
#include "ui/current_appearance.h"
#include "ui/palette.h"
#include "write/pane_slide.h"
#include "write/sample_drafts.h"
#include "write/write_window.h"
#include "write/write_window_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using CloseChoice = WriteWindowController::CloseChoice;

class WriteWindowControllerTest : public testing::Test {
protected:
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock;
    SimulatedSystemSleep sleep;
    CountingSyncPasses passes;  // no samples until the test says the sync finished a pass
    bool& offersSamples = passes.offersSamples;
    int& syncPasses = passes.passes;
    SimulatedWorkspace workspace;
    QSet<quint64>& goneWindows = workspace.gone;  // native windows the window manager destroyed
    SimulatedHotkeyCenter shortcuts{defaults};
    CloseChoice choice = CloseChoice::cancel;
    std::vector<WriteWindowController::CloseAlert> alerts;

    WriteWindowController controller{{
        .store = &store,
        .defaults = &defaults,
        .clock = &clock,
        .sync = nullptr,
        .passes = &passes,
        .sleep = [this] { return &sleep; },
        .workspace = &workspace,
        .shortcuts = &shortcuts,
        .askClose =
            [this](QWidget*, const WriteWindowController::CloseAlert& alert) {
                alerts.push_back(alert);
                return choice;
            },
        .buildViews = [](WriteWindow&, WriteWindowModel&) {},
    }};

    void SetUp() override { shortcuts.setShortcut(ShortcutName::translateSelection, std::nullopt); }

    // The drafts folder cannot be written: a file stands where it goes.
    void breakStore() { writeTestFile(store.directory(), "x"); }
    void mendStore() { QFile::remove(store.directory()); }
    // The open draft's text becomes `text` as the editor tells it.
    void typeInto(const QString& text) { controller.window()->editorModel()->setText(text); }
};

TEST_F(WriteWindowControllerTest, ShowingAgainStartsANewDraftUnlessTheOpenOneIsEmptyOrTheArrivalIsOwnWindow)
{
    controller.show(std::nullopt);
    WriteWindowModel* model = controller.model();
    ASSERT_TRUE(model);
    ASSERT_TRUE(controller.window());
    EXPECT_TRUE(controller.window()->isVisible());
    const QUuid first = model->currentID();

    controller.show(std::nullopt);  // empty: it stays
    EXPECT_EQ(controller.model(), model);
    EXPECT_EQ(model->currentID(), first);
    EXPECT_EQ(model->draftList().size(), 1u);

    typeInto(QStringLiteral("typed"));
    controller.show(DraftArrival::ownWindow());
    EXPECT_EQ(model->currentID(), first);
    EXPECT_EQ(model->arrival(), DraftArrival::ownWindow());

    controller.show(DraftArrival::nothingSelected());
    EXPECT_NE(model->currentID(), first);
    EXPECT_EQ(model->draftList().size(), 2u);
    EXPECT_EQ(model->arrival(), DraftArrival::nothingSelected());

    controller.show(std::nullopt);  // no arrival clears the note
    EXPECT_FALSE(model->arrival());
}

// A text handed over (one too long to check at once) opens as a new draft, saved, without a
// note, whether the window was closed or open on a draft of its own; no blank draft is left.
TEST_F(WriteWindowControllerTest, ANewDraftWithATextOpensInTheWindow)
{
    controller.showNewDraft(QStringLiteral("A long text."));
    WriteWindowModel* model = controller.model();
    ASSERT_TRUE(model);
    ASSERT_TRUE(controller.window());
    EXPECT_TRUE(controller.window()->isVisible());
    EXPECT_EQ(model->currentDraft().text, QStringLiteral("A long text."));
    EXPECT_EQ(model->draftList().size(), 1u);
    EXPECT_FALSE(model->arrival());
    EXPECT_EQ(store.list(clock.now()).size(), 1u);  // saved at once

    typeInto(QStringLiteral("A long text, edited."));
    controller.show(DraftArrival::nothingSelected());
    controller.showNewDraft(QStringLiteral("Another."));
    EXPECT_EQ(model->currentDraft().text, QStringLiteral("Another."));
    EXPECT_EQ(model->draftList().size(), 2u);
    EXPECT_FALSE(model->arrival());
}

// The draft's page and ink follow the app's appearance, as the window opens and as it changes.
TEST_F(WriteWindowControllerTest, TheDraftFollowsTheAppearance)
{
    CurrentAppearance::instance().setOverride(ColorScheme::dark);
    controller.show(std::nullopt);
    ASSERT_TRUE(controller.window());
    DraftTextView* draft = controller.window()->textView();
    ASSERT_TRUE(draft);
    // Below the text, at the draft's far corner.
    const auto pageAt = [&](int y) {
        QTest::qWait(50);
        const QImage drawn = controller.window()->grab().toImage();
        const QPoint corner = draft->mapTo(controller.window(), QPoint(draft->width() - 6, y));
        return drawn.pixelColor(corner * drawn.devicePixelRatio()).rgb();
    };
    EXPECT_EQ(pageAt(draft->height() - 6), paletteColor(PaletteToken::windowBackground).dark.rgb());
    // Above the draft, beside the format bar and the banners.
    EXPECT_EQ(pageAt(-6), paletteColor(PaletteToken::windowBackground).dark.rgb());
    EXPECT_EQ(draft->palette().color(QPalette::Text), paletteColor(PaletteToken::textPrimary).dark);
    // What the style draws itself, the scroll bar's groove and handle, follows too: dark in dark
    // and light in light on the whole (its arrows are drawn in the text's ink).
    draft->setPlainText(QStringLiteral("A line of the draft.\n").repeated(120));
    QScrollBar* bar = draft->verticalScrollBar();
    const auto lightnessOfBar = [&] {
        QTest::qWait(50);
        const QImage drawn = bar->grab().toImage();
        qint64 sum = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                sum += drawn.pixelColor(x, y).lightness();
        return sum / std::max<qint64>(1, qint64(drawn.width()) * drawn.height());
    };
    ASSERT_TRUE(bar->isVisible());
    EXPECT_LT(lightnessOfBar(), 90);
    CurrentAppearance::instance().setOverride(ColorScheme::light);
    EXPECT_GT(lightnessOfBar(), 190);
    draft->clear();
    EXPECT_EQ(pageAt(draft->height() - 6), paletteColor(PaletteToken::windowBackground).light.rgb());
    EXPECT_EQ(draft->colorScheme(), ColorScheme::light);
    CurrentAppearance::instance().setOverride(std::nullopt);
}

TEST_F(WriteWindowControllerTest, SamplesOnlyWhenTheFirstSyncIsDoneOrDraftsDoNotSync)
{
    controller.show(std::nullopt);
    EXPECT_EQ(controller.model()->draftList().size(), 1u);
    EXPECT_FALSE(defaults.read(SettingKeys::writeSamplesOffered));
    controller.window()->close();

    offersSamples = true;
    controller.show(std::nullopt);
    EXPECT_EQ(controller.model()->currentID(), sample_drafts::drafts(clock.now())[0].id);
}

TEST_F(WriteWindowControllerTest, PasteToTranslateNamesTheShortcutOrOpensPlainly)
{
    controller.showPasteToTranslate();
    EXPECT_FALSE(controller.model()->arrival());
    shortcuts.setShortcut(ShortcutName::translateSelection, QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_T));
    controller.showPasteToTranslate();
    EXPECT_EQ(controller.model()->arrival(), DraftArrival::pasteToTranslate(QStringLiteral("Ctrl+Alt+T")));
}

TEST_F(WriteWindowControllerTest, AFailedSaveAsksBeforeClosingAndCopyTextKeepsTheWindow)
{
    controller.show(std::nullopt);
    typeInto(QStringLiteral("Keep me\n\uFFFC\nand this"));
    breakStore();

    struct Step {
        CloseChoice choice;
        bool stays;
    };
    for (const Step& step :
         {Step{CloseChoice::copyText, true}, Step{CloseChoice::cancel, true}, Step{CloseChoice::proceed, false}}) {
        QGuiApplication::clipboard()->clear();
        choice = step.choice;
        controller.window()->close();
        EXPECT_EQ(controller.window() != nullptr, step.stays);
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  step.choice == CloseChoice::copyText ? QStringLiteral("Keep me\nand this") : QString());
    }
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0].message, QStringLiteral("“Keep me” isn’t saved"));
    EXPECT_EQ(alerts[0].proceedTitle, QStringLiteral("Close Anyway"));
    EXPECT_EQ(alerts[0].detail,
              QStringLiteral("Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open."));
    EXPECT_FALSE(controller.model());
    EXPECT_FALSE(controller.hasModel());
}

TEST_F(WriteWindowControllerTest, TheCloseAlertNamesAndCopiesEveryUnsavedDraft)
{
    controller.show(std::nullopt);
    WriteWindowModel* model = controller.model();
    typeInto(QStringLiteral("First draft\nits words"));
    breakStore();
    model->newDraft();  // its save fails: the first draft stays unsaved behind
    typeInto(QStringLiteral("Second one"));

    QGuiApplication::clipboard()->clear();
    choice = CloseChoice::copyText;
    controller.window()->close();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, QStringLiteral("“Second one” and “First draft” aren’t saved"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Second one\n\nSecond one\n\nFirst draft\n\nFirst draft\nits words"));
    EXPECT_TRUE(controller.window());
    mendStore();
}

TEST_F(WriteWindowControllerTest, QuitAsksWithItsOwnTitleAndAGoodSaveClosesWithoutAsking)
{
    EXPECT_TRUE(controller.saveDraft());  // no window: nothing to save
    controller.show(std::nullopt);
    typeInto(QStringLiteral("text"));
    breakStore();
    EXPECT_FALSE(controller.saveDraft());
    choice = CloseChoice::proceed;
    EXPECT_TRUE(controller.confirmClose(QStringLiteral("Quit Anyway")));
    EXPECT_EQ(alerts.back().proceedTitle, QStringLiteral("Quit Anyway"));

    mendStore();
    alerts.clear();
    controller.window()->close();
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(controller.window());
}

TEST_F(WriteWindowControllerTest, SleepSavesTheOpenDraftOnlyWhileTheWindowIsOpen)
{
    controller.show(std::nullopt);
    typeInto(QStringLiteral("before sleep"));
    const QUuid id = controller.model()->currentID();
    sleep.sleep();
    EXPECT_TRUE(QFile::exists(store.draftFile(id)));
    EXPECT_TRUE(controller.model()->unsaved().isEmpty());

    controller.window()->close();
    QApplication::processEvents();
    sleep.sleep();  // nothing left to save, and nothing to crash on
    EXPECT_FALSE(controller.model());
}

// The remembered frame comes back, kept within the screen (the test screen is 800 × 600, as a
// small screen at scale 2 is): a frame larger than it, or past its edge, is made to fit.
TEST_F(WriteWindowControllerTest, ANewWindowAfterACloseHasANewModelAndTheRememberedFrame)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize room = available.size() - QSize(16, 48);
    for (const QRect& remembered : {QRect(20, 30, 770, 520), QRect(-198, -96, 2000, 1280)}) {
        controller.show(std::nullopt);
        controller.window()->setMinimumSize(remembered.size().boundedTo(QSize(760, 480)));
        controller.window()->setGeometry(remembered);
        controller.window()->close();
        EXPECT_FALSE(defaults.read(SettingKeys::writeWindowFrame).isEmpty());

        controller.show(std::nullopt);
        const QRect shown = controller.window()->geometry();
        EXPECT_EQ(shown.size(), remembered.size().boundedTo(room));
        EXPECT_TRUE(available.contains(shown)) << shown.x() << "," << shown.y();
        EXPECT_LE(controller.window()->minimumWidth(), room.width());
        controller.window()->close();
    }
}

TEST_F(WriteWindowControllerTest, AWindowTheWindowManagerDestroyedIsMadeAgainOverTheSameDrafts)
{
    controller.show(std::nullopt);
    WriteWindowModel* model = controller.model();
    QPointer<WriteWindow> first = controller.window();
    first->textView()->insertPlainText(QStringLiteral("Kept words"));
    goneWindows.insert(first->winId());

    controller.show(std::nullopt);
    EXPECT_FALSE(first);
    ASSERT_TRUE(controller.window());
    EXPECT_TRUE(controller.window()->isVisible());
    EXPECT_EQ(controller.model(), model);
    ASSERT_EQ(model->draftList().size(), 2u);  // the kept draft and the new one
    EXPECT_EQ(model->draftList()[1].text, QStringLiteral("Kept words"));
    controller.window()->close();
}

// A linked image that arrives after its editor moved on reaches the saved draft: through the model
// while the window is open (in place, same dates), through the Drafts folder once it has closed.
TEST_F(WriteWindowControllerTest, ALinkedImageArrivingAwayFromItsEditorIsRecordedInTheSavedDraft)
{
    const QString fffc(QChar(Draft::imageCharacter));
    const DraftImage waiting{QStringLiteral("img"), 0, 0};
    const auto stored = [&](const char* text, int day) {
        const QDateTime when(QDate(2026, 5, day), QTime(9, 0), Qt::UTC);
        Draft draft{.id = QUuid::createUuid(),
                    .text = QString::fromUtf8(text).replace(u'#', fffc),
                    .format = Draft::Format::markdown,
                    .created = when,
                    .modified = when,
                    .profileID = std::nullopt,
                    .images = {waiting}};
        store.save(draft);
        return draft;
    };
    const Draft older = stored("Older\n#\nend", 1);
    const Draft newer = stored("Newer\n#\nend", 2);
    const auto saved = [&](const QUuid& id) -> std::optional<Draft> {
        for (const Draft& draft : store.list(clock.now()))
            if (draft.id == id)
                return draft;
        return std::nullopt;
    };

    controller.show(std::nullopt);  // a new draft shows
    ASSERT_TRUE(controller.window()->textView()->onLinkedImageAway);
    const DraftTextView::LinkedImageAway away = controller.window()->textView()->onLinkedImageAway;
    const DraftImage arrived{QStringLiteral("img"), 64, 48};
    away(older.id, QStringLiteral("img"), arrived);
    const std::vector<Draft>& list = controller.model()->draftList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].id, older.id);  // not moved to the top
    EXPECT_EQ(list[2].images, DraftImages{arrived});
    EXPECT_TRUE(controller.model()->unsaved().isEmpty());
    ASSERT_TRUE(saved(older.id));
    EXPECT_EQ(saved(older.id)->images, DraftImages{arrived});
    EXPECT_EQ(saved(older.id)->modified, older.modified);

    // The window has gone: a failed fetch takes the placeholder's line out of the saved draft.
    controller.window()->close();
    QApplication::processEvents();
    ASSERT_FALSE(controller.model());
    away(newer.id, QStringLiteral("img"), std::nullopt);
    ASSERT_TRUE(saved(newer.id));
    EXPECT_EQ(saved(newer.id)->text, QStringLiteral("Newer\nend"));
    EXPECT_TRUE(saved(newer.id)->images.empty());
    EXPECT_EQ(saved(newer.id)->modified, newer.modified);

    // Already recorded: nothing changes.
    away(older.id, QStringLiteral("img"), std::nullopt);
    EXPECT_EQ(saved(older.id)->images, DraftImages{arrived});
}

TEST_F(WriteWindowControllerTest, OwnSelectionIsNoneWithoutAnActiveWriteWindow)
{
    EXPECT_FALSE(controller.readOwnSelection());
    controller.show(std::nullopt);
    // An empty draft has nothing to read, whatever is in front.
    EXPECT_FALSE(controller.readOwnSelection());
}

}  // namespace

namespace {

TEST(WriteWindowViews, PanesEnterDeceleratingAndLeaveAccelerating)
{
    EXPECT_GT(PaneSlide::curve(true).valueForProgress(0.25), 0.6);
    EXPECT_LT(PaneSlide::curve(false).valueForProgress(0.25), 0.15);
    for (const bool entering : {true, false}) {
        EXPECT_NEAR(PaneSlide::curve(entering).valueForProgress(0), 0, 1e-6);
        EXPECT_NEAR(PaneSlide::curve(entering).valueForProgress(1), 1, 1e-6);
    }
}

TEST(WriteWindowViews, TheWindowMountsItsViewsAroundTheDraftAndFollowsTheTitle)
{
    PlainWriteWindow plain;
    WriteWindowController& controller = plain.controller;
    controller.show(std::nullopt);
    WriteWindow* window = controller.window();
    ASSERT_TRUE(window);
    for (const char* name : {"WriteSidebar", "WriteToolbar", "DraftPaneTop"}) {
        SCOPED_TRACE(name);
        auto* view = window->findChild<QQuickWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->rootObject());
        EXPECT_TRUE(view->errors().isEmpty());
    }
    ASSERT_TRUE(window->textView());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New Draft"));
    window->textView()->insertPlainText(QStringLiteral("Shopping list\nbread"));
    EXPECT_EQ(controller.model()->currentDraft().text, QStringLiteral("Shopping list\nbread"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Shopping list"));

    // The sidebar slides out in 0.2 s, then hides, and slides back in to its full width.
    auto* sidebar = window->findChild<QQuickWidget*>(QStringLiteral("WriteSidebar"));
    EXPECT_EQ(sidebar->width(), 260);
    window->viewModel()->setShowsSidebar(false);
    EXPECT_TRUE(sidebar->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([sidebar] { return !sidebar->isVisible(); }, 1000));
    window->viewModel()->setShowsSidebar(true);
    EXPECT_TRUE(sidebar->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([sidebar] { return sidebar->width() == 260; }, 1000));
    EXPECT_EQ(sidebar->rootObject()->width(), 260);

    // Escape answers the Auto-check question instead of closing the window.
    auto* toolbar = window->findChild<QQuickWidget*>(QStringLiteral("WriteToolbar"));
    QObject* prompt = toolbar->rootObject()->findChild<QObject*>(QStringLiteral("autoCheckPrompt"));
    ASSERT_TRUE(prompt);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    prompt->setProperty("open", true);
    toolbar->setFocus();
    QTest::keyClick(toolbar, Qt::Key_Escape);
    EXPECT_FALSE(prompt->property("open").toBool());
    EXPECT_TRUE(controller.window());

    // Ctrl+N from the editor opens a new draft in a text view of its own.
    DraftTextView* first = window->textView();
    controller.model()->newDraft();
    EXPECT_NE(window->textView(), first);
    EXPECT_EQ(controller.model()->draftList().size(), 2u);
    window->close();
}

}  // namespace
