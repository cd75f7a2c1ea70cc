// The mascot drawn: golden renders of every mood at set times in light and dark, the QML
// `AnimatedMark` and its room for confetti, the popup frame's layout and the flight window.

#include "mascot/animated_mark_item.h"
#include "mascot/animated_mark_view.h"
#include "mascot/mascot_scene.h"
#include "support/common/manual_clock.h"
#include "support/platform/fixed_window_compositing.h"
#include "support/ui/view_harness.h"
#include "ui/motion.h"

#include <QCoreApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {
using Mood = AnimatedMark::Mood;
using MoodKind = AnimatedMark::MoodKind;

// A cell is twice as wide as the mark, which leaves 12 points on each side for what is drawn
// beyond it. A change of the cell size or of the number of times changes the size of the sheets,
// and the stored images then have to be written again.
constexpr int goldenCell = 48;
constexpr double goldenMark = 24;
const double goldenTimes[] = {0.1, 0.3, 0.7};

// The order fixes the rows of the golden sheets. Nod needs a count and hold needs a pose, so they
// are added by hand, while the loop counts through the enumerators from idle to raise. A kind
// added outside that range would not be drawn.
std::vector<Mood> everyMood()
{
    std::vector<Mood> moods{Mood::nod(1)};
    for (int kind = int(MoodKind::idle); kind <= int(MoodKind::raise); ++kind)
        moods.push_back(Mood::of(MoodKind(kind)));
    for (auto pose : {AnimatedMark::Pose::rest, AnimatedMark::Pose::snoozed, AnimatedMark::Pose::failed})
        moods.push_back(Mood::hold(pose));
    return moods;
}

// One row per mood, one column per time; each mood with the info badge, applied at time 0.
QImage moodSheet(ColorScheme scheme)
{
    const std::vector<Mood> moods = everyMood();
    QImage sheet(goldenCell * int(std::size(goldenTimes)), goldenCell * int(moods.size()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the sheet must be cleared before painting on it.
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (std::size_t row = 0; row < moods.size(); ++row) {
        // A scene of its own for each row, so no animation or pose is carried over from the mood
        // above.
        MascotScene scene(MascotDefinition::shared(), goldenMark, 0);
        scene.setViewSize({goldenCell, goldenCell});
        scene.setBadge(AnimatedMark::Badge::info);
        scene.setMood(moods[row]);
        scene.layout(0, scheme);
        for (std::size_t column = 0; column < std::size(goldenTimes); ++column) {
            painter.save();
            painter.translate(double(column) * goldenCell, double(row) * goldenCell);
            // Drawing takes the time as an argument, so one layout serves all columns and no clock
            // is involved.
            scene.draw(painter, goldenTimes[column]);
            painter.restore();
        }
    }
    return sheet;
}

QString goldenPath(const char* name)
{
    return qEnvironmentVariable("PARLAVENT_TEST_DATA") + QStringLiteral("/../mascot/golden/") + QString::fromLatin1(name);
}

// The share of pixels whose channels differ by more than a small tolerance.
double differingShare(const QImage& a, const QImage& b)
{
    // Images of different size have no pixels to pair up, so they count as wholly different.
    if (a.size() != b.size())
        return 1;
    // Rendered sheets are premultiplied and loaded ones may not be. One common format makes their
    // channels comparable.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            // The channel that differs most decides for the pixel, alpha included. A difference of
            // up to 24 is tolerated, which absorbs small variations in the smoothing of edges.
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            differing += most > 24;
        }
    }
    return double(differing) / double(first.width() * first.height());
}

TEST(MascotGolden, EveryMoodAtSetTimesInLightAndDark)
{
    for (auto [scheme, name] :
         {std::pair(ColorScheme::light, "moods-light.png"), std::pair(ColorScheme::dark, "moods-dark.png")}) {
        const QImage rendered = moodSheet(scheme);
        // In update mode the rendered sheet is stored as the new reference and the comparison is
        // skipped. The check below the loop still runs.
        if (qEnvironmentVariableIsSet("PARLAVENT_UPDATE_GOLDENS")) {
            ASSERT_TRUE(rendered.save(goldenPath(name)));
            continue;
        }
        const QImage golden(goldenPath(name));
        ASSERT_FALSE(golden.isNull()) << name;
        // Less than half a percent of the pixels may differ.
        EXPECT_LT(differingShare(rendered, golden), 0.005) << name << " (PARLAVENT_UPDATE_GOLDENS=1 rewrites it)";
    }
    // The badge follows the appearance; the figures do not.
    EXPECT_GT(differingShare(moodSheet(ColorScheme::light), moodSheet(ColorScheme::dark)), 0.0);
}

