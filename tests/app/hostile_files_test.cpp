// The files read at start, and signed in, turned into what no reader should wait on or take
// whole: a sparse file of 64 GiB, a FIFO nobody writes, a link to /dev/zero, a folder. Each reader
// goes on at once with what it knows, sets a settings file aside (so the next write is kept) and
// says so.
#include "cloud/providers/provider_configuration_store.h"
#include "drafts/draft_sync_state.h"
#include "platform/linux/desktop_entries.h"
#include "platform/linux/json_file_defaults.h"
#include "platform/linux/xdg_autostart_login_item.h"
#include "support/common/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

struct BadFile {
    const char* kind;
    std::function<bool(const QString&)> make;
};

const BadFile badFiles[] = {
    {"a sparse file of 64 GiB",
     [](const QString& path) {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 30);
     }},
    {"a FIFO nobody writes", [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }},
    {"a link to /dev/zero", [](const QString& path) { return QFile::link("/dev/zero", path); }},
    {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
};

// Something stands at the path (a link to a device counts, though it leads nowhere readable).
bool standsAt(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path), &info) == 0;
}

// Points XDG_CONFIG_HOME at a folder while it lives.
struct ConfigHome {
    QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    explicit ConfigHome(const QString& folder) { qputenv("XDG_CONFIG_HOME", folder.toUtf8()); }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", previous); }
};

}  // namespace

TEST(HostileFiles, EveryStartUpFileGoesOnAtOnceAndSetsTheFileAside)
{
    struct Reader {
        const char* file;
        QString relativePath;
        // Reads the file where it stands; true when the reader went on as it should.
        std::function<bool(const QString& folder, const QString& path)> readsPast;
    };
    const Reader readers[] = {
        {"defaults", "parlavent/defaults.json",
         [](const QString&, const QString& path) {
             {
                 JsonFileDefaults defaults(path);
                 EXPECT_TRUE(defaults.keys().isEmpty());
                 EXPECT_EQ(defaults.setAside(), JsonFileDefaults::SetAside::moved);
                 EXPECT_TRUE(standsAt(path + ".unreadable"));
                 defaults.setValue("kept", Json(true));
                 defaults.waitForWrites();
             }
             // The setting outlives the run.
             return JsonFileDefaults(path).value("kept") == Json(true);
         }},
        {"provider configuration", "Providers/provider-configuration.json",
         [](const QString& folder, const QString&) {
             ProviderConfigurationStore store(folder + "/Providers");
             return store.current() == ProviderConfigurationStore::Persisted::defaults()
                 && standsAt(folder + "/Providers/provider-configuration.unreadable.json");
         }},
        {"autostart entry", "autostart/parlavent.desktop",
         [](const QString& folder, const QString&) {
             const ConfigHome home(folder);
             return XdgAutostartLoginItem().status() == LoginItemStatus::disabled;
         }},
        {"desktop entry", "applications/bad.desktop",
         [](const QString& folder, const QString&) {
             writeTestFile(folder + "/applications/good.desktop", "[Desktop Entry]\nType=Application\nName=Good\nExec=good\n");
             const DesktopEntryIndex index({folder + "/applications"});
             return index.find(AppHints{.applicationId = "good", .wmInstance = {}, .wmClass = {}, .executable = {}}).has_value();
         }},
        {"deleted.list", "Drafts/Sync/deleted.list",
         [](const QString& folder, const QString& path) {
             const DraftSyncStore store(folder + "/Drafts");
             EXPECT_TRUE(store.deletions().isEmpty());
             const QHash<QUuid, qint64> deleted{{QUuid::createUuid(), 3}};
             store.saveDeletions(deleted);
             return store.deletions() == deleted && standsAt(path + ".unreadable");
         }},
    };
    for (const Reader& reader : readers) {
        for (const BadFile& bad : badFiles) {
            SCOPED_TRACE(std::string(reader.file) + " as " + bad.kind);
            QTemporaryDir folder;
            const QString path = folder.filePath(reader.relativePath);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            ASSERT_TRUE(bad.make(path));
            EXPECT_TRUE(reader.readsPast(folder.path(), path));
        }
    }
}

// The launcher only looks: it leaves a file it cannot take for the app to set aside and tell of,
// and never writes over it. A file at the limit is read; one byte more is set aside.
TEST(HostileFiles, TheSettingsFileAtItsLimitAndBeforeTheAppLoads)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.json");
    ASSERT_TRUE(QDir().mkdir(path));
    {
        JsonFileDefaults launcher(path, JsonFileDefaults::DamagedFile::leave);
        EXPECT_EQ(launcher.setAside(), JsonFileDefaults::SetAside::nothing);
        launcher.setValue("x", Json(1));
        launcher.waitForWrites();
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_FALSE(standsAt(path + ".unreadable"));
    ASSERT_TRUE(QDir(path).removeRecursively());

    const QByteArray head = R"({"pad": ")";
    const QByteArray atLimit = head + QByteArray(JsonFileDefaults::sizeLimit - head.size() - 2, 'x') + "\"}";
    writeTestFile(path, atLimit);
    EXPECT_EQ(JsonFileDefaults(path).keys(), QStringList{"pad"});
    writeTestFile(path, atLimit + " ");
    EXPECT_EQ(JsonFileDefaults(path).setAside(), JsonFileDefaults::SetAside::moved);
}
