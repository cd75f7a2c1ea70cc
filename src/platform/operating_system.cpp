/*
 * Reduces operating system and host name texts to the forms the app uses. osReleaseValue takes one
 * key from os-release or machine-info text; operatingSystemTextsFrom checks what it builds against
 * the Linux patterns, and the isReportable functions accept those same patterns, so its results
 * pass them. The device name goes through the same parser but is not held to a pattern.
 */
#include "platform/operating_system.h"

#include "common/icu_text.h"

#include <QStringList>

namespace {

// KEY=value or KEY="value" lines; quotes and backslash escapes removed.
QString osReleaseValue(const QString& osRelease, const QString& key)
{
    // The first matching line wins, and the key must start the line: NAME does not match
    // PRETTY_NAME=.
    for (const QString& rawLine : osRelease.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        QString value = line.mid(key.size() + 1);
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        value.remove(QLatin1Char('\\'));
        return value.trimmed();
    }
    return {};
}

const icu_text::Regex& linuxOsPattern()
{
    static const icu_text::Regex pattern(u"[A-Za-z][A-Za-z0-9 ./_+()-]{0,63}");
    return pattern;
}

const icu_text::Regex& linuxBuildPattern()
{
    static const icu_text::Regex pattern(u"[0-9][0-9A-Za-z._+-]{0,63}");
    return pattern;
}

}  // namespace

QString unknownOsBuild()
{
    // Must match a pattern of isReportableOsBuild, or the fallback itself would be rejected.
    return QStringLiteral("0");
}

OperatingSystemTexts operatingSystemTextsFrom(const QString& osRelease, const QString& kernelRelease)
{
    QString name = osReleaseValue(osRelease, QStringLiteral("NAME"));
    if (name.isEmpty())
        name = QStringLiteral("Linux");
    const QString version = osReleaseValue(osRelease, QStringLiteral("VERSION_ID"));
    QString os = version.isEmpty() ? name : name + QLatin1Char(' ') + version;
    // Name and version are checked joined, so an over-long or odd version also drops a good name;
    // the limit is 64 characters in all.
    if (!linuxOsPattern().matchesWhole(os))
        os = QStringLiteral("Linux");
    const QString build = kernelRelease.trimmed();
    return {os, linuxBuildPattern().matchesWhole(build) ? build : unknownOsBuild()};
}

bool isReportableOsText(const QString& os)
{
    static const icu_text::Regex macPattern(u"macOS [0-9]{1,2}(\\.[0-9]{1,3}){0,2}");
    return macPattern.matchesWhole(os) || linuxOsPattern().matchesWhole(os);
}

bool isReportableOsBuild(const QString& build)
{
    static const icu_text::Regex macPattern(u"[0-9][0-9A-Za-z.]{0,15}");
    return macPattern.matchesWhole(build) || linuxBuildPattern().matchesWhole(build);
}

std::optional<QString> deviceNameFrom(const QString& machineInfo, const QString& hostName)
{
    // machine-info(5) has the shape of os-release(5).
    const QString pretty = osReleaseValue(machineInfo, QStringLiteral("PRETTY_HOSTNAME"));
    if (!pretty.trimmed().isEmpty())
        return pretty;
    if (!hostName.trimmed().isEmpty())
        return hostName;
    return std::nullopt;
}
