/*
 * Builds the base URL and request paths of the hosted service, and the texts by which the client
 * identifies itself. The functions in hosted_identification format values passed to them, while
 * the accessors at the end supply the build-time macros and the facts read from the running
 * system. Each accessor keeps its result in a function-local static, built on first call and
 * constant afterwards, so the accessors can be called in any order and their references stay valid
 * until exit.
 */
#include "cloud/net/hosted_endpoint.h"

#include "common/bounded_file.h"

#include <QRegularExpression>
#include <QSysInfo>

#ifndef PARLAVENT_VERSION
#define PARLAVENT_VERSION ""
#endif
#ifndef PARLAVENT_HOSTED_BASE_URL
#define PARLAVENT_HOSTED_BASE_URL "https://api.parlavent.com/v1"
#endif
#ifndef PARLAVENT_BUILD_NUMBER
#define PARLAVENT_BUILD_NUMBER ""
#endif

namespace hosted_identification {

QString shortVersion(const std::optional<QString>& infoValue)
{
    return infoValue ? *infoValue : QStringLiteral("0");
}

// Whole decimal text with an optional sign, else 0: "+12" gives 12, "-3" gives -3, "12a" gives 0.
qint64 buildNumber(const std::optional<QString>& infoValue)
{
    if (!infoValue)
        return 0;
    // Anchored because toLongLong alone would also accept white space around the digits.
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!decimal.match(*infoValue).hasMatch())
        return 0;
    QString digits = *infoValue;
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 10);
    // Digits that pass the pattern can still overflow 64 bits; those count as 0 too.
    return ok ? value : 0;
}

QString clientHeader(const QString& shortVersion, qint64 build)
{
    return QStringLiteral("linux; v=\"%1\"; build=%2; channel=devid").arg(shortVersion).arg(build);
}

QString userAgent(const QString& shortVersion, const QString& systemName, const QString& systemVersion,
                  const QString& architecture)
{
    return product(shortVersion) + QStringLiteral(" (") + systemName + u' ' + majorVersion(systemVersion) + QStringLiteral("; ")
        + architecture + u')';
}

QString product(const QString& shortVersion)
{
    return QStringLiteral("Parlavent-Linux/") + shortVersion;
}

// "24.04" gives "24"; a version without a dot comes back whole.
QString majorVersion(const QString& version)
{
    const qsizetype dot = version.indexOf(u'.');
    return dot < 0 ? version : version.left(dot);
}

std::optional<QString> osReleaseName(const QByteArray& osRelease)
{
    for (const QByteArray& line : osRelease.split('\n')) {
        // Tested at the start of the line, so PRETTY_NAME= does not match.
        if (!line.startsWith("NAME="))
            continue;
        QString value = QString::fromUtf8(line.mid(5)).trimmed();
        // Removes one pair of equal quotes; the size check keeps a lone quote character from
        // counting as both ends.
        if (value.size() >= 2 && (value.startsWith(u'"') || value.startsWith(u'\'')) && value.endsWith(value.front()))
            value = value.mid(1, value.size() - 2);
        // An empty name does not end the search: a later NAME= line may still supply one.
        if (!value.isEmpty())
            return value;
    }
    return std::nullopt;
}

}  // namespace hosted_identification

namespace {

std::optional<QString> nonEmpty(const char* text)
{
    const QString value = QString::fromUtf8(text);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// The second path is tried when the first gives no bytes or no usable name.
QString systemName()
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (const auto bytes = bounded_file::readOrNone(QString::fromLatin1(path), 65536))
            if (auto name = hosted_identification::osReleaseName(*bytes))
                return *name;
    }
    return QStringLiteral("Linux");
}

QString systemVersion()
{
    const QString version = QSysInfo::productVersion();
    // Qt reports "unknown" when it cannot determine the product version.
    return version == QLatin1String("unknown") ? QSysInfo::kernelVersion() : version;
}

}  // namespace

const QUrl& hostedServiceBaseURL()
{
    static const QUrl url(QStringLiteral(PARLAVENT_HOSTED_BASE_URL));
    return url;
}

QUrl hostedEndpoint(const QString& relativePath)
{
    return hostedEndpoint(hostedServiceBaseURL(), relativePath);
}

QUrl hostedEndpoint(const QUrl& base, const QString& relativePath)
{
    QUrl url = base;
    // The slash is added here, so relativePath comes without one: "/v1" and "models" give
    // "/v1/models". setPath takes decoded text, so a question mark in relativePath becomes part of
    // the path and starts no query.
    url.setPath(url.path() + u'/' + relativePath);
    return url;
}

const QString& bundleShortVersion()
{
    static const QString version = hosted_identification::shortVersion(nonEmpty(PARLAVENT_VERSION));
    return version;
}

qint64 bundleBuildVersion()
{
    static const qint64 build = hosted_identification::buildNumber(nonEmpty(PARLAVENT_BUILD_NUMBER));
    return build;
}

const QString& clientIdentificationHeader()
{
    static const QString value = hosted_identification::clientHeader(bundleShortVersion(), bundleBuildVersion());
    return value;
}

const QString& userAgentString()
{
    static const QString value =
        hosted_identification::userAgent(bundleShortVersion(), systemName(), systemVersion(), QSysInfo::currentCpuArchitecture());
    return value;
}

const QString& userAgentProduct()
{
    static const QString value = hosted_identification::product(bundleShortVersion());
    return value;
}

const QHash<QString, QString>& clientIdentificationHeaders()
{
    static const QHash<QString, QString> headers{
        {QStringLiteral("Parlavent-Client"), clientIdentificationHeader()},
        {QStringLiteral("User-Agent"), userAgentString()},
    };
    return headers;
}
