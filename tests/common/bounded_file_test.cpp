#include "common/bounded_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using bounded_file::Refusal;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Every kind of file a settings file may turn into: read whole within the limit, else refused at
// once, each for its own reason, with nothing read that the limit does not allow.
TEST(BoundedFile, ReadsRegularFilesWithinTheLimitAndRefusesTheRest)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
    constexpr qint64 limit = 1000;
    struct Case {
        const char* kind;
        std::function<bool()> make;
        std::optional<Refusal> refusal;
    };
    const Case cases[] = {
        {"a file at the limit", [&] { return writeFile(path, QByteArray(limit, 'a')); }, std::nullopt},
        {"an empty file", [&] { return writeFile(path, {}); }, std::nullopt},
        {"one byte past the limit", [&] { return writeFile(path, QByteArray(limit + 1, 'a')); }, Refusal::tooLarge},
        {"a sparse file of 64 GiB",
         [&] { return writeFile(path, {}) && ::truncate(QFile::encodeName(path), qint64(64) << 30) == 0; }, Refusal::tooLarge},
        {"a FIFO nobody writes", [&] { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }, Refusal::notRegular},
        {"a link to /dev/zero", [&] { return QFile::link("/dev/zero", path); }, Refusal::notRegular},
        {"a folder", [&] { return QDir().mkdir(path); }, Refusal::folder},
        {"nothing", [] { return true; }, Refusal::missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QDir(path).removeRecursively();
        QFile::remove(path);
        ASSERT_TRUE(c.make());
        const bounded_file::Read read = bounded_file::read(path, limit);
        EXPECT_EQ(read.refusal, c.refusal) << bounded_file::describe(read).toStdString();
        EXPECT_LE(read.bytes.size(), limit);
        if (!c.refusal) {
            EXPECT_EQ(read.bytes.size(), QFileInfo(path).size());
        }
    }
}

// The files of /proc say their size is 0: they are read up to the limit, and one longer than the
// limit is cut there and refused, as a file that grew while it was read.
TEST(BoundedFile, FilesThatReportNoSizeAreReadUpToTheLimit)
{
    const bounded_file::Read stat = bounded_file::read(QStringLiteral("/proc/self/stat"), 4096);
    ASSERT_TRUE(stat) << bounded_file::describe(stat).toStdString();
    EXPECT_TRUE(stat.bytes.startsWith(QByteArray::number(qint64(::getpid())) + " (")) << stat.bytes.constData();

    const bounded_file::Read cut = bounded_file::read(QStringLiteral("/proc/self/maps"), 16);
    EXPECT_EQ(cut.refusal, Refusal::grewPastLimit);
    EXPECT_EQ(cut.bytes.size(), 16);
}
