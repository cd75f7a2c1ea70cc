#include "ui/hidden_window_release.h"
#include "ui/release_hold.h"

#include "support/common/log_capture.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

// A hidden window goes once it has stayed hidden for the while; shown again before, it stays.
TEST(HiddenWindowRelease, LetsAWindowGoOnlyAfterItStayedHidden)
{
    auto window = std::make_unique<QQuickWindow>();
    int released = 0;
    HiddenWindowRelease release([&] { ++released, window.reset(); }, 100ms);
    window->show();
    release.watch(window.get());
    EXPECT_FALSE(release.isPending()) << "shown";

    window->hide();
    EXPECT_TRUE(release.isPending());
    QTest::qWait(30);
    window->show();
    EXPECT_FALSE(release.isPending()) << "shown again in time";
    QTest::qWait(150);
    EXPECT_EQ(released, 0);

    window->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return released == 1; }, 2000));
    EXPECT_EQ(window, nullptr);

    // The next window made is followed as the first was.
    window = std::make_unique<QQuickWindow>();
    window->show();
    release.watch(window.get());
    window->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return released == 2; }, 2000));
}

// While another app fetches a paste from our event loop, a due release waits for the hold to end.
TEST(HiddenWindowRelease, WaitsWhileHeld)
{
    auto window = std::make_unique<QQuickWindow>();
    int released = 0;
    HiddenWindowRelease release([&] { ++released, window.reset(); }, 50ms);
    window->show();
    release.watch(window.get());
    ReleaseHold::instance().hold();
    window->hide();
    QTest::qWait(200);
    EXPECT_EQ(released, 0) << "held";

    ReleaseHold::instance().letGo();
    EXPECT_EQ(released, 0) << "not inside the letting go";
    EXPECT_TRUE(QTest::qWaitFor([&] { return released == 1; }, 2000));
    EXPECT_FALSE(ReleaseHold::instance().isHeld());
}

// The memory benchmark reads what the heap holds in use and free from the line a trim logs.
TEST(HiddenWindowRelease, TrimTellsWhatTheHeapHolds)
{
    LogCapture log;
    HiddenWindowRelease::trimHeap();
    const QRegularExpression figures(
        QStringLiteral("^trim: the heap holds \\d+ KiB in use, \\d+ KiB free between, \\d+ KiB in blocks of their own$"));
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [&](const LoggedLine& line) {
        return line.category == u"com.tessivan.parlavent.Memory" && figures.match(line.message).hasMatch();
    }));
}