TEST(MascotGolden, MovingMoodsChangeBetweenTimesAndHoldsStayStill)
{
    const auto cellAt = [](const Mood& mood, double time) {
        MascotScene scene(MascotDefinition::shared(), goldenMark, 0);
        scene.setViewSize({goldenCell, goldenCell});
        scene.setMood(mood);
        scene.layout(0, ColorScheme::light);
        QImage cell(goldenCell, goldenCell, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::transparent);
        QPainter painter(&cell);
        scene.draw(painter, time);
        return cell;
    };
    // Two renders of the same mood at different times must differ in more than one percent of the
    // pixels, so a mood that has stopped moving is noticed.
    EXPECT_GT(differingShare(cellAt(Mood::of(MoodKind::highFive), 0.1), cellAt(Mood::of(MoodKind::highFive), 0.5)), 0.01);
    // Compared exactly and without tolerance: a held pose does not depend on time at all.
    EXPECT_EQ(cellAt(Mood::hold(AnimatedMark::Pose::failed), 0.1), cellAt(Mood::hold(AnimatedMark::Pose::failed), 0.7));
}

class MascotItemView : public ::testing::Test {
protected:
    // The types have to be registered before a test loads QML that imports them.
    void SetUp() override { registerMascotQmlTypes(); }
    ViewHarness view;
};

TEST_F(MascotItemView, TakesItsSizeAndSpreadsForConfetti)
{
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Item {
            width: 120; height: 120
            AnimatedMark { objectName: "mark"; x: 40; y: 40; size: 40; mood: "highFive" }
        })"))
        << view.errors().toStdString();
    auto* mark = qobject_cast<AnimatedMarkItem*>(view.find(QStringLiteral("mark")));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->width(), 40);
    // The item keeps its size of 40, so the layout around it does not move; only the view inside
    // grows, around the same centre. With a room of 2 it would be 80 wide and start at -20.
    const double room = MascotDefinition::shared().burst.room;
    EXPECT_EQ(mark->view()->size(), QSizeF(40 * room, 40 * room));
    EXPECT_EQ(mark->view()->position(), QPointF(20 - 20 * room, 20 - 20 * room));
    EXPECT_EQ(mark->view()->scene().markSize(), 40);
    EXPECT_FALSE(mark->view()->acceptedMouseButtons());  // clicks pass through

    // A pose name is accepted as a mood and becomes a hold. Without a burst the view shrinks back
    // to the item.
    mark->setProperty("mood", QStringLiteral("snoozed"));
    EXPECT_EQ(mark->mood(), Mood::hold(AnimatedMark::Pose::snoozed));
    EXPECT_EQ(mark->view()->size(), QSizeF(40, 40));
    EXPECT_EQ(mark->view()->position(), QPointF(0, 0));
    EXPECT_EQ(mark->property("moodDuration").toDouble(), 0);

    // The count comes from a property of its own, so raising nodCount makes a different mood and
    // the nod plays again.
    mark->setProperty("mood", QStringLiteral("nod"));
    mark->setProperty("nodCount", 3);
    EXPECT_EQ(mark->mood(), Mood::nod(3));
    EXPECT_GT(mark->property("moodDuration").toDouble(), 0);
}

TEST_F(MascotItemView, DrawsTheFiguresInTheWindow)
{
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Rectangle {
            width: 64; height: 64; color: "white"
            AnimatedMark { objectName: "mark"; size: 64; mood: "rest" }
        })"))
        << view.errors().toStdString();
    // Lets the window finish its pending work before the picture is taken.
    view.settle();
    const QImage shown = view.grab();
    // The you figure's orange and the ai figure's navy both show.
    bool orange = false, navy = false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // An exact match is enough: inside a figure the fill is flat, and only edge pixels are
            // blended with their surroundings. One pixel of each colour will do.
            orange |= c == QColor(0xD7, 0x78, 0x4F);
            navy |= c == QColor(0x18, 0x21, 0x3F);
        }
    }
    EXPECT_TRUE(orange);
    EXPECT_TRUE(navy);
}

// Every frame redraws the whole window: a mood's play asks for frames at the display's rate, its
// endless loops (the idle drift, the blink) only as often as the drawing visibly moves, and a
// window that cannot be seen for none.
TEST_F(MascotItemView, AsksForFramesOnlyAsOftenAsTheMotionNeedsAndOnlyWhileSeen)
{
    ManualClock clock;
    // Time stands still unless the test advances it, so the mood's progress does not depend on how
    // long the waits take. The clock is shared by the whole process, so the earlier one is put
    // back at the end.
    Clock* previous = motion::setUiClock(&clock);
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Item {
            width: 100; height: 100
            AnimatedMark { objectName: "mark"; size: 64; mood: "highFive" }
        })"))
        << view.errors().toStdString();
    auto* mark = qobject_cast<AnimatedMarkItem*>(view.find(QStringLiteral("mark")));
    ASSERT_NE(mark, nullptr);
    view.settle();
    // The time between requested frames in milliseconds; 0 means that none are requested.
    const auto interval = [&] { return mark->view()->frameInterval(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return interval() == 16; }, 2000)) << interval();

    mark->setProperty("mood", QStringLiteral("idle"));
    // Ten seconds on, only the endless loops of idle are left to ask for frames.
    clock.advance(std::chrono::seconds(10));
    // A range, because the rate follows from how far the drawing moves. 33 is about half the
    // display rate used for highFive.
    const auto loopRate = [&] { return interval() >= 33 && interval() <= 264; };
    EXPECT_TRUE(QTest::qWaitFor(loopRate, 2000)) << interval();

    view.window()->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return interval() == 0; }, 2000)) << "minimised: " << interval();
    view.window()->showNormal();
    EXPECT_TRUE(QTest::qWaitFor(loopRate, 2000)) << interval();
    view.window()->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return interval() == 0; }, 2000)) << "hidden: " << interval();
    mark->setProperty("mood", QStringLiteral("rest"));
    clock.advance(std::chrono::seconds(10));
    view.window()->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return interval() == 0; }, 500)) << "at rest: " << interval();
    motion::setUiClock(previous);
}

