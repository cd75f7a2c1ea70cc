// The coordinator against the fakes on 127.0.0.1: provider reads, the hosted and own-key check
// roads with their failure mappings, authorised calls with the one token renewal and the credits
// echo, the registries, the catalog and the connections.
#include "cloud/cloud_operations.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/cloud/hosted/fake_check_replies.h"
#include "support/cloud/hosted/fake_versioned_document.h"
#include "support/common/kind_thrown.h"
#include "support/common/run_task.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using CheckErrorCase = CloudCheckError::Case;
using Persisted = ProviderConfigurationStore::Persisted;
using Source = ProviderConfigurationStore::ActiveCredentialSource;

namespace {

// The replacement under id 0 rewrites just the first of the two sentences, so a check answered
// with hostedFix yields one suggestion.
const QString checkedText = QStringLiteral("Their here. It go well.");
const QString hostedFix = QStringLiteral(R"([{"id":0,"replacement":"They're here."}])");

// Calls with the same arguments build equal requests. The idempotency tests rest on this: a retry
// is a second call to sentenceCheck, not a kept object.
SuggestionRequest sentenceCheck(const QString& text = checkedText, bool markdown = false, qint64 variations = 3,
                                std::optional<QString> language = std::nullopt)
{
    return {text, SuggestionSteeringContext(defaultDomainProfile, {}, ReplacementScope::sentence, variations,
                                            SuggestionMode::check, markdown, std::move(language))};
}

// The case of the CloudCheckError that a call throws.
CloudCheckError::Case caseOf(const std::function<void()>& call)
{
    // Another exception type is not caught and fails the test by escaping. When nothing is thrown,
    // the recorded failure marks the test as failed even if the caller expected adapterFailure,
    // the value returned as a filler.
    try {
        call();
    } catch (const CloudCheckError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no CloudCheckError";
    return CheckErrorCase::adapterFailure;
}

// Leaving out resetsAt models an echo or refusal that names no reset time, which the recording
// code must tell apart from one that does.
HostedCredits creditsOf(qint64 used, qint64 limit, std::optional<QDateTime> resetsAt = std::nullopt)
{
    HostedCredits credits;
    credits.used = used;
    credits.limit = limit;
    credits.resetsAt = std::move(resetsAt);
    return credits;
}

// Passing std::nullopt gives an account that is known but has no credits recorded yet. Any credits
// found later must then come from the call under test.
AccountSummary accountWith(std::optional<HostedCredits> credits)
{
    AccountSummary account;
    account.email = QStringLiteral("ada@example.com");
    account.credits = std::move(credits);
    return account;
}

// The id is fixed, so two calls with different addresses give definitions that collide on "local".
// The test for duplicates depends on that.
CustomProviderDefinition localService(const QUrl& base)
{
    CustomProviderDefinition definition;
    definition.id = QStringLiteral("local");
    definition.name = QStringLiteral("Local model");
    definition.baseURL = base;
    definition.models = {CustomModel{QStringLiteral("llama"), QStringLiteral("Llama")}};
    definition.privateNetwork = true;
    return definition;
}

}  // namespace

// ---- Registries ---------------------------------------------------------------------------------

TEST(CloudRegistries, ClientFloorKeepsTheFirstRefusalAndAnnouncesItOnce)
{
    // The state and its message are separate optionals. The first refusal carries no message, so
    // the floor is closed while the message is empty, and the later text must not fill it in. A
    // caller has to test the state, not the message, to learn whether the client was refused.
    ClientFloor floor;
    QSignalSpy refused(&floor, &ClientFloor::clientRefused);
    EXPECT_FALSE(floor.state());
    floor.refuse(std::nullopt);
    floor.refuse(QStringLiteral("Update Parlavent"));
    ASSERT_TRUE(floor.state());
    EXPECT_EQ(floor.state()->message, std::nullopt);
    EXPECT_EQ(refused.count(), 1);
}

TEST(CloudRegistries, PendingCheckKeysFollowRequestEquality)
{
    PendingCheckKeys keys;
    // The key belongs to the content of the request: a second, separately built but equal request
    // gets the same key.
    const QUuid first = keys.key(sentenceCheck());
    EXPECT_EQ(keys.key(sentenceCheck()), first);
    // Each variant differs from the first request in a single field: the markdown flag, the number
    // of variations, or the language. Leaving one of them out of the comparison would give two
    // different checks the same key.
    for (const SuggestionRequest& other : {sentenceCheck(checkedText, true), sentenceCheck(checkedText, false, 4),
                                           sentenceCheck(checkedText, false, 3, QStringLiteral("en"))})
        EXPECT_NE(keys.key(other), first);
    // Releasing forgets the key, so the same content counts as a new request from here on. The
    // hosted road shows the same effect after a successful check.
    keys.release(sentenceCheck());
    const QUuid renewed = keys.key(sentenceCheck());
    EXPECT_NE(renewed, first);

    // Eight newer requests push the oldest out.
    for (int i = 0; i < 8; ++i)
        keys.key(sentenceCheck(QStringLiteral("text %1").arg(i)));
    // Asking for a request that was pushed out is no error; it simply gets a fresh key. A retry
    // that comes this late is therefore a new request as far as its key goes.
    EXPECT_NE(keys.key(sentenceCheck()), renewed);
}

TEST(CloudRegistries, RecentRequestIDsKeepTheFiveNewest)
{
    RecentRequestIDs recent;
    // Seven ids go in and five stay, newest first: a and b drop out. The repeated f takes two
    // places, because ids are not merged.
    for (const char* id : {"a", "b", "c", "d", "e", "f", "f"})
        recent.record(QString::fromLatin1(id));
    EXPECT_EQ(recent.ids(), (std::vector<QString>{"f", "f", "e", "d", "c"}));
}

TEST(CloudRegistries, KeylessProviders)
{
    // Going without a key takes three things together: the id belongs to a user-defined service,
    // that service is marked as private, and no credential source is active for it. The steps
    // below take them away one at a time.
    Persisted configuration;
    configuration.customProviders = {localService(QUrl("http://127.0.0.1:1/v1"))};
    EXPECT_TRUE(CloudOperations::runsWithoutKey("local", configuration));
    EXPECT_FALSE(CloudOperations::runsWithoutKey("openai", configuration));
    // An active source, here an environment variable, means a credential is meant to be used, so
    // the service no longer counts as keyless even though it is private.
    configuration.activeSources.insert("local", Source::environment("LOCAL_KEY"));
    EXPECT_FALSE(CloudOperations::runsWithoutKey("local", configuration));
    configuration.activeSources.clear();
    // An unset privateNetwork counts as not private. The sources were cleared first so that this
    // flag alone decides the result.
    configuration.customProviders[0].privateNetwork.reset();
    EXPECT_FALSE(CloudOperations::runsWithoutKey("local", configuration));
}

// ---- Error vocabulary -----------------------------------------------------------------------------

TEST(CloudErrors, AdapterErrorsMapCaseByCase)
{
    using Kind = CloudAdapterError::Kind;
    // The limit of 50 and the free tier must come through the mapping unchanged, because the
    // comparison includes the payload.
    const CreditsSpent spent{std::nullopt, AccountTier::free, 50};
    const std::vector<std::pair<std::exception_ptr, CloudCheckError>> table{
        {std::make_exception_ptr(CloudAdapterError::rateLimited(2s)), CloudCheckError::rateLimited(2s)},
        {std::make_exception_ptr(CloudAdapterError::busy(std::nullopt)), CloudCheckError::busy(std::nullopt)},
        {std::make_exception_ptr(CloudAdapterError::creditsExhausted(spent)), CloudCheckError::creditsExhausted(spent)},
        {std::make_exception_ptr(CloudAdapterError::clientOutdated("old")), CloudCheckError(CheckErrorCase::clientOutdated)},
        {std::make_exception_ptr(CloudAdapterError(Kind::requestTooLong)), CloudCheckError(CheckErrorCase::tooLong)},
        {std::make_exception_ptr(CloudAdapterError(Kind::alreadyAnswered)), CloudCheckError(CheckErrorCase::alreadyAnswered)},
        {std::make_exception_ptr(CloudAdapterError(Kind::malformedResponse)), CloudCheckError(CheckErrorCase::adapterFailure)},
        {std::make_exception_ptr(CloudAdapterError(Kind::unexpectedStatus)), CloudCheckError(CheckErrorCase::adapterFailure)},
        {std::make_exception_ptr(CloudCheckError::ownKeySignedOut(true)), CloudCheckError::ownKeySignedOut(true)},
        {std::make_exception_ptr(CloudAPIKeyStore::StoreError(-25300)), CloudCheckError(CheckErrorCase::adapterFailure)},
        {std::make_exception_ptr(Cancelled()), CloudCheckError(CheckErrorCase::adapterFailure)},
        {std::make_exception_ptr(ProviderRegistryError::unsafeDestination()), CloudCheckError(CheckErrorCase::unsafeAddress)},
    };
    // Adapter errors, finished check errors, key store failures, cancellation and registry errors
    // all go through one function. A CloudCheckError passes through as it is, payload included,
    // while malformed replies, store failures and Cancelled end up as adapterFailure. The log text
    // in the message names the row that failed.
    for (const auto& [error, expected] : table)
        EXPECT_EQ(CloudOperations::checkError(error), expected) << cloudErrorLogText(error).toStdString();
    // Payloads take part in equality.
    EXPECT_NE(CloudCheckError::rateLimited(std::nullopt), CloudCheckError::rateLimited(0s));
    // The flag tells an ended account from a plain sign-out. If equality ignored it, the tests
    // that compare whole errors could not notice a lost flag.
    EXPECT_NE(CloudCheckError::ownKeySignedOut(false), CloudCheckError::ownKeySignedOut(true));
}

TEST(CloudErrors, LogTexts)
{
    // The status number stays in the text, since the mapping to adapterFailure drops it and the
    // log is then where it can still be read.
    EXPECT_EQ(cloudErrorLogText(std::make_exception_ptr(CloudAPIKeyStore::StoreError(-25300))), "keychainFailure(-25300)");
    EXPECT_EQ(cloudErrorLogText(std::make_exception_ptr(ProviderRegistryError::unsafeDestination())), "unsafeDestination");
    EXPECT_EQ(cloudErrorLogText(std::make_exception_ptr(
                  ProviderConfigurationError(ProviderConfigurationError::Kind::persistenceFailure))),
              "persistenceFailure");
    EXPECT_EQ(cloudErrorLogText(std::make_exception_ptr(CloudAdapterError(CloudAdapterError::Kind::invalidKey))), "invalidKey");
    // Just the beginning is compared, so the way the missing delay is written out is left open.
    EXPECT_TRUE(cloudErrorLogText(std::make_exception_ptr(CloudAdapterError::rateLimited(std::nullopt))).startsWith("rateLimited("));
    // Unlike the adapter errors above, a check error is logged by type and number instead of by
    // name. The exact text is pinned, so a change that shifts the number fails here.
    EXPECT_EQ(cloudErrorLogText(std::make_exception_ptr(CloudCheckError(CheckErrorCase::network))),
              "CloudCheckError(Parlavent.CloudCheckError 9)");
}

// ---- Provider reads -------------------------------------------------------------------------------

TEST(CloudOperations, WithoutConfigurationTheHostedServiceIsSelected)
{
    CloudOperationsFixture f;
    // With nothing stored, the default configuration stands in and its selection resolves to the
    // hosted service and its one model id.
    const Persisted configuration = f.cloud.configurationOrDefault();
    EXPECT_EQ(f.cloud.selection(configuration), (ProviderConfigurationStore::Selection{"parlavent", "parlavent"}));
    // An empty result means that no provider with a key of its own is in play, so the check takes
    // the hosted road.
    EXPECT_FALSE(f.cloud.selectedProvider(configuration));
    // The answer is an optional bool: false says the hosted service is selected, while an empty
    // value is kept for a configuration that could not be read.
    EXPECT_EQ(f.cloud.selectsOwnProvider(), false);
    EXPECT_FALSE(runTask(f.cloud.hasCredential()));
    f.signIn();
    EXPECT_TRUE(runTask(f.cloud.hasCredential()));
}

TEST(CloudOperations, SelectionsAreJudgedByWhatResolves)
{
    // The fixture's default does not admit user-defined services; passing true, as later tests do,
    // admits them.
    CloudOperationsFixture f;
    // A user-defined service is kept but not admitted: checks go to the hosted service.
    f.configure([](Persisted& p) {
        p.customProviders = {localService(QUrl("http://127.0.0.1:1/v1"))};
        p.selection = ProviderConfigurationStore::Selection{"local", "llama"};
    });
    Persisted configuration = f.cloud.configurationOrDefault();
    // The stored selection still names "local", but since that service does not resolve, the
    // effective selection is the hosted one.
    EXPECT_EQ(f.cloud.selection(configuration).providerID, "parlavent");
    EXPECT_FALSE(f.cloud.selectedProvider(configuration));
    // This looks at what the user stored rather than at what resolves, so it is true while
    // selectedProvider is empty. Code that needs the road a check will take must not use it for
    // that.
    EXPECT_EQ(f.cloud.selectsOwnProvider(), true);
    // Three providers remain, the built-in ones: the stored service is left out of the list
    // without being deleted from the configuration.
    EXPECT_EQ(f.cloud.allProviders(configuration).size(), 3u);
    // A selection of the hosted service is a credential of its own.
    EXPECT_TRUE(runTask(f.cloud.hasCredential()));

    // A model the catalog does not list is used as stored.
    f.configure([](Persisted& p) { p.selection = ProviderConfigurationStore::Selection{"openai", "gpt-9"}; });
    // The local variable is a copy taken before the change, so it has to be read again to see the
    // new selection.
    configuration = f.cloud.configurationOrDefault();
    const auto selected = f.cloud.selectedProvider(configuration);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->first.descriptor.id, "openai");
    EXPECT_EQ(selected->second, "gpt-9");
}

TEST(CloudOperations, UserDefinedServicesWhenAdmitted)
{
    CloudOperationsFixture f(true);
    CustomProviderDefinition clash = localService(QUrl("http://127.0.0.1:2/v1"));
    clash.id = QStringLiteral("openai");  // a built-in id: the built-in wins
    // Three definitions are stored and one survives. The clash loses to the built-in, and of the
    // two with the id "local" the first wins, so the list has 3 + 1 = 4 entries.
    f.configure([&](Persisted& p) {
        p.customProviders = {clash, localService(QUrl("http://127.0.0.1:1/v1")), localService(QUrl("http://127.0.0.1:3/v1"))};
    });
    const auto providers = f.cloud.allProviders(f.cloud.configurationOrDefault());
    ASSERT_EQ(providers.size(), 4u);
    // Index 1 still uses the built-in adapter. Had the clash replaced it, the user's address would
    // receive checks meant for the built-in provider.
    EXPECT_EQ(providers[1].descriptor.adapterID, "openai");
    EXPECT_EQ(providers[3].descriptor.adapterID, "openai-compatible");
    // Port 1 rather than port 3 shows that the first definition of a repeated id is the one kept.
    EXPECT_EQ(providers[3].baseURL, QUrl("http://127.0.0.1:1/v1"));
    EXPECT_TRUE(providers[3].isPrivate);

    // A resolved provider without an address cannot be turned into an adapter. The call throws
    // instead of building one that would fail later, when a check is sent.
    ResolvedProvider broken = providers[3];
    broken.baseURL.reset();
    EXPECT_EQ(kindThrown<ProviderRegistryError>([&] { f.cloud.makeAdapter(broken, {}, "llama"); }),
              ProviderRegistryError::Kind::unknownProvider);
}

TEST(CloudOperations, AnUnreadableConfigurationSendsNothing)
{
    CloudOperationsFixture f;
    // Signing in first rules out a missing account as the reason for the refusal below.
    f.signIn();
    // A file that cannot be opened for now (a link to itself): kept, and no check is sent.
    const QString path = QDir(f.folder.path()).filePath(ProviderConfigurationStore::fileName);
    // The target is a bare file name, which is resolved in the folder that holds the link, so the
    // link leads back to itself and opening it fails. Creating it would also fail if a file
    // already stood at that path, which the assertion would catch.
    ASSERT_TRUE(QFile::link(ProviderConfigurationStore::fileName, path));
    CloudOperations cloud(f.parts(false));  // a store that loads the file it cannot open
    // Neither true nor false can be claimed here, because the stored choice is unknown.
    EXPECT_EQ(cloud.selectsOwnProvider(), std::nullopt);
    EXPECT_EQ(caseOf([&] { runTask(cloud.suggestions(sentenceCheck())); }), CheckErrorCase::providersUnreadable);
    // The check must not fall back to the hosted default: the file that could not be read may
    // select another provider, and the text would then go to a service the user did not choose.
    EXPECT_TRUE(f.hosted.requests().isEmpty());
}

// ---- Hosted checks ----------------------------------------------------------------------------------

TEST(CloudOperations, HostedCheckAnswersRecordsAndEchoesCredits)
{
    CloudOperationsFixture f;
    f.signIn();
    // The account is stored without credits, so the value compared at the end can only have come
    // from the reply.
    f.configure([](Persisted& p) { p.account = accountWith(std::nullopt); });
    f.hosted.credits = creditsOf(7, 50);
    f.hosted.route("check", [&](const ReceivedRequest&) { return fake_hosted::checkWhole(f.hosted, hostedFix); });
    // The spy is attached after the configuration is set up, so its count covers the check alone.
    QSignalSpy changed(&f.cloud.creditsNotice(), &CreditsNotice::creditsChanged);

    const SuggestionResponse response = runTask(f.cloud.suggestions(sentenceCheck()));
    ASSERT_EQ(response.suggestions.size(), 1u);
    EXPECT_EQ(response.suggestions[0].sourceModel, "parlavent");
    EXPECT_EQ(response.answer, SuggestionReport::Answer(SuggestionReport::ParlaventAnswer{
                                   QStringLiteral("req_whole-1"), SuggestionReport::Endpoint::check}));
    // The id from the reply is kept for hosted checks. The own-key test expects this list to stay
    // empty.
    EXPECT_EQ(f.cloud.recentChecks().ids(), std::vector<QString>{"req_whole-1"});
    EXPECT_EQ(f.cloud.configurationOrDefault().account->credits, f.hosted.credits);  // as the reply echoed them
    EXPECT_EQ(changed.count(), 1);
}

TEST(CloudOperations, HostedRetryKeepsItsIdempotencyKeyUntilSuccess)
{
    CloudOperationsFixture f;
    f.signIn();
    // A queued reply is used up before the standing route answers. The first check therefore gets
    // the 500 and the later ones get the routed answer.
    f.hosted.enqueue("check", FakeHostedService::refusal(500, "internal"));
    f.hosted.route("check", [&](const ReceivedRequest&) { return fake_hosted::checkWhole(f.hosted, "[]"); });
    // A failure leaves the idempotency key in place, because the service may have handled a
    // request whose answer was lost.
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::adapterFailure);
    runTask(f.cloud.suggestions(sentenceCheck()));
    // The text is the same, but the success before it released the key, so this counts as a new
    // check.
    runTask(f.cloud.suggestions(sentenceCheck()));
    const auto requests = f.hosted.requests("check");
    ASSERT_EQ(requests.size(), 3);
    // Of the three requests, the failed first and the successful second share a key, and the third
    // has its own. A new key on the retry would make the service treat it as separate work.
    EXPECT_EQ(requests[0].headers.value("idempotency-key"), requests[1].headers.value("idempotency-key"));
    EXPECT_NE(requests[1].headers.value("idempotency-key"), requests[2].headers.value("idempotency-key"));
}

