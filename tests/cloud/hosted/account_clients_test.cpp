// Devices, the auto-check event and the probe upload against the fake hosted service.
#include "cloud/hosted/account_clients.h"

#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using Kind = CloudAdapterError::Kind;

namespace {

// Each test gets its own service, clock and accepted token, so a revoked token or a queued reply
// does not carry over to the next test.
class AccountClientsTest : public ::testing::Test {
protected:
    AccountClientsTest() { service.acceptToken("token-1"); }
    HostedCall call() { return service.call("token-1", clock); }

    FakeHostedService service;
    RecordingClock clock;
};

}  // namespace

TEST_F(AccountClientsTest, Devices)
{
    service.enqueue("me/devices",
                    FakeHostedService::json(200, {{"devices", Json::array({{{"client", "web"}}, {{"client", "web"}}})}}));
    // Two devices with the same client give two entries: the list is not reduced to distinct
    // names.
    EXPECT_EQ(runTask(DevicesClient::devices(call())), QStringList({"web", "web"}));
    const ReceivedRequest sent = service.requests("me/devices").value(0);
    EXPECT_EQ(sent.headers.value("accept"), "application/json");
    EXPECT_EQ(sent.headers.value("authorization"), "Bearer token-1");

    // Queues one reply, makes one call and gives back the kind of its error. A call that returns
    // normally gives network, a kind that no expectation below asks for, so an unexpected success
    // fails too.
    const auto failure = [&](FakeReply reply) {
        service.enqueue("me/devices", std::move(reply));
        try {
            runTask(DevicesClient::devices(call()));
        } catch (const CloudAdapterError& error) {
            return error.kind();
        }
        return Kind::network;
    };
    EXPECT_EQ(failure(FakeHostedService::json(200, {{"devices", Json::array({Json::object()})}})), Kind::malformedResponse);
    // Only the 401 is read as a refused token. A 403 stays a general unexpected status.
    EXPECT_EQ(failure(FakeHostedService::refusal(403, "forbidden")), Kind::unexpectedStatus);
    EXPECT_EQ(failure(FakeHostedService::refusal(401, "invalid_token")), Kind::invalidKey);
}

TEST_F(AccountClientsTest, AutoCheckEventFailsOnlyForARefusedToken)
{
    service.enqueue("events", FakeHostedService::refusal(500, "down"));
    // The 500 is swallowed: the call returns normally although the event was refused.
    runTask(EventsClient::autoCheckOn(AutoCheckSource::settings, call()));
    EXPECT_EQ(service.requests("events").value(0).body, R"({"event":"auto_check_on","source":"settings"})");

    HostedCall live = call();
    live.destinations = ProviderDestinationValidator::live();
    runTask(EventsClient::autoCheckOn(AutoCheckSource::tile, live));
    // Still one request: with the live destinations the fake is not reached, and the call ends
    // without an error.
    EXPECT_EQ(service.requests("events").size(), 1);

    service.revokeToken("token-1");
    // No reply is queued; the revoked token alone brings the refusal. It is the one failure here
    // that reaches the caller.
    EXPECT_THROW(runTask(EventsClient::autoCheckOn(AutoCheckSource::strip, call())), CloudAdapterError);
}

TEST_F(AccountClientsTest, ProbeUploadOutcomes)
{
    // The 4xx codes are split: 409 and 413 refuse the upload for good, while 408 and 429 leave it
    // for later, as a 503 does. A redirect does not count as sent either.
    const struct {
        int status;
        ProbesClient::Outcome outcome;
    } cases[] = {
        {200, ProbesClient::Outcome::sent},  {409, ProbesClient::Outcome::refused}, {413, ProbesClient::Outcome::refused},
        {408, ProbesClient::Outcome::later}, {429, ProbesClient::Outcome::later},   {503, ProbesClient::Outcome::later},
        {302, ProbesClient::Outcome::later},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        service.enqueue("telemetry/probes", FakeReply{c.status, {}, {}});
        EXPECT_EQ(runTask(ProbesClient::send({}, call())), c.outcome);
    }
    // Even an empty upload carries the "probes" key.
    EXPECT_TRUE(FakeHostedService::jsonBody(service.requests("telemetry/probes").value(0)).contains("probes"));

    HostedCall nowhere = call();
    // An address where no service is expected to listen. The failed connection becomes an outcome
    // rather than an exception.
    nowhere.baseURL = QUrl("http://127.0.0.1:1/v1");
    EXPECT_EQ(runTask(ProbesClient::send({}, nowhere)), ProbesClient::Outcome::later);
}
