/*
 * Runs checks from a selected text to the state of the review, with scripted services and a
 * hand-driven clock in place of real ones. A test fills in the script, calls checkSelection,
 * advances the clock to let groups arrive, calls settle so that queued work runs, and then reads
 * the review model, the recorded requests and the log. The later tests cover the offer to check as
 * you type: when it is made, that a review is asked once, and which sources, apps and languages
 * rule it out.
 */
#include "flows/check_start.h"

#include "capture/accessibility_trust.h"
#include "capture/copy_to_read.h"
#include "cloud/providers/provider_registry.h"
#include "inline/auto_check_offer.h"
#include "inline/inline_settings.h"
#include "model/check_targets.h"
#include "model/cloud_check_error.h"
#include "platform/language_recognizer.h"
#include "review/review_harness.h"
#include "support/capture/front_app_desk.h"
#include "support/common/log_capture.h"
#include "support/flows/scripted_check_services.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/simulated_key_poster.h"
#include "support/platform/simulated_secure_event_input.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Matches info lines by their beginning only, for messages whose tail holds details the test does
// not fix.
bool loggedStartingWith(const LogCapture& capture, const QString& prefix)
{
    return std::any_of(capture.lines.begin(), capture.lines.end(),
                       [&](const auto& line) { return line.type == QtInfoMsg && line.message.startsWith(prefix); });
}

// Reports the permission as granted, so results don't depend on the settings of the machine that
// runs the tests.
class GrantedTrust final : public AccessibilityTrust {
public:
    bool isGranted() const override { return true; }
};

// The router over a simulated desktop, and a check start whose AI source the test scripts: it
// streams `groups` (each after 100 ms on the manual clock), an optional tone reading, then
// answers or fails.
class CheckStartTest : public ::testing::Test {
protected:
    // The order of these members matters. Later ones hold references or pointers to earlier ones:
    // copy to the desk and the clock, router to copy, start to router and services. C++ builds
    // them from top to bottom and destroys them in reverse, so start goes before anything it uses.
    FrontAppDesk desk;
    GrantedTrust trust;
    SimulatedPasteboard pasteboard;
    SimulatedKeyPoster keys;
    SimulatedSecureEventInput secureInput;
    ManualClock clock;
    CopyToRead copy{pasteboard, keys, desk.workspace, secureInput, clock, 42};
    ShortcutPressRouter router{trust, desk.workspace, copy, nullptr, 42};
    // The fixes in the tests count their offsets in this text: "Teh" is at 0 and "sat" at 8.
    ReviewHarness review{QStringLiteral("Teh cat sat.")};

    ScriptedCheckServices services;
    // These references are short names for fields of services, so a test that assigns to groups
    // changes the script itself. They have to come after services.
    std::vector<std::vector<Suggestion>>& groups = services.groups;
    std::optional<ToneReading>& tone = services.tone;
    std::exception_ptr& failure = services.failure;
    std::vector<SuggestionRequest>& requests = services.requests;
    CloudProviderCatalogSnapshot& catalog = services.catalog;
    WritingProfile& profile = services.writingProfile;
    int sawSuggestion = 0;
    FakeInlineSettings inlineSettings;
    // Set to English, so the tests that expect an offer need "en" among the offered languages.
    FixedLanguageRecognizer recognizer{LanguageHypothesis{QStringLiteral("en"), 0.99}};
    std::optional<RunningApplication>& app = services.app;
    QStringList& offered = services.offered;
    QStringList refreshedOffer{QStringLiteral("en"), QStringLiteral("de")};  // what the service answers when asked
    int languageRefreshes = 0;

    // showLoading hands out the same model each time, so a second check or a rewrite within a test
    // lands in the same review. The settings, recognizer and clock are passed as plain pointers
    // and stay owned by the fixture.
    CheckStart start{router,
                     CheckStartInputs{
                         .showLoading = [this](const SelectionContext&) { return &review.model; },
                         .services = services,
                         .inlineSettings = &inlineSettings,
                         .recognizer = &recognizer,
                         .clock = &clock,
                         .ownBundleIdentifier = QStringLiteral("parlavent"),
                     }};

