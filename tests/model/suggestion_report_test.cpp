/*
 * Checks the two JSON forms built around a suggestion report: the body that is sent, and the
 * one-key object in which an answer is stored and read back. The body tests start from one
 * filled-in report, change the members under test and compare the serialized text, so they fix key
 * order as well as content. The kind of answer decides which of the report's other members are
 * written. The answer tests cover round trips and the errors for malformed input, and the last
 * test covers raw values and the failure type.
 */
#include "model/suggestion_report.h"

#include <gtest/gtest.h>

namespace {

using Report = SuggestionReport;

const QString uuid = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");

// Fills every member, including a note that the reason notAMistake does not send, so a test can
// show a member being left out merely by changing the answer or the reason.
Report hostedReport()
{
    Report report;
    report.answer = Report::ParlaventAnswer{uuid, Report::Endpoint::check};
    report.item = 2;
    report.surface = Report::Surface::review;
    report.mode = Report::Mode::check;
    report.scope = ReplacementScope::sentence;
    report.category = SuggestionCategory::grammar;
    report.reason = Report::Reason::notAMistake;
    report.note = QStringLiteral("It was right.");
    return report;
}

// Goes through the same serializer for each test; the result is compact, with keys in the order
// written, so moving a key in the encoder breaks the expected strings.
std::string body(const Report& report)
{
    return json::serialize(Json(report)).toStdString();
}

TEST(SuggestionReport, HostedBody)
{
    // The report carries a note, yet the body has none: for a hosted answer the note goes out only
    // with the reason other.
    EXPECT_EQ(body(hostedReport()),
              R"({"answer":"parlavent","requestId":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","endpoint":"check",)"
              R"("item":2,"surface":"review","mode":"check","scope":"sentence","category":"grammar",)"
              R"("source":"model","reason":"not_a_mistake"})");

    Report other = hostedReport();
    other.reason = Report::Reason::other;
    EXPECT_EQ(Json(other)["note"], "It was right.");
    // Even with the reason other, an empty note drops its key instead of sending an empty string.
    other.note = QString();
    EXPECT_FALSE(Json(other).contains("note"));

    // Absent optionals lose their keys altogether; none is written as null.
    Report bare = hostedReport();
    bare.scope.reset();
    bare.category.reset();
    bare.item.reset();
    bare.answer = Report::ParlaventAnswer{std::nullopt, Report::Endpoint::inline_};
    EXPECT_EQ(body(bare),
              R"({"answer":"parlavent","endpoint":"inline","surface":"review","mode":"check",)"
              R"("source":"model","reason":"not_a_mistake"})");
}