TEST(CloudOperations, HostedRefusalsMapByRoad)
{
    struct Row {
        FakeReply reply;
        CheckErrorCase expected;
    };
    // The hosted road reports a rejected token as adapterFailure. On the own-key road a rejected
    // key becomes invalidKey, which the provider test below pins.
    const std::vector<Row> rows{
        {FakeHostedService::refusal(403, "forbidden"), CheckErrorCase::adapterFailure},  // invalidKey, after one renewal
        {FakeHostedService::refusal(429, "rate_limited"), CheckErrorCase::rateLimited},
    };
    for (const Row& row : rows) {
        // A new fixture for each row keeps the second queued reply, which a row without a retry
        // leaves unused, from answering the next row.
        CloudOperationsFixture f;
        f.signIn();
        // The reply is queued twice because a 403 leads to a token renewal and a second attempt,
        // which must be refused as well for the error to reach the caller.
        f.hosted.enqueue("check", row.reply);
        f.hosted.enqueue("check", row.reply);
        EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), row.expected) << row.reply.status;
    }
}

TEST(CloudOperations, UsedUpCreditsSetTheInlinePause)
{
    CloudOperationsFixture f;
    f.signIn();
    f.configure([](Persisted& p) {
        // The stored usage starts well below the limit, so the jump to the full limit below is
        // visible.
        p.account = accountWith(creditsOf(3, 50));
    });
    f.hosted.enqueue("check", FakeHostedService::json(402, Json{{"error", "credits_exhausted"},
                                                                  {"limit", 50},
                                                                  {"resetsAt", "2026-01-02T00:00:00Z"}}));
    // The error is caught by hand because caseOf returns the case alone and would lose the limit
    // carried with it.
    try {
        runTask(f.cloud.suggestions(sentenceCheck()));
        ADD_FAILURE() << "the check did not fail";
    } catch (const CloudCheckError& error) {
        EXPECT_EQ(error.kind(), CheckErrorCase::creditsExhausted);
        EXPECT_EQ(error.creditsSpent().limit, 50);
    }
    const Persisted stored = f.cloud.configurationOrDefault();
    const QDateTime reset(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC);
    // The pause lasts exactly until the reset time in the refusal. When the refusal names none,
    // the next midnight in UTC is used instead.
    EXPECT_EQ(stored.inlinePausedUntil, reset);
    EXPECT_EQ(stored.inlinePausedLimit, 50);
    // The refusal carries no usage figure, so usage is set to the limit: 3 of 50 becomes 50 of 50,
    // together with the reset time.
    EXPECT_EQ(stored.account->credits, creditsOf(50, 50, reset));
}