    CheckStartTest()
    {
        // Shares the clock the tests advance; the scripted delays pass only when a test moves it.
        services.clock = &clock;
        services.writingProfile = reviewProfile(QStringLiteral("Work"), 3);
        services.preferred = {QStringLiteral("en-GB")};
        // Starts equal to the refreshed list, so a refresh changes nothing unless a test sets the
        // two apart.
        services.offered = refreshedOffer;
        QObject::connect(&start, &CheckStart::suggestionSeen, [this] { ++sawSuggestion; });
        // Connected without a receiver object, so the lambda runs directly inside the signal and
        // the new list is in place before the emitting code goes on.
        QObject::connect(&start, &CheckStart::offeredLanguagesWanted, [this] {
            ++languageRefreshes;
            offered = refreshedOffer;
        });
    }

    // The range spans the whole text from 0, as if the field held nothing but the selection.
    SelectionContext context(const QString& text)
    {
        return SelectionContext{.text = text, .selectedTextRange = AXRange{0, text.size()}, .canWriteBack = true};
    }
    // Handling one event can queue another, hence several passes. This does not move the manual
    // clock, so a group still waiting for its delay stays away.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(CheckStartTest, StreamedGroupsReachTheReviewAndTheCheckFinishes)
{
    groups = {{reviewFix(0, "Teh", "The")}};
    LogCapture lines;
    start.checkSelection(context(QStringLiteral("Teh cat sat.")), std::nullopt);
    // Checked before the clock moves: the review is already loading and the request has been sent
    // by the time checkSelection returns.
    EXPECT_TRUE(review.model.displayState().isLoading());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].steering.mode(), SuggestionMode::check);
    // A check replaces sentence by sentence, while a tone rewrite works on the whole selection.
    EXPECT_EQ(requests[0].steering.replacementScope(), ReplacementScope::sentence);

    clock.advance(100ms);
    settle();
    EXPECT_EQ(review.model.suggestions().size(), 1u);
    EXPECT_TRUE(review.model.isFinished());
    EXPECT_EQ(sawSuggestion, 1);
    EXPECT_TRUE(
        lines.contains(QtInfoMsg, QStringLiteral("Detection complete: 1 suggestion(s) streamed, 0 left out for the layout")));
}

TEST_F(CheckStartTest, AStopDropsLaterGroupsAndLeavesTheReviewUnfinished)
{
    // With 100 ms for each group, the first is due at 100 ms and the second at 200 ms, which
    // leaves room to stop between them.
    groups = {{reviewFix(0, "Teh", "The")}, {reviewFix(8, "sat", "sits")}};
    tone = ToneReading{{ToneLabel::cold}, false, {}};
    LogCapture lines;
    start.checkSelection(context(QStringLiteral("Teh cat sat.")), std::nullopt);
    clock.advance(100ms);
    settle();
    ASSERT_EQ(review.model.suggestions().size(), 1u);

    // From here on the second group and the tone must both be dropped, though the script still
    // holds them.
    review.model.stopArriving();
    clock.advance(100ms);
    settle();
    EXPECT_EQ(review.model.suggestions().size(), 1u);
    EXPECT_FALSE(review.model.tone().has_value());
    // A stopped check does not count as finished, and the suggestion that had already arrived
    // stays.
    EXPECT_FALSE(review.model.isFinished());
    EXPECT_TRUE(lines.contains(QtInfoMsg, QStringLiteral("Ignoring stale detection response")));
}

TEST_F(CheckStartTest, ANewerPressSupersedesTheCheck)
{
    groups = {{reviewFix(0, "Teh", "The")}};
    LogCapture lines;
    start.checkSelection(context(QStringLiteral("Teh cat sat.")), std::nullopt);
    // Does by hand what a newer press brings about: the counter moves on and the running task is
    // cancelled, both before the first group is due.
    router.incrementPressCounter();
    router.runningTask().cancelAll();
    clock.advance(100ms);
    settle();
    EXPECT_TRUE(review.model.suggestions().empty());
    EXPECT_FALSE(review.model.isFinished());
}

