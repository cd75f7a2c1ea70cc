// The inline assistant on the test desktop: our Qt text app comes to the front under a desktop
// entry, the assistant follows it, attaches an editor session to its focused field, and text typed
// with XTest reaches the fake hosted check. The same app under an entry of the Finance category is
// never followed. A file mousepad opens and reads again is left alone until it is edited.

#include "inline/ai_source_state.h"
#include "inline/inline_assistant.h"
#include "inline/stored_inline_settings.h"
#include "platform/linux/atspi_accessibility_switch.h"
#include "platform/linux/x11_key_tap.h"
#include "platform/posted_key_registry.h"
#include "support/inline/desktop_inline_rig.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

const QString followedText = QStringLiteral("First line.\nSecond line.");

class InlineAssistantDesktopTest : public ::testing::Test, protected DesktopInlineRig {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
        accessibilitySwitch.requestAccess();
        ASSERT_TRUE(waitForCondition([&] { return accessibilitySwitch.isTrusted(); }, appReactionLimit));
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
            appReactionLimit));
        startAssistant();
    }

    void startAssistant()
    {
        if (!frontApps)
            frontApps = std::make_unique<X11Workspace>();
        assistant = std::make_unique<InlineAssistant>(InlineAssistantServices{
            .accessibility = ax,
            .workspace = *frontApps,
            .accessibilitySwitch = accessibilitySwitch,
            .clock = Clock::system(),
            .settings = settings,
            .records = settings.records(),
            .ownProcessId = QCoreApplication::applicationPid(),
            .source = source,
            .makeSession =
                [this](const AXElement& element, ParagraphMemory& memory) {
                    return std::make_unique<EditorSession>(element, memory, services());
                },
        });
        assistant->start();
    }

    // The cloud operations' answer; the selection is never read.
    class CloudSource final : public AISourceState {
    public:
        explicit CloudSource(InlineAssistantDesktopTest& test) : m_test(test) {}
        QCoro::Task<bool> hasSource() override { return m_test.cloud.cloud.hasCredential(); }
        std::optional<bool> ownKeySelected() override { return std::nullopt; }

    private:
        InlineAssistantDesktopTest& m_test;
    };

    CloudSource source{*this};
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
    ASSERT_TRUE(waitForCondition([&] { return assistant->session() != nullptr; }, appReactionLimit));
    EXPECT_EQ(assistant->target()->app.bundleIdentifier, QStringLiteral("org.example.TextApp"));
    EXPECT_TRUE(assistant->target()->launchDate);
    EditorSession* session = assistant->session();
    ASSERT_TRUE(waitForCondition([&] { return session->text() == followedText; }, appReactionLimit));

    ASSERT_EQ(ax.setAttribute(session->element(), AXAttribute::selectedTextRange, AXRange{followedText.size(), 0}),
              AXError::success);
    ASSERT_TRUE(waitForCondition([&] { return session->caret() == AXRange{followedText.size(), 0}; }, appReactionLimit));
    for (const QChar character : QStringLiteral(" More words"))
        ASSERT_TRUE(keys.typeCharacter(QString(character)));
    ASSERT_TRUE(waitForCondition([&] { return !cloud.hosted.requests("check").isEmpty(); }, appReactionLimit));
    EXPECT_EQ(FakeHostedService::jsonBody(cloud.hosted.requests("check").constFirst()).value("text", QString()),
              QStringLiteral("Second line. More words"));
    EXPECT_EQ(assistant->session(), session) << "one session for the field all along";
}

