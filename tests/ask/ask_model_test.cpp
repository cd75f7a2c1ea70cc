// The Ask card's model: the requests it builds, the answer streaming in, the failures and what
// each shows, stopping, the draft's limit, write-back, copy and problem reports. Sends are
// scripted here; one ask goes through the fake hosted service in its real wire format.
#include "ask/ask_model.h"

#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "support/ask/cloud_asks.h"
#include "support/ask/fixed_ask_chat.h"
#include "support/ask/scripted_sends.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/call_log.h"
#include "support/common/loop_until.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/recording_report_delivery.h"
#include "support/review/review_fakes.h"

#include <gtest/gtest.h>

using Phase = AskModel::Phase::Case;
using AskCase = AskError::Case;

using test_support::loopUntil;

namespace {

// A model's surroundings, all faked, with its signals and write-backs going into one log so that
// cases can check their order as well. Models get plain pointers to these members, so the rig has
// to outlive each model made from it; the cases therefore declare the rig first.
struct AskRig {
    // The model itself knows ownText and reading by a flag. A chat is the reading kind with an
    // empty text and a conversation set afterwards.
    enum class Mode { ownText, reading, chat };

    AskRig()
    {
        sends.tier = AccountTier::free;
        sends.languages = QStringList{QStringLiteral("de-DE"), QStringLiteral("en-US")};
    }

    std::unique_ptr<AskModel> make(Mode mode = Mode::ownText, QString text = QStringLiteral("Dear team, the launch moves."),
                                   bool canReplace = true, bool canInsert = true)
    {
        AskModel::Services services;
        services.service = &sends;
        services.store = &store;
        services.pasteboard = &pasteboard;
        services.announcer = &announcer;
        services.reports.delivery = &reports;
        services.reports.announcer = &announcer;
        // Reading and chat turn both write permissions off whatever the caller passed, so
        // canReplace and canInsert matter for ownText alone.
        const bool reading = mode != Mode::ownText;
        auto model = std::make_unique<AskModel>(mode == Mode::chat ? QString() : text, reading, reading ? false : canReplace,
                                                reading ? false : canInsert, services);
        if (mode == Mode::chat) {
            model->setChat(&chat, true);
        }
        // Connected after the chat is set, so changes made during the setup do not reach the log.
        QObject::connect(model.get(), &AskModel::contentChanged, [this] { log << "change"; });
        QObject::connect(model.get(), &InlineAskModel::closeRequested, [this] { log << "close"; });
        QObject::connect(model.get(), &InlineAskModel::written, [this] { log << "written"; });
        QObject::connect(model.get(), &AskModel::upgradeRequested, [this] { log << "upgrade"; });
        QObject::connect(model.get(), &AskModel::contactRequested, [this] { log << "contact"; });
        // The base class keeps the host's write function in a member named write, which the
        // model's own write method hides, so the qualified name is needed to reach it.
        model->InlineAskModel::write = [this](InlineAskModel::Write how, QString answer) -> QCoro::Task<WriteResult> {
            // Logged before the result is given, so a refused write-back shows up too. The
            // function does not suspend, which lets cases check the outcome right after the call.
            log << QStringLiteral("write %1 %2").arg(how == InlineAskModel::Write::replace ? "replace" : "below", answer);
            co_return writeResult;
        };
        return model;
    }

    // An answered ask about the user's own text.
    std::unique_ptr<AskModel> answered(AnswerKind kind, Mode mode = Mode::ownText, bool canReplace = true, bool canInsert = true)
    {
        auto model = make(mode, QStringLiteral("Dear team, the launch moves."), canReplace, canInsert);
        model->ask(QStringLiteral("Make it shorter"), std::nullopt);
        // The answer carries an id, because an answer without one cannot be reported.
        sends.answer(
            {kind, QStringLiteral("The launch moves."), std::nullopt, QStringLiteral("6c1f5e8a-0000-4000-8000-000000000001")});
        return model;
    }

