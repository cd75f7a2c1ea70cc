/*
 * Drives a WindowFader over a real PanelWindow through arrivals, departures and the ways one can
 * interrupt the other. A departure makes the window refuse input and focus at once and hides it
 * only when its time is out; that moment comes from the manual clock, so the tests step right up
 * to it. Opacity and the rise of the content are animated in real time and are polled for instead.
 * Several tests then check that showing the window again undoes everything the departure did to
 * it.
 */
#include "support/common/manual_clock.h"
#include "ui/motion.h"
#include "ui/panel_window.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Counts the key presses that reach the window's content.
class KeyCounter final : public QQuickItem {
public:
    int presses = 0;
    KeyCounter() { setFlag(ItemIsFocusScope); }
    void keyPressEvent(QKeyEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

// The clock stands before the fader because the fader is built on it. Members are destroyed in
// reverse, so the window goes first and the clock outlives the fader.
struct FaderFixture : ::testing::Test {
    ManualClock clock;
    WindowFader fader{clock};
    PanelWindow window;

    void SetUp() override { window.resize(100, 60); }
    // Keys reach the focused item of the active window only.
    void showActive()
    {
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    KeyCounter* focusedKeyCounter()
    {
        auto* counter = new KeyCounter;
        counter->setParentItem(window.contentItem());
        // Focus may be set before the window is active; the item gets the keys once showActive has
        // run.
        counter->setFocus(true);
        return counter;
    }
    // Back from a departure: input, focus and keys as before it.
    void expectTakesInputAndKeys(KeyCounter* counter)
    {
        EXPECT_FALSE(window.flags().testFlag(Qt::WindowTransparentForInput));
        EXPECT_FALSE(window.flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_FALSE(window.isLeaving());
        // The counter may hold presses from earlier in the test, so only the rise by one counts.
        const int before = counter->presses;
        QTest::keyClick(&window, Qt::Key_A);
        EXPECT_EQ(counter->presses, before + 1);
    }
};
}  // namespace

TEST_F(FaderFixture, ArrivalShowsAndFadesIn)
{
    bool shownByCaller = false;
    // The caller's function does the showing, and it must run before fadeInRising returns: the two
    // checks after it do not wait.
    fader.fadeInRising(&window, 100ms, 0, [&] {
        shownByCaller = true;
        window.show();
    });
    EXPECT_TRUE(shownByCaller);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.opacity() == 1.0; }, 2000));
    EXPECT_EQ(window.contentItem()->y(), 0);
}

TEST_F(FaderFixture, ArrivalWithARiseBringsTheContentUpIntoPlace)
{
    std::vector<qreal> ys;
    QObject::connect(window.contentItem(), &QQuickItem::yChanged, [&] { ys.push_back(window.contentItem()->y()); });
    fader.fadeInRising(&window, 100ms, 4);
    // The content also rests at 0 before the rise begins, so the wait asks for a recorded move as
    // well; otherwise it could end at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.contentItem()->y() == 0 && !ys.empty(); }, 2000));
    ASSERT_FALSE(ys.empty());
    EXPECT_EQ(ys.front(), 4);  // starts below its place: y grows downwards
}

TEST_F(FaderFixture, DepartureOfAHiddenWindowIsImmediate)
{
    // With nothing to fade, the departure ends without the clock moving and must leave no input
    // flag or leaving state behind.
    fader.fadeOutAndDismiss(&window, false, 150ms);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_FALSE(window.isLeaving());
}

TEST_F(FaderFixture, DepartureFadesThenHidesAndRefusesInputMeanwhile)
{
    window.show();
    fader.fadeOutAndDismiss(&window, false, 150ms);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window.isLeaving());
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // 149 ms and then 1 ms: the window hides at exactly the 150 ms asked for, not a moment sooner.
    clock.advance(149ms);
    EXPECT_TRUE(window.isVisible());
    clock.advance(1ms);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FaderFixture, ALeavingPanelDropsKeysAndShortcuts)
{
    auto* counter = focusedKeyCounter();
    showActive();
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(counter->presses, 1);

    fader.fadeOutAndDismiss(&window, true, 150ms);
    QTest::keyClick(&window, Qt::Key_A);
    // Qt sends ShortcutOverride before it looks for a shortcut; accepting it makes the key an
    // ordinary press, which a leaving panel drops.
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &shortcut);
    EXPECT_TRUE(shortcut.isAccepted());
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(FaderFixture, ShowingAgainWhileLeavingCancelsTheDismissalAndRestoresInput)
{
    auto* counter = focusedKeyCounter();
    showActive();
    fader.fadeOutAndDismiss(&window, true, 150ms);
    // The dismissal is 50 ms into its 150 when the window is shown again; the 500 ms that follow
    // go well past the time it would have hidden.
    clock.advance(50ms);
    fader.fadeInRising(&window, 100ms, 0);

    clock.advance(500ms);
    EXPECT_TRUE(window.isVisible());  // the old dismissal does not close it
    expectTakesInputAndKeys(counter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.opacity() == 1.0; }, 2000));

    // A later departure still works, on its own schedule.
    fader.fadeOutAndDismiss(&window, false, 100ms);
    // The 100 ms count from this departure alone.
    clock.advance(100ms);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FaderFixture, APlainShowAfterAFinishedDepartureBringsTheWindowBackWhole)
{
    auto* counter = focusedKeyCounter();
    showActive();
    fader.fadeOutAndDismiss(&window, false, 100ms);
    clock.advance(100ms);
    ASSERT_FALSE(window.isVisible());
    // A finished departure leaves the window hidden but still marked as leaving; the next show
    // clears that.
    ASSERT_TRUE(window.isLeaving());

    // No fader call here: the window itself has to give back input, focus and full opacity when
    // shown.
    showActive();
    expectTakesInputAndKeys(counter);
    EXPECT_EQ(window.opacity(), 1.0);

    // Hidden by hand during a departure and shown again: the old dismissal does not hide it.
    fader.fadeOutAndDismiss(&window, false, 100ms);
    window.hide();
    window.show();
    // 200 ms passes the 100 ms end of the departure that the hide broke off.
    clock.advance(200ms);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isLeaving());
}

TEST_F(FaderFixture, FlagsTheCallerSetItselfAreLeftAlone)
{
    window.setFlag(Qt::WindowDoesNotAcceptFocus, true);
    window.show();
    fader.fadeOutAndDismiss(&window, false, 100ms);
    fader.fadeInRising(&window, 100ms, 0);
    // The departure needs this flag too, but the arrival may take away only what the departure
    // added.
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

TEST(MotionCurves, AreTheSpecifiedBeziers)
{
    const QEasingCurve arrival = motion::easing(motion::arrivalCurve);
    EXPECT_EQ(arrival.type(), QEasingCurve::BezierSpline);
    const auto points = arrival.toCubicSpline();
    // One cubic segment is listed as its two control points and its end point; the start at (0, 0)
    // is implied.
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0], QPointF(0.22, 1.0));
    EXPECT_EQ(points[1], QPointF(0.36, 1.0));
    // The arrival curve is nearly done half way; the departure curve has barely begun.
    EXPECT_GT(arrival.valueForProgress(0.5), 0.9);
    EXPECT_LT(motion::easing(motion::departureCurve).valueForProgress(0.3), 0.2);
}
