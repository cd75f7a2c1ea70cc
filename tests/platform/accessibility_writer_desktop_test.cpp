// Write-back into real apps over the accessibility bus: fixes, answers and replacements in our
// own Qt app and in a GTK editor, read back through the bus and through the app's own report; the
// paste fallback with an app that changes the paste (undone) and one that fetches it late; a
// write in one step that one Ctrl+Z takes back in the editors people use.
#include "capture/accessibility_writer.h"
#include "capture/ax_attributes.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_key_poster.h"
#include "platform/linux/x11_pasteboard.h"
#include "platform/linux/x11_workspace.h"
#include "support/common/run_task.h"
#include "support/platform/desktop_apps.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fills in just the range and the two texts. Location and length count UTF-16 units, as QString
// does, so an emoji such as \U0001F600 takes two.
Suggestion writerFix(qint64 location, qint64 length, const QString& original, const QString& replacement)
{
    Suggestion suggestion;
    suggestion.range = {location, length};
    suggestion.original = original;
    suggestion.replacement = replacement;
    return suggestion;
}

// Uses the real bus, clipboard, keyboard and window system with the system clock, because the apps
// written to are separate processes that react in their own time.
class AccessibilityWriterDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checked in SetUp because a skip here keeps the test body from running as well.
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
    }

    // Our Qt app with the text in its multi-line field; the field, once the app is in front.
    std::optional<AXElement> startTextApp(std::unique_ptr<TargetApp>& target, const QString& text, const QStringList& options = {})
    {
        const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
        // A non-fatal check, since googletest's fatal assertions cannot be used in a function that
        // returns a value.
        EXPECT_FALSE(program.isEmpty());
        // The caller holds the process, so the app is still running when the returned field is
        // used. The second variable makes Qt export its accessibility tree without waiting for an
        // assistive tool to be announced.
        target = std::make_unique<TargetApp>(program, QStringList{QStringLiteral("--area"), text} + options,
                                             QStringList{QStringLiteral("QT_ACCESSIBILITY=1"),
                                                         QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
        const AXElement app = target->waitForApplication(ax);
        if (!waitForCondition([&] { return target->lines.contains(QStringLiteral("ready")); }))
            return std::nullopt;
        const auto area = findByRole(ax, app, AXRole::textArea);
        // The missing field is tested first, so the wait can dereference it. Being in front
        // matters because pasted keys go to the window that has the focus.
        if (!area || !waitForCondition([&] { return writer.isFrontmost(*area); }, 5000))
            return std::nullopt;
        return area;
    }

    bool selects(const AXElement& field, AXRange range)
    {
        // A successful set is not taken as proof: the range is read back until the app reports the
        // same one, for up to 3 seconds. The paste tests rely on this, as a paste replaces
        // whatever is selected.
        return ax.setAttribute(field, AXAttribute::selectedTextRange, range) == AXError::success
               && waitForCondition(
                   [&] { return axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()) == range; },
                   3000);
    }

    LinuxAccessibility ax{Clock::system()};
    X11Pasteboard pasteboard;
    X11KeyPoster keys{Clock::system()};
    X11Workspace workspace;
    // Built from the members above, so it has to stay below them.
    AccessibilityWriter writer{{ax, pasteboard, keys, workspace, Clock::system()}};
};