    ScriptedSends sends;
    FixedAskChat chat;
    InMemoryDefaults defaults;
    // Each source of a language has a value of its own: fr in this store, de from the sender, ja
    // in the reading setting and vi in the chat. A request that took its language from the wrong
    // source would therefore fail its check.
    ProfileStore store{defaults, [] { return QStringList{QStringLiteral("fr-FR")}; }};
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    CallLog log;
    // Signed in unless told; a report's send fails.
    RecordingReportDelivery reports = [] {
        RecordingReportDelivery refusing;
        refusing.failure = SuggestionReport::Failure::Kind::failed;
        return refusing;
    }();
    // Read when a write-back runs, so a case may change it before or after making the model.
    WriteResult writeResult = WriteResult::success();
};

}  // namespace

TEST(AskModel, RequestsFollowTheModeAndTheDefaultProfile)
{
    AskRig rig;
    rig.store.setDomain(rig.store.defaultProfileID(), DomainProfile::legal);
    rig.store.setCustomInstructions(rig.store.defaultProfileID(), QStringLiteral("  Be brief.  "));
    rig.defaults.write(SettingKeys::readingLanguage, QStringLiteral("ja"));

    // A typed question about the user's own text: no language; a preset: the first language.
    auto own = rig.make();
    // The spaces and the line break around the question are removed before it is sent, as they are
    // for the profile's custom instructions.
    own->ask(QStringLiteral("  Shorter?\n"), std::nullopt);
    AskRequest sent = rig.sends.last().request;
    EXPECT_FALSE(sent.reading);
    EXPECT_EQ(sent.text, "Dear team, the launch moves.");
    EXPECT_EQ(sent.ask, "Shorter?");
    EXPECT_EQ(sent.language, std::nullopt);
    EXPECT_EQ(sent.context, "legal");
    EXPECT_EQ(sent.instructions, "Be brief.");
    // The first ask is still unanswered here. Calling ask replaces a running request, while
    // submit, quick and retry leave it alone. The sender's first language, de-DE, goes out as de.
    own->ask(std::nullopt, AskPreset::reply);
    EXPECT_EQ(rig.sends.last().request.language, "de");
    EXPECT_EQ(rig.sends.last().request.style, std::nullopt);

    // A read selection asks in the reading language, typed or not.
    auto read = rig.make(AskRig::Mode::reading);
    read->ask(QStringLiteral("What does it mean?"), std::nullopt);
    EXPECT_TRUE(rig.sends.last().request.reading);
    EXPECT_EQ(rig.sends.last().request.language, "ja");

    // A chat: its conversation and language, and the style for the summary alone.
    auto chat = rig.make(AskRig::Mode::chat);
    chat->ask(std::nullopt, AskPreset::summarizeChat);
    sent = rig.sends.last().request;
    ASSERT_TRUE(sent.conversation);
    EXPECT_EQ(sent.conversation->messages.size(), 1);
    EXPECT_EQ(sent.language, "vi");
    EXPECT_EQ(sent.style, SummaryStyle::todos);
    // The chat travels as the conversation, so the text field stays empty.
    EXPECT_TRUE(sent.text.isEmpty());
    chat->ask(QStringLiteral("Who decided?"), std::nullopt);
    EXPECT_EQ(rig.sends.last().request.style, std::nullopt);
    // Unlike a typed question about the user's own text, one about a chat still names the
    // language.
    EXPECT_EQ(rig.sends.last().request.language, "vi");
}

