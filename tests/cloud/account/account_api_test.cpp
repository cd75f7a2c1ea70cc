/*
 * Exercises the HTTP side of the account client at two levels. Decoders are called directly with a
 * body and a status, so the reply alone decides the outcome. Whole requests run against a
 * FakeAccountService on the loopback address, which records what arrived and can be told what to
 * answer. Failures are compared by kind through kindThrown: refused, unexpected or network. The
 * ManualClock is not advanced here, so an expiry can be compared for equality with now plus a
 * lifetime.
 */
#include "cloud/account/account_api.h"

#include "cloud/net/transport_error.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/common/kind_thrown.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

using Failure = AccountAPI::Failure;
using FailureKind = Failure::Kind;

// Members are initialised in the order of declaration, so the service and the clock exist before
// api is built from them and are destroyed after it. Tests change the service's settings after the
// client has been made.
struct ApiFixture {
    FakeAccountService service;
    ManualClock clock;
    AccountAPI api = service.api(clock);
};

TEST(AccountAPI, FormBodiesAreSortedAndEscaped)
{
    ApiFixture f;
    f.service.rotateRefreshTokens = false;
    const auto [access, refresh] = f.service.issueTokens();
    const auto renewed = runTask(f.api.refreshRequest({"mac", access, refresh, f.clock.now()}));
    EXPECT_EQ(renewed.refreshToken, refresh);  // the reply had none: the one sent is kept
    const auto request = f.service.requests("/api/auth/oauth2/token").value(0);
    // Comparing the raw bytes fixes both the order of the keys and their escaping.
    EXPECT_EQ(request.body,
              "client_id=mac&grant_type=refresh_token&refresh_token=" + refresh.toUtf8()
                  + "&resource=" + QUrl::toPercentEncoding(f.service.origin()));
    // The expected resource above is computed with a Qt call; this literal pins the escaping by
    // itself: ':' becomes %3A and '/' becomes %2F.
    EXPECT_TRUE(request.body.contains("resource=http%3A%2F%2F127.0.0.1%3A"));
    // The form names the client through client_id, so neither the bearer nor the identification
    // header of the /v1/me requests belongs here.
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_FALSE(request.headers.contains("parlavent-client"));
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");

    runTask(f.api.revokeRequest(refresh));
    // The keys are compared as an ordered list, which holds the revocation to the same sorting as
    // the token request.
    EXPECT_EQ(f.service.requests("/api/auth/oauth2/revoke").value(0).formKeys,
              (QStringList{"client_id", "token", "token_type_hint"}));
    EXPECT_EQ(f.service.revokedTokens, QStringList{refresh});

    // "code" stands in both lists: the value in the first list wins over "base loses" in the
    // second. It also shows that '~', '.', '_' and '-' stay unescaped, while the redirect address
    // does not.
    const HttpRequest exchange = AccountAPI::formRequest(
        QUrl("https://a.example/t"),
        {{"grant_type", "authorization_code"}, {"code", "c~1._-"}, {"redirect_uri", "http://127.0.0.1:1/callback"}},
        {{"client_id", "mac"}, {"code", "base loses"}});
    EXPECT_EQ(*exchange.body,
              "client_id=mac&code=c~1._-&grant_type=authorization_code&redirect_uri=http%3A%2F%2F127.0.0.1%3A1%2Fcallback");
}

