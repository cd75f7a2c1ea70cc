// The road of a shortcut press on the test desktop: the check shortcut is pressed with text
// selected in our Qt test app and in a GTK editor, after characters outside the BMP, and the check
// starts on the selection read over the accessibility bus; Copy to Read takes a selection through
// the clipboard and gives the user's clipboard back, after a late copy of the app's too.
#include "capture/accessibility_writer.h"
#include "capture/ax_attributes.h"
#include "capture/copy_to_read.h"
#include "capture/hotkey_press_router.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "platform/linux/x11_pasteboard.h"
#include "platform/linux/x11_secure_event_input.h"
#include "platform/linux/x11_workspace.h"
#include "support/capture/capture_fakes.h"
#include "support/capture/recording_press_targets.h"
#include "support/common/run_task.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_defaults.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString noteText = QStringLiteral("\U0001F600 \U0001D11E before hello after");

class SelectionCaptureDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
        router.setAccessibility(&ax);
        center.take(ShortcutName::readSelection);
        QObject::connect(&center, &HotkeyCenter::keyUp, [this](const QString& released) {
            if (released == ShortcutName::readSelection)
                router.checkPress(std::nullopt);
        });
        ASSERT_TRUE(center.isRegistered(ShortcutName::readSelection));
    }

    // Where the press went instead of the check: Setup, or Write with the miss's kind.
    QStringList misses() const
    {
        QStringList found;
        for (std::size_t i = 0; i < targets.setups.size(); ++i)
            found << QStringLiteral("setup");
        for (const std::optional<DraftArrival>& arrival : targets.arrivals)
            found << QStringLiteral("write %1").arg(arrival ? int(arrival->kind) : -1);
        return found;
    }

    // Brings the app forward and waits until the desktop has it in front.
    void bringForward(qint64 pid)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                workspace.activateApplication(pid);
                QTest::qWait(50);
                const auto front = workspace.frontmostApplication();
                return front && front->processIdentifier == pid;
            },
            10000));
    }

    // Selects the range in the field and waits until the app reports it.
    bool select(const AXElement& field, AXRange range)
    {
        return ax.setAttribute(field, AXAttribute::selectedTextRange, range) == AXError::success
            && waitForCondition(
                   [&] { return axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()) == range; },
                   3000);
    }

    // Selects `range` in the field, presses the check shortcut, and returns what the check got.
    std::optional<SelectionContext> pressCheckWithSelection(const AXElement& field, AXRange range)
    {
        EXPECT_TRUE(select(field, range));
        return pressCheck();
    }

    // The check shortcut, with whatever the app has selected.
    std::optional<SelectionContext> pressCheck()
    {
        checked.reset();
        const auto d = keys.keyCodeForCharacter(QStringLiteral("d"));
        EXPECT_TRUE(d);
        keys.postKeystroke(d.value_or(40), Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked.has_value() || !misses().isEmpty(); }, 5000));
        EXPECT_TRUE(misses().isEmpty()) << misses().join(u',').toStdString();
        return checked;
    }

    void expectHello(const std::optional<SelectionContext>& context, const AXElement& field)
    {
        ASSERT_TRUE(context);
        const qint64 at = noteText.indexOf(QStringLiteral("hello"));
        EXPECT_EQ(context->text, QStringLiteral("hello"));
        EXPECT_EQ(context->element, field);
        EXPECT_EQ(context->selectedTextRange, (AXRange{at, 5}));
        ASSERT_TRUE(context->selectionBounds);
        EXPECT_FALSE(context->selectionBounds->isEmpty());
        EXPECT_EQ(context->selectionRect, context->selectionBounds);
        const auto frame = axFrame(ax, field);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->adjusted(-2, -2, 2, 2).contains(context->selectionBounds->center()));
        EXPECT_TRUE(context->canWriteBack);
        EXPECT_FALSE(context->isReadOnly);
        EXPECT_FALSE(context->viaCopy || context->viaServices);
    }

    std::unique_ptr<TargetApp> startMousepad(QTemporaryDir& home) { return TargetApp::mousepad(home, noteText); }

    std::optional<AXElement> editorView(TargetApp& target)
    {
        const AXElement app = target.waitForApplication(ax);
        std::optional<AXElement> view;
        waitForProgram(
            [&] {
                view = findByRole(ax, app, AXRole::textArea);
                return view && axValueText(ax, *view) == noteText;
            },
            QStringLiteral("mousepad to show its text"));
        return view;
    }

    LinuxAccessibility ax{Clock::system()};
    X11Workspace workspace;
    FakeAccessibilityTrust trust;
    X11Pasteboard pasteboard;
    X11KeyPoster keys{Clock::system()};
    X11SecureEventInput secureInput;
    CopyToRead copy{pasteboard, keys, workspace, secureInput, Clock::system(), QCoreApplication::applicationPid()};
    CallLog presses;
    RecordingPressTargets targets{presses};
    std::optional<SelectionContext>& checked = targets.checked;
    ShortcutPressRouter router{trust, workspace, copy, &targets, QCoreApplication::applicationPid()};
    InMemoryDefaults defaults;
    X11HotkeyCenter center{defaults};
};