TEST(AskModel, DeltasStreamAndTheAnswerReplacesThem)
{
    AskRig rig;
    auto model = rig.make();
    model->ask(QStringLiteral("Shorter?"), std::nullopt);
    EXPECT_EQ(model->phase().kind, Phase::waiting);
    ASSERT_TRUE(model->asked());
    EXPECT_EQ(model->asked()->words, "Shorter?");
    EXPECT_FALSE(model->asked()->isQuick);

    rig.log.clear();
    // A delta of nothing but whitespace is no visible answer yet, so the phase stays at waiting.
    // The kind is taken over at once, before any text.
    rig.sends.events({AskEvent::ofKind(AnswerKind::edit), AskEvent::ofDelta(QStringLiteral(" \n "))});
    EXPECT_EQ(model->answer(), "");
    EXPECT_EQ(model->phase().kind, Phase::waiting);
    EXPECT_EQ(model->kind(), AnswerKind::edit);
    rig.sends.events({AskEvent::ofDelta(QStringLiteral("  The")), AskEvent::ofDelta(QStringLiteral(" launch"))});
    // Whitespace at the start of the joined deltas is dropped, and the space before "launch" is
    // kept because it lies inside the text.
    EXPECT_EQ(model->answer(), "The launch");
    EXPECT_EQ(model->phase().kind, Phase::streaming);
    // The log was cleared after the ask, so the three entries are the blank delta and the two with
    // words. The kind event adds none.
    EXPECT_EQ(rig.log.size(), 3);  // contentChanged after every delta, also an empty one

    rig.sends.answer({AnswerKind::edit, QStringLiteral("The launch moves to May."), std::nullopt, std::nullopt});
    EXPECT_EQ(model->phase().kind, Phase::done);
    // The finished answer takes the place of the streamed text and is not appended to it.
    EXPECT_EQ(model->answer(), "The launch moves to May.");
    EXPECT_EQ(rig.announcer.texts().last(), "Answer. The launch moves to May.");
    EXPECT_FALSE(model->canReport());  // no id

    // A new ask drops the late events and outcome of the one it replaced.
    model->ask(QStringLiteral("Longer?"), std::nullopt);
    auto replaced = rig.sends.calls.front();
    model->ask(QStringLiteral("Warmer?"), std::nullopt);
    // The sends are kept in order: the answered "Shorter?" is 0, "Longer?" is 1 and "Warmer?" is
    // 2. This event thus belongs to the replaced ask and must not reach the answer now awaited.
    rig.sends.calls[1]->onEvent(AskEvent::ofDelta(QStringLiteral("late")));
    EXPECT_EQ(model->answer(), "");
    EXPECT_EQ(model->asked()->words, "Warmer?");
}

