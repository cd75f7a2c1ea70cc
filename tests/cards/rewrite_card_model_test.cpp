// The rewrite and translate card's model against the fake hosted service on 127.0.0.1: options
// streaming in with the selected text and repeats dropped, placeholders that linger, the
// announcements, a stream that breaks off, the failures with their offers, the size rules, equal
// translation requests, superseded requests, reports and focus.
#include "cards/rewrite_card_model.h"

#include "cards/inline_card_direction.h"
#include "cloud/cloud_operations_adapter.h"
#include "profiles/profile_store.h"
#include "support/cards/settable_rewrite_environment.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/cloud/hosted/fake_check_replies.h"
#include "support/platform/in_memory_defaults.h"
#include "support/review/recording_report_delivery.h"
#include "support/review/review_fakes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using CardPhase = InlineRewriteCardModel::Phase::Case;
using Kind = InlineRewriteCardModel::Kind;

namespace {

// Replies, timers and coroutines advance when the Qt event loop turns, so a plain loop over the
// condition would hang. qWaitFor turns it for up to ten seconds and returns whether the condition
// came true; callers wrap the result in EXPECT_TRUE or ASSERT_TRUE so that a timeout is a failure.
bool loopUntil(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 10'000);
}

// Builds one array element through the JSON serializer rather than by joining strings, so quotes
// and non-ASCII letters in a replacement are escaped properly.
QString element(int id, const QString& replacement)
{
    return QString::fromStdString(json::serialize(Json{{"id", id}, {"replacement", replacement.toStdString()}}).toStdString());
}

// A streamed rewrite whose elements arrive one piece each.
FakeReply rewriteStream(const FakeHostedService& service, const QStringList& replacements, bool withDone = true)
{
    // The pieces join into one JSON array, with the separator at the front of a piece. For {"a",
    // "b"} they are "[{id 0}", ",{id 1}" and "]", so an element is complete as soon as its own
    // piece arrives, without waiting for the next one.
    QStringList pieces;
    for (qsizetype i = 0; i < replacements.size(); ++i)
        pieces << (i == 0 ? QStringLiteral("[") : QStringLiteral(",")) + element(int(i), replacements[i]);
    pieces << QStringLiteral("]");
    FakeReply reply = fake_hosted::checkStream(service, pieces, withDone);
    // The gap between pieces lets the client handle one element before the next is sent; without
    // it several could arrive in one read and the model would see a single batch.
    reply.pieceDelayMs = 20;
    return reply;
}

// One "translation" event per text, then a closing "done" event with the language pair and a
// receipt. Pass "und" as the source to play a service that could not tell the language.
FakeReply translationStream(const QStringList& texts, const char* source = "fr", const char* target = "en")
{
    QList<QByteArray> events;
    for (const QString& text : texts)
        events << FakeHostedService::event("translation", json::serialize(Json{{"text", text.toStdString()}}));
    events << FakeHostedService::event("done", json::serialize(Json{{"source", source}, {"target", target}, {"receipt", "r-1"}}));
    return FakeHostedService::events(events);
}

// Gives the replacements in the model's own order, so comparing the list checks content, order and
// count in one step.
QStringList texts(const InlineRewriteCardModel& model)
{
    QStringList all;
    for (const auto& option : model.options())
        all << option.suggestion.replacement;
    return all;
}

// The rig is itself the environment the model calls, which lets a test change the tier or swap the
// AI source after construction. Member order matters: the model holds pointers to the store, the
// catalog, the announcer and the clock, so it is declared last and destroyed first.
struct CardRig : SettableRewriteEnvironment {
    explicit CardRig(Kind kind, QString text = QStringLiteral("The cat sat on the mat."), qint64 variations = 3,
                     bool signedIn = true)
        : original(std::move(text))
    {
        // Signing in comes before the model is built, so a request made by a test already finds
        // the session. With signedIn false the step is skipped, and the reports' delivery is told
        // the same further down.
        if (signedIn)
            f.signIn();
        // The count has to be in the store before the model is built: a test reads five
        // placeholder rows from a card that has not run yet.
        store.setVariationCount(store.defaultProfile().id, variations);
        languages = QStringList{"en-US"};
        // The default source forwards to the cloud operations, so a rewrite goes through the real
        // client code to the fake service. The lambda is stored, not called, here; a test may
        // assign another one any time before run().
        check = [this](SuggestionRequest request, CheckObservers observers, std::stop_token token) {
            return f.cloud.suggestions(std::move(request), std::move(observers), std::move(token));
        };
        InlineRewriteCardModel::Services services;
        services.store = &store;
        services.environment = this;
        services.catalog = &catalog;
        services.announcer = &announcer;
        services.clock = &f.clock;
        reports.isSignedIn = signedIn;
        services.reports.delivery = &reports;
        services.reports.announcer = &announcer;
        services.reports.clock = &f.clock;
        model = std::make_unique<InlineRewriteCardModel>(kind, SuggestionRange{4, original.size()}, original,
                                                         QStringLiteral("Mousepad"), QStringLiteral("en"), services);
        // These connections have no context object and capture the rig. That holds because the
        // counters are declared before the model, so they are still there when the model, the
        // sender, is destroyed.
        QObject::connect(model.get(), &InlineRewriteCardModel::contentChanged, [this] { ++changes; });
        QObject::connect(model.get(), &InlineRewriteCardModel::closeRequested, [this] { ++closes; });
    }

