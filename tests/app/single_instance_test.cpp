#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SingleInstance, OneHolderAtATimeAndTheLockGoesWithItsHolder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("run/parlavent.lock");
    {
        SingleInstance first(path);
        SingleInstance second(path);
        ASSERT_TRUE(first.acquire());
        EXPECT_TRUE(first.acquire());  // holding it already
        EXPECT_FALSE(second.acquire());
        first.release();
        EXPECT_TRUE(second.acquire());
    }
    // The file stays behind, as after a crash; it holds no lock, so the next process takes it.
    ASSERT_TRUE(QFile::exists(path));
    SingleInstance next(path);
    EXPECT_TRUE(next.acquire());
}

TEST(SingleInstance, AnUnopenableLockFileIsNotTaken)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath("parlavent.lock")));  // a folder in its place
    SingleInstance instance(folder.filePath("parlavent.lock"));
    EXPECT_FALSE(instance.acquire());
}
