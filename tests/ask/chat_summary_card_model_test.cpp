// The chat summary card's model: the consent, reading the chat, the first scope, too-short
// chats, the scope titles, choices, chat line and read note, Escape's order, and a read that
// arrives after the card closed.
#include "ask/chat_summary_card_model.h"

#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "support/ask/fake_chat_summary_backend.h"
#include "support/ask/scripted_sends.h"
#include "support/common/call_log.h"
#include "support/platform/in_memory_defaults.h"
#include "support/review/review_fakes.h"

#include <gtest/gtest.h>

namespace {

// The index at the end keeps the texts apart, so a test can tell which message a note quotes: with
// the text “ok ” the message at index 40 reads “ok 40”. With the default text, eight messages hold
// 8 × 32 = 256 characters, enough to be summarized.
QList<ChatMessage> chatMessages(int count, const QString& text = QStringLiteral("A message long enough to count."))
{
    QList<ChatMessage> messages;
    for (int i = 0; i < count; ++i)
        messages << ChatMessage{QStringLiteral("Ann"), std::nullopt, text + QString::number(i), false};
    return messages;
}

// Owns the fakes that the model works on. The services point into the rig and the lambdas capture
// `this`, so the rig has to stay where it is and outlive the model. The tests declare the rig
// first, which destroys the model before it.
struct SummaryRig {
    std::unique_ptr<ChatSummaryCardModel> make(ChatSummaryCardModel::LookUp found = {std::nullopt, true})
    {
        // The backend is filled in before the model is built, because building the model already
        // begins the look-up that `found` answers.
        backend.store = &store;
        backend.announcer = &announcer;
        backend.found = found;
        ChatSummaryCardModel::Services services{
            .backend = backend,
            .readChat = [this]() -> QCoro::Task<std::optional<ChatRead>> {
                // Logged before the gate, so a held read still counts as begun. `chat` is copied
                // after it, when the read ends.
                log << "read";
                if (holdRead)
                    co_await readGate.wait({});
                co_return chat;
            },
        };
        services.defaults = &defaults;
        services.store = &store;
        services.announcer = &announcer;
        auto model = std::make_unique<ChatSummaryCardModel>(QStringLiteral("Slack"), QStringLiteral("slack"), services);
        QObject::connect(model.get(), &ChatSummaryModel::closeRequested, [this] { log << "close"; });
        QObject::connect(model.get(), &ChatSummaryCardModel::contentChanged, [this] { ++changes; });
        return model;
    }
    // Shows the card as the action windows do.
    void show(ChatSummaryCardModel& model)
    {
        // An account that has not agreed stops here with its notice up; acceptNotice() begins the
        // read itself once the agreement is saved.
        model.started = true;
        if (model.providerKnown() && !model.noticeWaiting())
            model.start();
    }

    // The order of the fields matters: the store is built over `defaults`, the backend over `log`
    // and `sends`, and `agrees` is bound to a field of the backend.
    ScriptedSends sends;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{QStringLiteral("en-US")}; }};
    RecordingAnnouncer announcer;
    CallLog log;
    FakeChatSummaryBackend backend{log, sends};
    int changes = 0;
    bool& agrees = backend.agrees;
    bool holdRead = false;
    AsyncEvent readGate;
    std::optional<ChatRead> chat =
        ChatRead(ChatSite::slack, QStringLiteral("general"), chatMessages(8), std::nullopt, true, false);
};

}  // namespace