TEST_F(CheckStartTest, TooLongTextsFailBeforeAnythingIsSent)
{
    LogCapture lines;
    // 13 characters repeated 3000 times make 39,000 UTF-16 units, well beyond what a single check
    // accepts.
    const QString text = QString(QStringLiteral("Words go on. ")).repeated(3000);
    start.checkSelection(context(text), std::nullopt);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(review.model.displayState().isFailure());
    // A refused text still ends the review, so it does not stay in its loading state.
    EXPECT_TRUE(review.model.isFinished());
    const auto& state = std::get<SuggestionsDisplayState::Failure>(review.model.displayState().state);
    // Either title will do, as the test does not depend on which of the length limits is hit
    // first.
    EXPECT_TRUE(state.message == CheckSources::tooLongTitle() || state.message == CheckSources::tooLongAtOnceTitle());
    ASSERT_TRUE(review.model.failureDetail().has_value());
    // The length is part of the expected prefix, but the limit that follows it is left open, so a
    // changed limit does not break this test.
    EXPECT_TRUE(loggedStartingWith(lines, QStringLiteral("Hotkey pressed: %1 UTF-16 units is past the ").arg(text.size())));
}

TEST_F(CheckStartTest, AFailureWithoutASelectedProviderShowsTheGeneralTitle)
{
    // The catalog has no selected provider here, so there is no name to put in the title and the
    // general wording is used.
    failure = std::make_exception_ptr(CloudCheckError(CloudCheckError::Case::adapterFailure));
    LogCapture lines;
    start.checkSelection(context(QStringLiteral("Teh cat sat.")), std::nullopt);
    settle();
    ASSERT_TRUE(review.model.displayState().isFailure());
    EXPECT_EQ(std::get<SuggestionsDisplayState::Failure>(review.model.displayState().state).message,
              QStringLiteral("Couldn’t finish this check"));
    // The cause goes to the log only; a text that is too long does get a detail.
    EXPECT_FALSE(review.model.failureDetail().has_value());
    EXPECT_TRUE(review.model.isFinished());
    EXPECT_TRUE(loggedStartingWith(lines, QStringLiteral("Cloud suggestion leg failed: ")));
}

TEST_F(CheckStartTest, AToneIsAwaitedFromOneHundredFiftyUnits)
{
    groups = {{reviewFix(0, "aaa", "a")}};  // the check stays open, so the review still awaits its tone
    // 146 letters and the three characters of " b." make 149, one short of the threshold.
    const QString short149 = QString(u'a').repeated(146) + QStringLiteral(" b.");
    ASSERT_EQ(short149.size(), 149);
    // With its padding the text is 152 units long, yet no tone is awaited, so outer whitespace is
    // not counted.
    start.checkSelection(context(QStringLiteral("  ") + short149 + QStringLiteral("\n")), std::nullopt);
    EXPECT_FALSE(review.model.awaitsTone());
    // One more letter makes exactly 150, which is enough.
    start.checkSelection(context(short149 + u'c'), std::nullopt);
    EXPECT_TRUE(review.model.awaitsTone());
}

TEST_F(CheckStartTest, AToneRewriteLeadsWithTheToneInstruction)
{
    profile.customInstructions = QStringLiteral("Keep it short.");
    // At 66 units this is below the length from which a tone is awaited, but a tone that does
    // arrive can still be offered for a rewrite.
    const QString text = QStringLiteral("Send it now. I asked twice already and nothing came back from you.");
    tone = ToneReading{{ToneLabel::cold}, false, {}};
    start.checkSelection(context(text), std::nullopt);
    // No groups are scripted, so the check finishes without the clock being moved.
    settle();
    ASSERT_TRUE(review.model.isFinished());
    ASSERT_TRUE(review.model.offersToneRewrite());

    start.rewriteTone(ToneLabel::cold, &review.model, context(text));
    // The first request was the check itself, so the rewrite is the one at index 1.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].steering.mode(), SuggestionMode::rewrite);
    EXPECT_EQ(requests[1].steering.replacementScope(), ReplacementScope::wholeSelection);
    // The tone sentence comes first and the profile's own instructions follow after a space.
    EXPECT_EQ(requests[1].steering.customInstructions(),
              QStringLiteral("Make it warmer and kinder, keeping the meaning. Keep it short."));

    // A profile without instructions sends the sentence alone.
    profile.customInstructions.clear();
    // A rewrite does not use up the offer, so the same tone can be asked for again.
    ASSERT_TRUE(review.model.offersToneRewrite());
    start.rewriteTone(ToneLabel::cold, &review.model, context(text));
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].steering.customInstructions(), QStringLiteral("Make it warmer and kinder, keeping the meaning."));
    EXPECT_EQ(CheckStart::toneInstruction(ToneLabel::apologetic), QStringLiteral("Use fewer apologies, keeping it polite."));
}

