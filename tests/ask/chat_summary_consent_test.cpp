// The chat summary against the fakes on 127.0.0.1 through the real cloud operations: the look-up
// of the AI source and of the agreement on the account, the agreement recorded there, a refresh
// that outlasts its limit, and the summary and a follow-up asked of the hosted service.
#include "ask/chat_summary_card_model.h"
#include "support/ask/cloud_asks.h"
#include "support/ask/fake_chat_summary_backend.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/cloud/hosted/fake_ask_reply.h"
#include "support/common/loop_until.h"
#include "support/common/run_task.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using test_support::loopUntil;

namespace {

struct ConsentDesk : CloudOperationsFixture {
    ConsentDesk() : CloudOperationsFixture(true) {}

    CloudChatSummarySource source{cloud};
    ChatSummaryCardModel::LookUp lookUp() { return runTask(ChatSummaryCardModel::lookUpSource(source, &clock)); }
    qsizetype meReads() const { return accountService.requests("/v1/me").size(); }
    // Signed in, with the account as last read and recorded.
    void signedIn(std::optional<QString> chatAgreed = std::nullopt)
    {
        signIn();
        configure([&](ProviderConfigurationStore::Persisted& persisted) {
            persisted.account =
                AccountSummary{QStringLiteral("ada@example.com"), AccountTier::free, std::nullopt, chatAgreed, std::nullopt};
        });
    }
};

}  // namespace

TEST(ChatSummaryConsent, TheAgreementIsLookedUpAndRecordedOnTheAccount)
{
    ConsentDesk desk;
    desk.signedIn();
    // Not agreed in the record: the account is read anew, and it has not agreed either.
    ChatSummaryCardModel::LookUp found = desk.lookUp();
    EXPECT_FALSE(found.agreed);
    EXPECT_EQ(found.ownKeyName, std::nullopt);
    EXPECT_EQ(desk.meReads(), 1);

    // The agreement goes to the service in its format and into the record.
    EXPECT_TRUE(runTask(desk.cloud.account().agreeToChatSummaries(ChatSummaryCardModel::consentVersion)));
    ASSERT_EQ(desk.accountService.agreements.size(), 1);
    const QJsonArray agreed = desk.accountService.agreements[0].value("agree").toArray();
    ASSERT_EQ(agreed.size(), 1);
    EXPECT_EQ(agreed[0].toObject(), (QJsonObject{{"copyVersion", "2026-12-02"}, {"kind", "chat_summary"}}));

    // From now on the account tells.
    EXPECT_TRUE(desk.lookUp().agreed);
}

TEST(ChatSummaryConsent, AnAgreementMadeElsewhereIsFoundByTheRefresh)
{
    ConsentDesk desk;
    desk.signedIn(QStringLiteral("2025-01-01"));  // an older text
    desk.accountService.extraMe.insert("agreements", QJsonObject{{"chat_summary", QJsonObject{{"copyVersion", "2026-12-02"}}}});
    desk.selectOpenAI();
    const ChatSummaryCardModel::LookUp found = desk.lookUp();
    EXPECT_TRUE(found.agreed);
    EXPECT_EQ(found.ownKeyName, "OpenAI");
    EXPECT_EQ(desk.meReads(), 1);
    EXPECT_EQ(desk.cloud.providerConfigurationStore().current()->account->chatAgreed, "2026-12-02");
}

TEST(ChatSummaryConsent, WithoutAnAccountNothingIsReadAndNothingAgreed)
{
    ConsentDesk desk;
    const ChatSummaryCardModel::LookUp found = desk.lookUp();
    EXPECT_FALSE(found.agreed);
    EXPECT_EQ(desk.meReads(), 0);
    // Not signed in: the agreement cannot be recorded.
    EXPECT_FALSE(runTask(desk.cloud.account().agreeToChatSummaries(ChatSummaryCardModel::consentVersion)));
    EXPECT_TRUE(desk.accountService.agreements.isEmpty());
}

