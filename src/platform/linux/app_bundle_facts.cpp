#include "platform/linux/app_bundle_facts.h"

#include "common/bounded_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace app_bundle_facts {

namespace {

constexpr int dpkgWaitMs = 500;

// Runs dpkg-query with the arguments (never through a shell); its output, or none.
std::optional<QByteArray> dpkgQuery(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("dpkg-query"), arguments);
    if (!process.waitForFinished(dpkgWaitMs)) {
        process.kill();
        process.waitForFinished(dpkgWaitMs);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

}  // namespace

QString executableOf(qint64 processIdentifier)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(processIdentifier)).symLinkTarget();
}

std::optional<QString> owningPackage(const QString& executable, const QString& infoFolder)
{
    const QString name = QFileInfo(executable).fileName();
    if (!QFileInfo(executable).isAbsolute() || name.isEmpty())
        return std::nullopt;
    const QDir info(infoFolder);
    const QStringList lists =
        info.entryList({name + QStringLiteral(".list"), name + QStringLiteral(":*.list")}, QDir::Files, QDir::Name);
    for (const QString& list : lists) {
        // A package's list of paths: the largest (a TeX distribution's) are some MiB.
        const std::optional<QByteArray> paths = bounded_file::readOrNone(info.filePath(list), 64 * 1024 * 1024);
        if (!paths)
            continue;
        const QByteArray path = executable.toUtf8();
        for (qsizetype start = 0; start < paths->size();) {
            const qsizetype end = paths->indexOf('\n', start);
            const qsizetype next = end < 0 ? paths->size() : end;
            if (QByteArrayView(*paths).sliced(start, next - start) == path)
                return list.chopped(5);  // "<name>.list" or "<name>:<arch>.list"
            start = next + 1;
        }
    }
    return std::nullopt;
}

std::optional<QString> packageVersion(const QString& executable)
{
    const auto package = owningPackage(executable);
    if (!package)
        return std::nullopt;
    const auto version =
        dpkgQuery({QStringLiteral("--show"), QStringLiteral("--showformat=${Version}"), QStringLiteral("--"), *package});
    if (!version || version->trimmed().isEmpty())
        return std::nullopt;
    return QString::fromUtf8(version->trimmed());
}

std::optional<QDateTime> launchDateFrom(const QByteArray& statLine, qint64 bootSeconds, qint64 ticksPerSecond)
{
    // The program's name (field 2) is in parentheses and may hold spaces: count after its end.
    const qsizetype nameEnd = statLine.lastIndexOf(')');
    if (nameEnd < 0 || ticksPerSecond <= 0 || bootSeconds <= 0)
        return std::nullopt;
    const QList<QByteArray> fields = statLine.mid(nameEnd + 1).simplified().split(' ');
    // Fields from the state (3) on: the start time (22) is the 20th of them.
    bool ok = false;
    const qint64 ticks = fields.value(19).toLongLong(&ok);
    if (!ok || ticks < 0)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(bootSeconds * 1000 + ticks * 1000 / ticksPerSecond, Qt::UTC);
}

std::optional<QDateTime> launchDate(qint64 processIdentifier)
{
    // Both say their size is 0: they are read up to the limit.
    const auto statLine = bounded_file::readOrNone(QStringLiteral("/proc/%1/stat").arg(processIdentifier), 4096);
    const auto system = bounded_file::readOrNone(QStringLiteral("/proc/stat"), 1024 * 1024);
    if (!statLine || !system)
        return std::nullopt;
    qint64 bootSeconds = 0;
    for (const QByteArray& line : system->split('\n'))
        if (line.startsWith("btime "))
            bootSeconds = line.mid(6).trimmed().toLongLong();
    return launchDateFrom(*statLine, bootSeconds, sysconf(_SC_CLK_TCK));
}

bool embedsChromium(const QString& folder)
{
    const QDir dir(folder);
    for (const char* file : {"resources/app.asar", "resources/electron.asar", "v8_context_snapshot.bin", "libcef.so"})
        if (dir.exists(QString::fromLatin1(file)))
            return true;
    return false;
}

bool handlesWeb(const QStringList& mimeTypes)
{
    QStringList lowered;
    for (const QString& type : mimeTypes)
        lowered << type.trimmed().toLower();
    return lowered.contains(u"x-scheme-handler/http"_qs) && lowered.contains(u"x-scheme-handler/https"_qs);
}

}  // namespace app_bundle_facts