TEST(CheckStartEstimate, RewritesCountEveryVariation)
{
    const QString text = QString(u'x').repeated(3000);
    // Each variation comes to 1000 × 1.15 + 25 = 1175 tokens, so five of them need 5875.
    const CheckTargets targets(text, true, true);
    // ceil(3000 / 3) × 1.15 + 25, for each of five variations.
    EXPECT_DOUBLE_EQ(estimatedReplyTokens(text, targets, SuggestionMode::rewrite, 5, 3.0), (1000 * 1.15 + 25) * 5);
}

}  // namespace

namespace {
// Leaves the credits unset, so a source made here is not held back by a used-up allowance.
CheckSources::Cloud cloudSource(const QString& provider, bool isHosted, bool needsSignIn = false)
{
    CheckSources::Cloud cloud;
    cloud.provider = provider;
    cloud.isHosted = isHosted;
    cloud.needsSignIn = needsSignIn;
    return cloud;
}
CheckSources::Cloud hostedCloud()
{
    return cloudSource(QStringLiteral("Parlavent"), true);
}
// Categories are optional because only the terminal case is told apart by them.
RunningApplication appWithId(const QString& id, const QStringList& categories = {})
{
    RunningApplication app;
    app.processIdentifier = 7;
    app.bundleIdentifier = id;
    app.categories = categories;
    return app;
}
// The offer tests put this into the catalog together with an account, which makes the hosted
// service the selected and signed-in source.
ProviderConnectionView selectedHosted()
{
    ProviderConnectionView view;
    view.provider.id = ProviderRegistry::hostedProviderID;
    view.provider.name = QStringLiteral("Parlavent");
    view.selected = true;
    return view;
}
}  // namespace

TEST_F(CheckStartTest, AnAnswerOffersCheckingAsYouTypeOncePerReview)
{
    catalog.providers = {selectedHosted()};
    catalog.account = AccountSummary{};
    // An offer only makes sense while checking as you type is off; the next line makes the
    // settings agree to being asked.
    inlineSettings.on = false;
    inlineSettings.offers = true;
    groups = {{reviewFix(0, "Teh", "The")}};
    start.checkSelection(context(QStringLiteral("Teh cat sat.")), std::nullopt);
    clock.advance(100ms);
    settle();
    ASSERT_TRUE(review.model.isFinished());
    EXPECT_TRUE(review.model.autoCheckAsked());
    EXPECT_EQ(review.model.autoCheckOffer(), SuggestionsViewModel::AutoCheckOffer::asking);
    review.model.turnOnAutoCheck();
    // Compares the whole list, so accepting must record exactly one choice, with the strip as its
    // source.
    EXPECT_EQ(inlineSettings.chosen, (std::vector<std::pair<bool, AutoCheckSource>>{{true, AutoCheckSource::strip}}));

    // The same review checked again does not ask again; a rewrite never asks.
    start.startCheck(context(QStringLiteral("Teh cat sat.")), profile, &review.model, SuggestionMode::check);
    clock.advance(100ms);
    settle();
    start.rewriteTone(ToneLabel::cold, &review.model, context(QStringLiteral("Teh cat sat.")));
    clock.advance(100ms);
    settle();
    // Counted over the first check, the repeated check and the rewrite; only the first of them may
    // ask the settings.
    EXPECT_EQ(inlineSettings.offerAsks, 1);
}

// The offer reads the list as the service last gave it: each check asks it to refresh when it
// starts, so a language the service has just added is offered at that check's answer.
TEST_F(CheckStartTest, EachCheckRefreshesTheOfferedLanguagesBeforeItsOffer)
{
    catalog.providers = {selectedHosted()};
    catalog.account = AccountSummary{};
    inlineSettings.on = false;
    inlineSettings.offers = true;
    // English is missing from the old list and present only in the refreshed one, so the offer at
    // the end shows that the refreshed list was used.
    offered = {QStringLiteral("de")};
    refreshedOffer = {QStringLiteral("de"), QStringLiteral("en")};
    groups = {{reviewFix(0, "Teh", "The")}};
    start.checkSelection(context(QStringLiteral("Teh cat sat.")), std::nullopt);
    // Checked before the clock moves, so the refresh belongs to the start of the check and not to
    // its answer.
    EXPECT_EQ(languageRefreshes, 1);
    clock.advance(100ms);
    settle();
    ASSERT_TRUE(review.model.isFinished());
    EXPECT_EQ(review.model.autoCheckOffer(), SuggestionsViewModel::AutoCheckOffer::asking);
}

