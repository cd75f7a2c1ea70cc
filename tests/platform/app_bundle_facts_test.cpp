#include "platform/linux/app_bundle_facts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app_bundle_facts;

TEST(AppBundleFacts, ThePackageIsTheOneDpkgNamesForExactlyThisPath)
{
    const QString path = u"/usr/bin/mousepad"_qs;
    EXPECT_EQ(owningPackage(u"mousepad: /usr/bin/mousepad\n"_qs, path), u"mousepad"_qs);
    EXPECT_EQ(owningPackage(u"libfoo1:amd64, libfoo2:amd64: /usr/bin/mousepad\n"_qs, path), u"libfoo1:amd64"_qs);
    EXPECT_FALSE(owningPackage(u"other: /usr/bin/mousepad-settings\n"_qs, path)) << "a pattern's other match";
    EXPECT_FALSE(owningPackage(u"dpkg-query: no path found matching pattern /usr/bin/mousepad\n"_qs, path));
    EXPECT_FALSE(packageVersion(u"relative/program"_qs));

    // This machine's own package database: dpkg-query belongs to dpkg.
    const auto version = packageVersion(u"/usr/bin/dpkg-query"_qs);
    ASSERT_TRUE(version);
    EXPECT_FALSE(version->isEmpty());
}

TEST(AppBundleFacts, TheLaunchIsTheBootTimePlusTheProcessStartTicks)
{
    // A program name with spaces and a parenthesis does not shift the fields.
    const QByteArray stat = "1234 (my (odd) app) S 1 1234 1234 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 4 0 "
                            "123456 1000000 200 18446744073709551615";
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
        EXPECT_FALSE(embedsChromium(folder.path()));
        QFile(folder.filePath(file)).open(QIODevice::WriteOnly);
        EXPECT_TRUE(embedsChromium(folder.path())) << file.toStdString();
    }
}

TEST(AppBundleFacts, WebPagesAreHandledOnlyWithBothSchemes)
{
    EXPECT_TRUE(handlesWeb({u"text/html"_qs, u"x-scheme-handler/HTTP"_qs, u"x-scheme-handler/https"_qs}));
    EXPECT_FALSE(handlesWeb({u"x-scheme-handler/https"_qs}));
    EXPECT_FALSE(handlesWeb({}));
}
