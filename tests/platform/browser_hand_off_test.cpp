/*
 * Checks that a sign-in address reaches the browser through a private local page instead of its
 * command line. Each test gives BrowserHandOff a folder under a temporary directory and a callback
 * that records or counts launches in place of a real browser. The tests then look at the page, the
 * permissions and whether the callback ran.
 */
#include "platform/linux/browser_hand_off.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a link would be measured itself rather than its target, and keeps only the
// permission bits.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 0777;
}

// The query holds plain ampersands, which the page must escape, and an encoded one (%26), which
// must stay encoded or it would split the last value in two.
const QUrl signIn("http://127.0.0.1:4711/authorize?state=s-1&code_challenge=c_2&redirect_uri=x%26y");

}  // namespace

TEST(BrowserHandOff, TheBrowserGetsAPrivatePageNotTheAddress)
{
    QTemporaryDir base;
    const QString folder = base.filePath("hand-off");
    QList<QUrl> opened;
    BrowserHandOff handOff(folder, [&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    ASSERT_TRUE(handOff.open(signIn));
    ASSERT_EQ(opened.size(), 1);
    // What reaches the browser's command line is the page's path alone.
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(handOff.pagePath()));
    EXPECT_FALSE(opened.front().toString().contains("state"));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(handOff.pagePath()), 0600u);
    QFile page(handOff.pagePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains(R"(http-equiv="refresh" content="0;url=http://127.0.0.1:4711/authorize?state=s-1&amp;)"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("redirect_uri=x%26y"));
    // Escaped, the separator reads "&amp;code_challenge", so "&code" can appear only if an
    // ampersand was left bare.
    EXPECT_FALSE(html.contains("&code"));  // every ampersand escaped for the attribute

    // A second attempt replaces the page.
    ASSERT_TRUE(handOff.open(QUrl("http://127.0.0.1:4712/authorize?state=s-2")));
    // Reopening by path reads whatever page is there now, even if the old file was replaced rather
    // than rewritten.
    page.close();
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("state=s-2"));
}

TEST(BrowserHandOff, AnOwnFolderOthersCanEnterIsClosedToThem)
{
    QTemporaryDir base;
    const QString folder = base.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The mode is set explicitly because what mkpath gives depends on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    int opened = 0;
    BrowserHandOff handOff(folder, [&](const QUrl&) { return ++opened > 0; });
    EXPECT_TRUE(handOff.open(signIn));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(handOff.pagePath()), 0600u);
}

TEST(BrowserHandOff, ALinkOrAnotherUsersFolderIsNotUsed)
{
    QTemporaryDir base;
    int opened = 0;
    const auto open = [&](const QUrl&) { return ++opened > 0; };
    const QString target = base.filePath("target");
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0755), 0);
    const QString link = base.filePath("link");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(BrowserHandOff(link, open).open(signIn));
    EXPECT_EQ(modeOf(target), 0755u);  // the link's target is left as it was
    const QString dangling = base.filePath("dangling");
    ASSERT_TRUE(QFile::link(base.filePath("nowhere"), dangling));
    EXPECT_FALSE(BrowserHandOff(dangling, open).open(signIn));
    // Creating the folder through the dangling link would have made "nowhere" appear.
    EXPECT_FALSE(QFileInfo::exists(base.filePath("nowhere")));
    EXPECT_EQ(opened, 0);

    // Only a privileged test run can give a folder to another user.
    const QString foreign = base.filePath("foreign");
    ASSERT_TRUE(QDir().mkpath(foreign));
    ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0755), 0);
    // Without the privilege the test ends here as skipped, after the link checks above have
    // already run.
    if (::chown(QFile::encodeName(foreign).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot hand a folder to another user";
    BrowserHandOff handOff(foreign, open);
    EXPECT_FALSE(handOff.open(signIn));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(modeOf(foreign), 0755u);
    EXPECT_FALSE(QFile::exists(handOff.pagePath()));
}
