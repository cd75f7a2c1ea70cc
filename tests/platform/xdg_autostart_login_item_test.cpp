/*
 * Switches a login item on and off and checks the desktop entry this writes or removes in the
 * autostart folder, then checks how the status is read back from entries written by hand. Both
 * tests first point XDG_CONFIG_HOME at a temporary folder, so the real autostart folder of whoever
 * runs them stays untouched. That redirection has to be in place before an item is asked for its
 * path or status.
 */
#include "platform/linux/xdg_autostart_login_item.h"

#include "support/common/test_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points XDG_CONFIG_HOME at a temporary folder while it lives.
struct TemporaryConfigHome {
    QTemporaryDir folder;
    // Member initialisers run before the constructor's body, so this holds the value from before
    // the redirection. An unset variable is read as empty and put back as empty, which the XDG
    // base directory rules treat alike.
    QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    TemporaryConfigHome() { qputenv("XDG_CONFIG_HOME", folder.path().toUtf8()); }
    ~TemporaryConfigHome() { qputenv("XDG_CONFIG_HOME", previous); }
    QString entry() const { return folder.path() + QStringLiteral("/autostart/parlavent.desktop"); }
};

// A file that cannot be opened reads as empty, so a missing entry shows up as a failed content
// check.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(XdgAutostartLoginItem, RegistersAndUnregistersInTheUsersAutostartFolder)
{
    TemporaryConfigHome home;
    // The space and the quotes in the path force the Exec line to be quoted and escaped.
    XdgAutostartLoginItem item(QStringLiteral("/opt/Parlavent \"beta\"/parlavent"));
    EXPECT_EQ(XdgAutostartLoginItem::entryPath(), home.entry());
    EXPECT_EQ(item.status(), LoginItemStatus::disabled);

    ASSERT_TRUE(item.setRegistered(true));  // the autostart folder does not exist yet
    EXPECT_EQ(item.status(), LoginItemStatus::enabled);
    const QByteArray entry = contents(home.entry());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n"));
    // In the file two backslashes stand before each inner quote: quoting the argument adds one,
    // and escaping the whole value as a desktop entry string doubles it. The C++ literal doubles
    // them once more.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Parlavent \\\\\"beta\\\\\"/parlavent\"\n")) << entry.toStdString();

    ASSERT_TRUE(item.setRegistered(false));
    EXPECT_FALSE(QFile::exists(home.entry()));
    EXPECT_EQ(item.status(), LoginItemStatus::disabled);
    EXPECT_TRUE(item.setRegistered(false));  // nothing to remove
}

TEST(XdgAutostartLoginItem, ReadsTheStateBackFromTheEntry)
{
    TemporaryConfigHome home;
    const XdgAutostartLoginItem item;
    // Keys count only inside the [Desktop Entry] group: Hidden=true under [Other] leaves the item
    // enabled.
    const struct {
        QByteArray entry;
        LoginItemStatus status;
    } cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=parlavent\n", LoginItemStatus::enabled},
        {"[Desktop Entry]\nExec=parlavent\nHidden=true\n", LoginItemStatus::disabled},
        {"[Desktop Entry]\nExec=parlavent\nHidden=false\nX-GNOME-Autostart-enabled=true\n", LoginItemStatus::enabled},
        // The desktop's settings switch an entry off with this key.
        {"[Desktop Entry]\nExec=parlavent\nX-GNOME-Autostart-enabled=false\n", LoginItemStatus::disabled},
        {"[Desktop Entry]\nExec=parlavent\n[Other]\nHidden=true\n", LoginItemStatus::enabled},
        {"[Desktop Entry]\nName=Parlavent\n", LoginItemStatus::disabled},  // nothing to start
        {"", LoginItemStatus::disabled},
    };
    // One item serves all rows, so its status has to follow the file and not an earlier answer.
    for (const auto& c : cases) {
        writeTestFile(home.entry(), c.entry);
        EXPECT_EQ(item.status(), c.status) << c.entry.toStdString();
    }
}