    // Runs one request to its end.
    InlineRewriteCardModel& started()
    {
        model->run();
        settle();
        return *model;
    }
    // The wait has two parts because options can be on show while the stream is still running.
    // qWaitFor tests its condition before it turns the loop, so run() or retry() must already have
    // put the card into loading or arriving; otherwise this returns at once with the old state.
    void settle()
    {
        EXPECT_TRUE(loopUntil([&] { return model->phase().kind != CardPhase::loading && !model->isArriving(); }));
    }

    // Looks up the check member on each call, so a source assigned by a test after construction is
    // the one used.
    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers,
                                                std::stop_token token) override
    {
        return check(std::move(request), std::move(observers), std::move(token));
    }
    // Notes the key before passing the request on, so keys holds one entry per request the model
    // made, in order, whether the request later succeeds, fails or is superseded.
    QCoro::Task<TranslationResult> translate(TranslationRequest request, QUuid key, TranslateClient::OnArrival arrived,
                                             std::stop_token token) override
    {
        keys.push_back(key);
        return f.cloud.translate(std::move(request), key, std::move(arrived), std::move(token));
    }

    CloudOperationsFixture f;
    CloudOperationsAdapter catalog{f};
    // The AI source's check: the cloud operations over the fake service unless a test says otherwise.
    std::function<QCoro::Task<SuggestionResponse>(SuggestionRequest, CheckObservers, std::stop_token)> check;
    // Declared ahead of the store, which is built on it; swapping the two would hand the store a
    // member that does not exist yet.
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    RecordingAnnouncer announcer;
    QString original;
    std::vector<QUuid> keys;
    RecordingReportDelivery reports;
    int changes = 0;
    int closes = 0;
    std::unique_ptr<InlineRewriteCardModel> model;
};

}  // namespace

