#include "platform/linux/json_file_defaults.h"

#include "support/platform/in_memory_defaults.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Defaults, ValuesAreTyped)
{
    InMemoryDefaults defaults;
    defaults.setBool(QStringLiteral("flag"), true);
    defaults.setInt(QStringLiteral("count"), 3);
    defaults.setDouble(QStringLiteral("ratio"), 1.0);
    defaults.setString(QStringLiteral("name"), QStringLiteral("x"));
    defaults.setData(QStringLiteral("blob"), QByteArray("\x00\x01", 2));

    EXPECT_EQ(defaults.boolValue(QStringLiteral("flag")), true);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("count")), std::nullopt);  // a number is no Bool
    EXPECT_EQ(defaults.intValue(QStringLiteral("flag")), std::nullopt);
    EXPECT_EQ(defaults.intValue(QStringLiteral("count")), 3);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("ratio")), 1.0);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("count")), std::nullopt);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("blob")), std::nullopt);
    EXPECT_EQ(defaults.dataValue(QStringLiteral("blob")), QByteArray("\x00\x01", 2));
    EXPECT_EQ(defaults.recordValue(QStringLiteral("blob")), std::nullopt);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("missing")), std::nullopt);
}

TEST(JsonFileDefaults, PersistsTypesAcrossInstancesAndOwnerOnly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sub/defaults.json"));
    const QDateTime date = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 89), Qt::UTC);
    {
        JsonFileDefaults defaults(path);
        int changes = 0;
        QObject::connect(&defaults, &Defaults::changed, [&](const QString&) { ++changes; });
        defaults.setDouble(QStringLiteral("ratio"), 2.0);
        defaults.setDate(QStringLiteral("when"), date);
        defaults.setStringList(QStringLiteral("languages"), {QStringLiteral("en"), QStringLiteral("de-CH")});
        defaults.setRecord(QStringLiteral("record"), Json{{"a", 1}});
        defaults.setBool(QStringLiteral("gone"), true);
        defaults.remove(QStringLiteral("gone"));
        EXPECT_EQ(changes, 6);
    }
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    JsonFileDefaults reread(path);
    EXPECT_EQ(reread.doubleValue(QStringLiteral("ratio")), 2.0);
    EXPECT_EQ(reread.intValue(QStringLiteral("ratio")), std::nullopt);
    EXPECT_EQ(reread.dateValue(QStringLiteral("when")), date);
    EXPECT_EQ(reread.stringListValue(QStringLiteral("languages")), QStringList({QStringLiteral("en"), QStringLiteral("de-CH")}));
    EXPECT_EQ(reread.recordValue(QStringLiteral("record")), (Json{{"a", 1}}));
    EXPECT_FALSE(reread.contains(QStringLiteral("gone")));
}

TEST(JsonFileDefaults, AnUnreadableFileIsSetAsideNotOverwritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{broken");
    file.close();
    JsonFileDefaults defaults(path);
    EXPECT_TRUE(defaults.keys().isEmpty());
    defaults.setBool(QStringLiteral("x"), true);
    QFile aside(path + QStringLiteral(".unreadable"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{broken"));
}
