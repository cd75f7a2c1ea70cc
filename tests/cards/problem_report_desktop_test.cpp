// The report-a-problem panel on the test desktop over mousepad: it takes the focus for its note,
// Escape closes it and gives the focus back to the editor's window, a sent report closes it 2 s
// later the same way, and another app becoming active closes it without that.
#include "ui/layers.h"
#include "cards/report_problem_window.h"
#include "common/clock.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_workspace.h"
#include "support/common/manual_clock.h"
#include "support/platform/desktop_apps.h"
#include "support/review/review_fakes.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ProblemReportDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
        ASSERT_TRUE(home.isValid());
        target = TargetApp::mousepad(home, QStringLiteral("Lines jump here."));
        if (!target)
            GTEST_SKIP() << "mousepad is not installed";
        target->waitForApplication(ax);
        pid = target->process.processId();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                workspace.activateApplication(pid);
                QTest::qWait(50);
                return frontPid() == pid;
            },
            10000));
        window = std::make_unique<ProblemReportWindow>(ProblemReportWindow::Inputs{
            .workspace = workspace,
            .ownProcessId = QCoreApplication::applicationPid(),
            .registerLayer = layers.registration(Layers::Kind::reportForm),
            .reports = {.deliver = [this](AppProblemReport report) -> QCoro::Task<> {
                            delivered.push_back(report);
                            co_return;
                        },
                        .announcer = &announcer,
                        .clock = &clock},
        });
    }
    void TearDown() override { window.reset(); }

    std::optional<qint64> frontPid()
    {
        const auto front = workspace.frontmostApplication();
        return front ? std::optional(front->processIdentifier) : std::nullopt;
    }
    SuggestionsPanel* open()
    {
        AppProblemReport report;
        report.app = QStringLiteral("org.xfce.mousepad");
        report.appVersion = QStringLiteral("unknown");
        report.os = QStringLiteral("Debian GNU/Linux 12");
        RunningApplication app{pid, report.app, QStringLiteral("Mousepad"), {}};
        window->show(report, QStringLiteral("Mousepad"), app, QRectF(300, 200, 20, 20));
        SuggestionsPanel* panel = window->panel();
        EXPECT_TRUE(panel && QTest::qWaitForWindowActive(panel, 5000));
        // The panel's view takes the keys once its content holds the focus.
        EXPECT_TRUE(panel && QTest::qWaitFor([panel] { return panel->activeFocusItem() != nullptr; }, 5000));
        return panel;
    }

    LinuxAccessibility ax{Clock::system()};
    X11Workspace workspace;
    Layers layers;
    ManualClock clock;
    RecordingAnnouncer announcer;
    std::vector<AppProblemReport> delivered;
    QTemporaryDir home;
    std::unique_ptr<TargetApp> target;
    qint64 pid = 0;
    std::unique_ptr<ProblemReportWindow> window;
};

TEST_F(ProblemReportDesktopTest, EscapeClosesAndGivesTheFocusBack)
{
    SuggestionsPanel* panel = open();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontPid() == QCoreApplication::applicationPid(); }, 5000));
    EXPECT_EQ(layers.stack().size(), 1u);
    QTest::keyClick(panel, Qt::Key_Escape);
    // With the desktop's accessibility on, Qt hands each key to the accessibility registry first
    // and delivers it when the registry answers: keys arrive a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->panel() == nullptr; }, 5000));
    EXPECT_TRUE(layers.stack().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontPid() == pid; }, 5000));
}

TEST_F(ProblemReportDesktopTest, ASentReportClosesTwoSecondsLaterWithTheFocusBack)
{
    SuggestionsPanel* panel = open();
    ASSERT_TRUE(panel);
    for (const char key : std::string("Lines jump"))
        QTest::keyClick(panel, key);
    QTest::keyClick(panel, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.size() == 1u; }, 5000));
    EXPECT_EQ(delivered[0].note, "Lines jump");
    EXPECT_NE(window->panel(), nullptr);
    clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(window->panel(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontPid() == pid; }, 5000));
}

TEST_F(ProblemReportDesktopTest, AnotherAppBecomingActiveClosesItWithoutReturning)
{
    ASSERT_TRUE(open());
    // The editor comes forward by the user's hand: the panel goes and nothing is activated again.
    workspace.activateApplication(pid);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->panel() == nullptr; }, 5000));
}

}  // namespace