TEST_F(SelectionCaptureDesktopTest, ACheckPressReadsTheSelectionOfTheQtApp)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp target(program, {QStringLiteral("--area"), noteText},
                     {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    const AXElement app = target.waitForApplication(ax);
    ASSERT_TRUE(waitForCondition([&] { return target.lines.contains(QStringLiteral("ready")); }));
    const auto area = findByRole(ax, app, AXRole::textArea);
    ASSERT_TRUE(area);
    bringForward(target.process.processId());
    ASSERT_TRUE(waitForCondition([&] { return axElementAttribute(ax, app, AXAttribute::focusedUIElement) == area; }, appReactionLimit));

    expectHello(pressCheckWithSelection(*area, {noteText.indexOf(QStringLiteral("hello")), 5}), *area);
}

// A copy the app makes after Copy to Read gave up waiting is put right; a copy the user makes then,
// in that app after a key press or in another client, is theirs and stays.
TEST_F(SelectionCaptureDesktopTest, OnlyTheAppsOwnLateCopyIsPutBack)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp target(program, {QStringLiteral("--area"), QStringLiteral("copied words")}, {});
    ASSERT_TRUE(waitForCondition([&] { return target.lines.contains(QStringLiteral("ready")); }));
    bringForward(target.process.processId());

    const auto changes = [&](const std::function<void()>& change) {
        const qint64 before = pasteboard.changeCount();
        change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() > before; }, 3000));
    };
    const auto appCopies = [&] { changes([&] { target.process.write("copy area\n"); }); };
    // The user's clipboard, a copy step that copies nothing in time, then what happens after the
    // wait gave up; the clipboard once the watch is over.
    const auto afterTheWait = [&](const std::function<void()>& meanwhile) {
        changes([] { xclip({QStringLiteral("-i")}, "user's text"); });
        EXPECT_EQ(runTask(copy.copyToRead(
                      {}, [] {}, false)),
                  std::nullopt);
        meanwhile();
        QTest::qWait(int(CopyToRead::lateCopyGrace.count()));
        return xclip({QStringLiteral("-o")});
    };

    EXPECT_EQ(afterTheWait(appCopies), "user's text");
    EXPECT_EQ(afterTheWait([&] {
                  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")});
                  appCopies();
              }),
              "copied words");
    EXPECT_EQ(afterTheWait([&] { changes([] { xclip({QStringLiteral("-i")}, "another app's"); }); }), "another app's");
}

// Probing for secure input grabs the keyboard for a moment: keys the user types meanwhile still
// reach the app in front, all of them and in order.
TEST_F(SelectionCaptureDesktopTest, KeysTypedWhileSecureInputIsProbedReachTheAppInFront)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp target(program, {QStringLiteral("--area"), QString()}, {});
    ASSERT_TRUE(waitForCondition([&] { return target.lines.contains(QStringLiteral("ready")); }));
    bringForward(target.process.processId());
    target.process.write("focus area\n");
    QTest::qWait(200);

    const QString typed = QStringLiteral("each key of this line reaches the field while the probe runs");
    QProcess typing;
    typing.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("4"), typed});
    ASSERT_TRUE(typing.waitForStarted());
    int probes = 0;
    while (typing.state() != QProcess::NotRunning) {
        EXPECT_FALSE(secureInput.isEnabled());
        ++probes;
        QCoreApplication::processEvents();
    }
    EXPECT_GT(probes, 10);
    EXPECT_TRUE(waitForCondition([&] { return target.reported(QStringLiteral("area")) == typed; }, appReactionLimit))
        << target.reported(QStringLiteral("area")).value_or(QString()).toStdString();
}

