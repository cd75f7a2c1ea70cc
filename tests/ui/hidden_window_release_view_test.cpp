#include "ui/hidden_window_release.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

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