TEST(ChatSummaryConsent, ARefreshThatOutlastsItsLimitCountsAsNotAgreed)
{
    ConsentDesk desk;
    desk.signedIn();
    AsyncEvent refreshed;
    bool refreshEnded = false;
    // The desk's catalog, and a refresh that ends only when the test lets it.
    struct SlowRefresh final : ChatSummarySource {
        SlowRefresh(ChatSummarySource& catalog, AsyncEvent& gate, bool& ended)
            : reads(catalog), refreshed(gate), refreshEnded(ended)
        {
        }
        QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override { return reads.catalogSnapshot(); }
        QCoro::Task<std::optional<AccountSummary>> refresh() override
        {
            co_await refreshed.wait();
            refreshEnded = true;
            co_return AccountSummary{QStringLiteral("ada@example.com"), AccountTier::free, std::nullopt,
                                     QStringLiteral("2026-12-02"), std::nullopt};
        }
        ChatSummarySource& reads;
        AsyncEvent& refreshed;
        bool& refreshEnded;
    };
    SlowRefresh source(desk.source, refreshed, refreshEnded);
    const std::size_t sleepers = desk.clock.sleeperCount();
    auto lookingUp = ChatSummaryCardModel::lookUpSource(source, &desk.clock);
    // Let the snapshot arrive and the race begin, then pass the limit.
    for (int i = 0; i < 100 && desk.clock.sleeperCount() == sleepers; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GT(desk.clock.sleeperCount(), sleepers);
    desk.clock.advance(std::chrono::milliseconds(2999));
    QCoreApplication::processEvents();
    EXPECT_FALSE(lookingUp.isReady());
    desk.clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(runTask(std::move(lookingUp)).agreed);
    // The late refresh ends unheard.
    refreshed.set();
    EXPECT_TRUE(refreshEnded);
}

TEST(ChatSummaryConsent, AnAgreedAccountGetsItsSummaryAndFollowUpsFromTheHostedService)
{
    ConsentDesk desk;
    desk.signedIn(QStringLiteral("2026-12-02"));
    desk.hosted.route(
        "ask", [](const ReceivedRequest& request) { return fake_hosted::askAnswer(FakeHostedService::jsonBody(request)); });
    // Ask models that send to the hosted service, and the look-up over the desk's cloud.
    struct HostedBackend final : FakeChatSummaryBackend {
        HostedBackend(ConsentDesk& over, CallLog& log, ScriptedSends& unused) : FakeChatSummaryBackend(log, unused), desk(over) {}
        std::unique_ptr<AskModel> makeAsk() override
        {
            AskModel::Services ask;
            ask.service = &asks;
            return std::make_unique<AskModel>(QString(), true, false, false, ask);
        }
        QCoro::Task<ChatSummaryLookUp> lookUp() override { return ChatSummaryCardModel::lookUpSource(desk.source, &desk.clock); }
        ConsentDesk& desk;
        CloudAsks asks{desk.cloud};
    };
    CallLog log;
    ScriptedSends unused;
    HostedBackend backend(desk, log, unused);
    ChatSummaryCardModel::Services services{
        .backend = backend,
        .readChat = []() -> QCoro::Task<std::optional<ChatRead>> {
            QList<ChatMessage> messages;
            for (int i = 0; i < 6; ++i)
                messages << ChatMessage{QStringLiteral("Ann"), std::nullopt,
                                        QStringLiteral("Message %1 about the launch, long enough to sum up.").arg(i)};
            co_return ChatRead(ChatSite::telegram, QStringLiteral("Crew"), messages, std::nullopt, true, false);
        },
    };
    ChatSummaryCardModel model(QStringLiteral("Telegram"), QStringLiteral("org.telegram.desktop"), services);
    ASSERT_TRUE(loopUntil([&] { return model.providerKnown(); }));
    EXPECT_FALSE(model.noticeWaiting());
    model.started = true;
    model.start();
    const auto ended = [](const AskModel& ask) {
        return ask.phase().kind == AskModel::Phase::Case::done || ask.phase().kind == AskModel::Phase::Case::failed;
    };
    ASSERT_TRUE(loopUntil([&] { return ended(model.summaryAsk()); }));
    EXPECT_EQ(model.summaryAsk().answer(), "Summary of 6 messages.") << model.summaryAsk().failureTitle().toStdString();
    model.followAsk().setDraft(QStringLiteral("Who ships?"));
    model.followAsk().submit();
    ASSERT_TRUE(loopUntil([&] { return ended(model.followAsk()); }));
    EXPECT_EQ(model.followAsk().answer(), "Answer: Who ships?");
    const auto sent = desk.hosted.requests("ask");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(FakeHostedService::jsonBody(sent[0]).value("preset", std::string()), "summarize_chat");
}