// mousepad reads a file again when it changes on disk (here to the same text) and tells of the
// text once more, the caret at the start: its paragraphs were there before the user came, and only
// the one the user edits is checked.
TEST_F(InlineAssistantDesktopTest, AFileOpenedInAnEditorIsCheckedOnlyWhereItIsEdited)
{
    startAssistant();
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("config/glib-2.0/settings")));
    QFile keyfile(home.filePath(QStringLiteral("config/glib-2.0/settings/keyfile")));
    ASSERT_TRUE(keyfile.open(QIODevice::WriteOnly));
    keyfile.write("[org/xfce/mousepad/preferences/file]\nauto-reload=true\n");
    keyfile.close();
    const auto editor = TargetApp::mousepad(home, followedText, {QStringLiteral("GSETTINGS_BACKEND=keyfile")});
    if (!editor)
        GTEST_SKIP() << "mousepad is not installed";
    ASSERT_TRUE(waitForProgram([&] { return assistant->session() && assistant->session()->text() == followedText; },
                               QStringLiteral("the assistant to follow mousepad's file")));
    EditorSession* session = assistant->session();

    int told = 0;
    const auto observer = ax.createObserver(editor->process.processId(), [&](const AXElement& element, const QString&) {
        told += element == session->element();
    });
    ASSERT_TRUE(observer);
    ASSERT_EQ(observer->addNotification(session->element(), AXNotification::valueChanged), AXError::success);
    // The same text written again, until mousepad notices (it watches the file a moment after opening it).
    QElapsedTimer sinceWritten;
    const auto rewrite = [&] {
        if (sinceWritten.isValid() && sinceWritten.elapsed() < 1000)
            return;
        sinceWritten.start();
        QFile note(home.filePath(QStringLiteral("note.txt")));
        if (note.open(QIODevice::WriteOnly))
            note.write(followedText.toUtf8());
    };
    ASSERT_TRUE(waitForCondition([&] { rewrite(); return told > 0; }, appReactionLimit));

    // Until mousepad has loaded the file again, it may refuse a caret.
    ASSERT_TRUE(waitForCondition(
        [&] {
            return ax.setAttribute(session->element(), AXAttribute::selectedTextRange, AXRange{followedText.size(), 0})
                == AXError::success;
        },
        appReactionLimit));
    ASSERT_TRUE(waitForCondition([&] { return session->caret() == AXRange{followedText.size(), 0}; }, appReactionLimit));
    for (const QChar character : QStringLiteral(" More words"))
        ASSERT_TRUE(keys.typeCharacter(QString(character)));
    const QString edited = QStringLiteral("Second line. More words");
    const auto checkedTexts = [&] {
        QStringList texts;
        for (const ReceivedRequest& request : cloud.hosted.requests("check"))
            texts.append(FakeHostedService::jsonBody(request).value("text", QString()));
        return texts;
    };
    ASSERT_TRUE(waitForCondition([&] { return checkedTexts().contains(edited) && !session->isChecking(); }, appReactionLimit));
    EXPECT_EQ(checkedTexts(), QStringList{edited});
    EXPECT_EQ(assistant->session(), session);
}

TEST_F(InlineAssistantDesktopTest, NeverFollowsABankingApp)
{
    launch(QStringLiteral("Office;Finance;"));
    ASSERT_TRUE(waitForCondition([&] { return assistant->providerChosen(); }, appReactionLimit));
    waitForCondition([&] { return assistant->target().has_value(); }, 1500);
    EXPECT_FALSE(assistant->target());
    EXPECT_EQ(assistant->session(), nullptr);
}

// A key that one of our cards takes is grabbed: X moves the keyboard from the mail's window for
// the press, and Gecko answers with a deactivation and an activation of its window within a few
// milliseconds. The focus comes back to the same body: the session stays, it is not rebuilt.
TEST_F(InlineAssistantDesktopTest, AGrabbedKeyIsNoFocusChangeInAMail)
{
    startAssistant();
    QTemporaryDir home;
    const auto mail = TargetApp::thunderbirdCompose(home, followedText, false);
    if (!mail)
        GTEST_SKIP() << "thunderbird is not installed (scripts/test-apps.txt has it)";
    ASSERT_TRUE(waitForProgram(
        [&] { return assistant->session() && assistant->session()->text().endsWith(QStringLiteral("Second line.")); },
        QStringLiteral("the assistant to follow the mail's body")));
    EditorSession* session = assistant->session();
    waitForCondition([] { return false; }, 1000);  // the compose window settles
    ASSERT_EQ(assistant->session(), session);

    // As a card takes Down: the key tap's synchronous grab swallows it.
    PostedKeyRegistry posted(Clock::system());
    X11KeyTap tap(posted);
    int taken = 0;
    ASSERT_TRUE(tap.start({Qt::Key_Down}, [&](const TappedKey& key) {
        taken += key.pressed;
        return KeyTapVerdict::swallow;
    }));
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const KeyCode down = XKeysymToKeycode(display, XK_Down);
    for (int press = 1; press <= 3; ++press) {
        XTestFakeKeyEvent(display, down, True, CurrentTime);
        XSync(display, False);
        ASSERT_TRUE(waitForCondition([&] { return taken == press; }, 5000));
        XTestFakeKeyEvent(display, down, False, CurrentTime);
        XSync(display, False);
        waitForCondition([] { return false; }, 400);  // Gecko's focus events come and are heard
        EXPECT_EQ(assistant->session(), session) << "press " << press;
    }
    tap.stop();
    XCloseDisplay(display);
    EXPECT_EQ(mail->process.state(), QProcess::Running);
}

}  // namespace
