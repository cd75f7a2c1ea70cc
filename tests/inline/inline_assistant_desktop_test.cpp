// The inline assistant on the test desktop: our Qt text app comes to the front under a desktop
// entry, the assistant follows it, attaches an editor session to its focused field, and text typed
// with XTest reaches the fake hosted check. The same app under an entry of the Finance category is
// never followed.

#include "inline/inline_assistant.h"
#include "inline/stored_inline_settings.h"
#include "platform/linux/atspi_accessibility_switch.h"
#include "support/inline/desktop_inline_rig.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_defaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString followedText = QStringLiteral("First line.\nSecond line.");

class InlineAssistantDesktopTest : public ::testing::Test, protected DesktopInlineRig {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
        accessibilitySwitch.requestAccess();
        ASSERT_TRUE(waitForCondition([&] { return accessibilitySwitch.isTrusted(); }, 5000));
        cloud.signIn();
        cloud.hosted.route("check", [](const ReceivedRequest&) {
            return FakeHostedService::json(200, {{"edits", Json::array()}, {"language", "en"}});
        });
        settings.setOn(true);
    }

    // The text app under a desktop entry of these categories; the assistant started.
    void launch(const QString& categories)
    {
        const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
        ASSERT_FALSE(program.isEmpty());
        QFile entry(applications.filePath(QStringLiteral("org.example.TextApp.desktop")));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Text App\nCategories=%1\nExec=%2\n")
                        .arg(categories, QFileInfo(program).fileName())
                        .toUtf8());
        entry.close();
        frontApps = std::make_unique<X11Workspace>(nullptr, QStringList{applications.path()});
        target = std::make_unique<TargetApp>(
            program, QStringList{QStringLiteral("--area"), followedText},
            QStringList{QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
        target->waitForApplication(ax);
        ASSERT_TRUE(waitForCondition([&] { return target->lines.contains(QStringLiteral("ready")); }));
        ASSERT_TRUE(waitForCondition(
            [&] {
                const auto front = frontApps->frontmostApplication();
                return front && front->processIdentifier == target->process.processId();
            },
            5000));
        assistant = std::make_unique<InlineAssistant>(InlineAssistantServices{
            .accessibility = ax,
            .workspace = *frontApps,
            .accessibilitySwitch = accessibilitySwitch,
            .clock = Clock::system(),
            .settings = settings,
            .records = settings.records(),
            .ownProcessId = QCoreApplication::applicationPid(),
            .hasSource = [this] { return cloud.cloud.hasCredential(); },
            .makeSession =
                [this](const AXElement& element, ParagraphMemory& memory) {
                    return std::make_unique<EditorSession>(element, memory, services());
                },
        });
        assistant->start();
    }

    AtSpiAccessibilitySwitch accessibilitySwitch;
    InMemoryDefaults defaults;
    StoredInlineSettings settings{defaults, Clock::system()};
    QTemporaryDir applications;
    std::unique_ptr<X11Workspace> frontApps;
    std::unique_ptr<TargetApp> target;
    std::unique_ptr<InlineAssistant> assistant;
};

TEST_F(InlineAssistantDesktopTest, FollowsTheFocusedFieldAndChecksWhatIsTyped)
{
    launch(QStringLiteral("Utility;TextEditor;"));
    ASSERT_TRUE(waitForCondition([&] { return assistant->session() != nullptr; }, 10000));
    EXPECT_EQ(assistant->target()->app.bundleIdentifier, QStringLiteral("org.example.TextApp"));
    EXPECT_TRUE(assistant->target()->launchDate);
    EditorSession* session = assistant->session();
    ASSERT_TRUE(waitForCondition([&] { return session->text() == followedText; }, 5000));

    ASSERT_EQ(ax.setAttribute(session->element(), AXAttribute::selectedTextRange, AXRange{followedText.size(), 0}),
              AXError::success);
    ASSERT_TRUE(waitForCondition([&] { return session->caret() == AXRange{followedText.size(), 0}; }, 3000));
    for (const QChar character : QStringLiteral(" More words"))
        ASSERT_TRUE(keys.typeCharacter(QString(character)));
    ASSERT_TRUE(waitForCondition([&] { return !cloud.hosted.requests("check").isEmpty(); }, 8000));
    EXPECT_EQ(FakeHostedService::jsonBody(cloud.hosted.requests("check").constFirst()).value("text", QString()),
              QStringLiteral("Second line. More words"));
    EXPECT_EQ(assistant->session(), session) << "one session for the field all along";
}

TEST_F(InlineAssistantDesktopTest, NeverFollowsABankingApp)
{
    launch(QStringLiteral("Office;Finance;"));
    ASSERT_TRUE(waitForCondition([&] { return assistant->providerChosen(); }, 5000));
    waitForCondition([&] { return assistant->target().has_value(); }, 1500);
    EXPECT_FALSE(assistant->target());
    EXPECT_EQ(assistant->session(), nullptr);
}

}  // namespace