TEST(AccountAPI, TokenRepliesByStatusAndShape)
{
    ManualClock clock;
    AccountAPI api;
    // Decoding needs the time for the expiry but no transport, so a default-constructed client
    // with a clock is enough.
    api.clock = &clock;
    const auto decode = [&](int status, const char* body, std::optional<QString> keep = std::nullopt) {
        return api.decodeTokenReply(QByteArray(body), status, keep);
    };
    // The same body is accepted with status 200 further down, so the status alone makes these
    // fail. A token reply counts 400 and 401 as a refusal; the statuses in the next loop say
    // nothing about the grant.
    for (int status : {400, 401})
        EXPECT_EQ(kindThrown<Failure>([&] { decode(status, R"({"access_token":"a"})"); }), FailureKind::refused) << status;
    for (int status : {403, 429, 500, 302})
        EXPECT_EQ(kindThrown<Failure>([&] { decode(status, R"({"access_token":"a"})"); }), FailureKind::unexpected) << status;
    // Four different defects: an empty access token, a lifetime given as a string, JSON that is
    // cut off, and no access token at all.
    for (const char* body :
         {R"({"access_token":""})", R"({"access_token":"a","expires_in":"60"})", "{", R"({"refresh_token":"r"})"})
        EXPECT_EQ(kindThrown<Failure>([&] { decode(200, body); }), FailureKind::unexpected) << body;

    const auto plain = decode(200, R"({"access_token":"a","expires_in":null})");
    // A null expires_in counts as absent and gives 900 seconds. With nothing to keep, a missing
    // refresh token stays missing.
    EXPECT_EQ(plain, (StoredOAuthCredential{"mac", "a", std::nullopt, clock.now().addSecs(900)}));
    // A refresh token in the reply wins over the one to keep, r2 over r1, and 201 is as good as
    // 200.
    EXPECT_EQ(decode(201, R"({"access_token":"a","refresh_token":"r2","expires_in":60})", QString("r1")),
              (StoredOAuthCredential{"mac", "a", QString("r2"), clock.now().addSecs(60)}));
    EXPECT_EQ(decode(200, R"({"access_token":"a"})", QString("r1")).refreshToken, "r1");
}

TEST(AccountAPI, TokenRepliesThatCannotBeUsedAsTheyStand)
{
    // Tokens go into headers as they are; lifetimes are kept within 0 … one year.
    struct Case {
        const char* body;
        std::optional<qint64> lifetime;  // none: unexpected
    };
    // The escapes stand in raw strings, so the JSON parser turns them into control characters and
    // the check has to look at the decoded text. CR, LF, NUL, DEL and U+2028 are rejected, in
    // either token; a space and the usual punctuation pass. Lifetimes are clamped: -60 gives 0,
    // and both 31536001 and the largest signed 64-bit number give 31536000. A number beyond the
    // signed 64-bit range is rejected instead of clamped.
    const Case cases[] = {
        {R"({"access_token":"a\r\nX-Injected: yes","refresh_token":"r"})", std::nullopt},
        {R"({"access_token":"a","refresh_token":"r\n"})", std::nullopt},
        {R"({"access_token":"a\u0000b"})", std::nullopt},
        {R"({"access_token":"a\u007f"})", std::nullopt},
        {R"({"access_token":"a\u2028"})", std::nullopt},
        {R"({"access_token":"a b.c-d_e~f+/="})", 900},
        {R"({"access_token":"a","expires_in":9223372036854775807})", 365 * 24 * 3600},
        {R"({"access_token":"a","expires_in":-60})", 0},
        {R"({"access_token":"a","expires_in":31536001})", 365 * 24 * 3600},
        {R"({"access_token":"a","expires_in":18446744073709551615})", std::nullopt},
    };
    ApiFixture f;
    f.service.rotateRefreshTokens = false;  // one refresh token for every case
    const auto tokens = f.service.issueTokens();
    const StoredOAuthCredential stored{"mac", tokens.first, tokens.second, f.clock.now()};
    for (const auto& c : cases) {
        f.service.tokenReply = QByteArray(c.body);
        // Kept as a callable so that the same request can run inside kindThrown or for its value.
        const auto renew = [&] { return runTask(f.api.refreshRequest(stored)); };
        if (!c.lifetime) {
            EXPECT_EQ(kindThrown<Failure>(renew), FailureKind::unexpected) << c.body;
            continue;
        }
        const auto renewed = renew();
        EXPECT_TRUE(renewed.expiresAt.isValid()) << c.body;
        EXPECT_EQ(renewed.expiresAt, f.clock.now().addSecs(*c.lifetime)) << c.body;
    }
}

