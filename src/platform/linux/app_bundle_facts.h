#pragma once
// The facts of a running app's installation and process, as Linux keeps them: the version of the
// Debian package that installed its program, when the process started, and whether an Electron or
// CEF engine lies beside its program.

#include "platform/workspace.h"

#include <QString>

#include <optional>

namespace app_bundle_facts {

// The process's program, resolved (/proc/<pid>/exe); empty when it cannot be read.
QString executableOf(qint64 processIdentifier);

// The package named after the program that installed it, by the file list dpkg keeps of it in
// `infoFolder` ("<name>.list" or "<name>:<arch>.list"); none when that package does not hold it.
// Asking dpkg which package holds a path reads every list and takes seconds: too long to wait for.
std::optional<QString> owningPackage(const QString& executable, const QString& infoFolder = QStringLiteral("/var/lib/dpkg/info"));
// The installed version of that package (dpkg-query, at most half a second); none when unknown.
std::optional<QString> packageVersion(const QString& executable);

// The start of a process from its /proc/<pid>/stat line (field 22: clock ticks after boot), the
// boot time ("btime" of /proc/stat, seconds since the epoch) and the ticks per second.
std::optional<QDateTime> launchDateFrom(const QByteArray& statLine, qint64 bootSeconds, qint64 ticksPerSecond);
std::optional<QDateTime> launchDate(qint64 processIdentifier);

// Electron (its resources/app.asar or resources/electron.asar, or v8_context_snapshot.bin) or
// CEF (libcef.so) beside the program in `folder`.
bool embedsChromium(const QString& folder);

// Handles both http and https links (scheme handlers of a desktop entry's MimeType line).
bool handlesWeb(const QStringList& mimeTypes);

}  // namespace app_bundle_facts