TEST(CloudOperations, AnOutdatedClientClosesTheFloor)
{
    CloudOperationsFixture f;
    f.signIn();
    QSignalSpy refused(&f.cloud.floor(), &ClientFloor::clientRefused);
    // The status is a plain 400; it is the error code in the body that makes this an outdated
    // client rather than an ordinary failure.
    f.hosted.enqueue("check", FakeHostedService::json(400, Json{{"error", "client_outdated"}, {"message", "Please update."}}));
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::clientOutdated);
    ASSERT_TRUE(f.cloud.floor().state());
    EXPECT_EQ(f.cloud.floor().state()->message, "Please update.");
    EXPECT_EQ(refused.count(), 1);
    // Later checks fail here, whichever source is selected.
    f.selectOpenAI();
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::clientOutdated);
    // Still one request: the second check was refused locally, before a road was chosen, so
    // neither service saw it.
    EXPECT_EQ(f.hosted.requests("check").size(), 1);
    EXPECT_TRUE(f.openai.requests().isEmpty());
}

TEST(CloudOperations, HostedCheckNeedsAnAccount)
{
    CloudOperationsFixture f;
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::signedOut);
    // A secret store that fails is not a sign-out: it is reported as a failure of its own.
    f.signIn();
    // Just the next read fails. Reporting it as signedOut would ask a user whose session still
    // exists to sign in again.
    f.keychain.failNext(InMemoryKeychain::Operation::read, -25308);
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::adapterFailure);
    // Both attempts stopped while the token was being looked up, before anything was sent.
    EXPECT_TRUE(f.hosted.requests().isEmpty());
}

