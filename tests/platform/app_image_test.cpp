/*
 * Checks when a program counts as running from an AppImage, given the image path, the mount folder
 * and the executable. Empty files in a temporary tree stand in for mounted programs, and one table
 * runs each combination through runningImage. A match gives back the image path as passed in; a
 * mismatch gives nothing.
 */
#include "platform/linux/app_image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppImage, TheImageIsOursOnlyWhenWeRunFromItsMount)
{
    // Two mounted images: ours, and another one whose runtime started this program (its
    // variables inherited).
    QTemporaryDir root;
    for (const char* folder : {"/.mount_ours/usr/bin", "/.mount_other/usr/bin", "/.mount_ours2/usr/bin", "/home/bin"})
        ASSERT_TRUE(QDir().mkpath(root.path() + folder));
    for (const char* program : {"/.mount_ours/usr/bin/parlavent", "/.mount_ours2/usr/bin/parlavent", "/home/bin/parlavent"})
        ASSERT_TRUE(QFile(root.path() + program).open(QIODevice::WriteOnly));
    // The link sits outside the mount, so this case passes only if the executable's path is
    // resolved before it is compared with the mount.
    ASSERT_TRUE(QFile::link(root.path() + "/.mount_ours/usr/bin/parlavent", root.path() + "/home/bin/linked"));

    const QString image = "/home/ada/Parlavent.AppImage";
    const struct {
        const char* name;
        QString appImage;
        QString appDir;
        QString executable;
        bool ours;
    } cases[] = {
        {"inside the mount", image, "/.mount_ours", "/.mount_ours/usr/bin/parlavent", true},
        {"through a link into the mount", image, "/.mount_ours", "/home/bin/linked", true},
        {"started from another image", "/home/ada/Other.AppImage", "/.mount_other", "/home/bin/parlavent", false},
        {"a mount whose name only begins the same", image, "/.mount_ours", "/.mount_ours2/usr/bin/parlavent", false},
        {"no mount named", image, "", "/.mount_ours/usr/bin/parlavent", false},
        {"a mount that is gone", image, "/.mount_gone", "/.mount_ours/usr/bin/parlavent", false},
        {"no image", "", "/.mount_ours", "/.mount_ours/usr/bin/parlavent", false},
    };
    for (const auto& c : cases) {
        // An empty folder must stay empty: prefixed with the root it would name the whole tree,
        // which does contain the executable, and the "no mount named" case would test something
        // else.
        const QString appDir = c.appDir.isEmpty() ? QString() : root.path() + c.appDir;
        EXPECT_EQ(app_image::runningImage(c.appImage, appDir, root.path() + c.executable),
                  c.ours ? std::optional(c.appImage) : std::nullopt)
            << c.name;
    }
}