// Of five replies three remain. The first equals the selected text, the third repeats the second,
// and the fourth differs from the second in the case of its first letter alone, which is enough to
// keep it: the comparison is case-sensitive.
TEST(InlineRewriteCardModel, StreamsOptionsDroppingTheSelectedTextAndRepeats)
{
    CardRig rig(Kind::rewrite, QStringLiteral("The cat sat on the mat."), 5);
    rig.f.hosted.route("rewrite", [&](const ReceivedRequest&) {
        return rewriteStream(rig.f.hosted,
                             {"The cat sat on the mat.", "A cat sat on the mat.", "A cat sat on the mat.",
                              "a cat sat on the mat.", "The cat was on the mat."});
    });
    InlineRewriteCardModel& model = rig.started();
    EXPECT_EQ(texts(model), QStringList({"A cat sat on the mat.", "a cat sat on the mat.", "The cat was on the mat."}));
    EXPECT_EQ(model.phase().kind, CardPhase::ready);
    // The "done" event arrived, so the card has an answer and does not count as broken off, even
    // though fewer options remain than were asked for.
    EXPECT_TRUE(model.answer().has_value());
    EXPECT_FALSE(model.brokeOff());
    // Reads the first request as the service received it, which shows that the variation count set
    // in the profile store travels all the way to the request body.
    const Json body = FakeHostedService::jsonBody(rig.f.hosted.requests("rewrite").value(0));
    EXPECT_EQ(body.value("scope", ""), "whole");
    EXPECT_EQ(body.value("variations", 0), 5);
    // One first-batch announcement, then the count once the answer ends.
    EXPECT_EQ(rig.announcer.texts(), QStringList({"1 so far. Checking the rest\u2026", "3 options"}));
    EXPECT_FALSE(rig.announcer.posts[0].wanted());  // the stream had ended when it was due
    // Three options were shown, yet the environment is told once: the notice belongs to the
    // request and not to each option.
    EXPECT_EQ(rig.sawSuggestion, 1);
    EXPECT_TRUE(model.sources().cloud.has_value());
}

// Five options are expected and two come, so three places stay vacant. The row count is held at 5
// for a moment and then drops straight to 2, without passing through 4 and 3 on the way.
TEST(InlineRewriteCardModel, PlaceholdersOfOptionsThatNeverCameLingerThenGoAtOnce)
{
    CardRig rig(Kind::rewrite, QStringLiteral("The cat sat on the mat."), 5);
    EXPECT_EQ(rig.model->rowCount(), 5);  // loading: one placeholder per expected option
    rig.f.hosted.route("rewrite", [&](const ReceivedRequest&) {
        return rewriteStream(rig.f.hosted, {"A cat sat.", "The cat was there."});
    });
    InlineRewriteCardModel& model = rig.started();
    EXPECT_EQ(model.options().size(), 2u);
    EXPECT_EQ(model.vacant(), 3);
    EXPECT_EQ(model.rowCount(), 5);
    // The fake clock stops one millisecond short of the 260 ms hold and then takes the last step,
    // which pins the exact moment. A real clock could not separate the two checks reliably.
    rig.f.clock.advance(std::chrono::milliseconds(259));
    EXPECT_EQ(model.rowCount(), 5);
    rig.f.clock.advance(std::chrono::milliseconds(1));  // 0.16 s + 0.05 s × 2
    // Advancing the clock makes the hold due, but the waiting code may need a turn of the event
    // loop to resume, hence the wait instead of a direct check.
    EXPECT_TRUE(loopUntil([&] { return model.rowCount() == 2; }));
    EXPECT_EQ(model.vacant(), 0);
}

TEST(InlineRewriteCardModel, AFirstBatchOfOnlyTheSelectedTextAnnouncesNothing)
{
    // The hosted road drops such a reply itself; an adapter that hands it on must not be announced.
    CardRig rig(Kind::rewrite, QStringLiteral("Hello there."), 2);
    // A coroutine lambda without captures, so nothing in it refers to a closure that may be gone
    // by the time it runs. It replaces the hosted road and hands the model batches directly.
    rig.check = [](SuggestionRequest request, CheckObservers observers,
                         std::stop_token) -> QCoro::Task<SuggestionResponse> {
        Suggestion same;
        same.replacement = request.text;
        Suggestion other;
        other.replacement = QStringLiteral("Hi there.");
        // Two separate calls make two batches, and the first holds nothing but the selected text.
        // Put into one call, the batch would contain a new option and the case would not be
        // tested.
        observers.suggestions({same});
        observers.suggestions({other});
        co_return SuggestionResponse{};
    };
    InlineRewriteCardModel& model = rig.started();
    EXPECT_EQ(texts(model), QStringList({"Hi there."}));
    // The "so far" message is missing and the final count remains, in the singular. The dropped
    // text is not counted.
    EXPECT_EQ(rig.announcer.texts(), QStringList({"1 option"}));
}