TEST(AccountAPI, TokenThatWouldBreakItsHeaderIsNeverSent)
{
    ApiFixture f;
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(f.api.meRequest("a\r\nX-Injected: yes")); }), FailureKind::network);
    // A network failure could also come from a connection that broke midway; the empty list shows
    // that no request reached the service. The CR LF would have ended the Authorization line and
    // begun another header.
    EXPECT_TRUE(f.service.requests().isEmpty());
}

TEST(AccountAPI, AccountRecordDecodesLenientlyWhereItMay)
{
    const auto summary = [](const char* body, int status = 200) { return AccountAPI::summary(QByteArray(body), status); };
    EXPECT_EQ(kindThrown<Failure>([&] { summary("{}", 401); }), FailureKind::refused);
    // Unlike a token reply, an account reply with status 400 is unexpected, not refused, although
    // its body would decode.
    EXPECT_EQ(kindThrown<Failure>([&] { summary(R"({"email":"a"})", 400); }), FailureKind::unexpected);
    // The email is required. The plan may be missing, but if present it must be a string, as the
    // next case shows.
    EXPECT_EQ(kindThrown<Failure>([&] { summary(R"({"plan":"paid"})"); }), FailureKind::unexpected);
    EXPECT_EQ(kindThrown<Failure>([&] { summary(R"({"email":"a","plan":3})"); }), FailureKind::unexpected);

    const AccountSummary full = summary(R"({"email":"a@b.c","plan":"velto",
        "credits":{"used":120,"limit":1000,"resetsAt":"2026-01-02T00:00:00Z"},
        "agreements":{"chat_summary":{"copyVersion":"2025-03-01"},"terms":{"copyVersion":"1"}},
        "plans":{"free":{"credits":1000,"storage":5},"velto":{"credits":20000,"storage":50}},"other":true})");
    EXPECT_EQ(full.email, "a@b.c");
    // The name "velto" reads as the paid tier, and its entry fills the second place in plans. The
    // unknown key "other" is ignored.
    EXPECT_EQ(full.tier, AccountTier::paid);
    EXPECT_EQ(full.credits, (HostedCredits{120, 1000, QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC)}));
    EXPECT_EQ(full.chatAgreed, "2025-03-01");
    EXPECT_EQ(full.plans, (Plans{{1000, 5}, {20000, 50}}));

    // Each optional part is dropped for its own defect: a count given as a string, a numeric
    // copyVersion, and plans without the second entry. "Paid" with a capital falls back to free.
    // The email alone keeps the reply usable.
    const AccountSummary damaged = summary(R"({"email":"a","plan":"Paid","credits":{"used":"1","limit":2},
        "agreements":{"chat_summary":{"copyVersion":1}},"plans":{"free":{"credits":1,"storage":1}}})");
    EXPECT_EQ(damaged, (AccountSummary{"a", AccountTier::free, std::nullopt, std::nullopt, std::nullopt}));
    // One malformed agreement drops them all; a reset time that does not parse drops only itself.
    EXPECT_EQ(summary(R"({"email":"a","agreements":{"chat_summary":{"copyVersion":"v"},"x":{}}})").chatAgreed, std::nullopt);
    EXPECT_EQ(summary(R"({"email":"a","credits":{"used":1,"limit":2,"resetsAt":"soon"}})").credits,
              (HostedCredits{1, 2, std::nullopt}));
}

