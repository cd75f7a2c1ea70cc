/*
 * Checks what can be learned about a program from files: its owning package, its version, its
 * launch time, whether it embeds Chromium and whether it handles web pages. The package and launch
 * tests first feed made-up lists and a made-up stat line, so exact answers can be expected. They
 * then ask about the running machine and this test process, where only looser properties can be
 * checked. The web engine and scheme tests rest on made-up input alone.
 */
#include "platform/linux/app_bundle_facts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app_bundle_facts;

TEST(AppBundleFacts, ThePackageIsTheOneNamedAfterTheProgramThatHoldsIt)
{
    QTemporaryDir info;
    // The file closes as the lambda returns, so each list is fully on disk before a lookup reads
    // the folder.
    const auto list = [&](const QString& name, const QByteArray& paths) {
        QFile file(info.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(paths);
    };
    list(u"mousepad.list"_qs, "/.\n/usr/bin\n/usr/bin/mousepad\n");
    // The answer keeps the architecture suffix, although the program itself is plain "editor".
    list(u"editor:amd64.list"_qs, "/usr/bin/editor\n");
    list(u"other.list"_qs, "/usr/bin/other-helper\n");
    EXPECT_EQ(owningPackage(u"/usr/bin/mousepad"_qs, info.path()), u"mousepad"_qs);
    EXPECT_EQ(owningPackage(u"/usr/bin/editor"_qs, info.path()), u"editor:amd64"_qs);
    EXPECT_FALSE(owningPackage(u"/usr/bin/other"_qs, info.path())) << "its list does not hold the program";
    EXPECT_FALSE(owningPackage(u"/opt/app/mousepad"_qs, info.path())) << "another program of that name";
    EXPECT_FALSE(owningPackage(u"mousepad"_qs, info.path()));

    // This machine's own package database: dpkg-query belongs to dpkg, not to a package of its name.
    EXPECT_FALSE(packageVersion(u"/usr/bin/dpkg-query"_qs));
    const auto version = packageVersion(u"/usr/bin/dpkg"_qs);
    ASSERT_TRUE(version);
    EXPECT_FALSE(version->isEmpty());
}

TEST(AppBundleFacts, TheLaunchIsTheBootTimePlusTheProcessStartTicks)
{
    // A program name with spaces and a parenthesis does not shift the fields.
    const QByteArray stat = "1234 (my (odd) app) S 1 1234 1234 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 4 0 "
                            "123456 1000000 200 18446744073709551615";
    // Field 22 holds 123456 ticks; at 100 ticks a second that is 1234.56 s, added to the boot time
    // in seconds.
    EXPECT_EQ(launchDateFrom(stat, 1'700'000'000, 100), QDateTime::fromMSecsSinceEpoch(1'700'001'234'560, Qt::UTC));
    EXPECT_FALSE(launchDateFrom("1234 no parenthesis", 1'700'000'000, 100));
    EXPECT_FALSE(launchDateFrom(stat, 0, 100));

    const auto ours = launchDate(QCoreApplication::applicationPid());
    ASSERT_TRUE(ours);
    EXPECT_LE(*ours, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(launchDate(QCoreApplication::applicationPid()), ours) << "the same instant every time";
}

TEST(AppBundleFacts, AnEmbeddedWebEngineIsKnownByItsFilesBesideTheProgram)
{
    for (const QString& file : {u"resources/app.asar"_qs, u"libcef.so"_qs, u"v8_context_snapshot.bin"_qs}) {
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(u"resources"_qs);
        // An empty resources folder alone does not count.
        EXPECT_FALSE(embedsChromium(folder.path()));
        QFile(folder.filePath(file)).open(QIODevice::WriteOnly);
        EXPECT_TRUE(embedsChromium(folder.path())) << file.toStdString();
    }
}

TEST(AppBundleFacts, WebPagesAreHandledOnlyWithBothSchemes)
{
    // The upper-case HTTP shows that the scheme's letter case does not matter.
    EXPECT_TRUE(handlesWeb({u"text/html"_qs, u"x-scheme-handler/HTTP"_qs, u"x-scheme-handler/https"_qs}));
    EXPECT_FALSE(handlesWeb({u"x-scheme-handler/https"_qs}));
    EXPECT_FALSE(handlesWeb({}));
}
