#include "platform/linux/xdg_autostart_login_item.h"

#include "common/bounded_file.h"
#include "platform/linux/app_image.h"
#include "platform/linux/desktop_entries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString runningProgram()
{
    // An AppImage runs from a mount that is gone after logout; the image itself is what starts.
    return app_image::runningImage().value_or(QCoreApplication::applicationFilePath());
}

// A program path quoted for an Exec line: the characters the desktop entry format reserves
// inside quotes are escaped, and then the backslashes of the string value.
QString quotedForExec(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

}  // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString program) : m_program(std::move(program)) {}

QString XdgAutostartLoginItem::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/parlavent.desktop");
}

LoginItemStatus XdgAutostartLoginItem::status() const
{
    const std::optional<QByteArray> entry = bounded_file::readOrNone(entryPath(), 64 * 1024);
    if (!entry)
        return LoginItemStatus::disabled;
    const auto values = desktopEntryValues(*entry);
    const auto valueIs = [&](const char* key, const char* wanted) {
        const auto found = values.find(QString::fromLatin1(key));
        return found != values.end() && found->second.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
    };
    // A hidden entry, or one the desktop's settings switched off, does not start.
    if (!values.contains(QStringLiteral("Exec")) || valueIs("Hidden", "true") || valueIs("X-GNOME-Autostart-enabled", "false"))
        return LoginItemStatus::disabled;
    return LoginItemStatus::enabled;
}

bool XdgAutostartLoginItem::setRegistered(bool registered)
{
    const QString path = entryPath();
    if (!registered)
        return !QFile::exists(path) || QFile::remove(path);

    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QString program = m_program.isEmpty() ? runningProgram() : m_program;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Parlavent\n"
                              "Exec=%1\n"
                              "Icon=parlavent\n"
                              "Terminal=false\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(quotedForExec(program));
    file.write(entry.toUtf8());
    return file.commit();
}
