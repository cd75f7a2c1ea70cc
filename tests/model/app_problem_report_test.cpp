/*
 * Fixes the JSON body of a problem report about an app, and the filter that its version string
 * passes through. The filter, reportableToken, is tested on its own, and the body tests show that
 * it is applied to the version but not to the other texts. Empty and absent notes are treated
 * alike.
 */
#include "model/app_problem_report.h"

#include <gtest/gtest.h>

namespace {

TEST(AppProblemReport, BodyAlwaysWritesFailureAndRouteAndOnlyANonEmptyNote)
{
    AppProblemReport report{.app = QStringLiteral("org.example.Editor"),
                            .appVersion = QStringLiteral("1.2.3"),
                            .os = QStringLiteral("Debian GNU/Linux 12"),
                            .osBuild = QStringLiteral("6.1.0-18-amd64"),
                            .tested = false,
                            .tier = 1,
                            .failure = {},
                            .route = {},
                            .note = {}};
    // The dumped text is compared so that the key order is fixed too. Failure and route appear as
    // null when unset, while the note's key is missing.
    EXPECT_EQ(Json(report).dump(),
              R"({"kind":"app","surface":"inline","app":"org.example.Editor","appVersion":"1.2.3",)"
              R"("os":"Debian GNU/Linux 12","osBuild":"6.1.0-18-amd64","tested":false,"tier":1,)"
              R"("failure":null,"route":null})");
    // This sets the optional to an empty string, which must leave the key out just as an unset
    // note does.
    report.note = QString();
    EXPECT_FALSE(Json(report).contains("note"));
    report.note = QStringLiteral("Underlines drift");
    report.failure = QStringLiteral("noLineGeometry");
    report.route = QStringLiteral("ranges");
    const Json json = report;
    EXPECT_EQ(json["note"], "Underlines drift");
    EXPECT_EQ(json["failure"], "noLineGeometry");
    EXPECT_EQ(json["route"], "ranges");
}

TEST(AppProblemReport, OnlyTheAppVersionIsVetted)
{
    const AppProblemReport report{.app = QStringLiteral("weird app id!"),
                                  .appVersion = QStringLiteral("Version two point one"),
                                  .os = QStringLiteral("any os"),
                                  .osBuild = QStringLiteral("any build"),
                                  .tested = true,
                                  .tier = 2,
                                  .failure = {},
                                  .route = {},
                                  .note = {}};
    const Json json = report;
    // The version has spaces, so it is replaced when the report is written to JSON; the equally
    // irregular app id goes out unchanged.
    EXPECT_EQ(json["appVersion"], "unknown");
    EXPECT_EQ(json["app"], "weird app id!");
    EXPECT_EQ(json["os"], "any os");
    EXPECT_EQ(json["osBuild"], "any build");
}

TEST(AppProblemReport, ReportableToken)
{
    struct Case {
        std::optional<QString> value;
        bool kept;
    };
    // A token is kept up to 32 characters and replaced from 33 on. Spaces, a leading dot or dash,
    // and the accented letter make it "unknown", as does an empty or absent value. It is never
    // trimmed or shortened to fit.
    const Case cases[] = {
        {QStringLiteral("14.2.1"), true},
        {QStringLiteral("2.0+build.7"), true},
        {QString(32, QLatin1Char('v')), true},
        {QString(33, QLatin1Char('v')), false},
        {QStringLiteral("1.0 beta"), false},
        {QStringLiteral(".1"), false},
        {QStringLiteral("-1"), false},
        {QStringLiteral("v\u00e9"), false},
        {QString(), false},
        {std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportableToken(c.value), c.kept ? *c.value : QStringLiteral("unknown"))
            << c.value.value_or(QStringLiteral("<absent>")).toStdString();
}

}  // namespace