TEST(InlineRewriteCardModel, AStreamThatBreaksOffKeepsItsOptionsAndOffersARetry)
{
    CardRig rig(Kind::rewrite, QStringLiteral("The cat sat on the mat."), 3);
    rig.f.hosted.route("rewrite", [&](const ReceivedRequest&) {
        // The stream has neither a closing event nor an orderly end. Both settings are needed:
        // without "done" there is no complete answer, and the cut makes the connection itself
        // break.
        FakeReply reply = rewriteStream(rig.f.hosted, {"A cat sat.", "The cat was there."}, false);
        reply.cutOff = true;
        return reply;
    });
    InlineRewriteCardModel& model = rig.started();
    // The card is ready and failed at the same time. The options that came stay usable, so code
    // that treats hasFailed() as the opposite of ready would hide them.
    EXPECT_EQ(model.phase().kind, CardPhase::ready);
    EXPECT_FALSE(model.options().empty());
    EXPECT_TRUE(model.brokeOff());
    EXPECT_TRUE(model.canRetry());
    EXPECT_TRUE(model.hasFailed());
    // Looks at the last announcement alone, since a first-batch message may or may not have been
    // posted before the break.
    EXPECT_EQ(rig.announcer.texts().last(), "Couldn\u2019t finish this check");
}

