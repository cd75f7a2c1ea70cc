// The profile sync set and the account-data plumbing over real HTTP against the fake service.
#include "cloud/hosted/profile_sync_client.h"

#include "support/cloud/hosted/fake_versioned_document.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

// The tests cover pulling and pushing the profile set under a revision, and the mapping of bad
// replies to errors. The fixture routes the endpoint to a versioned document starting at revision
// 12, so a push changes what the next one meets; queued replies stand in where a faulty answer is
// wanted. The reader tests need no service: they hand a response built in memory straight to the
// header and refusal functions.
class ProfileSyncClientTest : public ::testing::Test {
protected:
    ProfileSyncClientTest()
    {
        service.acceptToken("token-1");
        document.content = {{"profiles", Json::array({{{"id", "p1"}}})}};
        document.rev = 12;
        service.route("me/write-profiles", document.route());
    }
    HostedCall call() const { return service.call("token-1", clock); }

    // The failure of a call, as the case name of whichever error it threw.
    template <typename T> std::string failureOf(QCoro::Task<T> task)
    {
        // The result names both the error type and its case, so a table can tell AccountSyncError
        // from CloudAdapterError in a single string. Just the former is stored in lastError; the
        // latter leaves the stored one as it was.
        try {
            runTask(std::move(task));
        } catch (const AccountSyncError& error) {
            lastError = error;
            return std::string("AccountSyncError.") + error.what();
        } catch (const CloudAdapterError& error) {
            return std::string("CloudAdapterError.") + error.what();
        }
        return "accepted";
    }

    FakeHostedService service;
    FakeVersionedDocument document;
    // Mutable because call() is const and still has to hand the clock to the service.
    mutable RecordingClock clock;
    std::optional<AccountSyncError> lastError;
};

HttpResponse withHeader(int status, const QString& name, const std::optional<QString>& value)
{
    HttpResponse response;
    response.status = status;
    // With no value the header is missing altogether, which differs from a header holding an empty
    // string.
    if (value)
        response.headers.append(name, *value);
    return response;
}

}  // namespace

TEST_F(ProfileSyncClientTest, PullThenPushAgainstTheRevision)
{
    const auto [set, rev] = runTask(ProfileSyncClient::pull(call()));
    EXPECT_EQ(set, JSONValue::fromJson(document.content));
    EXPECT_EQ(rev, 12);
    const ReceivedRequest get = service.requests("me/write-profiles").value(0);
    EXPECT_EQ(get.headers.value("authorization"), "Bearer token-1");
    EXPECT_FALSE(get.headers.contains("accept"));

    const JSONValue mine = JSONValue::fromJson({{"profiles", Json::array()}});
    // The document is at 12, so this push matches and moves it to 13. A saved push brings back an
    // empty object as current, not the set just sent.
    EXPECT_EQ(runTask(ProfileSyncClient::push(mine, 12, call())),
              (ProfileSyncPush{.outcome = ProfileSyncPush::Outcome::saved, .rev = 13, .current = JSONValue::object()}));
    // The revision travels as a quoted entity tag, quotes included.
    EXPECT_EQ(service.requests("me/write-profiles").value(1).headers.value("if-match"), "\"12\"");

    // Another device got there first: the stale revision brings the account's copy.
    EXPECT_EQ(runTask(ProfileSyncClient::push(JSONValue::object(), 12, call())),
              (ProfileSyncPush{.outcome = ProfileSyncPush::Outcome::changed, .rev = 13, .current = mine}));
    EXPECT_EQ(ProfileSyncClient::revisionHeader(0), "\"0\"");
}