// ---- Own-key checks ---------------------------------------------------------------------------------

TEST(CloudOperations, OwnKeyCheckNeedsASignedInAccountAndAKey)
{
    CloudOperationsFixture f;
    f.selectOpenAI();
    // A key alone is not enough: this road also asks for a signed-in account, and it checks the
    // account first.
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::ownKeySignedOut);
    f.configure([](Persisted& p) { p.accountEnded = true; });
    try {
        runTask(f.cloud.suggestions(sentenceCheck()));
    } catch (const CloudCheckError& error) {
        // The whole error is compared because the flag, taken from accountEnded, is the one thing
        // that differs from the sign-out above.
        EXPECT_EQ(error, CloudCheckError::ownKeySignedOut(true));
    }
    f.signIn();
    // With the session in place, taking away the stored key makes noKey the remaining reason to
    // refuse.
    runTask(f.keychain.remove(CloudAPIKeyStore::cloudKeysService, "openai"));
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::noKey);
    EXPECT_TRUE(f.openai.requests().isEmpty());
}

TEST(CloudOperations, OwnKeyCheckAnswersWithTheProvider)
{
    CloudOperationsFixture f;
    f.signIn();
    f.selectOpenAI();
    f.openai.enqueue(fake_openai::completion(R"([{"id":0,"replacement":"They're here."}])"));
    const SuggestionResponse response = runTask(f.cloud.suggestions(sentenceCheck()));
    EXPECT_EQ(response.suggestions.size(), 1u);
    // Own-key answers carry no request id of the hosted service, so there is nothing to add to the
    // recent checks either.
    EXPECT_EQ(response.requestID, std::nullopt);
    EXPECT_EQ(response.answer, SuggestionReport::Answer(SuggestionReport::OwnKeyAnswer{"openai", "gpt-4o-mini"}));
    EXPECT_EQ(f.openai.requests().value(0).headers.value("authorization"), "Bearer sk-test");
    // Idempotency keys belong to the hosted road; the provider gets its own key as the bearer
    // token and no such header.
    EXPECT_FALSE(f.openai.requests().value(0).headers.contains("idempotency-key"));

    // The provider's refusals keep their meaning on this road; none renews the account token.
    f.openai.enqueue(fake_openai::error(401, "invalid_request_error", "\"invalid_api_key\""));
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::invalidKey);
    // This shares status 429 with a rate limit. The error code in the body turns it into billing,
    // a state that waiting a few seconds does not cure.
    f.openai.enqueue(fake_openai::error(429, "insufficient_quota", "\"insufficient_quota\""));
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.suggestions(sentenceCheck())); }), CheckErrorCase::billing);
    // The rejected credential was the provider's key, so renewing the account token would not
    // help, and it is not tried.
    EXPECT_EQ(f.accountService.tokenCalls("refresh_token"), 0);
    EXPECT_TRUE(f.cloud.recentChecks().ids().empty());
}

