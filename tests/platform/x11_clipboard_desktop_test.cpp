// The clipboard loan against the X server: another client (xclip) owns the user's clipboard, and a
// text field of this process takes the posted copy and paste.
#include "capture/marked_keystroke.h"
#include "capture/pasteboard_loan.h"
#include "platform/linux/x11_key_poster.h"
#include "platform/linux/x11_pasteboard.h"
#include "support/platform/desktop_apps.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {
QByteArray clipboardText()
{
    return xclip({QStringLiteral("-o")});
}

// Another app copies: xclip stays in the background as the selection's owner.
void copyInOtherApp(X11Pasteboard& pasteboard, const QByteArray& text)
{
    const qint64 before = pasteboard.changeCount();
    xclip({QStringLiteral("-i")}, text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() > before; }, 3000));
}
}  // namespace

TEST(X11Clipboard, ALoanLendsTheFixAndGivesBackTheUsersClipboardAfterItsOwnerLeft)
{
    X11Pasteboard pasteboard;
    copyInOtherApp(pasteboard, "user's text");
    EXPECT_EQ(pasteboard.string(), QStringLiteral("user's text"));

    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan);
    ASSERT_TRUE(loan->lendFix(QStringLiteral("fixed")));
    EXPECT_EQ(clipboardText(), "fixed");
    const QByteArray targets = xclip({QStringLiteral("-o"), QStringLiteral("-t"), QStringLiteral("TARGETS")});
    EXPECT_TRUE(targets.contains("org.nspasteboard.TransientType")) << targets.constData();
    EXPECT_TRUE(targets.contains("org.nspasteboard.ConcealedType"));
    EXPECT_EQ(xclip({QStringLiteral("-o"), QStringLiteral("-t"), QStringLiteral("x-kde-passwordManagerHint")}), "secret");

    // Taking the selection ended the other app's ownership: only the eager copy can restore it.
    EXPECT_TRUE(loan->giveBack());
    EXPECT_EQ(clipboardText(), "user's text");
}

TEST(X11Clipboard, TheSelectionsPseudoTargetsAreNeitherSavedNorPutBack)
{
    // A toolkit's copy (Qt here, GTK alike) offers TARGETS, MULTIPLE, TIMESTAMP and SAVE_TARGETS
    // beside its data types.
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp other(program, {QStringLiteral("--area"), QStringLiteral("copied words")}, {});
    ASSERT_TRUE(waitForCondition([&] { return other.lines.contains(QStringLiteral("ready")); }));
    X11Pasteboard pasteboard;
    const qint64 before = pasteboard.changeCount();
    other.process.write("copy area\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() > before; }, 3000));
    const QByteArray offered = xclip({QStringLiteral("-o"), QStringLiteral("-t"), QStringLiteral("TARGETS")});
    ASSERT_TRUE(offered.contains("SAVE_TARGETS") && offered.contains("TIMESTAMP")) << offered.constData();

    const QStringList pseudoTargets{QStringLiteral("TARGETS"), QStringLiteral("MULTIPLE"), QStringLiteral("TIMESTAMP"),
                                    QStringLiteral("SAVE_TARGETS")};
    const auto types = pasteboard.itemTypes();
    ASSERT_EQ(types.size(), 1);
    EXPECT_TRUE(types[0].contains(PasteboardType::plainText));
    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan);
    for (const auto& entry : loan->saved().value(0)) {
        EXPECT_FALSE(pseudoTargets.contains(entry.type)) << entry.type.toStdString();
    }

    ASSERT_TRUE(loan->lendFix(QStringLiteral("fixed")));
    ASSERT_TRUE(loan->giveBack());
    EXPECT_EQ(clipboardText(), "copied words");
    // Our own toolkit answers the pseudo-targets; none comes back a second time as a data type.
    const QList<QByteArray> restored = xclip({QStringLiteral("-o"), QStringLiteral("-t"), QStringLiteral("TARGETS")}).split('\n');
    for (const auto& target : pseudoTargets)
        EXPECT_LE(restored.count(target.toLatin1()), 1) << target.toStdString();
}

// A copy in another app that this process has not yet heard of (no event of it handled): the X
// server ignores a selection request dated before the copy, and the fix must still land, never
// the other app's text in its place.
TEST(X11Clipboard, AWriteRightAfterAnotherAppsCopyTakesTheClipboard)
{
    X11Pasteboard pasteboard;
    Display* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(pasteboard.write({{{PasteboardType::plainText, "ours"}}}));
        const Window ours = XGetSelectionOwner(display, clipboard);
        // xclip takes the selection in a child it leaves behind: wait for the owner to change,
        // without this process's event loop, so that none of the copy's events is handled.
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("sh"),
                              {QStringLiteral("-c"), QStringLiteral("printf \"user's text\" | xclip -i -selection clipboard")}),
            0);
        for (int wait = 0; wait < 300 && XGetSelectionOwner(display, clipboard) == ours; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_NE(XGetSelectionOwner(display, clipboard), ours);

        const QByteArray fix = "fix " + QByteArray::number(round);
        EXPECT_TRUE(pasteboard.write({{{PasteboardType::plainText, fix}}}));
        EXPECT_EQ(clipboardText(), fix);
    }
}

TEST(X11Clipboard, ACopyMadeWhileLentStays)
{
    X11Pasteboard pasteboard;
    copyInOtherApp(pasteboard, "user's text");
    auto loan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(loan);
    ASSERT_TRUE(loan->lendFix(QStringLiteral("fixed")));
    copyInOtherApp(pasteboard, "newer");
    EXPECT_FALSE(loan->giveBack());
    EXPECT_EQ(clipboardText(), "newer");
}

TEST(X11Clipboard, PostedCopyAndPasteThroughALoanKeepTheUsersClipboard)
{
    X11Pasteboard pasteboard;
    X11KeyPoster poster(Clock::system());
    copyInOtherApp(pasteboard, "user's text");

    QLineEdit field;
    field.setText(QStringLiteral("selected words"));
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field, 5000));
    field.setFocus();
    field.selectAll();

    // Copy: the app's copy becomes the lent content, then the user's clipboard comes back.
    auto copyLoan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(copyLoan);
    const qint64 before = pasteboard.changeCount();
    postMarkedKeystroke(poster, QStringLiteral("c"), FallbackKeyCode::c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.changeCount() != before; }, 3000));
    copyLoan->setLent(pasteboard.changeCount());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("selected words"));
    EXPECT_TRUE(copyLoan->giveBack());
    EXPECT_EQ(clipboardText(), "user's text");

    // Paste: the fix goes in through the clipboard, which is given back afterwards.
    auto pasteLoan = PasteboardLoan::make(pasteboard);
    ASSERT_TRUE(pasteLoan);
    ASSERT_TRUE(pasteLoan->lendFix(QStringLiteral("fixed words")));
    postMarkedKeystroke(poster, QStringLiteral("v"), FallbackKeyCode::v);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.text() == QStringLiteral("fixed words"); }, 3000))
        << field.text().toStdString();
    EXPECT_TRUE(pasteLoan->giveBack());
    EXPECT_EQ(clipboardText(), "user's text");
}