TEST(SuggestionReport, RequestIdOnlyWhenItIsAUuid)
{
    // An id is written only in the plain form of 36 characters with hyphens, in either letter
    // case. A short id, one missing a digit and one in braces are left out, and the rest of the
    // report is still encoded.
    struct Case {
        std::optional<QString> requestID;
        bool written;
    } cases[] = {
        {uuid, true},
        {uuid.toUpper(), true},
        {QStringLiteral("abc"), false},
        {QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c330"), false},  // a digit missing
        {QStringLiteral("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"), false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requestID.value_or("(absent)").toStdString());
        Report report = hostedReport();
        report.answer = Report::ParlaventAnswer{c.requestID, Report::Endpoint::translate};
        const Json encoded = report;
        EXPECT_EQ(encoded.contains("requestId"), c.written);
        if (c.written) {
            EXPECT_EQ(encoded["requestId"], c.requestID->toStdString());  // as stored, not normalised
        }
    }
}

TEST(SuggestionReport, OwnKeyBodyHasNoItemAndNoNote)
{
    Report report = hostedReport();
    report.answer = Report::OwnKeyAnswer{"openai", "gpt-4o-mini"};
    // Both the item and the note are set here, and the reason is other, so their absence from the
    // body comes from the own-key answer alone.
    report.item = 3;
    report.reason = Report::Reason::other;
    EXPECT_EQ(body(report),
              R"({"answer":"own-key","provider":"openai","model":"gpt-4o-mini","surface":"review",)"
              R"("mode":"check","scope":"sentence","category":"grammar","source":"model","reason":"other"})");
}

TEST(SuggestionReport, AskBodies)
{
    // An ask body names its type under kind, not answer, and carries none of the surface, mode,
    // scope, category or source that the base report has set.
    Report ask = hostedReport();
    ask.answer = Report::AskAnswer{"answer-7"};
    ask.reason = Report::Reason::inaccurate;
    EXPECT_EQ(body(ask), R"({"kind":"ask","id":"answer-7","reason":"inaccurate"})");
    ask.reason = Report::Reason::other;
    EXPECT_EQ(body(ask), R"({"kind":"ask","id":"answer-7","reason":"other","note":"It was right."})");

    Report declined = hostedReport();
    // The last member is the preset. When absent it is written as null, unlike the optional
    // members of a hosted body, whose keys disappear.
    declined.answer = Report::DeclinedAskAnswer{"I can't help with that.", "Write a poem", std::nullopt};
    declined.reason = Report::Reason::wrongDecline;
    EXPECT_EQ(body(declined),
              R"({"kind":"ask","declined":"I can't help with that.","ask":"Write a poem","preset":null,)"
              R"("reason":"wrong_decline"})");
}

TEST(SuggestionReportAnswer, OneKeyForm)
{
    // The id "x" is no UUID but must survive here: the stored form keeps whatever id it was given,
    // and only the report body filters it.
    const Report::Answer answers[] = {
        Report::ParlaventAnswer{std::nullopt, Report::Endpoint::check},
        Report::ParlaventAnswer{QStringLiteral("x"), Report::Endpoint::translate},
        Report::OwnKeyAnswer{"anthropic", "claude"},
        Report::AskAnswer{"7"},
        Report::DeclinedAskAnswer{"no", "why", std::nullopt},
        Report::DeclinedAskAnswer{"no", "why", QStringLiteral("Summarise")},
    };
    for (const auto& answer : answers) {
        const Json encoded = answer;
        SCOPED_TRACE(encoded.dump());
        // The single key names the alternative held, which is how decoding knows which type to
        // build.
        EXPECT_EQ(encoded.size(), 1u);
        EXPECT_EQ(encoded.get<Report::Answer>(), answer);
    }
    EXPECT_EQ(json::serialize(Json(answers[0])), R"({"parlavent":{"endpoint":"check"}})");
}

TEST(SuggestionReportAnswer, Decoding)
{
    // An empty error text means that decoding must fail but the message is not compared; only the
    // wrong-number-of-keys cases fix their wording.
    struct Case {
        const char* json;
        const char* error;  // nullptr: decodes
    } cases[] = {
        {R"({"ask": {"id": "1"}, "note": 3})", nullptr},
        {R"({"parlavent": {"requestID": null, "endpoint": "inline", "more": 1}})", nullptr},
        {R"({"declinedAsk": {"declined": "a", "ask": "b", "preset": null}})", nullptr},
        {R"({"ask": {"id": "1"}, "ownKey": {"provider": "p", "model": "m"}})", "Invalid number of keys found, expected one."},
        {R"({"answer": {"id": "1"}})", "Invalid number of keys found, expected one."},
        {R"({})", "Invalid number of keys found, expected one."},
        {R"({"parlavent": {"endpoint": "chat"}})", ""},
        {R"({"parlavent": {}})", ""},
        {R"({"ownKey": {"provider": "p"}})", ""},
        {R"({"ask": {"id": 1}})", ""},
        {R"({"ask": "1"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        if (!c.error) {
            EXPECT_NO_THROW(json::parse(c.json).get<Report::Answer>());
            continue;
        }
        // Written out by hand because EXPECT_THROW would not give access to the message. An
        // exception of another type is not caught here and fails the test.
        try {
            json::parse(c.json).get<Report::Answer>();
            ADD_FAILURE() << "decoded";
        } catch (const JsonDecodeError& error) {
            if (*c.error) {
                EXPECT_STREQ(error.what(), c.error);
            }
        }
    }
    EXPECT_EQ(json::parse(R"({"ask": {"id": "1"}, "note": 3})").get<Report::Answer>(), Report::Answer(Report::AskAnswer{"1"}));
}

TEST(SuggestionReport, EnumerationsAndFailure)
{
    // The count and the two ends guard the list of cases: a reason added, removed or moved to
    // either end shows up here.
    const auto reasons = json::allCases<Report::Reason>();
    ASSERT_EQ(reasons.size(), 10u);
    EXPECT_EQ(json::rawValue(reasons.front()), "not_a_mistake");
    EXPECT_EQ(json::rawValue(reasons.back()), "wrong_decline");
    EXPECT_EQ(json::fromRawValue<Report::Surface>(u"inline"), Report::Surface::inline_);
    // "review" is a raw value of Surface but not of Endpoint, so the lookup gives no value instead
    // of throwing.
    EXPECT_EQ(json::fromRawValue<Report::Endpoint>(u"review"), std::nullopt);
    EXPECT_EQ(json::fromRawValue<Report::Mode>(u"ask"), Report::Mode::ask);

    EXPECT_EQ(Report::Failure(Report::Failure::Kind::limited), Report::Failure(Report::Failure::Kind::limited));
    EXPECT_THROW(throw Report::Failure(Report::Failure::Kind::paused), std::exception);
}

}  // namespace
