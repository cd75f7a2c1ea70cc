/*
 * Moves a test file aside again and again, and checks which numbered copies remain once the names
 * run out.
 */
#include "common/set_aside.h"

#include "support/common/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The marker text tells a missing copy from an empty one in the comparison below.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Once every name is taken the newest copy takes the last one: the earliest stay, and the latest.
TEST(SetAside, KeepsTheEarliestCopiesAndTheLatest)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("state.list"));
    EXPECT_FALSE(set_aside::move(path));  // nothing to move
    // Seven rounds for five names: rounds 1 to 5 fill them, then 6 and 7 each replace the last, so
    // 5 and 6 are lost and 7 stays.
    for (int round = 1; round <= set_aside::keptCopies + 2; ++round) {
        writeTestFile(path, QByteArray::number(round));
        ASSERT_TRUE(set_aside::move(path));
        EXPECT_FALSE(QFile::exists(path));
    }
    const QString aside = path + QStringLiteral(".unreadable");
    const QStringList kept{aside, aside + ".2", aside + ".3", aside + ".4", aside + ".5"};
    EXPECT_EQ((QList<QByteArray>{contentOf(kept[0]), contentOf(kept[1]), contentOf(kept[2]), contentOf(kept[3]),
                                 contentOf(kept[4])}),
              (QList<QByteArray>{"1", "2", "3", "4", "7"}));
    EXPECT_FALSE(QFile::exists(aside + ".6"));
}

}  // namespace