TEST(ChatSummaryCardModel, AnAgreedAccountReadsAndSummarisesAtOnce)
{
    SummaryRig rig;
    // Written before make(), so the model finds the stored style and the request below carries it
    // without a pick.
    rig.defaults.write(SettingKeys::summaryStyle, QStringLiteral("todos"));
    auto model = rig.make();
    EXPECT_TRUE(model->providerKnown());
    EXPECT_FALSE(model->noticeWaiting());
    rig.show(*model);
    EXPECT_EQ(rig.log, QStringList{"read"});
    ASSERT_EQ(rig.sends.calls.size(), 1u);
    const AskRequest sent = rig.sends.last().request;
    EXPECT_EQ(sent.preset, AskPreset::summarizeChat);
    EXPECT_EQ(sent.style, SummaryStyle::todos);
    EXPECT_EQ(sent.language, "en-US");  // the reading language
    ASSERT_TRUE(sent.conversation);
    EXPECT_EQ(sent.conversation->messages.size(), 8);
    EXPECT_EQ(model->chatLine(), "general · 8 messages");
    EXPECT_EQ(model->scopeTitle(), "On screen · 8");
    EXPECT_TRUE(model->canReadMore());
}

TEST(ChatSummaryCardModel, TheConsentIsRecordedBeforeAnythingIsSent)
{
    SummaryRig rig;
    // Makes saving the agreement fail. The attempt is logged all the same, which is why the log
    // ends up with two “agree” entries: the failed one and the one that succeeds.
    rig.agrees = false;
    auto model = rig.make({QStringLiteral("OpenAI"), false});
    EXPECT_TRUE(model->noticeWaiting());
    EXPECT_EQ(model->noticeText(),
              "Summarize sends the messages on screen in Slack, with their senders’ names, to OpenAI, with your key.");
    rig.show(*model);
    model->acceptNotice();  // not ticked: nothing
    EXPECT_TRUE(rig.log.isEmpty());
    model->setTicked(true);
    model->acceptNotice();
    EXPECT_TRUE(model->saveFailed());
    EXPECT_TRUE(model->noticeWaiting());
    EXPECT_EQ(rig.announcer.texts().last(), "Couldn’t save your agreement, so nothing was sent.");
    EXPECT_TRUE(rig.sends.calls.empty());
    // A language chosen meanwhile sends nothing.
    model->pickLanguage(QStringLiteral("fr"));
    EXPECT_EQ(rig.defaults.stored(SettingKeys::readingLanguage), "fr");
    EXPECT_TRUE(rig.sends.calls.empty());

    rig.agrees = true;
    // The tick has outlived the failed save, so accepting again is enough. The read follows the
    // saved agreement in the log, and the request has the language picked while the notice was up.
    model->acceptNotice();
    EXPECT_EQ(rig.log, (QStringList{"agree 2026-12-02", "agree 2026-12-02", "read"}));
    EXPECT_FALSE(model->noticeWaiting());
    ASSERT_EQ(rig.sends.calls.size(), 1u);
    EXPECT_EQ(rig.sends.last().request.language, "fr");
}

TEST(ChatSummaryCardModel, ShortChatsAreNotSent)
{
    // Both the number of messages and their length count. Two messages of 301 characters are still
    // too short. In the other rows the totals include the sender's name, three characters for each
    // “Ann”: 63 + 63 + 64 + 9 = 199 is too short, 64 + 64 + 63 + 9 = 200 is enough.
    const struct {
        QList<ChatMessage> messages;
        bool tooShort;
    } cases[] = {
        {chatMessages(2, QString(300, QLatin1Char('x'))), true},
        {{ChatMessage{"Ann", {}, QString(63, QLatin1Char('x'))}, ChatMessage{"Ann", {}, QString(63, QLatin1Char('x'))},
          ChatMessage{"Ann", {}, QString(64, QLatin1Char('x'))}},
         true},  // 199 units
        {{ChatMessage{"Ann", {}, QString(64, QLatin1Char('x'))}, ChatMessage{"Ann", {}, QString(64, QLatin1Char('x'))},
          ChatMessage{"Ann", {}, QString(63, QLatin1Char('x'))}},
         false},  // 200 units
    };
    for (const auto& c : cases) {
        SummaryRig rig;
        rig.chat = ChatRead(ChatSite::slack, std::nullopt, c.messages, std::nullopt, true, false);
        auto model = rig.make();
        rig.show(*model);
        EXPECT_EQ(model->tooShort(), c.tooShort);
        EXPECT_EQ(rig.sends.calls.size(), c.tooShort ? 0u : 1u);
    }
}

