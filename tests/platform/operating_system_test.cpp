/*
 * Feeds literal os-release text, kernel releases and host settings to the parsers and compares the
 * resulting texts, so these cases do not depend on the machine. The parsed operating system texts
 * must also pass the two isReportable checks, which are tested on their own with accepted and
 * refused shapes. One test reads the running system instead and can therefore check the shape
 * alone.
 */
#include "platform/operating_system.h"

#include <gtest/gtest.h>

TEST(OperatingSystem, TextsFromOsReleaseAndKernel)
{
    const QString debian = QStringLiteral("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                          "VERSION_ID=\"12\"\nID=debian\n");
    // PRETTY_NAME wins over NAME, the bracketed code name is cut off, and the kernel text loses
    // its trailing newline.
    EXPECT_EQ(operatingSystemTextsFrom(debian, QStringLiteral("6.1.0-18-amd64\n")),
              (OperatingSystemTexts{QStringLiteral("Debian GNU/Linux 12"), QStringLiteral("6.1.0-18-amd64")}));
    // Without PRETTY_NAME the unquoted NAME serves. The parser sees one backslash before the space
    // and must resolve that shell escape.
    EXPECT_EQ(operatingSystemTextsFrom(QStringLiteral("NAME=Arch\\ Linux\n"), QStringLiteral("6.9.1-arch1-1")).os,
              QStringLiteral("Arch Linux"));
    // Odd shapes are not sent: fixed texts that the reports accept stand in for them.
    EXPECT_EQ(operatingSystemTextsFrom(QString(), QString()), (OperatingSystemTexts{QStringLiteral("Linux"), unknownOsBuild()}));
    // The semicolon spoils the name in each round, while the kernels fail by a leading letter or
    // hyphen, a space, a non-ASCII letter or being empty.
    for (const char* kernel : {"not a build", "6.1.0 custom", "-rc1", "6.1.0-\u00e9", ""}) {
        const OperatingSystemTexts texts =
            operatingSystemTextsFrom(QStringLiteral("NAME=\"Bad;Name\"\n"), QString::fromUtf8(kernel));
        EXPECT_EQ(texts, (OperatingSystemTexts{QStringLiteral("Linux"), unknownOsBuild()})) << kernel;
        EXPECT_TRUE(isReportableOsText(texts.os));
        EXPECT_TRUE(isReportableOsBuild(texts.osBuild)) << kernel;
    }
    // Digits alone are fine in a build, so it is the length of 70 that brings the fallback here.
    EXPECT_EQ(operatingSystemTextsFrom(QString(), QString(70, QLatin1Char('1'))).osBuild, unknownOsBuild());
}

TEST(OperatingSystem, ReportableShapesAcceptMacAndLinuxForms)
{
    for (const char* os : {"macOS 15.4", "macOS 15.4.1", "Debian GNU/Linux 12", "Ubuntu 24.04", "Linux"})
        EXPECT_TRUE(isReportableOsText(QString::fromUtf8(os))) << os;
    for (const char* os : {"", "12 Debian", "Debian\n12", "Name; rm"})
        EXPECT_FALSE(isReportableOsText(QString::fromUtf8(os))) << os;
    for (const char* build : {"24E248", "6.1.0-18-amd64"})
        EXPECT_TRUE(isReportableOsBuild(QString::fromUtf8(build))) << build;
    for (const char* build : {"", "amd64", "6.1 0"})
        EXPECT_FALSE(isReportableOsBuild(QString::fromUtf8(build))) << build;
}

TEST(OperatingSystem, ThisMachineGivesReportableTexts)
{
    const auto texts = currentOperatingSystemTexts();
    EXPECT_TRUE(isReportableOsText(texts.os)) << texts.os.toStdString();
    EXPECT_TRUE(isReportableOsBuild(texts.osBuild)) << texts.osBuild.toStdString();
}

TEST(OperatingSystem, DeviceNameIsThePrettyHostNameElseTheHostName)
{
    // Unescaped from C++, the value still holds backslashes before the inner quotes; the parser
    // removes them along with the outer quotes.
    EXPECT_EQ(deviceNameFrom("CHASSIS=laptop\nPRETTY_HOSTNAME=\"Ada's \\\"desk\\\"\"\n", "ada-pc"), "Ada's \"desk\"");
    EXPECT_EQ(deviceNameFrom("PRETTY_HOSTNAME=Workbench\n", "ada-pc"), "Workbench");
    // An empty pretty name counts as none, and with no host name either the result is nullopt
    // rather than an empty name.
    EXPECT_EQ(deviceNameFrom("PRETTY_HOSTNAME=\"\"\n", "ada-pc"), "ada-pc");
    EXPECT_EQ(deviceNameFrom("", "ada-pc"), "ada-pc");
    EXPECT_EQ(deviceNameFrom("", ""), std::nullopt);
}