TEST(CloudOperations, AKeylessLocalServiceThroughThePinnedTransport)
{
    CloudOperationsFixture f(true);
    f.signIn();
    f.configure([&](Persisted& p) {
        // The fake provider plays the local service here, reached through its loopback address.
        p.customProviders = {localService(f.openai.url("/v1"))};
        p.selection = ProviderConfigurationStore::Selection{"local", "llama"};
    });
    f.openai.enqueue(fake_openai::completion("[]"));
    const SuggestionResponse response = runTask(f.cloud.suggestions(sentenceCheck()));
    // The answer names neither the service nor the model, so the names a user gave them do not end
    // up in reports.
    EXPECT_EQ(response.answer, SuggestionReport::Answer(SuggestionReport::OwnKeyAnswer{"custom", "other"}));
    ASSERT_EQ(f.openai.requests().size(), 1);
    // No authorization header is sent at all for a private service without a credential source.
    EXPECT_FALSE(f.openai.requests()[0].headers.contains("authorization"));
}

TEST(CloudOperations, OwnKeyAnswers)
{
    EXPECT_EQ(CloudOperations::ownKeyReportAnswer("anthropic", "claude-haiku-5-5"),
              SuggestionReport::Answer(SuggestionReport::OwnKeyAnswer{"anthropic", "claude-haiku-5-5"}));
    // A model the catalog does not list is reported as "other" while its known provider keeps its
    // name.
    EXPECT_EQ(CloudOperations::ownKeyReportAnswer("openai", "gpt-9"), SuggestionReport::Answer(SuggestionReport::OwnKeyAnswer{"openai", "other"}));
    // For a user-defined service even a well-known model id becomes "other", because the id proves
    // nothing about what runs there.
    EXPECT_EQ(CloudOperations::ownKeyReportAnswer("local", "gpt-4o-mini"), SuggestionReport::Answer(SuggestionReport::OwnKeyAnswer{"custom", "other"}));
}

// ---- Authorised calls -------------------------------------------------------------------------------

TEST(CloudOperations, ARejectedTokenIsRenewedOnceForEveryWaitingCall)
{
    CloudOperationsFixture f;
    const QString first = f.signIn();
    f.hosted.revokeToken(first);
    // The token accepted here must be the one the fake account service hands out on refresh, or
    // the retries would be rejected too.
    f.hosted.acceptToken("access-2-a8f3");  // what the one refresh gives
    // The delay keeps the refresh open long enough for the second call to be rejected as well and
    // to wait for the same renewal.
    f.accountService.tokenDelay = 50ms;
    f.hosted.route("check", [&](const ReceivedRequest&) { return fake_hosted::checkWhole(f.hosted, "[]"); });

    // Both tasks are created before either is run to its end, so their renewals can overlap. The
    // differing texts make them two separate checks.
    auto one = f.cloud.suggestions(sentenceCheck());
    auto two = f.cloud.suggestions(sentenceCheck(QStringLiteral("Another text.")));
    runTask(std::move(one));
    runTask(std::move(two));
    EXPECT_EQ(f.accountService.tokenCalls("refresh_token"), 1);
    // Each of the two calls is rejected once and sent once more with the new token, which makes
    // four requests for one refresh.
    EXPECT_EQ(f.hosted.requests("check").size(), 4);
}

TEST(CloudOperations, AuthorisedCallsRenewOnceAndKeepTheLastEcho)
{
    CloudOperationsFixture f;
    const QString first = f.signIn();
    // The stored reset time is there to be kept: none of the echoes further down names one.
    f.configure([](Persisted& p) {
        p.account = accountWith(creditsOf(1, 50, QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC)));
    });
    QSignalSpy changed(&f.cloud.creditsNotice(), &CreditsNotice::creditsChanged);
    QStringList tokens;

    // Rejected twice: one renewal, and the second rejection reaches the caller.
    const CloudOperations::Operation<int> refused = [&](QString token, CreditsReport::Sink) -> QCoro::Task<int> {
        // Recording the token of each run shows both how often the operation was called and what
        // it was called with.
        tokens.append(token);
        throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
        // This line is not reached, but it makes the lambda a coroutine, so the error arrives
        // through the awaited task instead of being thrown by the call itself.
        co_return 0;
    };
    EXPECT_EQ(kindThrown<CloudAdapterError>([&] { runTask(f.cloud.authorized(first, true, refused)); }),
              CloudAdapterError::Kind::invalidKey);
    // The caller's token is tried first and the renewed one second. There is no third run, which
    // is what stops an endless loop when the service rejects each new token.
    EXPECT_EQ(tokens, (QStringList{first, "access-2-a8f3"}));

    // Without credits collection a rejection is final and nothing is echoed.
    tokens.clear();
    EXPECT_TRUE(kindThrown<CloudAdapterError>([&] { runTask(f.cloud.authorized(QString("key"), false, refused)); }));
    // One entry means one run, with the token as given and no renewal.
    EXPECT_EQ(tokens, QStringList{"key"});

    // Two echoes: the last is recorded, keeping the stored reset time.
    const CloudOperations::Operation<int> echoing = [](QString, CreditsReport::Sink credits) -> QCoro::Task<int> {
        credits(creditsOf(4, 50));
        credits(creditsOf(5, 60));
        co_return 7;
    };
    // The operation's own result comes back unchanged; the credits travel beside it through the
    // sink.
    EXPECT_EQ(runTask(f.cloud.authorized(QString("access-2-a8f3"), true, echoing)), 7);
    const auto credits = f.cloud.configurationOrDefault().account->credits;
    EXPECT_EQ(credits->used, 5);
    EXPECT_EQ(credits->limit, 60);
    // The echoes replace the usage and the limit but have no reset time, and a missing one must
    // not erase the stored one.
    EXPECT_EQ(credits->resetsAt, QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC));
    // Two echoes lead to one change notice, since they are recorded once, after the operation has
    // succeeded.
    EXPECT_EQ(changed.count(), 1);

    // An echo followed by a failure records nothing.
    const CloudOperations::Operation<int> echoThenFail = [](QString, CreditsReport::Sink credits) -> QCoro::Task<int> {
        credits(creditsOf(9, 60));
        throw CloudAdapterError::network();
        co_return 0;
    };
    EXPECT_TRUE(kindThrown<CloudAdapterError>([&] { runTask(f.cloud.authorized(QString("x"), true, echoThenFail)); }));
    // The usage of 9 was dropped: an echo is held until the operation ends and takes effect only
    // if it ends well.
    EXPECT_EQ(f.cloud.configurationOrDefault().account->credits->used, 5);
    EXPECT_EQ(changed.count(), 1);
}

TEST(CloudOperations, ARejectionWithoutASessionEndsTheSignIn)
{
    CloudOperationsFixture f;
    const CloudOperations::Operation<int> refused = [](QString, CreditsReport::Sink) -> QCoro::Task<int> {
        throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
        co_return 0;
    };
    // Nobody is signed in, so there is nothing to renew with. The rejection then becomes
    // signInEnded instead of the adapter's invalidKey seen in the test above.
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.authorized(QString("gone"), true, refused)); }), CheckErrorCase::signInEnded);
}

