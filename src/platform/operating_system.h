#pragma once
// What the app tells the hosted service about the operating system in probe results and problem
// reports: the distribution's name and version ("Debian GNU/Linux 12") and the kernel release as
// the build ("6.1.0-18-amd64"). Callers take an OperatingSystemTextsSource so tests can fake it.

#include <QString>

#include <functional>
#include <optional>

struct OperatingSystemTexts {
    QString os;  // distribution name and version
    QString osBuild;  // kernel release
    friend bool operator==(const OperatingSystemTexts&, const OperatingSystemTexts&) = default;
};

using OperatingSystemTextsSource = std::function<OperatingSystemTexts()>;

// This machine's texts, read once per process.
OperatingSystemTexts currentOperatingSystemTexts();

// The build sent when the kernel release has an unexpected shape: a fixed text that the reports
// accept, so that probes and reports are still recorded ("0").
QString unknownOsBuild();

// From the text of os-release(5) and the kernel release. A name or build of an unexpected shape
// becomes "Linux" or unknownOsBuild(), so that nothing free-form is sent.
OperatingSystemTexts operatingSystemTextsFrom(const QString& osRelease, const QString& kernelRelease);

// The shapes accepted for reports: the macOS forms and the Linux forms above.
bool isReportableOsText(const QString& os);
bool isReportableOsBuild(const QString& build);

// This machine's name as the user knows it: the pretty host name (PRETTY_HOSTNAME of
// machine-info(5), which hostnamectl sets), else the host name; none when neither is set.
std::optional<QString> currentDeviceName();
// The same from the text of /etc/machine-info and the host name.
std::optional<QString> deviceNameFrom(const QString& machineInfo, const QString& hostName);