TEST_F(CheckStartTest, NoOfferWhereCheckingAsYouTypeCouldNotRun)
{
    // The times below are relative to the manual clock, which keeps the cases independent of the
    // real date.
    const QDateTime now = clock.now();
    // Both have used 10 of 10 credits and differ only in the reset time. A reset 60 seconds ahead
    // blocks the offer; one 60 seconds past means the allowance is available again.
    const auto usedUp = HostedCredits{.used = 10, .limit = 10, .resetsAt = now.addSecs(60)};
    const auto resetAlready = HostedCredits{.used = 10, .limit = 10, .resetsAt = now.addSecs(-60)};
    const auto withCredits = [](HostedCredits credits) {
        CheckSources::Cloud cloud = hostedCloud();
        cloud.credits = credits;
        return cloud;
    };
    inlineSettings.appsOff = {QStringLiteral("org.gnome.gedit")};
    const struct {
        const char* name;
        std::optional<CheckSources::Cloud> cloud;
        std::optional<RunningApplication> app;
        bool paused;
        // The expected answer. An app that is unknown or has an empty identifier does not prevent
        // the offer, whereas a missing source does.
        bool offers;
    } cases[] = {
        {"hosted, no app known", hostedCloud(), std::nullopt, false, true},
        {"an app without a desktop entry", hostedCloud(), appWithId(QString()), false, true},
        {"an ordinary app", hostedCloud(), appWithId("org.gnome.TextEditor"), false, true},
        {"credits reset since", withCredits(resetAlready), std::nullopt, false, true},
        {"no source", std::nullopt, std::nullopt, false, false},
        {"an own key", cloudSource(QStringLiteral("OpenAI"), false), std::nullopt, false, false},
        {"signed out", cloudSource(QStringLiteral("Parlavent"), true, true), std::nullopt, false, false},
        {"credits used up", withCredits(usedUp), std::nullopt, false, false},
        {"paused", hostedCloud(), std::nullopt, true, false},
        {"this app", hostedCloud(), appWithId("parlavent"), false, false},
        {"switched off for the app", hostedCloud(), appWithId("org.gnome.gedit"), false, false},
        {"a terminal", hostedCloud(), appWithId("org.gnome.Terminal", {QStringLiteral("TerminalEmulator")}), false, false},
        {"a browser", hostedCloud(), appWithId("firefox-esr"), false, false},
    };
    for (const auto& c : cases) {
        // Set anew for each case because the settings object is shared; otherwise the pause would
        // carry over into the cases after it.
        inlineSettings.pausedUntil = c.paused ? std::optional(now.addSecs(600)) : std::nullopt;
        // The last argument is this program's own identifier, which is why the case with the same
        // app identifier gets no offer.
        EXPECT_EQ(offersAutoCheck(c.cloud, c.app, inlineSettings, now, QStringLiteral("parlavent")), c.offers)
            << c.name;
    }

    const FixedLanguageRecognizer german(LanguageHypothesis{QStringLiteral("de"), 0.99});
    const QString text = QStringLiteral("Der Hund läuft schnell über die Wiese.");
    // An empty list rules nothing out, so a language list that has not been loaded yet does not
    // block the offer.
    EXPECT_TRUE(isLanguageOffered(text, {}, german));
    // Only the language part has to match: the recognized "de" is covered by "de-DE".
    EXPECT_TRUE(isLanguageOffered(text, {QStringLiteral("de-DE")}, german));
    EXPECT_FALSE(isLanguageOffered(text, {QStringLiteral("en")}, german));
}

TEST_F(CheckStartTest, AnAskThatDeclinesMarksTheReviewAskedWithoutAnOffer)
{
    catalog.providers = {selectedHosted()};
    catalog.account = AccountSummary{};
    // The settings are asked and decline, unlike the cases above, where the source or the app
    // prevents the offer.
    inlineSettings.offers = false;
    start.checkSelection(context(QStringLiteral("Teh cat sat.")), std::nullopt);
    settle();
    ASSERT_TRUE(review.model.isFinished());
    EXPECT_EQ(inlineSettings.offerAsks, 1);
    // A declined ask still marks the review, and the missing offer in the next line is what tells
    // it apart from an accepted one.
    EXPECT_TRUE(review.model.autoCheckAsked());
    EXPECT_FALSE(review.model.autoCheckOffer().has_value());
}