TEST_F(MascotItemView, PopupFramePlacesTitleBesideTheMascot)
{
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        MascotPopupFrame {
            width: 200
            gap: 8
            mark: AnimatedMark { objectName: "mark"; size: 28; mood: "rest" }
            title: Text { objectName: "title"; text: "One line"; font.pixelSize: 13; wrapMode: Text.Wrap }
            content: Rectangle { objectName: "content"; implicitHeight: 30; color: "grey" }
        })"))
        << view.errors().toStdString();
    auto* title = view.find(QStringLiteral("title"));
    const QRectF titleRect = view.geometry(title);
    const QRectF content = view.geometry(view.find(QStringLiteral("content")));
    // The title starts after the mascot and the gap, 28 + 8, and gets what remains of the width:
    // 200 - 36 = 164.
    EXPECT_EQ(titleRect.x(), 36);
    EXPECT_EQ(titleRect.width(), 164);
    EXPECT_NEAR(titleRect.center().y(), 14, 0.5);  // centred beside the mascot
    EXPECT_EQ(content.y(), 28);  // right below the row, no spacing
    EXPECT_EQ(content.width(), 200);

    // A title taller than the mascot pushes the content down; the mascot stays at the top.
    title->setProperty("text", QStringLiteral("A title long enough to wrap onto three lines beside the mascot here"));
    view.settle();
    const QRectF tall = view.geometry(title);
    EXPECT_GT(tall.height(), 28);
    EXPECT_EQ(tall.y(), 0);
    // The row is as high as the taller of mascot and title, and the content starts where it ends.
    EXPECT_EQ(view.geometry(view.find(QStringLiteral("content"))).y(), tall.height());
    EXPECT_EQ(view.geometry(view.find(QStringLiteral("mark"))).y(), 0);

    // Without a gap the title touches the mascot's right edge at 28.
    view.root()->setProperty("gap", 0);
    EXPECT_EQ(view.geometry(title).x(), 28);
}

TEST(MascotFlightWindow, SkippedWithoutCompositingAndGoneAfterTheMove)
{
    ManualClock clock;
    Clock* previous = motion::setUiClock(&clock);
    // Without compositing no window is created, and the caller gets a null pointer to check.
    EXPECT_TRUE(AnimatedMarkView::fly({100, 100, 50, 50}, {400, 700, 16, 16}, 0.6, FixedWindowCompositing(false)).isNull());

    // A QPointer turns null when its window is deleted, which is how the end of the flight is seen
    // below.
    QPointer<QQuickWindow> window =
        AnimatedMarkView::fly({100, 100, 50, 50}, {400, 700, 16, 16}, 0.6, FixedWindowCompositing(true));
    ASSERT_FALSE(window.isNull());
    // Each of these flags must be set. Together they keep the window above the others without a
    // frame, and let clicks and keyboard focus go to whatever lies beneath.
    EXPECT_TRUE(window->flags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                          | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus));
    // The union of both rectangles with the margin of 8, the same numbers as in the flightFrames
    // test.
    EXPECT_EQ(window->geometry(), QRect(92, 92, 332, 632));
    const auto* mark = qobject_cast<AnimatedMarkView*>(window->contentItem()->childItems().value(0));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->scene().isFlying());
    EXPECT_FALSE(mark->scene().mood().has_value());  // flies at rest

    // Moves the time and then lets its effects happen. Deferred deletions need the explicit call,
    // since processEvents alone does not deliver them outside a running event loop, and the window
    // would seem to survive.
    const auto advance = [&](int milliseconds) {
        clock.advance(std::chrono::milliseconds(milliseconds));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    advance(899);  // the move (0.6 s) and 0.3 s more
    EXPECT_FALSE(window.isNull());
    // Reaches 900 milliseconds in total, the first moment at which the window may be gone.
    advance(1);
    EXPECT_TRUE(window.isNull());
    motion::setUiClock(previous);
}
}  // namespace
