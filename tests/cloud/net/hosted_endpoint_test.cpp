/*
 * Checks how endpoint addresses are joined, how version and build texts are read, and how the
 * identification headers are put together. The builders are first given fixed inputs with exact
 * results; the functions that read the running machine are then checked against one another.
 */
#include "cloud/net/hosted_endpoint.h"

#include <QSysInfo>

#include <gtest/gtest.h>

using namespace hosted_identification;

TEST(HostedEndpoint, EndpointsHaveOneSlashAndNoTrailingOne)
{
    EXPECT_EQ(hostedServiceBaseURL().scheme(), QStringLiteral("https"));
    EXPECT_EQ(hostedServiceBaseURL().path(), QStringLiteral("/v1"));
    // The path is passed without a leading slash, and the join adds exactly one after /v1.
    EXPECT_EQ(hostedEndpoint("me/devices").path(), QStringLiteral("/v1/me/devices"));
    EXPECT_EQ(hostedEndpoint("telemetry/probes").path(), QStringLiteral("/v1/telemetry/probes"));
    EXPECT_EQ(hostedEndpoint("check").host(), hostedServiceBaseURL().host());
}

TEST(HostedEndpoint, VersionAndBuildNumber)
{
    EXPECT_EQ(shortVersion(std::nullopt), QStringLiteral("0"));
    EXPECT_EQ(shortVersion(QStringLiteral("2.4.1")), QStringLiteral("2.4.1"));
    // The whole text must be one number that fits 64 bits, with a sign allowed; "42a" and the
    // twenty nines both fall back to 0.
    const std::pair<const char*, qint64> builds[] = {{"318", 318}, {"1.2.3", 0}, {"abc", 0}, {"42a", 0},
                                                     {"", 0},      {"+17", 17},  {"-3", -3}, {"99999999999999999999", 0}};
    for (const auto& [text, expected] : builds)
        EXPECT_EQ(buildNumber(QString::fromUtf8(text)), expected) << text;
    EXPECT_EQ(buildNumber(std::nullopt), 0);
}

TEST(HostedEndpoint, IdentificationTextsDescribeThisMachine)
{
    EXPECT_EQ(clientHeader("2.4.1", 318), QStringLiteral("linux; v=\"2.4.1\"; build=318; channel=devid"));
    EXPECT_EQ(clientHeader("0", 0), QStringLiteral("linux; v=\"0\"; build=0; channel=devid"));
    // Only the major part of the system version is sent: 12.5 becomes 12.
    EXPECT_EQ(userAgent("2.4.1", "Debian GNU/Linux", "12.5", "x86_64"),
              QStringLiteral("Parlavent-Linux/2.4.1 (Debian GNU/Linux 12; x86_64)"));
    EXPECT_EQ(product("0"), QStringLiteral("Parlavent-Linux/0"));
    // The key must match in full, so the PRETTY_NAME line that comes first is not taken for NAME.
    EXPECT_EQ(osReleaseName("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"),
              QStringLiteral("Debian GNU/Linux"));
    EXPECT_EQ(osReleaseName("ID=arch\n"), std::nullopt);

    // These values differ between machines, so only their shape and their agreement can be
    // checked.
    EXPECT_EQ(clientIdentificationHeaders().size(), 2);
    EXPECT_EQ(clientIdentificationHeaders().value("Parlavent-Client"), clientIdentificationHeader());
    EXPECT_EQ(clientIdentificationHeaders().value("User-Agent"), userAgentString());
    EXPECT_TRUE(userAgentString().startsWith(userAgentProduct() + " ("));
    EXPECT_TRUE(userAgentString().endsWith("; " + QSysInfo::currentCpuArchitecture() + ")"));
    EXPECT_FALSE(userAgentString().contains("mac", Qt::CaseInsensitive));
    EXPECT_TRUE(clientIdentificationHeader().startsWith("linux; v=\"" + bundleShortVersion() + "\"; build="));
}
