// The translate model against the fake hosted service on 127.0.0.1: the requests it builds, the
// states its answers become, streaming and broken streams, explanations and their fallback,
// cancellation, and copy, write-back and reports.
#include "translate/translate_model.h"

#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/loop_until.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/review_fakes.h"
#include "support/translate/fake_translate_surroundings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using State = TranslateModel::State::Case;
using TranslateCase = TranslateError::Case;

using test_support::loopUntil;

namespace {

// The fake's event builder takes raw bytes, so each event's JSON object is turned into text here
// first.
QByteArray translateData(const Json& value)
{
    return json::serialize(value);
}

// A stream of `texts` then done from `source` into `target`, with a receipt.
FakeReply translationStream(const QStringList& texts, const char* source = "fr", const char* target = "en")
{
    // Texts become translation events in list order, so the position in the list is the
    // variation's index in the model. The done event comes last and carries the languages and the
    // receipt; a later explanation request has to send that receipt, r-1, back.
    QList<QByteArray> events;
    for (const QString& text : texts)
        events << FakeHostedService::event("translation", translateData({{"text", text.toStdString()}}));
    events << FakeHostedService::event("done", translateData({{"source", source}, {"target", target}, {"receipt", "r-1"}}));
    return FakeHostedService::events(events);
}

// Answers an explanation request, which goes to the same translate endpoint as a translation but
// gets one plain JSON body instead of a stream. The source and target are both en, the shape of an
// answer for text that is already in its target language.
FakeReply explanationReply(const char* meaning, std::vector<std::string> translations = {})
{
    return FakeHostedService::json(200,
                                   {{"source", "en"},
                                    {"target", "en"},
                                    {"translations", translations},
                                    {"explanation", {{"kind", "idiom"}, {"meaning", meaning}}}});
}

// Holds one card's model with the fakes it talks to. The store, defaults and context can be
// changed between construction and make(), which is how tests set up preferences before the first
// request. The model is declared after the services it gets pointers to, so it is destroyed before
// them.
struct TranslateModelRig {
    // One flag sets both sides of the context: read-only text cannot be written back, editable
    // text can. Tests of Replace writing into the app therefore pass false.
    explicit TranslateModelRig(bool readOnly = true, QString text = QStringLiteral("Bonjour à tous"), bool signedIn = true)
    {
        if (signedIn)
            f.signIn();
        context.text = std::move(text);
        context.isReadOnly = readOnly;
        context.canWriteBack = !readOnly;
        // The selection starts at 7 rather than 0, so a written range that lost the offset would
        // show. The default text has 14 characters, which gives {7, 14}; writing "Two" over it
        // must report {7, 3}.
        context.selectedTextRange = AXRange{7, context.text.size()};
    }

    // Builds a fresh model from the current context and connects the two recorders before any
    // request starts, so no signal is missed. A second call destroys the earlier model, so
    // references from the earlier call must not be used afterwards; the store and defaults live
    // on, which lets a test look at what a later card remembers.
    TranslateModel& make()
    {
        TranslateModel::Services services;
        services.translate = TranslateModel::cloudTranslate(f.cloud);
        services.store = &store;
        services.defaults = &defaults;
        services.pasteboard = &pasteboard;
        services.announcer = &announcer;
        surroundings.app = QStringLiteral("Notes");
        services.surroundings = &surroundings;
        model = std::make_unique<TranslateModel>(context, services);
        QObject::connect(model.get(), &TranslateModel::contentChanged, [this] { ++changes; });
        QObject::connect(model.get(), &TranslateModel::finished,
                         [this](std::optional<TranslateModel::WrittenRange> range) { done.push_back(range); });
        return *model;
    }
    // Starts the card and waits for the translation to end.
    TranslateModel& started()
    {
        // Reading the surroundings is what sets off the first translation; make() by itself leaves
        // the card waiting.
        make().readAround();
        settle();
        return *model;
    }
    // Runs the event loop until the translation ends. Leaving the loading state is not enough as a
    // test, because a stream that breaks after some text stays in loading with brokeOff() set. It
    // returns at once when the model is not loading, so the call that starts a new translation has
    // to come before it. A timeout records a failure but lets the test go on.
    void settle()
    {
        EXPECT_TRUE(loopUntil([&] { return model->state().kind != State::loading || model->brokeOff(); }));
    }
    // Covers translations and explanations alike, since both go to the translate endpoint. Tests
    // index the list by the order of asking: 0 is the first translation, 1 the explanation that
    // followed it.
    QList<Json> sentBodies()
    {
        QList<Json> bodies;
        for (const ReceivedRequest& request : f.hosted.requests("translate"))
            bodies << FakeHostedService::jsonBody(request);
        return bodies;
    }