TEST(AskModel, EveryFailureShowsItsCoverProblemBreakOrFailure)
{
    const AskError paid = AskError::creditsExhausted(CreditsSpent{std::nullopt, AccountTier::paid, 50});
    // A cover lies over the card and leaves the phase where it was, so signedOut after "Half"
    // still reads streaming. Otherwise the text that arrived decides: with "Half an answer" a
    // network error gives broken and keeps the words, while two spaces count as nothing and give
    // failed. Retry is offered where the same ask could succeed later, so not for a text that is
    // too long or for spent credits.
    const struct {
        AskError error;
        QString arrived;  // answer text before the failure
        Phase phase;
        QString cover;
        QString title;
        QString detail;
        bool retry;
    } cases[] = {
        {AskError(AskCase::signedOut), "Half", Phase::streaming, "signIn", "", "", false},
        {AskError(AskCase::clientOutdated), "", Phase::waiting, "update", "", "", false},
        {AskError::ownKey(CloudCheckError::ownKeySignedOut(true), "OpenAI"), "", Phase::waiting, "signIn", "", "", false},
        {AskError(AskCase::network), "Half an answer", Phase::broken, "", "", "", false},
        {AskError(AskCase::failed), "Half", Phase::broken, "", "", "", false},
        {AskError(AskCase::network), "  ", Phase::failed, "", "Couldn’t reach Parlavent",
         "Nothing was counted. Check your connection, then try again.", true},
        {AskError(AskCase::tooLong), "", Phase::failed, "", "Too long to ask about",
         "Keep your text under 4,000 characters and your ask under 500.", false},
        {AskError(AskCase::rateLimited), "", Phase::failed, "", "Too many asks this minute", "Wait a moment, then try again.",
         true},
        {AskError(AskCase::busy), "", Phase::failed, "", "Parlavent is busy with your other requests. Try again in a moment.", "",
         true},
        {AskError(AskCase::nothingToAsk), "", Phase::failed, "", "Couldn’t answer this ask", "Nothing was counted.", true},
        {paid, "", Phase::failed, "", "Today’s credits are used up", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.what());
        AskRig rig;
        auto model = rig.make();
        model->ask(QStringLiteral("Shorter?"), std::nullopt);
        if (!c.arrived.isEmpty())
            rig.sends.events({AskEvent::ofDelta(c.arrived)});
        rig.sends.fail(c.error);
        EXPECT_EQ(model->phase().kind, c.phase);
        EXPECT_EQ(model->coverName(), c.cover);
        if (c.phase == Phase::broken) {
            EXPECT_EQ(model->answer(), c.arrived);
            // No kind event came before the break, so the kind falls back to reply, which suggests
            // no write-back into the user's text.
            EXPECT_EQ(model->kind(), AnswerKind::reply);
            EXPECT_TRUE(model->hasAnswer());
        }
        if (c.phase == Phase::failed) {
            EXPECT_EQ(model->answer(), "");
            EXPECT_EQ(model->failureTitle(), c.title);
            // An empty detail in the table means that the detail is not compared, not that it has
            // to be empty.
            if (!c.detail.isEmpty()) {
                EXPECT_EQ(model->failureDetail(), c.detail);
            }
            EXPECT_EQ(model->failureCanRetry(), c.retry);
        }
        // The card redraws on this signal, so the failure must be in place by the last change.
        EXPECT_EQ(rig.log.last(), "change");
    }

    // The own-key sign-in names the own key and whether it ended; the paid tier offers contact.
    AskRig rig;
    auto model = rig.make();
    model->ask(QStringLiteral("Shorter?"), std::nullopt);
    rig.sends.fail(AskError::ownKey(CloudCheckError::ownKeySignedOut(true), "OpenAI"));
    EXPECT_EQ(model->cover(), (AskModel::Cover{AskModel::Cover::Case::signIn, true, true}));
    model->reset();
    EXPECT_TRUE(model->cover());  // a cover stays
    // A cover does not stop a new ask from going out, so the refusal that follows belongs to this
    // one.
    model->ask(QStringLiteral("Shorter?"), std::nullopt);
    rig.sends.fail(paid);
    EXPECT_TRUE(model->failureOffersContact());
    EXPECT_FALSE(model->failureOffersUpgrade());
    // A used-up free account that the refusal does not name is offered the upgrade.
    model->ask(QStringLiteral("Shorter?"), std::nullopt);
    // This refusal carries no tier, so the model goes by the account's own, which the rig sets to
    // free.
    rig.sends.fail(AskError::creditsExhausted(CreditsSpent{}));
    EXPECT_TRUE(model->failureOffersUpgrade());
    // Any other exception counts as failed.
    model->ask(QStringLiteral("Shorter?"), std::nullopt);
    // The flag has to be set before the gate opens, since opening it lets the waiting send run on
    // to its end.
    rig.sends.last().otherError = true;
    rig.sends.last().gate.set();
    EXPECT_EQ(model->failureTitle(), "Couldn’t answer this ask");
}

TEST(AskModel, AnOfferForMoreUseOpensItsPageAndClosesTheCard)
{
    for (const char* offer : {"upgrade", "contact"}) {
        AskRig rig;
        auto model = rig.make();
        model->openOffer(QString::fromLatin1(offer));
        // The whole log is compared, so the order counts: the offer goes out first, then the
        // request to close, and nothing else.
        EXPECT_EQ(rig.log, (QStringList{QString::fromLatin1(offer), "close"})) << offer;
    }
}

// The limit on the text depends on the mode: 4,000 characters for the user's own text, as in the
// table of failures, and 20,000 for a read selection. The limit of 500 on the ask is the same for
// both.
TEST(AskModel, TooLongNamesTheLimitThatApplied)
{
    AskRig rig;
    auto model = rig.make(AskRig::Mode::reading);
    model->ask(std::nullopt, AskPreset::summarize);
    rig.sends.fail(AskError(AskCase::tooLong));
    EXPECT_EQ(model->failureDetail(), "Keep your text under 20,000 characters and your ask under 500.");
}