// Fixes, a deletion that leaves a prefix of what it replaced, an answer below, and replacements
// that keep the user's selection: each read back over the bus.
void exerciseWrites(Accessibility& ax, AccessibilityWriter& writer, const AXElement& field)
{
    // "Say teh \U0001F600 word the the end."
    const QString text = axValueText(ax, field).value_or(QString());
    // Offset 4, with the emoji at 8 and 9. Later offsets taken from this first text stay right
    // after the fix, because "teh" and "the" are both 3 long.
    const qint64 start = text.indexOf(QStringLiteral("teh"));
    EXPECT_EQ(writer.writeReplacement(writerFix(start, 3, QStringLiteral("teh"), QStringLiteral("the")), field, AXRange{0, text.size()}),
              WriteResult::success());
    EXPECT_EQ(axValueText(ax, field), QStringLiteral("Say the \U0001F600 word the the end."));
    // The same fix again must be refused: offset 4 now holds "the", which no longer matches the
    // original "teh".
    EXPECT_EQ(writer.writeReplacement(writerFix(start, 3, QStringLiteral("teh"), QStringLiteral("the")), field, AXRange{0, text.size()}),
              WriteResult::stale());

    const qint64 twice = text.indexOf(QStringLiteral("the the"));
    // Offset 16, where 7 units shrink to 3. The text goes from 28 units to 24.
    EXPECT_EQ(writer.writeReplacement(writerFix(twice, 7, QStringLiteral("the the"), QStringLiteral("the")), field,
                                      AXRange{0, text.size()}),
              WriteResult::success());
    EXPECT_EQ(axValueText(ax, field), QStringLiteral("Say the \U0001F600 word the end."));

    // The user's selection ("end") lies after the replaced emoji: it moves with the change.
    const qint64 end = QStringLiteral("Say the \U0001F600 word the ").size();
    ASSERT_EQ(ax.setAttribute(field, AXAttribute::selectedTextRange, AXRange{end, 3}), AXError::success);
    // Two units of emoji become three of "big", so the selection behind them has to move by one,
    // from 20 to 21.
    EXPECT_EQ(runTask(writer.replace(8, 2, QStringLiteral("\U0001F600"), QStringLiteral("big"), field)), WriteResult::success());
    EXPECT_EQ(axValueText(ax, field), QStringLiteral("Say the big word the end."));
    EXPECT_EQ(axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()), (AXRange{end + 1, 3}));
    // The text went in through the selection over the bus, not by a paste.
    EXPECT_EQ(writer.lastWriteRoute()->route, QStringLiteral("selectedText"));
    // The text starts with "Say", not "Hey", so nothing may be written.
    EXPECT_EQ(runTask(writer.replace(0, 3, QStringLiteral("Hey"), QStringLiteral("Yo"), field)), WriteResult::stale());

    // The answer goes on a new line right after the range's end at 7, not at the end of the line,
    // so the rest of the sentence follows it.
    EXPECT_EQ(writer.insertBelow(QStringLiteral("An answer"), AXRange{4, 3}, QStringLiteral("the"), field), WriteResult::success());
    EXPECT_EQ(axValueText(ax, field), QStringLiteral("Say the\nAn answer big word the end."));
}

// exerciseWrites depends on this exact text: it uses the emoji's place, 8 and 2, as fixed numbers.
const QString writtenText = QStringLiteral("Say teh \U0001F600 word the the end.");

TEST_F(AccessibilityWriterDesktopTest, WritesIntoAQtApp)
{
    std::unique_ptr<TargetApp> target;
    const auto area = startTextApp(target, writtenText);
    ASSERT_TRUE(area);
    exerciseWrites(ax, writer, *area);
    // The app's own report does not pass through the bus, so it confirms the write independently.
    // It arrives some time after the write, hence the wait.
    EXPECT_TRUE(waitForCondition(
        [&] { return target->reported(QStringLiteral("area")) == QStringLiteral("Say the\nAn answer big word the end."); }, appReactionLimit));
    EXPECT_EQ(writer.lastWriteRoute()->processIdentifier, target->process.processId());
}

TEST_F(AccessibilityWriterDesktopTest, WritesIntoAGtkEditor)
{
    // Declared before the editor, so the directory is removed after the editor object has gone.
    QTemporaryDir home;
    const auto target = TargetApp::mousepad(home, writtenText);
    if (!target)
        GTEST_SKIP() << "mousepad is not installed";
    const AXElement app = target->waitForApplication(ax);
    std::optional<AXElement> view;
    ASSERT_TRUE(waitForProgram(
        [&] {
            // Looked up again on each try, since the text area may not exist yet. The text must
            // match too, because exerciseWrites reads it straight away.
            view = findByRole(ax, app, AXRole::textArea);
            return view && axValueText(ax, *view) == writtenText;
        },
        QStringLiteral("mousepad to show its text")));
    exerciseWrites(ax, writer, *view);
}

TEST_F(AccessibilityWriterDesktopTest, APasteTheAppChangesIsUndone)
{
    std::unique_ptr<TargetApp> target;
    const QString text = QStringLiteral("one teh two");
    const auto area = startTextApp(target, text, {QStringLiteral("--paste"), QStringLiteral("upper")});
    ASSERT_TRUE(area);
    xclip({QStringLiteral("-i")}, "user's clipboard");
    // xclip is another process, so the test waits until our side sees its text; otherwise the
    // writer could save and restore something older.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.string() == QStringLiteral("user's clipboard"); }, 3000));
    // Units 4 to 6 of "one teh two" are "teh", the word the paste is to replace.
    ASSERT_TRUE(selects(*area, {4, 3}));

    // The app puts in something other than the "the" it was given, so the writer takes the paste
    // back: the field reads as before and the clipboard is the user's again.
    EXPECT_EQ(runTask(writer.paste(QStringLiteral("the"), {4, 3}, AXRange{4, 3}, text, *area)),
              AccessibilityWriter::PasteOutcome::undone);
    EXPECT_EQ(axValueText(ax, *area), text);
    EXPECT_EQ(xclip({QStringLiteral("-o")}), "user's clipboard");
}

