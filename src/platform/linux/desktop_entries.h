#pragma once
// The desktop entries (.desktop files) of installed apps, and which one belongs to a running app.
// An app's window tells its application id, its window class, and its process its executable;
// these are matched in that order against the entries' ids, StartupWMClass and Exec lines.

#include <QStringList>

#include <map>
#include <optional>

struct DesktopEntry {
    QString id;  // the file name without ".desktop" ("org.gnome.TextEditor")
    QString name;
    QStringList categories;
    QString startupWmClass;
    QString executable;  // the program of the Exec line, without its folder
    QString icon;  // the Icon line: a name in the icon theme, or an absolute file
    QStringList mimeTypes;  // the MimeType line ("text/plain", "x-scheme-handler/https", …)
};

// The keys of a file's [Desktop Entry] group with their unescaped values; the first wins.
std::map<QString, QString> desktopEntryValues(const QByteArray& contents);

// What a running app tells about itself.
struct AppHints {
    QString applicationId;  // _GTK_APPLICATION_ID or _KDE_NET_WM_DESKTOP_FILE of its window
    QString wmInstance;  // WM_CLASS, first part
    QString wmClass;  // WM_CLASS, second part
    QString executable;  // the process's program, without its folder
};

class DesktopEntryIndex {
public:
    // Reads the entries in the folders, the first folder winning for an id found twice.
    explicit DesktopEntryIndex(const QStringList& applicationFolders);
    // The folders of the XDG base directories (user's first).
    static QStringList standardFolders();

    std::optional<DesktopEntry> find(const AppHints& hints) const;
    // Parses the [Desktop Entry] group of one file; none unless it is a shown application.
    static std::optional<DesktopEntry> parse(const QString& id, const QByteArray& contents);

private:
    std::map<QString, DesktopEntry> m_entries;  // by id
};