// A mail composer's body, in plain text and in HTML (where the paragraph is the field): the
// selection is read from it as from any field, in its place, and a fix can be written back.
TEST_F(SelectionCaptureDesktopTest, ACheckPressReadsTheSelectionOfAMailComposer)
{
    const QString text = QStringLiteral("before hello after");
    for (const bool html : {false, true}) {
        SCOPED_TRACE(html ? "HTML" : "plain text");
        QTemporaryDir home;
        const auto mail = TargetApp::thunderbirdCompose(home, text, html);
        if (!mail)
            GTEST_SKIP() << "thunderbird is not installed (scripts/test-apps.txt has it)";
        const AXElement app = mail->waitForApplication(ax);
        std::optional<AXElement> body;
        ASSERT_TRUE(waitForProgram(
            [&] {
                body = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
                return body && axValueText(ax, *body) == text;
            },
            QStringLiteral("thunderbird to show its compose window")));
        bringForward(mail->process.processId());
        const auto context = pressCheckWithSelection(*body, {7, 5});
        ASSERT_TRUE(context);
        EXPECT_EQ(context->text, QStringLiteral("hello"));
        EXPECT_EQ(context->element, *body);
        EXPECT_EQ(context->selectedTextRange, (AXRange{7, 5}));
        ASSERT_TRUE(context->selectionBounds);
        const auto frame = axFrame(ax, *body);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->contains(context->selectionBounds->center()));
        EXPECT_FALSE(context->isReadOnly);
        EXPECT_TRUE(context->canWriteBack);

        // An accepted fix goes in by paste, exactly, and one undo takes it back whole, though
        // another window had the keyboard (as the popup does) until the composer came back to
        // the front: the composer gives its body the focus back only a moment later.
        AccessibilityWriter writer{{ax, pasteboard, keys, workspace, Clock::system()}};
        {
            QWidget popup;
            popup.resize(200, 100);
            popup.show();
            bringForward(QCoreApplication::applicationPid());
            ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isActiveWindow(); }, 5000));
            bringForward(mail->process.processId());
        }
        EXPECT_EQ(runTask(writer.replaceInOneStep(7, 5, QStringLiteral("hello"), QStringLiteral("hi there"), *body)),
                  WriteResult::success());
        EXPECT_TRUE(waitForCondition([&] { return axValueText(ax, *body) == QStringLiteral("before hi there after"); }, appReactionLimit))
            << axValueText(ax, *body).value_or(QString()).toStdString();
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+z")});
        EXPECT_TRUE(waitForCondition([&] { return axValueText(ax, *body) == text; }, appReactionLimit))
            << axValueText(ax, *body).value_or(QString()).toStdString();
    }
}

// A selection across the paragraphs of an HTML mail is the body's: read whole, a paragraph a line,
// never as the part that lies in the caret's paragraph.
TEST_F(SelectionCaptureDesktopTest, ACheckPressReadsASelectionAcrossTheParagraphsOfAnHtmlMail)
{
    const QString text = QStringLiteral("First line.\nSecond \U0001F600 line.");
    QTemporaryDir home;
    const auto mail = TargetApp::thunderbirdCompose(home, text, true);
    if (!mail)
        GTEST_SKIP() << "thunderbird is not installed (scripts/test-apps.txt has it)";
    const AXElement app = mail->waitForApplication(ax);
    ASSERT_TRUE(waitForProgram(
        [&] {
            const auto paragraph = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
            return paragraph && axValueText(ax, *paragraph) == QStringLiteral("First line.");
        },
        QStringLiteral("thunderbird to show its compose window")));
    bringForward(mail->process.processId());
    // From after "First" to the end of the second paragraph.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+Home"),
                                                  QStringLiteral("ctrl+Right"), QStringLiteral("ctrl+shift+End")});
    const auto context = pressCheck();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->text, QStringLiteral(" line.\nSecond \U0001F600 line."));
    EXPECT_EQ(axRole(ax, context->element), AXRole::webArea);
    EXPECT_FALSE(context->selectedTextRange);
    EXPECT_FALSE(context->canWriteBack);
    EXPECT_FALSE(context->isReadOnly);
}

// The GTK editor in front, with the note open.
class EditorCaptureDesktopTest : public SelectionCaptureDesktopTest {
protected:
    void SetUp() override
    {
        SelectionCaptureDesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
        target = startMousepad(home);
        if (!target)
            GTEST_SKIP() << "mousepad is not installed";
        view = editorView(*target);
        ASSERT_TRUE(view);
        bringForward(target->process.processId());
    }

    QTemporaryDir home;
    std::unique_ptr<TargetApp> target;
    std::optional<AXElement> view;
    const AXRange hello{noteText.indexOf(QStringLiteral("hello")), 5};
};

TEST_F(EditorCaptureDesktopTest, ACheckPressReadsTheSelectionOfTheGtkEditor)
{
    expectHello(pressCheckWithSelection(*view, hello), *view);

    // A caret only: nothing selected, and Write opens with that note.
    ASSERT_TRUE(select(*view, {noteText.indexOf(QStringLiteral("after")), 0}));
    EXPECT_EQ(router.read(std::nullopt), std::nullopt);
    EXPECT_EQ(misses(), QStringList{QStringLiteral("write %1").arg(int(DraftArrival::Kind::nothingSelected))});
}

TEST_F(EditorCaptureDesktopTest, CopyToReadTakesTheSelectionAndGivesTheClipboardBack)
{
    ASSERT_TRUE(select(*view, hello));
    const qint64 before = pasteboard.changeCount();
    xclip({QStringLiteral("-i")}, "user's text");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() > before; }, 3000));

    EXPECT_EQ(runTask(copy.copyToRead({})), QStringLiteral("hello"));
    EXPECT_EQ(xclip({QStringLiteral("-o")}), "user's text");
}

}  // namespace
