#include "platform/linux/json_file_defaults.h"

#include "support/common/test_files.h"
#include "support/platform/in_memory_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value nested `depth` arrays deep, built without copying.
Json nested(int depth)
{
    Json value = Json::array();
    for (int level = 1; level < depth; ++level) {
        Json outer = Json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

}  // namespace

// Each damaged file is set aside beside those set aside before; the app starts empty each time.
TEST(JsonFileDefaults, UnreadableFilesAreSetAsideWithoutLosingEarlierOnes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    const QByteArray deep = "{\"writingProfiles\":" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}";
    const QList<QByteArray> damaged{"{broken", deep, "[1]"};
    for (const QByteArray& content : damaged) {
        writeTestFile(path, content);
        JsonFileDefaults defaults(path);
        EXPECT_TRUE(defaults.keys().isEmpty());
        defaults.setBool(QStringLiteral("x"), true);
        defaults.waitForWrites();
        EXPECT_EQ(JsonFileDefaults(path).boolValue(QStringLiteral("x")), true);
    }
    EXPECT_EQ(contentOf(path + QStringLiteral(".unreadable")), damaged[0]);
    EXPECT_EQ(contentOf(path + QStringLiteral(".unreadable.2")), damaged[1]);
    EXPECT_EQ(contentOf(path + QStringLiteral(".unreadable.3")), damaged[2]);
}

// What the file holds is written as long as it is; a value that would take the file past the
// readers' nesting limit is refused (the next start would set the whole file aside), the deepest
// one the file can hold is kept and read back.
TEST(JsonFileDefaults, DeepValuesNeitherBlowUpTheFileNorGetStored)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    JsonFileDefaults defaults(path);
    defaults.setRecord(QStringLiteral("deepest"), nested(json::maxNesting - 1));
    defaults.setRecord(QStringLiteral("tooDeep"), nested(100'000));
    defaults.setRecord(QStringLiteral("unreadableInTheFile"), nested(json::maxNesting));
    defaults.setString(QStringLiteral("bytes"), QString::fromUtf8("caf\xC3\xA9"));
    defaults.setRecord(QStringLiteral("raw"), Json(std::string("\xFF")));  // not UTF-8: written replaced
    EXPECT_FALSE(defaults.contains(QStringLiteral("tooDeep")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("unreadableInTheFile")));
    defaults.waitForWrites();
    EXPECT_LT(QFileInfo(path).size(), 2 * json::maxNesting + 200);

    JsonFileDefaults reread(path);
    EXPECT_EQ(reread.recordValue(QStringLiteral("deepest")), nested(json::maxNesting - 1));
    EXPECT_EQ(reread.stringValue(QStringLiteral("bytes")), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(reread.keys(), (QStringList{"deepest", "bytes", "raw"}));
}

// Writes happen off the caller's thread: a burst of changes ends with the file holding the last
// values, and the destructor waits for that write.
TEST(JsonFileDefaults, TheLastOfABurstLandsBeforeTheDestructorReturns)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    {
        JsonFileDefaults defaults(path);
        for (int count = 0; count <= 500; ++count) {
            defaults.setInt(QStringLiteral("count"), count);
            defaults.setString(QStringLiteral("even"), QString::number(count - count % 2));
            ASSERT_EQ(defaults.intValue(QStringLiteral("count")), count) << "reads see the change at once";
        }
    }
    const Json written = json::parse(contentOf(path));
    EXPECT_EQ(written, (Json{{"count", 500}, {"even", "500"}}));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).contains(QStringLiteral("defaults.json")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

// A write that fails keeps the values in memory; the next change writes them all once the file
// can be written again. A file where the folder should be makes the write fail, root or not.
TEST(JsonFileDefaults, AFailedWriteKeepsTheValuesForTheNextOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("config/defaults.json"));
    JsonFileDefaults defaults(path);
    writeTestFile(folder.filePath(QStringLiteral("config")), "in the way");
    defaults.setString(QStringLiteral("first"), QStringLiteral("a"));
    defaults.waitForWrites();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("first")), QStringLiteral("a"));

    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("config"))));
    defaults.setString(QStringLiteral("second"), QStringLiteral("b"));
    defaults.waitForWrites();
    EXPECT_EQ(json::parse(contentOf(path)), (Json{{"first", "a"}, {"second", "b"}}));
}