TEST(CloudOperations, CreditRecords)
{
    // The time is passed in as an argument, so the midnight rule can be checked without a clock:
    // from 15:30 on 1 January the pause runs to 00:00 on 2 January.
    const QDateTime now(QDate(2026, 1, 1), QTime(15, 30), Qt::UTC);
    const QDateTime midnight(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC);

    // No account: only the pause, until the next midnight in UTC.
    Persisted empty;
    CloudOperations::recordCreditsSpent({}, empty, now);
    EXPECT_EQ(empty.inlinePausedUntil, midnight);
    EXPECT_EQ(empty.inlinePausedLimit, std::nullopt);
    // An echo needs an account to be recorded on and does not create one.
    CloudOperations::recordEchoedCredits(creditsOf(1, 2), empty);
    EXPECT_FALSE(empty.account);

    // The refusal's tier; the recorded limit when the refusal has none.
    Persisted recorded;
    recorded.account = accountWith(creditsOf(3, 40));
    // The refusal names no limit, so the recorded 40 is used for both figures and for the pause: 3
    // of 40 becomes 40 of 40.
    CloudOperations::recordCreditsSpent(CreditsSpent{std::nullopt, AccountTier::paid, std::nullopt}, recorded, now);
    EXPECT_EQ(recorded.account->tier, AccountTier::paid);
    EXPECT_EQ(recorded.account->credits, creditsOf(40, 40));
    EXPECT_EQ(recorded.inlinePausedLimit, 40);

    // An echo with a larger limit lifts the pause.
    recorded.account->tier = AccountTier::free;
    // The pause was set at a limit of 40. An echo of 100 shows that there is more to spend, so the
    // pause must not last until midnight.
    CloudOperations::recordEchoedCredits(creditsOf(0, 100, midnight), recorded);
    EXPECT_FALSE(recorded.inlinePausedUntil);
    EXPECT_EQ(recorded.account->credits->resetsAt, midnight);
}

TEST(CloudOperations, ThePredictionHoldFollowsTheInlinePause)
{
    CloudOperationsFixture f;
    const QDateTime later = f.clock.now().addSecs(3600);
    // The hold is set by hand to the same moment as the stored pause, which is the state that
    // follows a refusal for used-up credits.
    f.cloud.predictHold().extend(later, true);
    f.configure([&](Persisted& p) { p.inlinePausedUntil = later; });
    f.cloud.syncPredictHold();
    // While the stored pause stands, syncing leaves the hold as it was.
    EXPECT_EQ(f.cloud.predictHold().spentUntil(f.clock.now()), later);
    f.configure([&](Persisted& p) { p.inlinePausedUntil.reset(); });
    // Once the pause is gone from the configuration, syncing drops the hold, so predictions do not
    // stay blocked until the old time has passed.
    f.cloud.syncPredictHold();
    EXPECT_FALSE(f.cloud.predictHold().spentUntil(f.clock.now()));
}

// ---- Catalog and connections -----------------------------------------------------------------------

TEST(CloudOperations, CatalogFollowsTheSessionAndTheSources)
{
    CloudOperationsFixture f;
    CloudProviderCatalogSnapshot snapshot = runTask(f.cloud.catalogSnapshot());
    ASSERT_EQ(snapshot.providers.size(), 3u);
    // Selected and connected are independent: without a session the hosted entry is still the
    // selected one but has no connection.
    EXPECT_FALSE(snapshot.providers[0].connection);
    EXPECT_TRUE(snapshot.providers[0].selected);
    EXPECT_EQ(snapshot.providers[0].selectedModelID, "parlavent");
    EXPECT_FALSE(snapshot.account);

    f.signIn();
    f.selectOpenAI("gpt-9");
    // A snapshot does not follow later changes, so a new one is taken after the sign-in and the
    // new selection.
    snapshot = runTask(f.cloud.catalogSnapshot());
    EXPECT_EQ(snapshot.providers[0].connection,
              (ConnectionSummary{true, CloudCredentialSource::hosted, QStringLiteral("Your account")}));
    EXPECT_EQ(snapshot.providers[1].connection->source, CloudCredentialSource::key);
    EXPECT_TRUE(snapshot.providers[1].selected);
    // The model is shown as stored, although the catalog does not list it.
    EXPECT_EQ(snapshot.providers[1].selectedModelID, "gpt-9");
    EXPECT_FALSE(snapshot.providers[2].connection);
    EXPECT_EQ(snapshot.account, AccountSummary{});  // signed in, not read yet
}

TEST(CloudOperations, ConnectionsNeedAnAccountAndAnAcceptedKey)
{
    CloudOperationsFixture f;
    // The account is required before the key is even tried; the count of key checks further down
    // confirms that this attempt caused none.
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.connectWithKey("openai", "sk-new")); }), CheckErrorCase::ownKeySignedOut);
    EXPECT_EQ(kindThrown<ProviderConfigurationError>([&] { runTask(f.cloud.select("parlavent", "parlavent")); }),
              ProviderConfigurationError::Kind::invalidSelection);
    EXPECT_FALSE(f.keychain.item(CloudAPIKeyStore::cloudKeysService, "openai"));

    f.signIn();
    f.keyCheckOutcome = KeyCheck::Outcome::refused;
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.connectWithKey("openai", "sk-bad")); }), CheckErrorCase::invalidKey);
    // A refused key is not stored, so a mistyped one leaves no connection behind.
    EXPECT_FALSE(f.keychain.item(CloudAPIKeyStore::cloudKeysService, "openai"));
    f.keyCheckOutcome = KeyCheck::Outcome::unverified;
    // A key that could not be verified is accepted, with the outcome handed back to the caller.
    // Otherwise nobody could connect while the provider is out of reach.
    EXPECT_EQ(runTask(f.cloud.connectWithKey("openai", "sk-new")), KeyCheck::Outcome::unverified);
    // Two checks were made, for the refused and the unverified key.
    ASSERT_EQ(f.keyChecks.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<KeyCheck::OpenAI>(f.keyChecks[1].first));

    runTask(f.cloud.select("openai", "gpt-4o-mini"));
    EXPECT_EQ(f.cloud.selection(f.cloud.configurationOrDefault()).providerID, "openai");
    // Disconnecting the selected provider falls back to the hosted service.
    runTask(f.cloud.disconnect("openai"));
    EXPECT_EQ(f.cloud.selection(f.cloud.configurationOrDefault()).providerID, "parlavent");
    // Disconnecting removes the stored key as well as the selection.
    EXPECT_FALSE(f.keychain.item(CloudAPIKeyStore::cloudKeysService, "openai"));
}

