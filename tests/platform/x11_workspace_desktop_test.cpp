// The front app, its process and the window list as the window manager of the test desktop
// publishes them; and the desktop's accessibility switch on the test session bus.
#include "platform/linux/atspi_accessibility_switch.h"
#include "platform/linux/x11_workspace.h"
#include "support/platform/desktop_apps.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(X11Workspace, TheActiveWindowItsProcessAndItsDesktopEntry)
{
    QTemporaryDir applications;
    QFile entry(applications.filePath(QStringLiteral("org.example.Tester.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    entry.write(
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Tester\nCategories=Development;Utility;\nExec=/opt/bin/%1 %U\n")
            .arg(executable)
            .toUtf8());
    entry.close();

    X11Workspace workspace(nullptr, QStringList{applications.path()});
    ASSERT_TRUE(workspace.isConnected());
    QSignalSpy activeChanges(&workspace, &Workspace::activeWindowChanged);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Workspace test window"));
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    const quint64 id = window.winId();

    QWidget other;
    other.setWindowTitle(QStringLiteral("Other window"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, 5000));

    ASSERT_TRUE(workspace.activateWindow(id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace.activeWindow() == id; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeChanges.count() > 0; }, 3000));

    const auto front = workspace.frontmostApplication();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->processIdentifier, QCoreApplication::applicationPid());
    EXPECT_EQ(front->bundleIdentifier, QStringLiteral("org.example.Tester"));
    EXPECT_EQ(front->localizedName, QStringLiteral("Tester"));
    EXPECT_EQ(front->categories, (QStringList{QStringLiteral("Development"), QStringLiteral("Utility")}));

    const auto windows = workspace.windows();
    const auto listed = std::find_if(windows.begin(), windows.end(), [&](const WindowInfo& info) { return info.id == id; });
    ASSERT_NE(listed, windows.end());
    EXPECT_EQ(listed->title, QStringLiteral("Workspace test window"));
    EXPECT_EQ(listed->processIdentifier, QCoreApplication::applicationPid());
    EXPECT_EQ(listed->frame.size(), QSize(300, 200));

    // Bringing an app forward needs a window of its own.
    EXPECT_TRUE(workspace.activateApplication(QCoreApplication::applicationPid()));
    EXPECT_FALSE(workspace.activateApplication(0x7ffffff0));

    // The entry's facts: no package owns this program, its process started before now.
    const AppBundleInfo facts = workspace.bundleInfo(*front);
    EXPECT_EQ(facts.version, QStringLiteral("?"));
    ASSERT_TRUE(facts.launchDate);
    EXPECT_LE(*facts.launchDate, QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(facts.isChromium);
    EXPECT_FALSE(facts.handlesWeb);
}

// Waiting on the server for a reply reads the events that came before it off the connection: an
// activation among them is told all the same, not only once some later event wakes the connection.
TEST(X11Workspace, AnActivationReadWhileAReplyWasAwaitedIsTold)
{
    X11Workspace workspace(nullptr, QStringList{});
    ASSERT_TRUE(workspace.isConnected());
    QWidget first;
    first.setWindowTitle(QStringLiteral("First window"));
    first.show();
    QWidget second;
    second.setWindowTitle(QStringLiteral("Second window"));
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first, appReactionLimit));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, appReactionLimit));
    ASSERT_TRUE(workspace.activateWindow(first.winId()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace.activeWindow() == first.winId(); }, appReactionLimit));
    QSignalSpy activeChanges(&workspace, &Workspace::activeWindowChanged);
    QTest::qWait(200);  // the first activation's own events are told before the count starts
    activeChanges.clear();

    // Another program activates the second window; the frame is asked before the loop turns again.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                             QString::number(second.winId())}),
              0);
    EXPECT_TRUE(workspace.frameOf(first.winId()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeChanges.count() > 0; }, appReactionLimit));
}

TEST(X11Workspace, AWatchedProcessIsToldOnceWhenItEnds)
{
    X11Workspace workspace;
    QSignalSpy ended(&workspace, &Workspace::applicationTerminated);
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());
    const qint64 pid = sleeper.processId();
    ASSERT_TRUE(workspace.watchTermination(pid));
    EXPECT_TRUE(workspace.watchTermination(pid));
    QTest::qWait(50);
    EXPECT_EQ(ended.count(), 0);

    sleeper.kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() > 0; }, 5000));
    sleeper.waitForFinished();
    QTest::qWait(50);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended[0][0].toLongLong(), pid);
}

TEST(AtSpiAccessibilitySwitch, AskingTurnsTheDesktopsAccessibilityOn)
{
    AtSpiAccessibilitySwitch accessibility;
    ASSERT_TRUE(accessibility.requestAccess());
    EXPECT_TRUE(accessibility.isTrusted());
    EXPECT_TRUE(accessibility.isTrusted()) << "a second check reuses the bus connection";
}