// Each row pairs a refusal with an account tier and names the single offer expected, or none. The
// three flags are checked for every row, so an extra offer fails as surely as a missing one.
TEST(InlineRewriteCardModel, FailuresChooseTheirRetryAndOffers)
{
    struct Row {
        const char* name;
        Kind kind;
        FakeReply reply;
        std::optional<AccountTier> tier;
        bool retry;
        bool upgrade;
        bool contact;
    };
    const FakeReply credits = FakeHostedService::refusal(402, "credits_exhausted");
    // Server errors and rate limits allow a retry, while used-up credits and overlong text do not,
    // as sending the same request again would not help. For credits the tier decides: free leads
    // to an upgrade and paid to contact. With no tier known, a rewrite still offers the upgrade
    // but a translation offers nothing.
    const std::vector<Row> rows{
        {"rewrite: server error", Kind::rewrite, FakeHostedService::refusal(500, "oops"), AccountTier::free, true, false, false},
        {"rewrite: credits, free plan", Kind::rewrite, credits, AccountTier::free, false, true, false},
        {"rewrite: credits, signed out tier", Kind::rewrite, credits, std::nullopt, false, true, false},
        {"rewrite: credits, paid plan", Kind::rewrite, credits, AccountTier::paid, false, false, true},
        {"translate: rate limited", Kind::translate, FakeHostedService::refusal(429, "rate_limited"), std::nullopt, true, false,
         false},
        {"translate: too long", Kind::translate, FakeHostedService::json(400, {{"error", "text_too_long"}}), std::nullopt, false,
         false, false},
        {"translate: credits, no tier anywhere", Kind::translate, credits, std::nullopt, false, false, false},
        {"translate: credits, paid account", Kind::translate, credits, AccountTier::paid, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh rig for each row keeps queued replies, the tier and the model's phase from
        // leaking into the next one.
        CardRig rig(row.kind, QStringLiteral("Bonjour tout le monde"));
        rig.tier = row.tier;
        // The two kinds of card call different endpoints, so the reply must be queued under the
        // name that this row's card will ask for.
        rig.f.hosted.enqueue(row.kind == Kind::rewrite ? "rewrite" : "translate", row.reply);
        InlineRewriteCardModel& model = rig.started();
        EXPECT_EQ(model.phase().kind, CardPhase::failure);
        EXPECT_EQ(model.canRetry(), row.retry);
        EXPECT_EQ(model.offersUpgrade(), row.upgrade);
        EXPECT_EQ(model.offersContact(), row.contact);
        // The rig is signed in by default, so none of these refusals may be mistaken for a missing
        // session.
        EXPECT_FALSE(model.needsSignIn());
    }
}

TEST(InlineRewriteCardModel, SignedOutCardsAskForASignIn)
{
    CardRig rig(Kind::rewrite, QStringLiteral("The cat sat on the mat."), 3, false);
    InlineRewriteCardModel& model = rig.started();
    EXPECT_EQ(model.phase().kind, CardPhase::failure);
    EXPECT_TRUE(model.needsSignIn());
    // The missing sign-in is found before anything is sent: the selected text does not leave the
    // machine.
    EXPECT_TRUE(rig.f.hosted.requests("rewrite").isEmpty());
    CardRig translate(Kind::translate, QStringLiteral("Bonjour"), 1, false);
    EXPECT_TRUE(translate.started().needsSignIn());
}

// The stream is complete, with its "done" event, but its one option equals the selected text. That
// is an empty result and not a failure, and no placeholder lingers for the two options expected.
TEST(InlineRewriteCardModel, AWholeAnswerOfNothingNewEndsEmpty)
{
    CardRig rig(Kind::rewrite, QStringLiteral("Hello there."), 2);
    rig.f.hosted.route("rewrite", [&](const ReceivedRequest&) { return rewriteStream(rig.f.hosted, {"Hello there."}); });
    InlineRewriteCardModel& model = rig.started();
    EXPECT_EQ(model.phase().kind, CardPhase::empty);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(InlineRewriteCardModel, TheSizeRulesDecideTakesLongerAndTooLong)
{
    // 1,000 units of English at 5 variations: (1.15 × 334 + 25) × 5 = 2045.5, within the limit.
    EXPECT_DOUBLE_EQ(rewriteReplyTokens(1000, 5, 3.0), (1.15 * 334 + 25) * 5);
    // One option is estimated at 1.15 × 334 + 25 = 409.1 tokens. Five make 2045.5 and six make
    // 2454.6, so the point where the card warns of a long wait lies between these two rows.
    // Changing the formula or the limit means working out both again.
    for (const auto& [variations, longer] : std::vector<std::pair<qint64, bool>>{{5, false}, {6, true}}) {
        SCOPED_TRACE(variations);
        CardRig rig(Kind::rewrite, QString(1000, QLatin1Char('a')), variations);
        rig.f.hosted.route("rewrite", [&](const ReceivedRequest&) { return rewriteStream(rig.f.hosted, {"b"}); });
        rig.started();
        // The flag is read after the answer has come, so it describes the request's size and does
        // not depend on how long the reply really took.
        EXPECT_EQ(rig.model->takesLonger(), longer);
    }
    // The same formula gives (1.15 × 6667 + 25) × 10 = 76920.5 for this selection. The card ends
    // in a failure that names a workable size, offers no retry because the text would be just as
    // long, and sends nothing.
    CardRig far(Kind::rewrite, QString(20000, QLatin1Char('a')), 10);
    InlineRewriteCardModel& model = far.started();
    EXPECT_EQ(model.phase().title, "Too long to check");
    EXPECT_TRUE(model.phase().detail.value_or(QString()).startsWith("Select up to about "));
    EXPECT_FALSE(model.canRetry());
    EXPECT_TRUE(far.f.hosted.requests("rewrite").isEmpty());
}

TEST(InlineRewriteCardModel, ARefusedClientSendsNothing)
{
    CardRig rig(Kind::translate);
    rig.model->refuseClient();
    rig.model->run();
    // Proving that nothing is sent needs time in which it could have been. The nested loop runs
    // for 50 ms; a check straight after run() would pass even if a request were waiting to go out.
    QEventLoop pause;
    QTimer::singleShot(50, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(rig.model->phase().title, "Update Parlavent");
    // Called without a name, this covers every endpoint of the fake service and not just
    // "translate".
    EXPECT_TRUE(rig.f.hosted.requests().isEmpty());
}

TEST(InlineRewriteCardModel, TranslationsStreamAndSetTheDirection)
{
    CardRig rig(Kind::translate, QStringLiteral("Bonjour à tous"), 3);
    rig.f.hosted.enqueue("translate", translationStream({"Hello everyone", "Hi all"}));
    InlineRewriteCardModel& model = rig.started();
    EXPECT_EQ(texts(model), QStringList({"Hello everyone", "Hi all"}));
    EXPECT_EQ(model.detected(), "fr");
    EXPECT_EQ(model.language(), "en");
    ASSERT_TRUE(model.translated());
    // The item is the option's zero-based place in the answer, which a later report sends back to
    // say which translation is meant.
    EXPECT_EQ(model.options()[1].suggestion.item, 1);
    EXPECT_EQ(model.options()[1].suggestion.sourceModel, "parlavent");
    // Three were asked for and two came, so one place is vacant when the stream ends.
    EXPECT_EQ(model.vacant(), 1);
    EXPECT_EQ(rig.announcer.texts(), QStringList({"1 so far. Translating the rest\u2026", "2 options"}));
    // An undetected source leaves no detected language.
    rig.f.hosted.enqueue("translate", translationStream({"Hello"}, "und"));
    // Retrying from a ready card runs the request again and replaces the answer. The "fr" found
    // earlier must go as well, or the card would name a language this reply did not detect.
    model.retry();
    rig.settle();
    EXPECT_EQ(model.detected(), std::nullopt);
}

// The first attempt fails and its retry carries the same key, which lets a service recognise a
// repeated request. The third request has another target and therefore must have another key, or
// the earlier result could be taken for its answer.
TEST(InlineRewriteCardModel, AnEqualTranslationRequestReusesItsKeyAndAChosenTargetIsRecent)
{
    CardRig rig(Kind::translate, QStringLiteral("Bonjour"), 1);
    rig.f.hosted.enqueue("translate", FakeHostedService::refusal(500, "oops"));
    InlineRewriteCardModel& model = rig.started();
    EXPECT_TRUE(model.canRetry());
    rig.f.hosted.enqueue("translate", translationStream({"Hello"}));
    model.retry();
    rig.settle();
    ASSERT_EQ(rig.keys.size(), 2u);
    EXPECT_EQ(rig.keys[0], rig.keys[1]);
    rig.f.hosted.enqueue("translate", translationStream({"Hallo"}, "fr", "de"));
    // Choosing a target does two things checked below: it makes the request differ from the last
    // one, and it puts the language among the store's recent targets.
    model.setTarget(QStringLiteral("de"));
    model.retry();
    rig.settle();
    EXPECT_NE(rig.keys[2], rig.keys[1]);
    EXPECT_TRUE(rig.store.recentTranslateTargets().contains("de"));
}

TEST(InlineRewriteCardModel, ACancelledRequestDropsItsLateArrivals)
{
    CardRig rig(Kind::translate, QStringLiteral("Bonjour"), 2);
    FakeReply slow = translationStream({"Hello", "Hi"});
    // Holding the reply back for 200 ms leaves time to supersede the request while it is still
    // open.
    slow.headDelayMs = 200;
    rig.f.hosted.enqueue("translate", slow);
    rig.model->run();
    // The second reply may be queued only after the first request has reached the service. Queued
    // earlier, the replies could be handed to the wrong requests and the test would no longer show
    // which one was dropped.
    ASSERT_TRUE(loopUntil([&] { return rig.f.hosted.requests("translate").size() == 1; }));
    rig.f.hosted.enqueue("translate", translationStream({"Good day"}));
    rig.model->retry();
    rig.settle();
    QEventLoop pause;
    // The 400 ms pause outlasts the 200 ms delay, so the superseded reply has had its chance to
    // arrive before the options are compared.
    QTimer::singleShot(400, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(texts(*rig.model), QStringList({"Good day"}));
}

// The index is clamped and does not wrap: a step back from 0 stays at 0, and three steps forward
// over three options give 1, 2 and 2. With no options it stays at 0, which is then not a valid
// index into the list.
TEST(InlineRewriteCardModel, FocusMovesWithinTheOptions)
{
    CardRig rig(Kind::translate, QStringLiteral("Bonjour"), 3);
    InlineRewriteCardModel& model = *rig.model;
    model.moveFocus(1);
    EXPECT_EQ(model.focusedIndex(), 0);  // no options
    rig.f.hosted.enqueue("translate", translationStream({"Hello", "Hi", "Good day"}));
    rig.started();
    model.moveFocus(-1);
    EXPECT_EQ(model.focusedIndex(), 0);
    model.moveFocus(1);
    model.moveFocus(1);
    model.moveFocus(1);
    EXPECT_EQ(model.focusedIndex(), 2);
    EXPECT_EQ(model.focusedOption()->suggestion.replacement, "Good day");
}

TEST(InlineRewriteCardModel, RewriteAgainWithTheSameProfileSendsNothing)
{
    CardRig rig(Kind::rewrite);
    int sends = 0;
    rig.check = [&sends](SuggestionRequest, CheckObservers, std::stop_token) -> QCoro::Task<SuggestionResponse> {
        ++sends;
        co_return SuggestionResponse{};
    };
    rig.model->rewriteAgain(rig.store.defaultProfile());
    // Gives a request that was merely queued the chance to run, so a count of zero means that none
    // was made.
    QCoreApplication::processEvents();
    EXPECT_EQ(sends, 0);
    WritingProfile other = rig.store.defaultProfile();
    // A new id is what makes this another profile; the rest is copied from the default one apart
    // from the variation count.
    other.id = QUuid::createUuid();
    other.variationCount = 7;
    rig.model->rewriteAgain(other);
    rig.settle();
    EXPECT_EQ(sends, 1);
    // The expected number follows the profile passed in, not the count of 3 that the rig stored
    // for the default profile.
    EXPECT_EQ(rig.model->expected(), 7);
}

TEST(InlineRewriteCardModel, AReportedOptionGoesAndTheLastOneClosesTheCard)
{
    CardRig rig(Kind::translate, QStringLiteral("Bonjour"), 1);
    // An option made by hand, with a fresh id and an empty suggestion. The card has no answer for
    // a report to refer to, so no reporter may open.
    InlineRewriteCardModel::Option early{QUuid::createUuid(), {}};
    rig.model->report(early);  // no answer yet
    EXPECT_EQ(rig.model->reporter(), nullptr);
    rig.f.hosted.enqueue("translate", translationStream({"Hello"}));
    InlineRewriteCardModel& model = rig.started();
    model.report(model.options()[0]);
    ASSERT_NE(model.reporter(), nullptr);
    EXPECT_EQ(model.reporter()->rowID(), model.options()[0].id);
    EXPECT_EQ(model.reporter()->kind(), SuggestionReporter::Kind::translation);
    EXPECT_TRUE(model.reporter()->choose(SuggestionReport::Reason::inaccurate));
    // Choosing a reason starts the sending, which finishes on the event loop; the fields are read
    // only once the report is recorded.
    ASSERT_TRUE(loopUntil([&] { return !rig.reports.sent.empty(); }));
    EXPECT_EQ(rig.reports.sent[0].surface, SuggestionReport::Surface::inline_);
    EXPECT_EQ(rig.reports.sent[0].mode, SuggestionReport::Mode::translate);
    EXPECT_EQ(rig.reports.sent[0].item, 0);
    // The option stays while the thanks are shown. When that hold ends the option goes, and as it
    // was the only one, the card asks to be closed.
    rig.f.clock.advance(SuggestionReporter::thanksHold);
    EXPECT_TRUE(loopUntil([&] { return rig.closes == 1; }));
    EXPECT_TRUE(model.options().empty());
    EXPECT_EQ(model.reporter(), nullptr);
}

TEST(InlineCardDirection, TheMenusCompareBaseLanguagesAndKeepTheSourceOutOfTheTargets)
{
    CardRig rig(Kind::translate, QStringLiteral("Bonjour"), 1);
    // The store is set so that the lists overlap: pt is the default target and pt-BR a recent one
    // with the same base language, while fr is both the writing language and the source. Change
    // one and the expected rows below change too.
    rig.store.setYourLanguage(QStringLiteral("pt"));
    rig.store.setRecentTranslateTargets({"pt-BR", "de", "it"});
    rig.store.setWritingLanguage(QStringLiteral("fr"));
    const QStringList voices{"fr", "de", "en", "es"};
    InlineCardDirection direction(*rig.model, [voices] { return voices; });
    // Before the first answer there is no direction to show, so the control ignores clicks, the
    // source is pending and no menu is built.
    EXPECT_FALSE(direction.takesClicks());  // nothing on screen yet
    EXPECT_TRUE(direction.fromPending());
    EXPECT_EQ(direction.makeMenu(InlineCardDirection::Side::into), nullptr);

    rig.f.hosted.enqueue("translate", translationStream({"Olá"}, "fr", "pt"));
    rig.started();
    EXPECT_TRUE(direction.takesClicks());
    EXPECT_EQ(direction.fromName(), "French");
    EXPECT_EQ(direction.intoName(), "Portuguese");
    using Row = InlineCardDirection::Row;
    // Portuguese once, as the default; the recent pt-BR is dropped; French is the source.
    EXPECT_EQ(direction.intoRows(),
              (std::vector<Row>{{"Portuguese", "default", "pt", true, true},
                                {"German", "recent", "de", false, true},
                                {"Italian", "recent", "it", false, true},
                                {"French", "", "fr", false, false}}));
    EXPECT_EQ(direction.fromRows().front(), (Row{"French", "detected", "fr", true, true}));
    // Other languages: the voices' languages by name; the source's is disabled only for the target.
    const std::vector<Row> others = direction.otherLanguageRows(QStringLiteral("fr-CA"));
    // The voices fr, de, en and es come back sorted by their names: English, French, German,
    // Spanish. The excluded tag is fr-CA and the voice is fr, so the French row is disabled by
    // base language and not by an equal tag.
    ASSERT_EQ(others.size(), 4u);
    EXPECT_EQ(others[0].title, "English");
    EXPECT_EQ(others[2].title, "German");
    EXPECT_FALSE(others[1].enabled);  // French
    // With no language to keep out, as for the source side, the whole list can be chosen.
    for (const Row& row : direction.otherLanguageRows(std::nullopt))
        EXPECT_TRUE(row.enabled);

    // A chosen source of en-US checks the row of English; choosing translates again.
    const std::size_t sent = rig.keys.size();
    direction.choose(InlineCardDirection::Side::from, QStringLiteral("en-US"));
    EXPECT_EQ(rig.model->source(), "en-US");
    // The request is counted straight after choose() without a wait, so the new translation has to
    // be started within the call itself.
    EXPECT_EQ(rig.keys.size(), sent + 1);
    EXPECT_EQ(direction.fromName(), "English (United States)");
    // Accepts "en" or a tag that begins with "en-". The hyphen matters, since a bare "en" prefix
    // would also match other language codes that start with those letters.
    for (const Row& row : direction.fromRows())
        EXPECT_EQ(row.checked, row.tag == u"en" || row.tag.startsWith(u"en-")) << row.tag.toStdString();
    direction.choose(InlineCardDirection::Side::into, QStringLiteral("pt"));  // the row already checked
    // Choosing the checked row is not ignored; it translates once more, so the count rises again.
    EXPECT_EQ(rig.keys.size(), sent + 2);
}

TEST(InlineCardDirection, AnUndetectedSourceReadsUnknown)
{
    CardRig rig(Kind::translate, QStringLiteral("Bonjour"), 1);
    rig.f.hosted.enqueue("translate", translationStream({"Hello"}, "und", "en"));
    rig.started();
    // No list of voices is given, as the names and accessible labels come from the model alone.
    InlineCardDirection direction(*rig.model, {});
    EXPECT_EQ(direction.fromName(), "Unknown");
    EXPECT_EQ(direction.fromAccessibleName(), "From Unknown. Choose the language the text is in");
    EXPECT_EQ(direction.intoAccessibleName(), "Into English. Choose the language to translate into");
}