TEST(CloudOperations, UserDefinedServicesAreRefusedUnlessAdmitted)
{
    CloudOperationsFixture f;
    EXPECT_EQ(kindThrown<ProviderRegistryError>([&] { runTask(f.cloud.saveCustomProvider(localService(f.openai.url("/v1")))); }),
              ProviderRegistryError::Kind::unknownProvider);
    // Saving is refused here, so the definition is written straight into the configuration to have
    // something to remove. Removal is refused in the same way.
    f.configure([&](Persisted& p) { p.customProviders = {localService(f.openai.url("/v1"))}; });
    EXPECT_EQ(kindThrown<ProviderRegistryError>([&] { runTask(f.cloud.removeCustomProvider("local")); }),
              ProviderRegistryError::Kind::unknownProvider);

    CloudOperationsFixture admitted(true);
    runTask(admitted.cloud.saveCustomProvider(localService(admitted.openai.url("/v1"))));
    const Persisted stored = admitted.cloud.configurationOrDefault();
    ASSERT_EQ(stored.customProviders.size(), 1u);
    EXPECT_EQ(stored.customProviders[0].privateNetwork, true);  // loopback only
    runTask(admitted.cloud.removeCustomProvider("local"));
    EXPECT_TRUE(admitted.cloud.configurationOrDefault().customProviders.empty());
}

// ---- Inline checks ----------------------------------------------------------------------------------

namespace {

// Each call makes a new idempotency key, so two inline checks of the same text are separate
// requests, unlike the sentence checks, whose keys follow the content.
InlineCheckRequest paragraphCheck(const QString& text = QStringLiteral("Their here."))
{
    return InlineCheckRequest{.text = text,
                              .steering = SuggestionSteeringContext(defaultDomainProfile),
                              .force = false,
                              .idempotencyKey = QUuid::createUuid(),
                              .languages = std::vector<QString>{},
                              .supersedes = {}};
}

}  // namespace

TEST(CloudOperations, HostedInlineChecksRespectAndStartThePause)
{
    CloudOperationsFixture f;
    const QDateTime later = f.clock.now().addSecs(600);
    f.configure([&](Persisted& p) { p.inlinePausedUntil = later; });
    // While the pause is in force nothing is asked, not even the token.
    try {
        // Nobody is signed in yet, so getting inlinePaused rather than signedOut proves that the
        // pause is looked at before the token.
        runTask(f.cloud.inlineCheck(paragraphCheck()));
        ADD_FAILURE() << "the check did not fail";
    } catch (const CloudCheckError& error) {
        EXPECT_EQ(error, CloudCheckError::inlinePaused(later));
    }

    // Run out: sent again; a refusal for used-up credits without a reset time pauses until midnight.
    f.signIn();
    // One second in the past is enough for the pause to count as over; the stored value does not
    // have to be cleared first.
    f.configure([&](Persisted& p) { p.inlinePausedUntil = f.clock.now().addSecs(-1); });
    f.hosted.route("check", [](const ReceivedRequest&) { 
        return FakeHostedService::json(200, {{"edits", Json::array()}, {"skipped", "not_english"}, {"language", "de"}});
    });
    // A skipped text, here because of its language, is a reply of its own kind and not an error.
    EXPECT_TRUE(std::holds_alternative<InlineSkippedReply>(runTask(f.cloud.inlineCheck(paragraphCheck()))));
    // The queued refusal is served ahead of the standing route set above.
    f.hosted.enqueue("check", FakeHostedService::json(402, Json{{"error", "credits_exhausted"}}));
    try {
        runTask(f.cloud.inlineCheck(paragraphCheck()));
        ADD_FAILURE() << "the check did not fail";
    } catch (const CloudCheckError& error) {
        // The error passes on that the service gave no reset time, while the stored pause below
        // uses the midnight worked out from the clock.
        EXPECT_EQ(error, CloudCheckError::inlinePaused(std::nullopt));
    }
    EXPECT_EQ(f.cloud.configurationOrDefault().inlinePausedUntil, QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC));
    // The skipped check and the refused one make two; the attempt during the pause sent nothing.
    EXPECT_EQ(f.hosted.requests("check").size(), 2);
}

TEST(CloudOperations, OwnKeyInlineChecksGoThroughTheCheckRoad)
{
    CloudOperationsFixture f;
    f.signIn();
    f.selectOpenAI();
    f.configure([&](Persisted& p) { p.inlinePausedUntil = f.clock.now().addSecs(600); });  // not consulted here
    // The limit on this road is 2000 characters: 2001 are refused before anything is sent, and
    // exactly 2000 go through below.
    EXPECT_EQ(caseOf([&] { runTask(f.cloud.inlineCheck(paragraphCheck(QString(2001, u'a')))); }), CheckErrorCase::tooLong);
    EXPECT_TRUE(f.openai.requests().isEmpty());
    f.openai.enqueue(fake_openai::completion("[]"));
    const InlineCheckReply reply = runTask(f.cloud.inlineCheck(paragraphCheck(QString(2000, u'a'))));
    // The reply has the same type as a hosted inline check, so a caller need not know which road
    // was taken.
    ASSERT_TRUE(std::holds_alternative<InlineSuggestionsReply>(reply));
    EXPECT_EQ(std::get<InlineSuggestionsReply>(reply).answer,
              SuggestionReport::Answer(SuggestionReport::OwnKeyAnswer{"openai", "gpt-4o-mini"}));
    EXPECT_EQ(f.openai.requests().size(), 1);
}

// ---- Reports ----------------------------------------------------------------------------------------

TEST(CloudOperations, ReportsTellWhyTheyWereNotSent)
{
    using Kind = SuggestionReport::Failure::Kind;
    AppProblemReport report;
    report.app = QStringLiteral("org.gnome.TextEditor");
    report.appVersion = QStringLiteral("45");
    report.os = QStringLiteral("linux");
    report.osBuild = QStringLiteral("12");

    CloudOperationsFixture f;
    EXPECT_EQ(kindThrown<SuggestionReport::Failure>([&] { runTask(f.cloud.sendProblemReport(report)); }), Kind::signedOut);
    EXPECT_TRUE(f.hosted.requests("feedback").isEmpty());

    const QString first = f.signIn();
    // Two rows share status 503 and differ in the error code: feedback_disabled means that reports
    // are paused, and another code is a plain failure.
    const std::vector<std::pair<FakeReply, Kind>> refusals{
        {FakeHostedService::refusal(503, "feedback_disabled"), Kind::paused},
        {FakeHostedService::json(503, Json{{"error", "maintenance"}}), Kind::failed},
        {FakeHostedService::refusal(429, "too_many"), Kind::limited},
        {FakeHostedService::refusal(400, "bad_report"), Kind::failed},
    };
    // This route answers once the queue is empty, so the four refusals come first and the last
    // report succeeds.
    f.hosted.route("feedback", [](const ReceivedRequest&) { return FakeHostedService::json(200, Json::object()); });
    for (const auto& [reply, kind] : refusals) {
        f.hosted.enqueue("feedback", reply);
        EXPECT_EQ(kindThrown<SuggestionReport::Failure>([&] { runTask(f.cloud.sendProblemReport(report)); }), kind);
    }
    // One request for each refusal: none of them is sent again on its own.
    EXPECT_EQ(f.hosted.requests("feedback").size(), 4);

    // A refused token is renewed once; the report then goes out.
    f.hosted.revokeToken(first);
    f.hosted.acceptToken("access-2-a8f3");
    runTask(f.cloud.sendProblemReport(report));
    const auto sent = f.hosted.requests("feedback");
    // Four refused reports, then one rejected for its token and one sent again with the new token,
    // make six.
    ASSERT_EQ(sent.size(), 6);
    EXPECT_EQ(sent[5].headers.value("authorization"), "Bearer access-2-a8f3");
    EXPECT_FALSE(sent[5].headers.contains("idempotency-key"));
    EXPECT_EQ(FakeHostedService::jsonBody(sent[5]).value("app", ""), "org.gnome.TextEditor");
}