TEST(AskModel, PausedShowsWholeMinutesRoundedUp)
{
    // Part of a minute counts as a whole one, so 60 seconds give 1 and 61 give 2. Zero seconds
    // still give 1, so the card does not ask the user to wait for no time.
    for (const auto& [seconds, minutes] : {std::pair{0, 1}, {1, 1}, {60, 1}, {61, 2}}) {
        const AskModel::Failure failure = AskModel::failureFor(AskError::paused(seconds), std::nullopt, 4000);
        EXPECT_EQ(failure.title, "Ask is paused for a while");
        EXPECT_EQ(failure.detail,
                  QStringLiteral("Too many asks Parlavent couldn’t help with. Try again in %1 minutes.").arg(minutes));
        EXPECT_FALSE(failure.canRetry);
    }
}

TEST(AskModel, RefusalsExplainAndAreReportableInEveryMode)
{
    AskRig rig;
    const struct {
        AskRig::Mode mode;
        AskCase error;
        std::optional<AskPreset> preset;
        QString problem;
        QString draft;
        // Filled for a preset on the user's own text alone. The reading and chat rows expect none,
        // although their reports still carry the preset's label as the ask.
        std::optional<QString> wirePreset;
    } cases[] = {
        {AskRig::Mode::ownText, AskCase::declined, std::nullopt, "Parlavent can’t help with that.", "Do my homework",
         std::nullopt},
        {AskRig::Mode::ownText, AskCase::offTopic, AskPreset::reply,
         "Ask works on your text: ask it to write, change or explain it.", "", "reply"},
        {AskRig::Mode::reading, AskCase::offTopic, AskPreset::example,
         "Ask answers about what you selected: what it says, what it means, an example, or anything about it.", "", std::nullopt},
        {AskRig::Mode::chat, AskCase::offTopic, AskPreset::summarizeChat,
         "Ask answers about this chat: what was said, decided or asked, or anything about it.", "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto model = rig.make(c.mode);
        // An ask is either typed or a preset, so exactly one of the two arguments has a value.
        model->ask(c.preset ? std::nullopt : std::optional(QStringLiteral(" Do my homework ")), c.preset);
        // Some text arrives before the refusal. Unlike a broken connection, a refusal throws that
        // text away and puts the card back to idle with a problem line.
        rig.sends.events({AskEvent::ofDelta(QStringLiteral("No"))});
        rig.sends.fail(AskError(c.error));
        EXPECT_EQ(model->phase().kind, Phase::idle);
        EXPECT_EQ(model->answer(), "");
        EXPECT_FALSE(model->asked());
        EXPECT_EQ(model->problem(), c.problem);
        // A typed question returns to the field, trimmed, so the user can reword it. After a
        // preset there is nothing to give back.
        EXPECT_EQ(model->draft(), c.draft);
        ASSERT_TRUE(model->canReport());
        const auto& declined = std::get<SuggestionReport::DeclinedAskAnswer>(*model->reportOn());
        EXPECT_EQ(declined.declined, c.error == AskCase::declined ? "declined" : "off_topic");
        EXPECT_EQ(declined.ask, c.preset ? askPresetLabel(*c.preset) : QStringLiteral("Do my homework"));
        EXPECT_EQ(declined.preset, c.wirePreset);
    }
}

TEST(AskModel, StopKeepsWhatArrived)
{
    AskRig rig;
    auto model = rig.make();
    model->ask(QStringLiteral("Shorter?"), std::nullopt);
    rig.sends.events({AskEvent::ofDelta(QStringLiteral("The launch "))});
    model->stop();
    EXPECT_EQ(model->phase().kind, Phase::done);
    // The space at the end of the delta is gone once stopping makes the text the final answer.
    EXPECT_EQ(model->answer(), "The launch");
    // The ask was stopped before any kind came, so it counts as a reply, just as a broken answer
    // does.
    EXPECT_EQ(model->kind(), AnswerKind::reply);
    // The stopped ask's late answer is dropped.
    rig.sends.answer({AnswerKind::edit, QStringLiteral("Late"), std::nullopt, std::nullopt});
    EXPECT_EQ(model->answer(), "The launch");

    model->ask(QStringLiteral("Shorter?"), std::nullopt);
    // Blank text counts as nothing arrived, so stopping goes back to idle and forgets the question
    // instead of showing an empty answer as done.
    rig.sends.events({AskEvent::ofDelta(QStringLiteral("   "))});
    model->stop();
    EXPECT_EQ(model->phase().kind, Phase::idle);
    EXPECT_FALSE(model->asked());
    model->stop();  // nothing runs: nothing happens
    EXPECT_EQ(model->phase().kind, Phase::idle);
}

TEST(AskModel, DraftIsCutAt500UnitsOfWholeCharacters)
{
    AskRig rig;
    auto model = rig.make();
    // One unit over the limit: the draft is cut to 500 and not refused.
    model->setDraft(QString(501, QLatin1Char('a')));
    EXPECT_EQ(model->draft().size(), 500);
    model->setDraft(QStringLiteral("short"));
    // Unit 500 is the first half of a surrogate pair: the draft keeps its value.
    model->setDraft(QString(499, QLatin1Char('a')) + QStringLiteral("😀b"));
    EXPECT_EQ(model->draft(), "short");
}

TEST(AskModel, SubmitQuickAndRetryKeepTheirRules)
{
    AskRig rig;
    auto model = rig.make();
    // A draft of spaces and line breaks counts as empty, so submitting it sends nothing.
    model->setDraft(QStringLiteral(" \n "));
    model->submit();
    EXPECT_TRUE(rig.sends.calls.empty());
    model->setDraft(QStringLiteral(" Shorter? "));
    model->submit();
    // The field is emptied once its question has been sent, which leaves room to type the next
    // one.
    EXPECT_EQ(model->draft(), "");
    ASSERT_EQ(rig.sends.calls.size(), 1);
    // While an answer streams, Return leaves the typed draft; presets and retry wait too.
    model->setDraft(QStringLiteral("Next"));
    model->submit();
    model->quick(AskPreset::reply);
    model->retry();
    EXPECT_EQ(rig.sends.calls.size(), 1);
    EXPECT_EQ(model->draft(), "Next");
    rig.sends.fail(AskError(AskCase::rateLimited));
    // Retry sends the failed question again, not the "Next" typed in the meantime.
    model->retry();
    EXPECT_EQ(rig.sends.last().request.ask, "Shorter?");
    // Ends the retried request before the models below share the same sender.
    rig.sends.fail(AskError(AskCase::rateLimited));

    // Each mode takes only its presets.
    const struct {
        AskRig::Mode mode;
        AskPreset preset;
        bool sent;
    } presets[] = {
        {AskRig::Mode::ownText, AskPreset::reply, true},   {AskRig::Mode::ownText, AskPreset::simplify, false},
        {AskRig::Mode::reading, AskPreset::example, true}, {AskRig::Mode::reading, AskPreset::continue_, false},
        {AskRig::Mode::chat, AskPreset::summarize, false},
    };
    for (const auto& c : presets) {
        auto quick = rig.make(c.mode);
        // The sender is shared by all rows and keeps its earlier calls, so each row counts only
        // what it adds.
        const size_t before = rig.sends.calls.size();
        // A preset of another mode is ignored without a failure. Even summarize is refused for a
        // chat, which has summarizeChat instead.
        quick->quick(c.preset);
        EXPECT_EQ(rig.sends.calls.size() - before, c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_TRUE(quick->asked()->isQuick);
            // A preset has no typed words, so its label stands as the question on the card.
            EXPECT_EQ(quick->asked()->words, askPresetLabel(c.preset));
        }
    }
}

TEST(AskModel, WriteBackFollowsTheKindAndRefusesAfterAMiss)
{
    using Write = InlineAskModel::Write;
    // The kind picks the write-back and the matching permission must be there: add needs
    // canInsert, edit needs canReplace. There is no switch to the other one, so an edit that may
    // only be inserted suggests nothing. A reply suggests nothing even with both permissions.
    const struct {
        AnswerKind kind;
        bool canReplace;
        bool canInsert;
        std::optional<Write> suggested;
    } cases[] = {
        {AnswerKind::add, true, true, Write::insertBelow}, {AnswerKind::add, true, false, std::nullopt},
        {AnswerKind::edit, true, true, Write::replace},    {AnswerKind::edit, false, true, std::nullopt},
        {AnswerKind::reply, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        AskRig rig;
        auto model = rig.answered(c.kind, AskRig::Mode::ownText, c.canReplace, c.canInsert);
        EXPECT_EQ(model->suggestedWrite(), c.suggested);
        rig.log.clear();
        // The main action performs the suggested write-back, or copies the answer when there is
        // none.
        model->primaryAction();
        if (c.suggested) {
            // The log was cleared just before, so the write must come ahead of any signal it
            // causes. The second check shows that the success was reported as well.
            EXPECT_EQ(rig.log.first(),
                      QStringLiteral("write %1 The launch moves.").arg(*c.suggested == Write::replace ? "replace" : "below"));
            EXPECT_TRUE(rig.log.contains("written"));
        } else {
            EXPECT_EQ(rig.pasteboard.string(), "The launch moves.");
            EXPECT_TRUE(model->copied());
            EXPECT_EQ(rig.announcer.texts().last(), "Copied");
        }
    }

    // A stale text or an app that takes no writing: the problem, then no more write-backs.
    for (const auto& [result, problem] :
         {std::pair{WriteResult::stale(), QStringLiteral("Your text changed since you asked. Copy the answer, or ask again.")},
          std::pair{WriteResult::writeError(AXError::cannotComplete),
                    QStringLiteral("This app doesn’t take Parlavent’s writing. Copy it, then paste.")}}) {
        AskRig rig;
        // Set before the answer arrives, though it is read only when the write-back runs.
        rig.writeResult = result;
        auto model = rig.answered(AnswerKind::edit);
        model->write(Write::replace);
        EXPECT_EQ(model->writeProblem(), problem);
        EXPECT_FALSE(model->isWriting());
        // After a miss the suggestion is gone although kind and permissions are unchanged, so the
        // main action would now copy.
        EXPECT_EQ(model->suggestedWrite(), std::nullopt);
        rig.log.clear();
        model->write(Write::replace);
        // An empty log shows that the second attempt neither reached the host's function nor
        // signalled a change.
        EXPECT_TRUE(rig.log.isEmpty());
    }

    // Without the host's write, every write-back misses.
    AskRig rig;
    auto model = rig.answered(AnswerKind::add);
    // With no function set, the user reads the same words as when an app refuses the writing.
    model->InlineAskModel::write = nullptr;
    model->write(Write::insertBelow);
    EXPECT_EQ(model->writeProblem(), "This app doesn’t take Parlavent’s writing. Copy it, then paste.");
}

TEST(AskModel, ReportsOnlyOwnTextAnswersAndEscapeClosesTheReportFirst)
{
    AskRig rig;
    // This answer has an id like the others, yet an answer about a read selection takes no report.
    // Refusals differ: they can be reported in each mode.
    EXPECT_FALSE(rig.answered(AnswerKind::reply, AskRig::Mode::reading)->canReport());
    auto model = rig.answered(AnswerKind::reply);
    ASSERT_TRUE(model->canReport());
    // A new typed question after the answer: no report.
    model->setDraft(QStringLiteral("And now?"));
    EXPECT_TRUE(model->askChanged());
    EXPECT_FALSE(model->canReport());
    // Clearing the field makes the answer current again, so the report is available once more.
    model->setDraft(QString());

    model->report();
    ASSERT_TRUE(model->reporter());
    EXPECT_EQ(model->reporter()->kind(), SuggestionReporter::Kind::ask);
    EXPECT_TRUE(model->reporter()->takesNote());
    // While a report is open, no second one can be started.
    EXPECT_FALSE(model->canReport());
    // The move goes to the open report and the result tells whether it was used. Once the report
    // is closed, the same call gives false.
    EXPECT_TRUE(model->move(1));
    EXPECT_EQ(model->reporter()->focusedIndex(), 1);
    rig.log.clear();
    // The first dismiss closes the report and leaves the card open; the second one asks the card
    // to close. That way leaving a report does not lose the answer.
    model->dismiss();
    EXPECT_EQ(model->reporter(), nullptr);
    EXPECT_FALSE(rig.log.contains("close"));
    EXPECT_TRUE(model->canReport());  // the report can be opened again
    EXPECT_FALSE(model->move(1));
    model->dismiss();
    EXPECT_TRUE(rig.log.contains("close"));

    // Signed out, the report asks for a sign-in at once.
    rig.reports.isSignedIn = false;
    // The sign-in state was changed after the first report, and the newly opened one goes by the
    // present state.
    model->report();
    EXPECT_EQ(model->reporter()->phase().kind, SuggestionReporter::Phase::Case::signInNeeded);
    // Reset drops the report and keeps the draft.
    model->setDraft(QStringLiteral("kept"));
    model->reset();
    EXPECT_EQ(model->reporter(), nullptr);
    EXPECT_EQ(model->draft(), "kept");
    EXPECT_EQ(model->phase().kind, Phase::idle);
}

TEST(AskModel, AsksTheHostedServiceAndStreamsItsAnswer)
{
    CloudOperationsFixture f;
    f.signIn();
    // The service sends the kind, two pieces of text and a closing event. The closing event holds
    // an id and the credits but no text, so the finished answer must come from the pieces
    // themselves.
    f.hosted.route("ask", [&](const ReceivedRequest&) {
        return FakeHostedService::events({
            FakeHostedService::event("kind", json::serialize(Json{{"kind", "add"}})),
            FakeHostedService::event("delta", json::serialize(Json{{"text", "See you "}})),
            FakeHostedService::event("delta", json::serialize(Json{{"text", "in May."}})),
            FakeHostedService::event(
                "done",
                json::serialize(Json{{"id", "6c1f5e8a-0000-4000-8000-000000000002"}, {"credits", f.hosted.creditsEcho()}})),
        });
    });
    AskRig rig;
    AskModel::Services services;
    // Declared before the model, which keeps a pointer to it, so it is destroyed after the model.
    CloudAsks asks{f.cloud};
    services.service = &asks;
    services.store = &rig.store;
    services.announcer = &rig.announcer;
    AskModel model(QStringLiteral("Dear team, the launch moves."), false, true, true, services);
    model.setDraft(QStringLiteral("Add a closing line"));
    model.submit();
    // Both running phases are waited out, since the model goes from waiting to streaming with the
    // first visible text. A failed phase ends the wait too, and the next check then prints its
    // title.
    ASSERT_TRUE(loopUntil([&] { return model.phase().kind != Phase::waiting && model.phase().kind != Phase::streaming; }));
    EXPECT_EQ(model.phase().kind, Phase::done) << model.failureTitle().toStdString() << model.coverName().toStdString();
    EXPECT_EQ(model.answer(), "See you in May.");
    // The kind add from the stream, together with the insert permission given above, leads to this
    // suggestion.
    EXPECT_EQ(model.suggestedWrite(), InlineAskModel::Write::insertBelow);
    EXPECT_TRUE(model.canReport());
    const auto sent = f.hosted.requests("ask");
    ASSERT_EQ(sent.size(), 1);
    const Json body = FakeHostedService::jsonBody(sent.front());
    // The question travels as a user message, while the text it is about has a field of its own.
    EXPECT_EQ(body.value("messages", Json::array()), Json::array({Json{{"role", "user"}, {"content", "Add a closing line"}}}));
    EXPECT_EQ(body.value("text", ""), "Dear team, the launch moves.");
}