TEST(ChatSummaryCardModel, TheFirstScopeOnOfferAndAScopeTooLongForOneSummary)
{
    SummaryRig rig;
    QList<ChatMessage> loaded = chatMessages(340, QStringLiteral("ok "));
    // The first unread message differs from the rest in sender and length, but falls outside the
    // newest 300. The note must quote the first message summarized instead: 340 − 300 = 40, so “ok
    // 40” from Ann.
    loaded[0].from = QString();
    loaded[0].text = QStringLiteral("The very first message of the unread ones, longer than the note keeps");
    rig.chat = ChatRead(ChatSite::slack, QStringLiteral("general"), chatMessages(10) + loaded, loaded, true, false);
    auto model = rig.make();
    rig.show(*model);
    EXPECT_EQ(model->pick(), ChatPick::unread);
    EXPECT_EQ(model->scopeTitle(), "Since unread · 340");
    EXPECT_EQ(model->chatLine(), "general · 300 of 340 messages");
    EXPECT_EQ(model->readNote(), "340 messages is more than one summary reads. Summarized the newest 300, from Ann: “ok 40”");
    const auto choices = model->scopeChoices();
    ASSERT_EQ(choices.size(), 5);
    EXPECT_EQ(choices[1], (ChatSummaryCardModel::ScopeChoice{ChatPick::mine, "Since your last message", "Not on screen"}));
    EXPECT_EQ(choices[4].title, "Last 200 · 200");

    // Another scope while the summary streams does nothing; after it, a new summary.
    model->choosePick(ChatPick::last50);
    EXPECT_EQ(model->pick(), ChatPick::unread);
    rig.sends.answer({AnswerKind::reply, QStringLiteral("Summary."), std::nullopt, std::nullopt});
    model->choosePick(ChatPick::last50);
    EXPECT_EQ(model->pick(), ChatPick::last50);
    // One call from show() and one from the accepted pick: the pick made during streaming was
    // dropped, not kept for later.
    EXPECT_EQ(rig.sends.calls.size(), 2u);
    EXPECT_EQ(rig.sends.last().request.conversation->scope, "loaded");
}

TEST(ChatSummaryCardModel, EscapeClosesThePickerThenAReportThenTheCard)
{
    SummaryRig rig;
    auto model = rig.make();
    rig.show(*model);
    rig.sends.fail(AskError(AskError::Case::declined));
    // Opens the report on the declined summary. With the picker opened after it, three layers are
    // up, and each escape() takes away one.
    model->summaryAsk().report();
    ASSERT_TRUE(model->summaryAsk().reporter());
    model->setPicking(true);

    model->escape();
    EXPECT_FALSE(model->picking());
    EXPECT_TRUE(model->summaryAsk().reporter());
    model->escape();
    EXPECT_FALSE(model->summaryAsk().reporter());
    EXPECT_FALSE(rig.log.contains("close"));
    model->escape();
    EXPECT_TRUE(rig.log.contains("close"));
}

TEST(ChatSummaryCardModel, AReadAfterCloseIsDropped)
{
    SummaryRig rig;
    rig.holdRead = true;
    auto model = rig.make();
    rig.show(*model);
    EXPECT_TRUE(model->reading());
    // The read is still waiting at the gate when the card closes, so its chat arrives at a closed
    // model.
    model->close();
    rig.readGate.set();
    // `reading` stays true because the late result changes nothing: no chat is kept and no request
    // follows.
    EXPECT_TRUE(model->reading());
    EXPECT_FALSE(model->read());
    EXPECT_TRUE(rig.sends.calls.empty());
}