    CloudOperationsFixture f;
    InMemoryDefaults defaults;
    // The language list is fixed to en-US so results do not depend on the machine. Read-only tests
    // see en-US as the target until a target is chosen.
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    SelectionContext context;
    FakeTranslateSurroundings surroundings;
    // Short names for fields of the fake surroundings. They are declared after it because a
    // reference member must bind to an object that already exists.
    std::optional<QString>& around = surroundings.around;
    WriteResult& writeResult = surroundings.writeResult;
    std::vector<Suggestion>& written = surroundings.written;
    std::unique_ptr<TranslateModel> model;
    int changes = 0;
    // One entry for each finished signal. A range means text was written back; nullopt means the
    // card ended without a write, as after a copy or once each variation has been reported.
    std::vector<std::optional<TranslateModel::WrittenRange>> done;
};

}  // namespace

// Sends one request for read-only text and one for editable text from the same stored settings, so
// the differences in the bodies come from the kind of text alone.
TEST(TranslateModel, RequestFollowsTheKindOfText)
{
    struct Row {
        bool readOnly;
        Json expected;  // fields that must be sent; null: must be absent
    };
    const std::vector<Row> rows{
        {true,
         {{"variations", 1}, {"purpose", "read"}, {"target", "en-US"}, {"yourLanguage", nullptr}, {"writingLanguage", nullptr}}},
        {false,
         {{"variations", 4}, {"purpose", nullptr}, {"target", nullptr}, {"yourLanguage", "de"}, {"writingLanguage", "fr"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.readOnly ? "read-only" : "editable");
        TranslateModelRig rig(row.readOnly);
        rig.store.setYourLanguage(QStringLiteral("de"));
        rig.store.setWritingLanguage(QStringLiteral("fr"));
        // Set to 4 for both rows, yet the read-only row expects 1: the profile's count applies to
        // editable text only.
        rig.store.setVariationCount(rig.store.defaultProfile().id, 4);
        rig.f.hosted.route("translate", [](const ReceivedRequest&) { return translationStream({"Hello everyone"}); });
        TranslateModel& model = rig.make();
        WritingProfile profile = model.profile();
        // 2 spaces, 250 letters and a newline make 253 characters, well over the limit of 200. The
        // length of 200 also marks the request that carries the changed profile.
        profile.customInstructions = "  " + QString(250, u'x') + "\n";
        model.setProfile(profile);
        model.readAround();
        rig.settle();
        // On a loaded machine the request of the first profile may reach the server too: the one
        // sent with the changed profile (its instructions clipped to 200) is the one that counts.
        const QList<Json> bodies = rig.sentBodies();
        const auto changed = std::find_if(bodies.begin(), bodies.end(), [](const Json& body) {
            return body.value("instructions", std::string()).size() == 200u;
        });
        // Stops the test before the end iterator would be dereferenced on the next line.
        ASSERT_NE(changed, bodies.end());
        const Json& sent = *changed;
        for (const auto& [key, value] : row.expected.items()) {
            SCOPED_TRACE(key);
            // Absence is checked with contains(), because value() with a null default would give
            // the same answer for a missing key and for one sent as null.
            if (value.is_null())
                EXPECT_FALSE(sent.contains(key));
            else
                EXPECT_EQ(sent.value(key, Json()), value);
        }
        EXPECT_EQ(sent.value("instructions", std::string()).size(), 200u);
    }
}

TEST(TranslateModel, ReadOnlyResultStoresTheReadersChoicesAndDetectsTheSource)
{
    TranslateModelRig rig;
    // Has to be set before started(), which hands the context to the new model.
    rig.context.viaCopy = true;
    rig.f.hosted.route("translate", [](const ReceivedRequest& request) {
        const Json body = FakeHostedService::jsonBody(request);
        // The reply says it when the request names a source and fr when it does not, so a detected
        // language that wrongly followed a chosen source would turn from fr to it. The target is
        // echoed back. The temporary behind c_str() lives until the full expression ends, and
        // translationStream has copied the text by then.
        return translationStream({"Hello everyone"}, body.contains("source") ? "it" : "fr", body.value("target", "en").c_str());
    });
    TranslateModel& model = rig.started();
    ASSERT_EQ(model.state().kind, State::ready);
    EXPECT_EQ(model.detected(), "fr");
    EXPECT_EQ(model.copyText(), "Hello everyone");
    // The default target en-US was used but must not be stored: only an explicit choice becomes a
    // preference.
    EXPECT_FALSE(rig.defaults.stored(SettingKeys::readingLanguage));  // no target chosen
    EXPECT_FALSE(rig.defaults.stored(SettingKeys::readingProfileID));
    ASSERT_TRUE(model.copyNote());  // the first copied selection gets the note
    EXPECT_EQ(model.resultAnnouncement(), "French \u2192 English (United States), Hello everyone. " + *model.copyNote());

    // A target picked in the picker is kept as the reading language; a chosen source leaves the
    // detected one alone.
    model.openPicker("target");
    // Picking closes the picker and starts a new translation in one step, which is why the wait
    // follows directly.
    model.pickLanguage("de");
    EXPECT_EQ(model.picking(), std::nullopt);
    rig.settle();
    EXPECT_EQ(rig.defaults.stored(SettingKeys::readingLanguage), "de");
    model.openPicker("source");
    model.pickLanguage("it");
    rig.settle();
    EXPECT_EQ(model.detected(), "fr");

    // A profile chosen in the switch becomes the reading profile.
    const std::optional<WritingProfile> added = rig.store.addProfile();
    ASSERT_TRUE(added);
    model.chooseProfile(added->id.toString());
    rig.settle();
    // The id goes in as Qt writes it, with braces and in lower case, but is stored without braces
    // and in upper case. A comparison with the plain toString() would fail.
    EXPECT_EQ(rig.defaults.stored(SettingKeys::readingProfileID), added->id.toString(QUuid::WithoutBraces).toUpper());

    // The note shows once only: a later card of a copied selection has none.
    TranslateModel& later = rig.started();
    EXPECT_EQ(later.state().kind, State::ready);
    EXPECT_FALSE(later.copyNote());
}

// Each row gives the fake one answer, or none when signed out, and checks the whole visible
// outcome: state, error kind, title and failure mark, with nothing to show or copy.
TEST(TranslateModel, FailuresBecomeStatesWithTheirTexts)
{
    struct Row {
        const char* name;
        bool signedIn;
        std::optional<FakeReply> reply;
        State state;
        std::optional<TranslateCase> error;
        QString title;
        bool oops;
    };
    const std::vector<Row> rows{
        {"signed out", false, std::nullopt, State::signedOut, std::nullopt, "Sign in to translate", false},
        {"rate limited", true, FakeHostedService::refusal(429, "rate_limited"), State::failed, TranslateCase::rateLimited,
         "Too many translations this minute. Try again in a moment.", true},
        {"too long", true, FakeHostedService::json(400, {{"error", "text_too_long"}}), State::failed, TranslateCase::tooLong,
         "Too long to translate", false},
        {"stream cut before any text", true,
         [] {
             // The stream opens properly and is cut with no event sent. With no text to keep, the
             // card goes to failed; once some text has arrived, a break leaves it in loading with
             // brokeOff() set.
             FakeReply reply = FakeHostedService::events({});
             reply.cutOff = true;
             return reply;
         }(),
         State::failed, TranslateCase::failed, "Couldn\u2019t finish this translation", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TranslateModelRig rig(true, QStringLiteral("Bonjour"), row.signedIn);
        if (row.reply)
            rig.f.hosted.enqueue("translate", *row.reply);
        TranslateModel& model = rig.started();
        EXPECT_EQ(model.state().kind, row.state);
        // Both sides are optionals, so the signed-out row passes only if there is no error at all,
        // not merely a different one.
        EXPECT_EQ(model.state().error ? std::optional(model.state().error->kind()) : std::nullopt, row.error);
        EXPECT_EQ(model.statusTitle(), row.title);
        EXPECT_EQ(model.markFailed(), row.oops);
        EXPECT_FALSE(model.shownResult());
        EXPECT_FALSE(model.copyText());
    }
}

TEST(TranslateModel, AStreamThatBreaksOffKeepsWhatArrived)
{
    TranslateModelRig rig(false);
    // Three variations are asked for but two arrive before the error event, which leaves one
    // outstanding at the break.
    rig.store.setVariationCount(rig.store.defaultProfile().id, 3);
    FakeReply reply = FakeHostedService::events({
        FakeHostedService::event("translation", translateData({{"text", "One"}})),
        FakeHostedService::event("translation", translateData({{"text", "Two"}})),
        FakeHostedService::event("error", translateData({{"error", "upstream"}})),
    });
    rig.f.hosted.enqueue("translate", reply);
    TranslateModel& model = rig.started();
    EXPECT_EQ(model.state().kind, State::loading);
    EXPECT_TRUE(model.brokeOff());
    EXPECT_EQ(model.arrived(), QStringList({"One", "Two"}));
    // The third variation can no longer come, so its placeholder is gone: 0 rather than 3 - 2 = 1.
    EXPECT_EQ(model.placeholderCount(), 0);
    EXPECT_EQ(model.shownVariations(), (std::vector<qsizetype>{0, 1}));
    EXPECT_EQ(rig.announcer.texts(),
              QStringList({"1 so far. Translating the rest\u2026", "Couldn\u2019t finish this translation"}));
    // wanted() is asked at the time of the check, not when the announcement was posted, so a
    // progress message can lose its point while it waits.
    EXPECT_FALSE(rig.announcer.posts[0].wanted());  // the stream broke off before it was due
    // Copy is ignored while loading, even with variations in.
    model.copy();
    EXPECT_TRUE(rig.done.empty());
    // A replace of an arrived variation still writes it.
    model.replace(1);
    ASSERT_EQ(rig.written.size(), 1u);
    EXPECT_EQ(rig.written[0].replacement, "Two");
    ASSERT_EQ(rig.done.size(), 1u);
    // The start is that of the original selection, 7, and the length is that of the written text:
    // "Two" has 3 characters.
    EXPECT_EQ(rig.done[0], (TranslateModel::WrittenRange{7, 3}));
}

// Replies are told apart by their target: "it" is slow and the others are immediate. That makes it
// possible to overtake or cancel a request while its answer is still on the way.
TEST(TranslateModel, ANewTranslationKeepsTheOldResultAndDropsTheOlderAnswer)
{
    TranslateModelRig rig;
    rig.f.hosted.route("translate", [](const ReceivedRequest& request) {
        const std::string target = FakeHostedService::jsonBody(request).value("target", "en");
        FakeReply reply = translationStream({QString::fromStdString("into " + target)}, "fr", target.c_str());
        if (target == "it")
            reply.headDelayMs = 400;  // slow: a newer request overtakes it
        return reply;
    });
    TranslateModel& model = rig.started();
    ASSERT_EQ(model.copyText(), "into en-US");

    model.setTarget(QStringLiteral("it"));
    model.translate();
    // Checked without running the event loop: translate() has to switch to loading before it
    // returns, or settle() would end on the old ready state.
    EXPECT_EQ(model.state().kind, State::loading);
    EXPECT_EQ(model.shownResult(), model.kept());  // the old result stays on show
    EXPECT_EQ(model.copyText(), "into en-US");
    EXPECT_EQ(model.placeholderCount(), 0);

    // Restarting while loading keeps the kept result; the slow answer is dropped.
    model.setTarget(QStringLiteral("de"));
    model.translate();
    // The second translate() starts from loading, where there is no fresh ready result to keep, so
    // the one kept earlier must be carried over.
    EXPECT_TRUE(model.kept());
    rig.settle();
    EXPECT_EQ(model.copyText(), "into de");
    // An event loop rather than a sleep, so a late answer would really be delivered during the
    // pause. 600 ms outlasts the 400 ms delay of the "it" reply.
    QEventLoop pause;
    QTimer::singleShot(600, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(model.copyText(), "into de");
    EXPECT_EQ(model.state().result->target, "de");

    // Cancelled outright: nothing lands.
    model.setTarget(QStringLiteral("it"));
    model.translate();
    // Cancelling stops the request but does not change the state: the card stays in loading with
    // nothing arrived, even after the reply's delay has passed.
    model.cancelTasks();
    QTimer::singleShot(600, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(model.state().kind, State::loading);
    EXPECT_TRUE(model.arrived().isEmpty());
}

// Follows one explanation through opening, reuse, a change of the surrounding switch, a failure
// and a retry, counting the requests along the way.
TEST(TranslateModel, ExplanationsOpenOnceFailAndFollowTheSurroundingSwitch)
{
    TranslateModelRig rig;
    rig.around = QStringLiteral("Il dit: Bonjour à tous, puis partit.");
    // Written before the model is made, so the explanation starts folded and the first request is
    // the translation alone.
    rig.defaults.write(SettingKeys::readingExplainOpen, false);
    rig.store.setExplainAround(false);
    // Taken in order, one for each explanation request: a success, a failure, then the retry.
    // There is no fourth, so an extra request would run the list dry.
    QList<FakeReply> explainReplies{explanationReply("A greeting"), FakeHostedService::refusal(500, "oops"),
                                    explanationReply("A greeting to all")};
    rig.f.hosted.route("translate", [&](const ReceivedRequest& request) {
        // Both kinds of request share the endpoint; the explain flag is what tells them apart.
        if (FakeHostedService::jsonBody(request).value("explain", false))
            return explainReplies.takeFirst();
        return translationStream({"Hello everyone"});
    });
    TranslateModel& model = rig.started();
    EXPECT_TRUE(model.explainer()->canExplain());
    EXPECT_FALSE(model.explainer()->hasExplanation());

    // Opening sets the state to loading at once and stores the open choice; the answer arrives
    // later through the event loop.
    model.explainer()->toggleOpen();
    EXPECT_EQ(model.explainer()->state().kind, TranslateModel::Explaining::Case::loading);
    EXPECT_EQ(rig.defaults.stored(SettingKeys::readingExplainOpen), true);
    ASSERT_TRUE(loopUntil([&] { return model.explainer()->explanation().has_value(); }));
    EXPECT_EQ(model.explainer()->state().kind, TranslateModel::Explaining::Case::idle);
    EXPECT_TRUE(model.explainer()->hasExplanation());
    QList<Json> bodies = rig.sentBodies();
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[1].value("receipt", ""), "r-1");
    EXPECT_EQ(bodies[1].value("translation", ""), "Hello everyone");
    // The surroundings do have a sentence to offer here, so its absence shows that the switch
    // decides.
    EXPECT_FALSE(bodies[1].contains("around"));

    // Folding and opening asks nothing more.
    model.explainer()->toggleOpen();
    model.explainer()->toggleOpen();
    EXPECT_EQ(rig.sentBodies().size(), 2);

    // Turning the surrounding context on asks again, with the sentence; that one fails.
    rig.store.setExplainAround(true);
    // The store change alone causes the new request, with no call on the explainer. The old
    // explanation is dropped and does not come back when the new request fails.
    ASSERT_TRUE(loopUntil([&] { return model.explainer()->state().kind == TranslateModel::Explaining::Case::failed; }));
    EXPECT_FALSE(model.explainer()->explanation());
    EXPECT_EQ(rig.announcer.texts().back(), "Couldn\u2019t find the meaning.");
    bodies = rig.sentBodies();
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_EQ(bodies[2].value("around", ""), rig.around->toStdString());

    // Try again.
    model.explainer()->explain();
    ASSERT_TRUE(loopUntil([&] { return model.explainer()->explanation().has_value(); }));
    EXPECT_EQ(model.explainer()->meaning(), "A greeting to all");
}

// When the service says the text is already in the target language, the model asks for an
// explanation instead. The rows cover how that second request can end, and the length at which it
// is no longer made.
TEST(TranslateModel, TextAlreadyInTheTargetIsExplainedWhenShort)
{
    struct Row {
        const char* name;
        qsizetype length;
        std::optional<FakeReply> explainReply;
        State state;
        std::optional<QString> copyText;
        TranslateModel::Explaining::Case explaining;
    };
    // The limit is inclusive: 1000 characters are still explained, 1001 are not. Used-up credits
    // leave the card ready with nothing to copy, while any other failure of the explanation here
    // makes the card fail.
    const std::vector<Row> rows{
        {"explained", 1000, explanationReply("To be sure"), State::ready, QString("To be sure"),
         TranslateModel::Explaining::Case::idle},
        {"credits used up", 1000, FakeHostedService::refusal(402, "credits_exhausted"), State::ready, std::nullopt,
         TranslateModel::Explaining::Case::creditsUsed},
        {"explanation failed", 1000, FakeHostedService::refusal(500, "oops"), State::failed, std::nullopt,
         TranslateModel::Explaining::Case::idle},
        {"too long to explain", 1001, std::nullopt, State::failed, std::nullopt, TranslateModel::Explaining::Case::idle},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TranslateModelRig rig(true, QString(row.length, u'a'));
        // Queued first so that it answers the translation; the explanation reply, if the row has
        // one, answers the request that follows.
        rig.f.hosted.enqueue("translate", FakeHostedService::json(422, {{"error", "already_in_target"}, {"target", "en"}}));
        if (row.explainReply)
            rig.f.hosted.enqueue("translate", *row.explainReply);
        TranslateModel& model = rig.started();
        EXPECT_EQ(model.state().kind, row.state);
        EXPECT_EQ(model.copyText(), row.copyText);
        EXPECT_EQ(model.explainer()->state().kind, row.explaining);
        // Two requests when the fallback is tried, one when the text is too long for it. The state
        // stays loading between the two, so started() does not return early.
        EXPECT_EQ(rig.f.hosted.requests("translate").size(), row.explainReply ? 2 : 1);
        if (row.state == State::failed) {
            // The card reports the first answer, already in target, and not the error of the
            // explanation that failed after it.
            EXPECT_EQ(model.state().error->kind(), TranslateCase::alreadyInTarget);
            continue;
        }
        EXPECT_TRUE(model.explainer()->explanationOnly());
        EXPECT_FALSE(model.offersReport());
        EXPECT_EQ(model.state().result->source, model.state().result->target);
    }
}

// Runs the actions on one ready result of three variations, in an order where later steps build on
// earlier ones: the counts in written and done add up across the test.
TEST(TranslateModel, CopyWriteBackAndReports)
{
    TranslateModelRig rig(false);
    rig.store.setVariationCount(rig.store.defaultProfile().id, 3);
    rig.f.hosted.route("translate", [](const ReceivedRequest&) { return translationStream({"A", "B", "C"}); });
    TranslateModel& model = rig.started();
    ASSERT_EQ(model.variations(), QStringList({"A", "B", "C"}));

    // A stale write shows the problem on that variation and keeps the card.
    rig.writeResult = WriteResult::stale();
    model.replace(1);
    ASSERT_TRUE(model.problem());
    EXPECT_EQ(model.problem()->index, 1);
    EXPECT_EQ(rig.announcer.texts().back(), "This line changed \u2014 the fix no longer fits.");
    EXPECT_TRUE(rig.done.empty());
    // Out of range does nothing.
    model.replace(3);
    // Valid indexes are 0 to 2. The one recorded write is the stale attempt above, since the fake
    // records refused writes too.
    EXPECT_EQ(rig.written.size(), 1u);

    // Reports: the form opens on a variation of the ready result; sending them all closes.
    model.startReport(5);
    EXPECT_FALSE(model.report());
    model.startReport(1);
    ASSERT_TRUE(model.report());
    EXPECT_EQ(model.reports()->reportView(), "reasons");
    EXPECT_FALSE(model.canCopy());  // the form fills the card
    // Escape closes the report form first and returns true, so the card itself stays open.
    EXPECT_TRUE(model.escape());
    EXPECT_FALSE(model.report());
    // Reported out of order, so hiding one variation must not shift the indexes of the others.
    // After the third nothing is left to show, and the card finishes with no written range.
    for (qsizetype index : {1, 0, 2})
        model.markReported(index);
    EXPECT_TRUE(model.shownVariations().empty());
    ASSERT_EQ(rig.done.size(), 1u);
    EXPECT_EQ(rig.done[0], std::nullopt);

    // Copy takes the first variation, even a reported one.
    model.copy();
    EXPECT_EQ(rig.pasteboard.string(), "A");
    // The first finish came from the reports, the second from this copy.
    EXPECT_EQ(rig.done.size(), 2u);
}

// Checks that the picker and Escape work as layers: while a picker is open the card cannot be
// copied from, and Escape takes away the picker before it lets the window close.
TEST(TranslateModel, PickerAndEscape)
{
    TranslateModelRig rig;
    rig.f.hosted.route("translate", [](const ReceivedRequest&) { return translationStream({"Hello everyone"}); });
    TranslateModel& model = rig.started();
    const int before = rig.changes;
    model.closePicker();  // none open: still tells the window
    EXPECT_EQ(rig.changes, before + 1);
    model.pickLanguage("de");  // no picker open: nothing happens
    EXPECT_EQ(model.state().kind, State::ready);

    model.openPicker("target");
    EXPECT_FALSE(model.canCopy());
    // The caller owns the object makePicker() returns, so it is held in a unique_ptr.
    std::unique_ptr<QObject> picker(model.makePicker());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("title").toString(), "Translate into");
    EXPECT_TRUE(model.escape());
    EXPECT_FALSE(model.picking());
    EXPECT_FALSE(model.escape());  // nothing left: the window closes
    EXPECT_TRUE(model.canCopy());
}

TEST(TranslateModel, EditableTextRecordsAChosenTarget)
{
    TranslateModelRig rig(false);
    rig.store.setYourLanguage(QStringLiteral("en"));
    // Already holds fr, so the list shows whether a regional variant replaces its base language or
    // is added beside it.
    rig.store.setRecentTranslateTargets({"de", "fr", "it"});
    rig.f.hosted.route("translate", [](const ReceivedRequest&) { return translationStream({"Salut"}, "en", "fr"); });
    TranslateModel& model = rig.make();
    model.readAround();  // no target chosen: nothing recorded
    rig.settle();
    EXPECT_EQ(rig.store.recentTranslateTargets(), QStringList({"de", "fr", "it"}));
    // A chosen target goes first and pushes out its own language; your language is never recorded.
    for (const char* target : {"fr-CA", "en-GB"}) {
        model.setTarget(QString::fromUtf8(target));
        model.translate();
        rig.settle();
    }
    // fr-CA goes to the front and removes fr, giving fr-CA, de, it. en-GB then changes nothing,
    // because it counts as your language, en.
    EXPECT_EQ(rig.store.recentTranslateTargets(), QStringList({"fr-CA", "de", "it"}));
}

// Runs the same refusal through Copy and through Replace, which falls back to copying in a
// read-only app. The problem must appear on the variation that was pressed, and a second press
// must still work.
TEST(TranslateModel, ACopyTheClipboardDidNotTakeKeepsTheCard)
{
    enum class Press { copy, replaceInAReadOnlyApp };
    for (const Press press : {Press::copy, Press::replaceInAReadOnlyApp}) {
        TranslateModelRig rig;  // read-only: Replace copies
        rig.store.setVariationCount(rig.store.defaultProfile().id, 2);
        // The fake streams two variations whatever the request asks for, so index 1 exists for the
        // Replace case.
        rig.f.hosted.route("translate", [](const ReceivedRequest&) { return translationStream({"A", "B"}); });
        TranslateModel& model = rig.started();
        const qsizetype index = press == Press::copy ? 0 : 1;
        const auto pressed = [&] { press == Press::copy ? model.copy() : model.replace(index); };

        rig.pasteboard.refuseWrites = true;  // another program keeps the clipboard
        pressed();
        EXPECT_TRUE(rig.done.empty());
        ASSERT_TRUE(model.problem());
        EXPECT_EQ(model.problem()->index, index);
        EXPECT_EQ(model.problem()->problem, (ReviewCardProblem{ReviewCardProblem::Kind::notCopied, std::nullopt}));
        EXPECT_EQ(rig.announcer.texts().back(), "Couldn\u2019t copy to the clipboard.");

        rig.pasteboard.refuseWrites = false;
        pressed();
        // Exactly one finish: the refused attempt added none, and the retry ends the card.
        EXPECT_EQ(rig.done.size(), 1u);
        EXPECT_EQ(rig.pasteboard.string(), index == 0 ? "A" : "B");
    }
}

// The first translation is answered with already in target, which starts the explanation fallback.
// A new target is then chosen while that fallback is pending, and its late refusal must not touch
// the new result.
TEST(TranslateModel, ASupersededExplanationFallbackChangesNothing)
{
    TranslateModelRig rig(true, QStringLiteral("break a leg"));
    rig.defaults.write(SettingKeys::readingExplainOpen, false);  // the new result asks nothing itself
    rig.f.hosted.route("translate", [](const ReceivedRequest& request) {
        const Json body = FakeHostedService::jsonBody(request);
        // Tested before the target, so an explanation request gets the slow refusal whatever
        // language it names.
        if (body.value("explain", false)) {
            FakeReply reply = FakeHostedService::refusal(402, "credits_exhausted");
            reply.headDelayMs = 400;  // still on its way when the user picks another target
            return reply;
        }
        if (body.value("target", "") == "de")
            return translationStream({"Hals- und Beinbruch"}, "en", "de");
        return FakeHostedService::json(422, {{"error", "already_in_target"}, {"target", "en"}});
    });
    TranslateModel& model = rig.make();
    model.readAround();
    // Waits for the second request to reach the server, because choosing the new target any
    // earlier would supersede the translation and not the fallback.
    ASSERT_TRUE(loopUntil([&] { return rig.f.hosted.requests("translate").size() == 2; }));  // the fallback is asked
    model.setTarget(QStringLiteral("de"));
    model.translate();
    rig.settle();
    QEventLoop pause;
    // 600 ms is longer than the 400 ms delay, so the refusal would have arrived by the time of the
    // checks.
    QTimer::singleShot(600, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(model.state().kind, State::ready);
    EXPECT_EQ(model.copyText(), "Hals- und Beinbruch");
    // If the late 402 were still applied, this would be creditsUsed and the credits message would
    // have been announced.
    EXPECT_EQ(model.explainer()->state().kind, TranslateModel::Explaining::Case::idle);
    EXPECT_FALSE(rig.announcer.texts().contains("Today\u2019s credits are used up"));
}