TEST_F(AccessibilityWriterDesktopTest, ASlowAppPastesTheFixNotTheUsersClipboard)
{
    std::unique_ptr<TargetApp> target;
    const QString text = QStringLiteral("one teh two");
    const auto area = startTextApp(target, text, {QStringLiteral("--paste"), QStringLiteral("late")});
    ASSERT_TRUE(area);
    xclip({QStringLiteral("-i")}, "user's clipboard");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.string() == QStringLiteral("user's clipboard"); }, 3000));
    ASSERT_TRUE(selects(*area, {4, 3}));

    // Putting the user's clipboard back too early would make this app paste "user's clipboard"
    // into the field. The fix must land first, and the clipboard must still be restored
    // afterwards.
    EXPECT_EQ(runTask(writer.paste(QStringLiteral("the"), {4, 3}, AXRange{4, 3}, text, *area)),
              AccessibilityWriter::PasteOutcome::landed);
    EXPECT_EQ(axValueText(ax, *area), QStringLiteral("one the two"));
    EXPECT_EQ(xclip({QStringLiteral("-o")}), "user's clipboard");
}

// A direct write is a deletion and an insertion, two steps of the editors' undo; a write in one
// step is pasted, and one Ctrl+Z brings the text back. The user's clipboard stays theirs.
TEST_F(AccessibilityWriterDesktopTest, AWriteInOneStepIsTakenBackByOneUndo)
{
    using Launch = std::unique_ptr<TargetApp> (*)(const QTemporaryDir&, const QString&, const QStringList&);
    // The launchers share one signature, so a table of function pointers can run the same steps
    // for each editor.
    const std::vector<std::pair<const char*, Launch>> editors{
        {"mousepad", &TargetApp::mousepad}, {"geany", &TargetApp::geany}, {"gnome-text-editor", &TargetApp::gnomeTextEditor}};
    const QString text = QStringLiteral("one teh two");
    for (const auto& [name, launch] : editors) {
        SCOPED_TRACE(name);
        QTemporaryDir home;
        // The empty options are spelled out because default arguments do not carry over to a call
        // through a function pointer.
        const auto target = launch(home, text, {});
        if (!target) {
            // A missing editor fails the test here rather than skipping it, and the loop still
            // goes on to the next one.
            ADD_FAILURE() << name << " is not installed (scripts/test-apps.txt)";
            continue;
        }
        const AXElement app = target->waitForApplication(ax);
        std::optional<AXElement> field;
        ASSERT_TRUE(waitForProgram(
            [&] {
                // The focused element is used rather than one found by role, because the paste and
                // the undo key both go to whatever has the focus.
                field = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
                return field && axValueText(ax, *field) == text && writer.isFrontmost(*field);
            },
            QStringLiteral("%1 to focus its text in front").arg(QLatin1String(name))));
        xclip({QStringLiteral("-i")}, "user's clipboard");
        ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.string() == QStringLiteral("user's clipboard"); }, 3000));

        EXPECT_EQ(runTask(writer.replaceInOneStep(4, 3, QStringLiteral("teh"), QStringLiteral("the"), *field)),
                  WriteResult::success());
        EXPECT_EQ(axValueText(ax, *field), QStringLiteral("one the two"));
        // If no route was recorded, the fallback gives a plain mismatch instead of dereferencing
        // an empty optional.
        EXPECT_EQ(writer.lastWriteRoute().value_or(AccessibilityWriter::WriteRoute{}).route, QStringLiteral("paste"));
        EXPECT_EQ(xclip({QStringLiteral("-o")}), "user's clipboard");

        // One key press goes to the focused editor, with held modifiers released first. The call
        // returns when xdotool exits, which may be before the editor has handled the key, so the
        // text is polled next.
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+z")});
        EXPECT_TRUE(waitForCondition([&] { return axValueText(ax, *field) == text; }, appReactionLimit))
            << "after one undo: " << axValueText(ax, *field).value_or(QString()).toStdString();
    }
}

}  // namespace
