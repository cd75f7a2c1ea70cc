/*
 * Builds an index of desktop entries once, in the constructor, and then answers lookups from
 * memory without reading the folders again. Each file's path becomes an id, its bytes go through
 * desktopEntryValues to a key map, and parse turns that map into an entry or rejects it. A lookup
 * tries the most specific hint first and moves to the next only when nothing matched. Where
 * several entries fit one hint equally, the map's order by id decides, so the result doesn't
 * depend on the order in which files were found.
 */
#include "platform/linux/desktop_entries.h"

#include "common/bounded_file.h"

#include <QDirIterator>
#include <QLocale>
#include <QStandardPaths>

DesktopEntryIndex::DesktopEntryIndex(const QStringList& applicationFolders)
{
    for (const QString& folder : applicationFolders) {
        QDirIterator files(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Entries in subfolders have ids with "-" for "/" ("kde/konsole.desktop" → "kde-konsole").
            QString id = path.mid(folder.size()).section(u'/', 0, -1, QString::SectionSkipEmpty).replace(u'/', u'-');
            id.chop(int(qstrlen(".desktop")));
            // Checked before the file is read, so the folder listed first wins and its duplicates
            // cost no reading.
            if (m_entries.contains(id))
                continue;
            const std::optional<QByteArray> bytes = bounded_file::readOrNone(path, 1024 * 1024);
            if (!bytes)
                continue;
            if (auto entry = parse(id, *bytes))
                m_entries.emplace(id, std::move(*entry));
        }
    }
}

QStringList DesktopEntryIndex::standardFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

static QString unescaped(const QString& value)
{
    QString result;
    for (qsizetype index = 0; index < value.size(); ++index) {
        if (value[index] != u'\\' || index + 1 == value.size()) {
            result += value[index];
            continue;
        }
        // An escape other than s, n or t gives the character itself, so "\\" becomes one backslash
        // and "\;" a semicolon. A lone backslash at the end of the value is kept by the branch
        // above.
        const QChar next = value[++index];
        result += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return result;
}

// The program of an Exec line: its first word that is not "env" or a variable setting.
static QString programOf(const QString& exec)
{
    // For example, "env LANG=C /usr/bin/foo %U" skips the first two words and gives "foo".
    const QStringList words = exec.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype index = 0; index < words.size(); ++index) {
        QString word = words[index];
        if (index == 0 && word == QLatin1String("env"))
            continue;
        // Settings are skipped only after a leading "env"; otherwise a first word containing "="
        // is taken as the program.
        if (index > 0 && words[0] == QLatin1String("env") && word.contains(u'='))
            continue;
        if (word.startsWith(u'"'))
            word = word.mid(1);
        if (word.endsWith(u'"'))
            word.chop(1);
        return word.section(u'/', -1);
    }
    return {};
}

std::map<QString, QString> desktopEntryValues(const QByteArray& contents)
{
    std::map<QString, QString> values;
    bool inMainGroup = false;
    for (const QByteArray& rawLine : contents.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Any other group header switches collecting off, so the Name and Exec of an action
            // group don't mix with the entry's own.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Split at the first "=", so a value may hold more of them: "Exec=env A=b app" gives the
        // key "Exec" and the value "env A=b app". Lines without a key are dropped, and emplace
        // keeps the first value of a repeated key.
        if (inMainGroup && equals > 0)
            values.emplace(line.left(equals).trimmed(), unescaped(line.mid(equals + 1).trimmed()));
    }
    return values;
}

std::optional<DesktopEntry> DesktopEntryIndex::parse(const QString& id, const QByteArray& contents)
{
    const std::map<QString, QString> values = desktopEntryValues(contents);
    const auto value = [&](const QString& key) {
        const auto found = values.find(key);
        return found == values.end() ? QString() : found->second;
    };
    if (value(QStringLiteral("Type")) != QLatin1String("Application") || value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;

    DesktopEntry entry;
    entry.id = id;
    const QString locale = QLocale().name();  // "de_CH"
    // From the most to the least specific: for "de_CH" these are Name[de_CH], Name[de] and Name.
    // An empty value counts as missing and falls through to the next.
    for (const QString& key : {QStringLiteral("Name[%1]").arg(locale), QStringLiteral("Name[%1]").arg(locale.section(u'_', 0, 0)),
                               QStringLiteral("Name")}) {
        entry.name = value(key);
        if (!entry.name.isEmpty())
            break;
    }
    entry.categories = value(QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts);
    entry.startupWmClass = value(QStringLiteral("StartupWMClass"));
    entry.executable = programOf(value(QStringLiteral("Exec")));
    entry.icon = value(QStringLiteral("Icon"));
    entry.mimeTypes = value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    return entry;
}

std::optional<DesktopEntry> DesktopEntryIndex::find(const AppHints& hints) const
{
    const auto byId = [&](const QString& id) -> std::optional<DesktopEntry> {
        if (id.isEmpty())
            return std::nullopt;
        QString wanted = id;
        if (wanted.endsWith(QLatin1String(".desktop")))
            wanted.chop(int(qstrlen(".desktop")));
        // The exact id goes first, so that two ids differing only in case can still be told apart;
        // the slower scan ignoring case runs only when it fails.
        if (const auto found = m_entries.find(wanted); found != m_entries.end())
            return found->second;
        for (const auto& [entryId, entry] : m_entries) {
            if (entryId.compare(wanted, Qt::CaseInsensitive) == 0)
                return entry;
        }
        return std::nullopt;
    };
    const auto matching = [&](auto predicate) -> std::optional<DesktopEntry> {
        for (const auto& [entryId, entry] : m_entries) {
            if (predicate(entry))
                return entry;
        }
        return std::nullopt;
    };
    if (auto entry = byId(hints.applicationId))
        return entry;
    for (const QString& windowClass : {hints.wmClass, hints.wmInstance}) {
        // Without this an empty class would equal the empty startupWmClass of every entry that
        // doesn't set one, and the first such entry would be returned.
        if (windowClass.isEmpty())
            continue;
        if (auto entry =
                matching([&](const DesktopEntry& e) { return e.startupWmClass.compare(windowClass, Qt::CaseInsensitive) == 0; }))
            return entry;
        if (auto entry = byId(windowClass))
            return entry;
    }
    // Guarded for the same reason: entries without an Exec line have an empty executable. Unlike
    // the window class, the program name is compared with its case.
    if (!hints.executable.isEmpty())
        return matching([&](const DesktopEntry& e) { return e.executable == hints.executable; });
    return std::nullopt;
}
