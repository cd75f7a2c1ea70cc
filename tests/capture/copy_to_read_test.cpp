/*
 * Runs the copy-to-read task against simulated ports: it posts a copy keystroke, waits for the
 * clipboard to change, returns the text and puts the earlier clipboard back. Time comes from a
 * recording clock that calls a hook whenever the task starts a sleep, and the tests play the app
 * in front through that hook. The keystroke marks the start, the hook changes the clipboard once
 * the delay is over, and the task finds the change afterwards. Further tests cover late copies,
 * changes that belong to someone else, and the apps that may be copied from.
 */
#include "capture/copy_to_read.h"

#include "support/common/log_capture.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_key_poster.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/platform/simulated_secure_event_input.h"
#include "support/platform/simulated_workspace.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Given to CopyToRead at construction, and used again in the table of apps for one that has to be
// refused.
constexpr qint64 copyingAppPid = 42;

// The ports have to be declared above `copy`, which takes them in its constructor.
class CopyToReadTest : public ::testing::Test {
protected:
    SimulatedPasteboard pasteboard;
    SimulatedKeyPoster keys;
    SimulatedWorkspace workspace;
    SimulatedSecureEventInput secureInput;
    RecordingClock clock;
    CopyToRead copy{pasteboard, keys, workspace, secureInput, clock, copyingAppPid};
    // What the app in front does, on the clock: called as every sleep starts.
    std::function<void(std::chrono::milliseconds)> appAt;
    // Window ids from the workspace, used as clipboard owners so that a change can be traced to
    // the app in front or to another one.
    quint64 appWindow = 0;
    quint64 otherAppWindow = 0;

    void SetUp() override
    {
        otherAppWindow = workspace.launch({502, QStringLiteral("org.example.Mail"), QStringLiteral("Mail"), {}});
        appWindow = workspace.launch({501, QStringLiteral("org.example.Notes"), QStringLiteral("Notes"), {}});
        workspace.active = appWindow;
        // The clipboard starts out owned by the app that is not in front, so the contents to be
        // put back never look like the front app's copy.
        pasteboard.copyTextFromApp(QStringLiteral("the user's own"), otherAppWindow);
        // The hook looks up `appAt` on each sleep, so a test can swap the app's behaviour, or
        // clear it, without touching the clock.
        clock.onSleep = [this] {
            if (appAt)
                appAt(clock.uptime());
        };
    }
    // Returns only when the whole task is over, including any watch for a late copy, so tests can
    // check the final clipboard straight away.
    std::optional<QString> run() { return runTask(copy.copyToRead({})); }
    // The app copies `text` once, `after` the copy keystroke (from its own window unless told).
    void appCopies(const QString& text, std::chrono::milliseconds after, std::optional<quint64> from = std::nullopt)
    {
        const quint64 owner = from.value_or(appWindow);
        // Two stored lambdas share this time, one writing and one reading it, and both outlive
        // this method, hence the shared pointer. It stays empty until the keystroke is posted, so
        // the app can't copy too early.
        auto postedAt = std::make_shared<std::optional<std::chrono::milliseconds>>();
        keys.onPost = [this, postedAt](const SimulatedKeyPoster::Keystroke&) { *postedAt = clock.uptime(); };
        // `done` limits the app to one copy. Without it, each later sleep would copy again and
        // overwrite the clipboard just put back.
        appAt = [this, postedAt, text, after, owner, done = false](std::chrono::milliseconds now) mutable {
            if (!done && *postedAt && now >= **postedAt + after) {
                done = true;
                pasteboard.copyTextFromApp(text, owner);
            }
        };
    }
};

TEST_F(CopyToReadTest, TakesTheCopiedWordAndPutsTheClipboardBack)
{
    appCopies(QStringLiteral("word"), 100ms);
    LogCapture log;
    EXPECT_EQ(run(), QStringLiteral("word"));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the user's own"));
    // The log gives the length, 4 for "word", and not the text.
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Copy to Read: 4 UTF-16 units copied, clipboard put back")));
    ASSERT_EQ(keys.posted.size(), 1);
    EXPECT_EQ(keys.posted[0], (SimulatedKeyPoster::Keystroke{54, Qt::ControlModifier}));
}

