// What the real Write window draws of its notices, offscreen: the format bar on first show, and
// the pane's top grown to hold the banner of a deletion, a save that found the disk full, a paste
// cut at the length limit and the account's copy taking over the open draft.

#include "model/draft_arrival.h"
#include "support/write/write_window_services.h"
#include "write/write_view_model.h"
#include "write/pane_slide.h"
#include "write/write_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>


#include <functional>

#include <gtest/gtest.h>

namespace {

class WriteWindowNoticesTest : public testing::Test {
protected:
    static constexpr int formatBarHeight = 39;  // with its rule
    BareWriteWindow bare;
    DraftStore& store = bare.store;
    ManualClock& clock = bare.clock;
    WriteWindowModel& model = bare.model;
    WriteWindow& window = bare.window;

    void SetUp() override
    {
        bare.mountViews();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QQuickWidget* view(const char* name) const { return window.findChild<QQuickWidget*>(QString::fromLatin1(name)); }
    // The drawn items called `name` of the pane's top, or of another view.
    QList<QQuickItem*> shown(const char* name, const char* viewName = "DraftPaneTop") const
    {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == QLatin1String(name) && item->width() > 0 && item->height() > 0)
                found << item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        if (QQuickWidget* top = view(viewName); top && top->rootObject())
            walk(top->rootObject());
        return found;
    }
    // Within what the view shows of it.
    static bool withinView(const QQuickWidget* shownIn, QQuickItem* item)
    {
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return place.top() >= 0 && place.bottom() <= shownIn->height() + 0.5;
    }
    // A banner called `name` is drawn whole within the pane's top, grown past the format bar, and
    // one of its lines called `textName` says `text`.
    ::testing::AssertionResult showsBanner(const char* name, const char* textName, const QString& text) const
    {
        QQuickWidget* top = view("DraftPaneTop");
        const auto holds = [&] {
            if (!top->isVisible() || top->height() <= formatBarHeight)
                return false;
            const QList<QQuickItem*> lines = shown(textName);
            for (QQuickItem* banner : shown(name))
                for (QQuickItem* line : lines)
                    if (banner->isAncestorOf(line) && line->property("text").toString() == text && withinView(top, banner))
                        return true;
            return false;
        };
        if (QTest::qWaitFor(holds, 2000))
            return ::testing::AssertionSuccess();
        QStringList said;
        for (QQuickItem* line : shown(textName))
            said << line->property("text").toString();
        return ::testing::AssertionFailure() << "the pane's top is " << top->height() << " px high; " << name
                                             << " does not show " << text.toStdString() << " but "
                                             << said.join(QStringLiteral(" | ")).toStdString();
    }
    // The next save of the open draft finds the disk full.
    void fillDisk() const
    {
        ASSERT_TRUE(QDir().mkpath(store.directory()));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), store.draftFile(model.currentID()) + QStringLiteral(".saving")));
    }
    void type(const QString& text)
    {
        window.textView()->setFocus();
        QTest::keyClicks(window.textView(), text);
        QCoreApplication::processEvents();
    }
};

TEST_F(WriteWindowNoticesTest, TheFormatBarAndThePlaceholderAreDrawnOnFirstShow)
{
    QQuickWidget* top = view("DraftPaneTop");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->height(), formatBarHeight);
    const QList<QQuickItem*> bold = shown("format.bold");
    ASSERT_EQ(bold.size(), 1);
    EXPECT_TRUE(withinView(top, bold[0]));

    // An empty draft says what goes there.
    EXPECT_EQ(window.textView()->placeholderText(), QStringLiteral("Type or paste something…"));
    EXPECT_TRUE(window.textView()->toPlainText().isEmpty());
}

TEST_F(WriteWindowNoticesTest, EachNoticeGrowsTheBannerViewToHoldIt)
{
    EXPECT_EQ(view("DraftPaneTop")->height(), formatBarHeight);  // nothing to say yet

    type(QStringLiteral("Groceries"));
    model.deleteDraft(model.currentID());
    EXPECT_TRUE(showsBanner("deletedBanner", "deletedLine", QStringLiteral("Moved “Groceries” to Recently Deleted.")));

    // The disk is full: the draft's file is written into a device that has no room.
    type(QStringLiteral("Letter"));
    fillDisk();
    EXPECT_FALSE(model.saveUnsaved());
    EXPECT_TRUE(showsBanner("saveFailureBanner", "saveFailureTitle",
                            QStringLiteral("Couldn’t save this draft — this computer is out of space.")));

    // A paste past the length limit is cut and says so.
    model.newDraft();
    QGuiApplication::clipboard()->setText(QString(WriteWindowModel::lengthLimit + 10, u'a'));
    window.textView()->setFocus();
    window.textView()->paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.editorModel()->text().size(), WriteWindowModel::lengthLimit);
    EXPECT_TRUE(showsBanner("arrivalBanner", "arrivalText", DraftArrival::cutAtLimit().message()));

    // The account's copy takes over the open draft.
    Draft theirs = model.currentDraft();
    theirs.text = QStringLiteral("Their words");
    theirs.modified = clock.now();
    ASSERT_TRUE(model.receive(theirs, QStringLiteral("Laptop"), true));
    EXPECT_TRUE(showsBanner("arrivalBanner", "arrivalText", DraftArrival::updated(QStringLiteral("Laptop"), theirs.modified).message()));
}

