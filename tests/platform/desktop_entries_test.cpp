/*
 * Checks how desktop entry files become entries and how a running application is matched to one.
 * The first test parses text directly; the second writes files into two temporary folders, builds
 * an index over both and looks up hints about an application. Folder order matters, since an entry
 * in the earlier folder wins over one with the same id in the later.
 */
#include "platform/linux/desktop_entries.h"

#include "support/common/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
AppHints hints(const QString& applicationId, const QString& wmInstance, const QString& wmClass, const QString& executable)
{
    return {applicationId, wmInstance, wmClass, executable};
}

void writeEntry(const QString& folder, const QString& relativePath, const QByteArray& contents)
{
    writeTestFile(folder + u'/' + relativePath, contents);
}
}  // namespace

TEST(DesktopEntries, ParsesTheMainGroupOfShownApplications)
{
    // The text exercises several rules at once: \s becomes a space, env and its assignment are
    // skipped to reach the program, whose quotes and folder are dropped, and Name and Exec of the
    // second group must not replace those of the main one.
    const auto entry = DesktopEntryIndex::parse(
        QStringLiteral("org.example.Editor"),
        QByteArrayLiteral("# comment\n[Desktop Entry]\nType=Application\nName=Editor\\sPro\nCategories=Development;TextEditor;\n"
                          "StartupWMClass=editor-pro\nExec=env GDK_BACKEND=x11 \"/usr/bin/editor\" %F\n"
                          "MimeType=text/plain;x-scheme-handler/https;\n"
                          "[Desktop Action new]\nName=New Window\nExec=other\n"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, QStringLiteral("Editor Pro"));
    EXPECT_EQ(entry->categories, (QStringList{QStringLiteral("Development"), QStringLiteral("TextEditor")}));
    EXPECT_EQ(entry->startupWmClass, QStringLiteral("editor-pro"));
    EXPECT_EQ(entry->executable, QStringLiteral("editor"));
    EXPECT_EQ(entry->mimeTypes, (QStringList{QStringLiteral("text/plain"), QStringLiteral("x-scheme-handler/https")}));

    // Parsing yields no entry for a link, nor for an application marked as hidden.
    EXPECT_FALSE(DesktopEntryIndex::parse(QStringLiteral("link"), "[Desktop Entry]\nType=Link\nName=L\n"));
    EXPECT_FALSE(DesktopEntryIndex::parse(QStringLiteral("gone"), "[Desktop Entry]\nType=Application\nName=G\nHidden=true\n"));
}

TEST(DesktopEntries, FindsTheEntryOfARunningAppByIdWindowClassThenProgram)
{
    QTemporaryDir user, system;
    writeEntry(user.path(), QStringLiteral("org.example.Editor.desktop"),
               "[Desktop Entry]\nType=Application\nName=Mine\nExec=editor\n");
    writeEntry(system.path(), QStringLiteral("org.example.Editor.desktop"),
               "[Desktop Entry]\nType=Application\nName=System\nExec=editor\n");
    writeEntry(system.path(), QStringLiteral("kde/term.desktop"),
               "[Desktop Entry]\nType=Application\nName=Term\nStartupWMClass=XTerm\nExec=xterm\n");
    writeEntry(system.path(), QStringLiteral("firefox-esr.desktop"),
               "[Desktop Entry]\nType=Application\nName=Firefox\nExec=/usr/lib/firefox-esr/firefox-esr %u\n");
    const DesktopEntryIndex index({user.path(), system.path()});

    // The second row shows that an id matches in another letter case and with its .desktop suffix.
    // The Firefox entry has no StartupWMClass, so the window class firefox-esr has to match by its
    // id or program.
    const struct {
        AppHints hints;
        std::optional<QString> name;
    } cases[] = {
        {hints(QStringLiteral("org.example.Editor"), {}, {}, {}), QStringLiteral("Mine")},  // the user's folder wins
        {hints(QStringLiteral("org.example.editor.desktop"), {}, {}, {}), QStringLiteral("Mine")},
        {hints({}, QStringLiteral("xterm"), QStringLiteral("XTerm"), {}), QStringLiteral("Term")},
        {hints({}, QStringLiteral("Navigator"), QStringLiteral("firefox-esr"), {}), QStringLiteral("Firefox")},
        {hints({}, {}, {}, QStringLiteral("firefox-esr")), QStringLiteral("Firefox")},
        {hints({}, {}, QStringLiteral("Unknown"), QStringLiteral("unknown")), std::nullopt},
    };
    for (const auto& item : cases) {
        const auto found = index.find(item.hints);
        // Mapping a miss to nullopt lets found and missing entries be compared in one check,
        // without dereferencing an empty result.
        EXPECT_EQ(found ? std::optional(found->name) : std::nullopt, item.name);
    }
    // A subfolder becomes part of the id, joined with a dash: kde/term.desktop gives kde-term.
    EXPECT_EQ(index.find(hints({}, {}, QStringLiteral("XTerm"), {}))->id, QStringLiteral("kde-term"));
}
