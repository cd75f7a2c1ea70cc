#pragma once
// The hosted API's base address and the identification every hosted request carries. The
// values describe this machine truthfully: client "linux", the distribution and its major
// version, the processor architecture. Computed once, on first use.

#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>

// "https://<hosted API host>/v1", or the build's PARLAVENT_HOSTED_BASE_URL.
const QUrl& hostedServiceBaseURL();
// The base with a relative path appended after one slash ("me/devices" -> /v1/me/devices).
QUrl hostedEndpoint(const QString& relativePath);
QUrl hostedEndpoint(const QUrl& base, const QString& relativePath);

// The app's version ("0" when the build names none) and build number (0 when unreadable).
const QString& bundleShortVersion();
qint64 bundleBuildVersion();

// linux; v="<short version>"; build=<build>; channel=devid
const QString& clientIdentificationHeader();
// Parlavent-Linux/<short version> (<distribution> <major version>; <architecture>)
const QString& userAgentString();
// Parlavent-Linux/<short version>: the User-Agent of requests to user-defined services.
const QString& userAgentProduct();
// "Parlavent-Client" and "User-Agent"; hosted clients set both on every request.
const QHash<QString, QString>& clientIdentificationHeaders();

// The pieces, as pure functions of their inputs (the constants above apply them to this build
// and this machine).
namespace hosted_identification {
QString shortVersion(const std::optional<QString>& infoValue);
qint64 buildNumber(const std::optional<QString>& infoValue);
QString clientHeader(const QString& shortVersion, qint64 build);
QString userAgent(const QString& shortVersion, const QString& systemName, const QString& systemVersion,
                  const QString& architecture);
QString product(const QString& shortVersion);
// The major component of a version text ("12.4" -> "12"); the text itself when it has none.
QString majorVersion(const QString& version);
// The distribution's name from the text of os-release (NAME=...), or none.
std::optional<QString> osReleaseName(const QByteArray& osRelease);
}  // namespace hosted_identification