// A key refused at the length limit beeps, which a desktop often leaves silent: the banner says why.
TEST_F(WriteWindowNoticesTest, AKeyRefusedAtTheLimitSaysSo)
{
    model.newDraftWithText(QString(WriteWindowModel::lengthLimit, u'a'));
    type(QStringLiteral("b"));
    EXPECT_EQ(window.editorModel()->text().size(), WriteWindowModel::lengthLimit);
    EXPECT_TRUE(showsBanner("arrivalBanner", "arrivalText",
                            QStringLiteral("A draft holds up to 100,000 characters. Delete some text to type more.")));
}

// Two banners at once (an undo that failed, a save that failed): from the first frame the view
// draws each of them whole, the lower one's Try Again included.
TEST_F(WriteWindowNoticesTest, TwoBannersAreDrawnWholeFromTheirFirstFrame)
{
    type(QStringLiteral("Groceries"));
    model.deleteDraft(model.currentID());
    type(QStringLiteral("Letter"));
    EXPECT_TRUE(showsBanner("deletedBanner", "deletedLine", QStringLiteral("Moved “Groceries” to Recently Deleted.")));

    // Every frame drawn: how far the lowest edge of the banners and their buttons lies below the view.
    QQuickWidget* top = view("DraftPaneTop");
    std::vector<double> cutBy;
    QObject::connect(
        top->quickWindow(), &QQuickWindow::afterRendering, top,
        [&] {
            double cut = 0;
            for (const char* name : {"deletedBanner", "saveFailureBanner", "undo", "tryAgain"})
                for (QQuickItem* item : shown(name))
                    cut = std::max(cut, item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).bottom() - top->height());
            cutBy.push_back(cut);
        },
        Qt::DirectConnection);
    bare.restoreOutcome = DraftSyncEngine::RestoreOutcome::notRestored;
    fillDisk();
    model.undoDelete();
    EXPECT_FALSE(model.saveUnsaved());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cutBy.size() >= 3; }, 2000));
    QTest::qWait(PaneSlide::duration);
    EXPECT_EQ(shown("saveFailureBanner").size(), 1);
    EXPECT_EQ(shown("tryAgain").size(), 1);
    for (std::size_t frame = 0; frame < cutBy.size(); ++frame)
        EXPECT_LE(cutBy[frame], 0.5) << "frame " << frame;
}

}  // namespace

namespace {

TEST_F(WriteWindowNoticesTest, AFailedSaveSaysNotSavedAndIsTriedAgainBySelfUntilItWorks)
{
    EXPECT_TRUE(shown("saveState", "WriteToolbar").isEmpty());  // an empty draft
    type(QStringLiteral("Hours of work"));
    fillDisk();
    clock.advance(std::chrono::seconds(1));
    ASSERT_EQ(model.saveFailure(), DraftSaveFailure::outOfSpace);
    const QList<QQuickItem*> notSaved = shown("notSaved", "WriteToolbar");
    ASSERT_EQ(notSaved.size(), 1);
    EXPECT_EQ(notSaved[0]->property("text").toString(), QStringLiteral("Not saved"));
    EXPECT_TRUE(shown("saved", "WriteToolbar").isEmpty());

    // Still full when it tries again by itself; then there is room, without a keystroke.
    fillDisk();
    clock.advance(WriteWindowModel::saveRetryTime);
    EXPECT_EQ(model.saveFailure(), DraftSaveFailure::outOfSpace);
    EXPECT_FALSE(QFile::exists(store.draftFile(model.currentID())));
    clock.advance(WriteWindowModel::saveRetryTime);
    EXPECT_EQ(model.saveFailure(), std::nullopt);
    EXPECT_TRUE(QFile::exists(store.draftFile(model.currentID())));
    EXPECT_TRUE(QTest::qWaitFor([this] { return shown("saved", "WriteToolbar").size() == 1; }, 2000));
    EXPECT_TRUE(shown("notSaved", "WriteToolbar").isEmpty());
    EXPECT_TRUE(shown("saveFailureBanner").isEmpty());

    // "Try Again" clears it at once.
    type(QStringLiteral(" and more"));
    fillDisk();
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(model.saveFailure());
    window.viewModel()->retrySave();
    EXPECT_EQ(model.saveFailure(), std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([this] { return shown("saved", "WriteToolbar").size() == 1; }, 2000));
    EXPECT_TRUE(shown("notSaved", "WriteToolbar").isEmpty());
}

}  // namespace