TEST_F(CopyToReadTest, BlankTextAndFilesAreNoText)
{
    appCopies(QStringLiteral("  \n"), 20ms);
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the user's own"));

    // Copied files often bring their name along as plain text. The file entry has to win, or
    // "a.txt" would be taken for the selection.
    keys.onPost = [this](const SimulatedKeyPoster::Keystroke&) {
        pasteboard.copyFromApp({{{PasteboardType::fileUrls, "file:///tmp/a.txt"}, {PasteboardType::plainText, "a.txt"}}});
    };
    appAt = nullptr;
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the user's own"));
}

TEST_F(CopyToReadTest, AnEmptyClipboardIsEmptyAgain)
{
    // Putting back an empty clipboard means clearing it; otherwise "word" would stay behind.
    pasteboard.write({}, {});
    appCopies(QStringLiteral("word"), 15ms);
    EXPECT_EQ(run(), QStringLiteral("word"));
    EXPECT_TRUE(pasteboard.items().isEmpty());
}

TEST_F(CopyToReadTest, WaitsForTheShortcutsModifiersAtMostHalfASecond)
{
    // Modifiers released after 200ms let the keystroke go then; modifiers held for 2000ms delay it
    // only to the 500ms limit. The two poll intervals of slack allow for a release that is noticed
    // at the next poll.
    for (const auto& [releasedAfter, postedAt] : {std::pair{200ms, 200ms}, std::pair{2000ms, 500ms}}) {
        keys.held = Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier;
        const auto start = clock.uptime();
        std::optional<std::chrono::milliseconds> posted;
        keys.onPost = [&](const SimulatedKeyPoster::Keystroke&) { posted = clock.uptime() - start; };
        appAt = [&, releasedAfter](std::chrono::milliseconds now) {
            if (now - start >= releasedAfter)
                keys.held = Qt::NoModifier;
        };
        run();
        ASSERT_TRUE(posted);
        EXPECT_GE(*posted, postedAt);
        EXPECT_LE(*posted, postedAt + 2 * CopyToRead::pollInterval);
    }
}

TEST_F(CopyToReadTest, NothingCopiedLeavesTheClipboardAlone)
{
    // Comparing the change count also catches a rewrite with the same contents, which comparing
    // strings would miss.
    const qint64 before = pasteboard.changeCount();
    LogCapture log;
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Copy to Read: the app copied nothing")));
    EXPECT_EQ(pasteboard.changeCount(), before);
    EXPECT_GE(clock.uptime(), 500ms + 2000ms) << "the late-copy watch ran out too";
}

TEST_F(CopyToReadTest, ALateCopyIsGivenBackButALaterOneStays)
{
    // 900ms is past the wait for the copy, so no text is returned, but within the watch that
    // follows, so the clipboard is still put back.
    appCopies(QStringLiteral("late"), 900ms);
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the user's own")) << "the late copy was put right";

    // The late copy lands, then the user copies within the settling time: the user's copy stays.
    appCopies(QStringLiteral("late"), 900ms);
    auto lateCopy = appAt;
    // Comparing the change count around `lateCopy` shows the moment it lands. The user's copy then
    // waits for a later sleep and happens only while the clipboard still reads "late", so it comes
    // second and only once.
    appAt = [&, landed = std::optional<std::chrono::milliseconds>()](std::chrono::milliseconds now) mutable {
        const qint64 count = pasteboard.changeCount();
        lateCopy(now);
        if (!landed && pasteboard.changeCount() != count)
            landed = now;
        else if (landed && now > *landed && pasteboard.string() == QStringLiteral("late"))
            pasteboard.copyTextFromApp(QStringLiteral("the user's new copy"));
    };
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the user's new copy"));
}