// ---- Predictions ------------------------------------------------------------------------------------

namespace {

// The two switches are separate, one for each road, and both are on unless a test turns one off.
PredictRequest typing(bool hostedOn = true, bool ownKeyOn = true)
{
    PredictRequest request;
    request.text = QStringLiteral("Thanks for the quick");
    request.hostedOn = hostedOn;
    request.ownKeyOn = ownKeyOn;
    return request;
}

}  // namespace

TEST(CloudOperations, HostedPredictionsHoldBackWhileTheServiceIsBusy)
{
    using Kind = PredictReply::Kind;
    CloudOperationsFixture f;
    // Predictions answer with off where a check would throw, so typing is not interrupted by an
    // error.
    EXPECT_EQ(runTask(f.cloud.predict(typing())).kind, Kind::off);  // signed out
    f.signIn();
    EXPECT_EQ(runTask(f.cloud.predict(typing(false))).kind, Kind::off);
    f.hosted.route("predict", [&](const ReceivedRequest&) {
        return FakeHostedService::json(200, Json{{"text", " reply. And more"}, {"credits", f.hosted.creditsEcho()}});
    });
    const PredictReply words = runTask(f.cloud.predict(typing()));
    EXPECT_EQ(words.kind, Kind::words);
    EXPECT_EQ(words.words.trimmed(), "reply.");  // cut after its first sentence

    // The last argument is the wait in seconds that the service asks for.
    f.hosted.enqueue("predict", FakeHostedService::refusal(503, "upstream_busy", "7"));
    EXPECT_EQ(runTask(f.cloud.predict(typing())).kind, Kind::off);
    // The hold ends seven seconds from now. The times can be compared exactly because the
    // fixture's clock stands still.
    EXPECT_EQ(f.cloud.predictHold().busyUntil(f.clock.now()), f.clock.now().addSecs(7));
    EXPECT_EQ(runTask(f.cloud.predict(typing())).kind, Kind::off);
    // The answered and the busy request make two. The attempt during the hold was stopped locally,
    // as were the ones made signed out and with the switch off.
    EXPECT_EQ(f.hosted.requests("predict").size(), 2);
}

TEST(CloudOperations, OwnKeyPredictionsNeedTheirSwitchAndAnAccount)
{
    using Kind = PredictReply::Kind;
    CloudOperationsFixture f;
    f.selectOpenAI();
    EXPECT_EQ(runTask(f.cloud.predict(typing())).kind, Kind::off);  // signed out: quietly nothing
    f.signIn();
    // The hosted switch is on, yet the prediction does not move over to the hosted service: the
    // selected provider decides the road, and its switch decides whether to ask.
    EXPECT_EQ(runTask(f.cloud.predict(typing(true, false))).kind, Kind::off);
    f.openai.enqueue(fake_openai::completion("reply"));
    const PredictReply reply = runTask(f.cloud.predict(typing()));
    EXPECT_EQ(reply.kind, Kind::words);
    // The text went to the selected provider alone, even though a hosted session exists.
    EXPECT_TRUE(f.hosted.requests().isEmpty());
    EXPECT_EQ(f.openai.requests().size(), 1);
}

// ---- Account calls ----------------------------------------------------------------------------------

TEST(CloudOperations, AccountCallsAnswerFailuresQuietly)
{
    CloudOperationsFixture f;
    // These calls report a missing account through their return values, so the caller has no
    // exception to handle but must treat an empty value as unknown rather than as an empty list.
    EXPECT_EQ(runTask(f.cloud.devices()), std::nullopt);
    EXPECT_EQ(runTask(f.cloud.languages()), std::nullopt);
    EXPECT_EQ(runTask(f.cloud.sendAppResults({})), ProbesClient::Outcome::later);
    EXPECT_TRUE(f.hosted.requests().isEmpty());

    const QString first = f.signIn();
    f.hosted.enqueue("me/devices", FakeHostedService::json(200, {{"devices", Json::array({{{"client", "web"}}})}}));
    EXPECT_EQ(runTask(f.cloud.devices()), QStringList{"web"});
    // Refused twice: one renewal, then nothing.
    f.hosted.revokeToken(first);
    // The token from the refresh was not registered as accepted, so the second attempt is rejected
    // as well.
    EXPECT_EQ(runTask(f.cloud.devices()), std::nullopt);
    EXPECT_EQ(f.accountService.tokenCalls("refresh_token"), 1);
    // One successful read plus the rejected read and its single retry make three.
    EXPECT_EQ(f.hosted.requests("me/devices").size(), 3);
}

TEST(CloudOperations, AccountSyncSpeaksItsOwnVocabulary)
{
    using Kind = AccountSyncError::Case;
    const auto syncFailure = accountSyncFailure;
    CloudOperationsFixture f;
    FakeVersionedDocument document;
    document.content = {{"profiles", Json::array()}};
    // The revision is set to a value other than zero, so finding it in the pulled pair shows that
    // it was read from the document.
    document.rev = 4;
    f.hosted.route("me/write-profiles", document.route());
    // The sync client receives a ready-made call and handles no tokens itself; syncProfiles
    // supplies the token and its renewal.
    const auto pull = [](HostedCall call) { return ProfileSyncClient::pull(std::move(call)); };
    using Pulled = std::pair<JSONValue, qint64>;
    // Sign-out keeps a case of its own in the sync vocabulary, and it is found before anything is
    // sent.
    EXPECT_EQ(syncFailure([&] { runTask(f.cloud.syncProfiles<Pulled>(pull)); }), Kind::signedOut);
    EXPECT_TRUE(f.hosted.requests().isEmpty());

    const QString first = f.signIn();
    EXPECT_EQ(runTask(f.cloud.syncProfiles<Pulled>(pull)).second, 4);
    // Refused again after the renewal: offline, as every failure that is not the sync's own.
    f.hosted.revokeToken(first);
    // The adapter's invalidKey does not leak out, so callers of the sync have a single error type
    // to handle.
    EXPECT_EQ(syncFailure([&] { runTask(f.cloud.syncProfiles<Pulled>(pull)); }), Kind::offline);
    EXPECT_EQ(f.accountService.tokenCalls("refresh_token"), 1);
}