TEST(AccountAPI, MeAndAgreementCarryTheBearerAndIdentification)
{
    ApiFixture f;
    const auto [access, refresh] = f.service.issueTokens();
    f.service.extraMe = {{"credits", QJsonObject{{"used", 5}, {"limit", 10}}}};
    EXPECT_EQ(runTask(f.api.meRequest(access)),
              (AccountSummary{"ada@example.com", AccountTier::free, HostedCredits{5, 10, {}}, {}, {}}));
    const auto read = f.service.requests("/v1/me").value(0);
    EXPECT_EQ(read.headers.value("authorization"), "Bearer " + access);
    EXPECT_TRUE(read.headers.value("parlavent-client").startsWith("linux;"));
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(f.api.meRequest("stale")); }), FailureKind::refused);

    runTask(f.api.agree(access, "chat_summary", "2025-03-01"));
    EXPECT_EQ(f.service.requests("/v1/me").last().method, "PATCH");
    // An agreement is a PATCH to the path that reads use, so last() picks it out. Comparing bytes
    // makes copyVersion before kind part of the expectation.
    EXPECT_EQ(f.service.requests("/v1/me").last().body, R"({"agree":[{"copyVersion":"2025-03-01","kind":"chat_summary"}]})");
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(f.api.agree("stale", "chat_summary", "v")); }), FailureKind::refused);
}

// However deep a reply nests, it is a malformed reply, never a crash; one of usual depth reads.
TEST(AccountAPI, DeeplyNestedMeRepliesAreUnexpected)
{
    ApiFixture f;
    const QString access = f.service.issueTokens().first;
    // 100,000 levels sit in "plans", a field that is read; the 20 levels below sit in "other",
    // which is ignored.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    f.service.meReply = R"({"email":"ada@example.com","plans":)" + deep + "}";
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(f.api.meRequest(access)); }), FailureKind::unexpected);
    f.service.meReply = R"({"email":"ada@example.com","other":)" + QByteArray(20, '[') + QByteArray(20, ']') + "}";
    EXPECT_EQ(runTask(f.api.meRequest(access)).email, "ada@example.com");
}

TEST(AccountAPI, TransportFailuresAreNetwork)
{
    ManualClock clock;
    AccountAPI api = AccountAPI::live(clock);
    api.endpoints = {QUrl("http://127.0.0.1:1"), QUrl("http://127.0.0.1:1/v1"), "mac"};
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(api.revokeRequest("r")); }), FailureKind::network);
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(api.meRequest("a")); }), FailureKind::network);

    // A reply that is not HTTP fails without a log line; the transport's own failure passes as it is.
    int logged = 0;
    // A message handler is a plain function pointer, so the lambda cannot capture; the static
    // pointer lets it reach the local count.
    static int* counter = nullptr;
    counter = &logged;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++*counter; });
    // An empty result carries no HTTP status, which has to surface as a network failure.
    api.transport = [](HttpRequest, std::stop_token) -> QCoro::Task<std::pair<QByteArray, HttpResponse>> { co_return {}; };
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(api.meRequest("a")); }), FailureKind::network);
    // The co_return after the throw is unreachable, but it makes the lambda a coroutine, so the
    // exception travels through the task. A Failure keeps its kind instead of becoming network.
    api.transport = [](HttpRequest, std::stop_token) -> QCoro::Task<std::pair<QByteArray, HttpResponse>> {
        throw Failure(FailureKind::refused);
        co_return {};
    };
    EXPECT_EQ(kindThrown<Failure>([&] { runTask(api.meRequest("a")); }), FailureKind::refused);
    // The old handler must be back before logged goes out of scope, since the counting one writes
    // through a pointer to it.
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, 0);

    // A revocation answered with 500 is no failure.
    FakeAccountService service;
    AccountAPI served = service.api(clock);
    service.tokenStatus = 500;
    service.revokeStatus = 500;
    runTask(served.revokeRequest("r"));
    EXPECT_EQ(kindThrown<Failure>([&] {
                  runTask(served.refreshRequest({"mac", "a", QString("r"), clock.now()}));
              }),
              FailureKind::unexpected);
    // Without a refresh token the refusal is made locally. The single call counted below is the
    // one that sent "r".
    EXPECT_EQ(kindThrown<Failure>([&] {
                  runTask(served.refreshRequest({"mac", "a", std::nullopt, clock.now()}));
              }),
              FailureKind::refused);
    EXPECT_EQ(service.tokenCalls("refresh_token"), 1);  // none sent without a refresh token
}

}  // namespace