// Only the app's own late copy is put right. A change another client makes after the wait, or
// one that follows a press of the user's (the can't-read card invites a copy of their own), is
// the user's clipboard now; so is any change when the port can't tell whose it is.
TEST_F(CopyToReadTest, ALateChangeThatIsNotTheAppsCopyStays)
{
    enum class Change { otherClient, afterAPress, pressesUnseen, noWindowInFront };
    for (const Change change : {Change::otherClient, Change::afterAPress, Change::pressesUnseen, Change::noWindowInFront}) {
        SCOPED_TRACE(int(change));
        // The round before may have left "their copy" behind, so each one starts from the same
        // contents and owner.
        pasteboard.copyTextFromApp(QStringLiteral("the user's own"), otherAppWindow);
        keys.seesPresses = change != Change::pressesUnseen;
        workspace.active = change == Change::noWindowInFront ? std::nullopt : std::optional(appWindow);
        appCopies(QStringLiteral("their copy"), 900ms, change == Change::otherClient ? otherAppWindow : appWindow);
        if (change == Change::afterAPress) {
            auto copies = appAt;
            appAt = [this, copies, start = clock.uptime(), pressed = false](std::chrono::milliseconds now) mutable {
                // 700ms lies between the end of the wait and the copy at 900ms. The press is
                // handled before `copies(now)`, so it comes first even if one sleep passes both
                // marks.
                if (!pressed && now >= start + 700ms) {
                    pressed = true;
                    keys.userPresses();
                }
                copies(now);
            };
        }
        LogCapture log;
        const auto start = clock.uptime();
        EXPECT_EQ(run(), std::nullopt);
        // In these two cases the task watches, sees the change and leaves it. In the other two it
        // can't tell whose a change would be, so it has to finish before both waits could have run
        // out.
        if (change == Change::otherClient || change == Change::afterAPress) {
            EXPECT_EQ(pasteboard.string(), QStringLiteral("their copy"));
            EXPECT_TRUE(log.contains(
                QtInfoMsg,
                QStringLiteral("Copy to Read: the clipboard changed after the wait, not by the app's late copy; it stays")));
        } else {
            EXPECT_LT(clock.uptime() - start, CopyToRead::copyWait + CopyToRead::lateCopyGrace) << "nothing watched";
        }
    }
}

TEST_F(CopyToReadTest, RunsOnlyInAppsThatMayBeCopiedFrom)
{
    struct Case {
        RunningApplication app;
        bool secure;
        bool allowed;
    };
    // The browser rows differ only in secure input, so that alone turns a permitted app into a
    // refused one. Terminals, password managers and apps without an identifier are refused even
    // without it.
    const std::vector<Case> cases{
        {{501, QStringLiteral("org.example.Notes"), QStringLiteral("Notes"), {}}, false, true},
        {{502, QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), {QStringLiteral("WebBrowser")}}, false, true},
        {{502, QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), {QStringLiteral("WebBrowser")}}, true, false},
        {{503, QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"), {QStringLiteral("TerminalEmulator")}}, false, false},
        {{504, QStringLiteral("org.keepassxc.KeePassXC"), QStringLiteral("KeePassXC"), {}}, false, false},
        {{copyingAppPid, QStringLiteral("com.tessivan.parlavent"), QStringLiteral("Parlavent"), {}}, false, false},
        {{505, QString(), QStringLiteral("No entry"), {}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app.localizedName.toStdString());
        // Clearing both lists leaves the launched app as the only one, so nothing from an earlier
        // case can affect the answer.
        workspace.applications.clear();
        workspace.windowList.clear();
        workspace.active = workspace.launch(c.app);
        secureInput.enabled = c.secure;
        EXPECT_EQ(copy.canCopyToRead(), c.allowed);
    }
    // With no window in front there is no app to copy from.
    workspace.active.reset();
    EXPECT_FALSE(copy.canCopyToRead());
}

TEST(CopyReadNote, IsGivenOnce)
{
    // Both calls get the same defaults, so the second can see that the note was already given.
    InMemoryDefaults defaults;
    EXPECT_EQ(CopyToRead::copyReadNote(defaults),
              QStringLiteral("Parlavent copies the selection on each press, then puts your clipboard back."));
    EXPECT_EQ(CopyToRead::copyReadNote(defaults), std::nullopt);
}

}  // namespace