TEST_F(ProfileSyncClientTest, UnacceptedReplies)
{
    // A success status is not enough: a pull needs a revision and an object, and a push answered
    // with 201 is refused despite its ETag. The 404 stays refused even with a Retry-After, while
    // the 401 leaves as a CloudAdapterError.
    const struct {
        const char* name;
        FakeReply reply;
        bool push;
        const char* expected;
    } cases[] = {
        {"pull without ETag", FakeHostedService::json(200, Json::object()), false, "AccountSyncError.refused"},
        {"pull of an array", FakeHostedService::json(200, Json::array(), {{"ETag", "\"3\""}}), false, "AccountSyncError.refused"},
        {"push 201", FakeReply{201, {{"ETag", "\"3\""}}, {}}, true, "AccountSyncError.refused"},
        {"412 without ETag", FakeHostedService::json(412, {{"current", Json::object()}}), true, "AccountSyncError.refused"},
        {"redirect", FakeReply{302, {{"Location", "https://elsewhere.example/"}}, {}}, false, "AccountSyncError.refused"},
        {"404", FakeHostedService::refusal(404, "not_found", "5"), false, "AccountSyncError.refused"},
        {"401", FakeHostedService::refusal(401, "invalid_token"), true, "CloudAdapterError.invalidKey"},
        {"503", FakeHostedService::refusal(503, "down", "120"), false, "AccountSyncError.unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.enqueue("me/write-profiles", c.reply);
        // The two tasks have different result types, but failureOf gives a string for either, so
        // one expression can choose between them. The call not chosen is never made.
        EXPECT_EQ(c.push ? failureOf(ProfileSyncClient::push(JSONValue::object(), 1, call()))
                         : failureOf(ProfileSyncClient::pull(call())),
                  c.expected);
    }
    // This reads the error of the last row, the 503 with "120", so that row has to stay at the
    // end.
    EXPECT_EQ(lastError->retryAfter(), 120.0);

    // Nothing answers: offline.
    HostedCall nowhere = call();
    // Port 1 on the loopback address normally has no listener, so the connection fails without any
    // outside network.
    nowhere.baseURL = QUrl("http://127.0.0.1:1/v1");
    EXPECT_EQ(failureOf(ProfileSyncClient::pull(nowhere)), "AccountSyncError.offline");
}

TEST(ProfileSyncClientReaders, ETagRevisions)
{
    // Quotes and the weak prefix W/ are stripped, and bare or signed numbers are accepted. An
    // empty value, letters or a space inside the number give no revision, just like a missing
    // header.
    const struct {
        std::optional<QString> value;
        std::optional<qint64> rev;
    } cases[] = {
        {"\"12\"", 12},
        {"W/\"12\"", 12},
        {"12", 12},
        {"+7", 7},
        {"-3", -3},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"\"1 2\"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(none)").toStdString());
        EXPECT_EQ(ProfileSyncClient::etag(withHeader(200, "etag", c.value)), c.rev);
    }
}

TEST(ProfileSyncClientReaders, RetryAfterOfUnavailableIsAFiniteNumberWithinTheHour)
{
    // Numbers are seconds, fractions allowed, and are held between 0 and 3600: "7200" becomes 3600
    // and "-5" becomes 0. A date, a leading space, inf, nan and 1e400, which is too large for a
    // double, leave the delay out while the error stays unavailable. A 404 is refused and its "5"
    // is dropped.
    const struct {
        int status;
        std::optional<QString> retryAfter;
        AccountSyncError expected;
    } cases[] = {
        {503, "120", AccountSyncError(AccountSyncError::Case::unavailable, 120.0)},
        {503, "1.5", AccountSyncError(AccountSyncError::Case::unavailable, 1.5)},
        {429, "Sun, 01 Mar 2026 08:31:00 GMT", AccountSyncError(AccountSyncError::Case::unavailable)},
        {500, std::nullopt, AccountSyncError(AccountSyncError::Case::unavailable)},
        {503, " 5", AccountSyncError(AccountSyncError::Case::unavailable)},
        {503, "7200", AccountSyncError(AccountSyncError::Case::unavailable, 3600.0)},
        {503, "-5", AccountSyncError(AccountSyncError::Case::unavailable, 0.0)},
        {503, "inf", AccountSyncError(AccountSyncError::Case::unavailable)},
        {503, "nan", AccountSyncError(AccountSyncError::Case::unavailable)},
        {503, "1e400", AccountSyncError(AccountSyncError::Case::unavailable)},
        {404, "5", AccountSyncError(AccountSyncError::Case::refused)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retryAfter.value_or("(none)").toStdString());
        // The error is returned, not thrown, so it can be compared directly.
        EXPECT_EQ(ProfileSyncClient::refusal(withHeader(c.status, "Retry-After", c.retryAfter)), c.expected);
    }
}
