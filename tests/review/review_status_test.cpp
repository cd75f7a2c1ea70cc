// The review's status texts and notes, and the check sources' labels and failure vocabulary.

#include "cloud/check_sources.h"
#include "cloud/providers/provider_registry.h"
#include "review_harness.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Connection, models and chosen model stay at their defaults; a test that needs them fills them in
// on the snapshot.
ProviderConnectionView providerView(QString id, QString name, bool selected)
{
    ProviderConnectionView view;
    view.provider.id = std::move(id);
    view.provider.name = std::move(name);
    view.selected = selected;
    return view;
}

// The default locale belongs to the whole process, so it is set for one scope only. The destructor
// puts back the C locale, not whatever was set before, so these scopes should not be nested.
struct EnglishLocale {
    EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishLocale() { QLocale::setDefault(QLocale::c()); }
};

}  // namespace

// Walks one model through its states in turn. Each step starts from what the one before left
// behind, so the order of the blocks counts.
TEST(ReviewStatus, TitlesDetailsAndNotes)
{
    // Declared before the harness so that the locale is in force when the model is built and until
    // after it is gone.
    EnglishLocale english;
    ReviewHarness h(QString(312, u'x'));
    EXPECT_EQ(h.model.status()->title(), QStringLiteral("Checking selection\u2026"));
    EXPECT_FALSE(h.model.status()->detail());
    // Once a source is known, the title names who is checking instead of what is checked.
    h.model.setSources({CheckSources::Cloud{"Parlavent", {}, {}, true, false, std::nullopt}});
    EXPECT_EQ(h.model.status()->title(), QStringLiteral("Checking with Parlavent"));
    EXPECT_FALSE(h.model.status()->detail());  // hosted, not long

    h.begin(reviewProfile("A"));
    // Nothing was found and nothing left out, so the detail can simply give the number of
    // characters checked.
    h.model.showNoSuggestions(312, 0, std::nullopt);
    EXPECT_EQ(h.model.status()->title(), QStringLiteral("No issues found"));
    EXPECT_EQ(h.model.status()->detail(), QStringLiteral("312 characters"));
    EXPECT_FALSE(h.model.notes()->leftOut());

    // With suggestions left out the text may not be called free of issues, so the title changes
    // and the detail gives the reason in place of the character count.
    h.model.showNoSuggestions(312, 2, std::nullopt);
    EXPECT_EQ(h.model.status()->title(), QStringLiteral("No fixes to show"));
    EXPECT_EQ(h.model.status()->detail(), QStringLiteral("2 suggestions would have changed the layout, so they aren\u2019t shown."));
    EXPECT_EQ(h.model.notes()->leftOut(),
              QStringLiteral("2 more suggestions would have changed the layout, so they aren\u2019t shown."));
    // One left-out suggestion changes the noun, the pronoun and the verb: "suggestion", "it isn't"
    // against "suggestions", "they aren't".
    h.model.showNoSuggestions(312, 1, std::nullopt);
    EXPECT_EQ(h.model.notes()->leftOut(), QStringLiteral("1 more suggestion would have changed the layout, so it isn\u2019t shown."));

    h.model.fail("Something odd", std::nullopt);
    EXPECT_EQ(h.model.status()->title(), QStringLiteral("Something odd"));
    EXPECT_FALSE(h.model.status()->detail());
    // The failure comes without a detail here as well, but the status knows this title and adds
    // the matching detail itself. The unknown title above stays without one.
    h.model.fail(CheckSources::signInTitle(), std::nullopt);
    EXPECT_EQ(h.model.status()->detail(), CheckSources::signInDetail());

    // Set before begin, since it is the check started next that should be announced as a repeat,
    // with the profile's name.
    h.model.setOffersRechecks(true);
    h.begin(reviewProfile("Friendly"));
    EXPECT_EQ(h.model.status()->title(), QStringLiteral("Checking again with \u201cFriendly\u201d"));
}

// Accept all is offered for two or more acceptable sentence fixes of a review at rest, and the
// status tells each change of the offer, whichever part's change made it.
TEST(ReviewStatus, OffersAcceptAllByTheStateOfTheParts)
{
    // The two fixes fit the text "aa bb" used for every case: they cover 0 to 2 and 3 to 5 and do
    // not overlap, so accepting one does not make the other stale.
    const std::vector<Suggestion> two{reviewFix(0, "aa", "A"), reviewFix(3, "bb", "B")};
    const SuggestionReport::Answer answer = SuggestionReport::ParlaventAnswer{"r1", {}};
    // A block that is not plain prose. Passed to begin, it makes the copied text below count as
    // mixed content.
    ContentBlocks::Block listItem;
    listItem.kind = ContentBlocks::Block::Kind::listItem;
    struct Case {
        const char* name;
        // Takes a harness whose check has just begun to the state named; what is compared is the
        // offer after it returns.
        std::function<void(ReviewHarness&)> reach;
        bool offers;
    };
    // The lambdas hold two, answer and listItem by reference, so those have to live as long as
    // this table.
    const std::vector<Case> cases{
        {"loading", [](ReviewHarness&) {}, false},
        {"no rows", [](ReviewHarness& h) { h.model.showNoSuggestions(5, 0, std::nullopt); }, false},
        {"one row", [](ReviewHarness& h) { h.model.showAnswer({reviewFix(0, "aa", "A")}, 0, std::nullopt); }, false},
        {"two rows", [&](ReviewHarness& h) { h.model.showAnswer(two, 0, std::nullopt); }, true},
        {"one of two accepted",
         [&](ReviewHarness& h) {
             // Accepting one of two leaves a single acceptable fix, one short of what the offer
             // needs.
             h.model.showAnswer(two, 0, std::nullopt);
             h.model.accepting()->accept(0);
         },
         false},
        {"all accepted",
         [&](ReviewHarness& h) {
             h.model.showAnswer(two, 0, std::nullopt);
             h.model.accepting()->acceptAll();
         },
         false},
        {"still arriving", [&](ReviewHarness& h) { h.model.receive(two); }, false},
        {"arrived",
         [&](ReviewHarness& h) {
             // The rows are the same as in the case before, where the stream is still open. It is
             // streamEnded that brings the offer, not a change of the rows.
             h.model.receive(two);
             h.model.streamEnded(0, std::nullopt);
         },
         true},
        {"a report open",
         [&](ReviewHarness& h) {
             // The rows alone would bring the offer, as in "two rows"; the open report holds it
             // back.
             h.model.showAnswer(two, 0, answer);
             h.model.makeReporter(0);
         },
         false},
        {"copied prose",
         [&](ReviewHarness& h) {
             h.model.setClipboardText(h.writer.text);
             h.model.showAnswer(two, 0, std::nullopt);
         },
         true},
        {"copied mixed content",
         [&](ReviewHarness& h) {
             // Begins again because the loop's own begin passes no blocks. Apart from the list
             // item this is the copied prose case, so the block alone turns the offer off.
             h.begin(reviewProfile("A"), SuggestionMode::check, std::nullopt, {listItem});
             h.model.setClipboardText(h.writer.text);
             h.model.showAnswer(two, 0, std::nullopt);
         },
         false},
        {"proposals for the whole selection",
         [](ReviewHarness& h) {
             // Two rows that are not two separate fixes: both replace all of "aa bb", so accepting
             // one leaves no place for the other.
             h.begin(reviewProfile("A", 2), SuggestionMode::rewrite);
             h.model.showAnswer({reviewFix(0, "aa bb", "A B"), reviewFix(0, "aa bb", "a b")}, 0, std::nullopt);
         },
         false},
        {"failed", [](ReviewHarness& h) { h.model.fail("Something odd", std::nullopt); }, false},
    };
    for (const Case& c : cases) {
        // A new harness for each case, so no state carries over from the one before.
        ReviewHarness h(QStringLiteral("aa bb"));
        h.begin(reviewProfile("A"));
        // Starts from the offer right after begin, so a case that never changes it needs no
        // signal. After that told moves only when changed is sent: for "two rows" it starts false
        // and is true at the end only if the signal came once the offer was true.
        bool told = h.model.status()->offersAcceptAll();
        QObject::connect(h.model.status(), &ReviewStatus::changed, [&] { told = h.model.status()->offersAcceptAll(); });
        c.reach(h);
        EXPECT_EQ(h.model.status()->offersAcceptAll(), c.offers) << c.name;
        EXPECT_EQ(told, c.offers) << c.name << ": the last change was not told";
    }
}

TEST(CheckSourcesMake, TheFirstSelectedProviderIsTheSource)
{
    CloudProviderCatalogSnapshot snapshot;
    snapshot.providers = {providerView("openai", "OpenAI", false), providerView("anthropic", "Anthropic", false)};
    // Providers that are listed but not selected give no source at all, and the label falls back
    // to a general word.
    EXPECT_FALSE(CheckSources::make(snapshot).cloud);
    EXPECT_EQ(CheckSources::make(snapshot).shortLabel(), QStringLiteral("Cloud"));

    snapshot.providers[0].selected = true;
    snapshot.providers[0].selectedModelID = QStringLiteral("gpt-x");
    snapshot.providers[0].models = {{.id = "gpt-y", .providerID = "openai", .name = "Y"}};
    snapshot.providers[0].connection = ConnectionSummary{.connected = true, .source = CloudCredentialSource::key, .label = {}};
    // Both providers are selected from here on. The order of the list decides, so OpenAI stays the
    // source.
    snapshot.providers[1].selected = true;
    const CheckSources own = CheckSources::make(snapshot);
    ASSERT_TRUE(own.cloud);
    EXPECT_EQ(own.cloud->provider, QStringLiteral("OpenAI"));
    EXPECT_EQ(own.cloud->model, QStringLiteral("gpt-x"));  // not listed: the id itself
    EXPECT_TRUE(own.cloud->needsSignIn);
    EXPECT_FALSE(own.cloud->credits);
    EXPECT_EQ(own.shortLabel(), QStringLiteral("OpenAI \u00b7 your key"));

    CloudProviderCatalogSnapshot hosted;
    // The provider's id is what marks it as hosted. With no account in the snapshot the source
    // counts as signed out, and its label is "Engine" rather than the provider's name.
    hosted.providers = {providerView(ProviderRegistry::hostedProviderID, "Parlavent", true)};
    const CheckSources signedOut = CheckSources::make(hosted);
    EXPECT_TRUE(signedOut.cloud->isHosted);
    EXPECT_TRUE(signedOut.cloud->needsSignIn);
    EXPECT_TRUE(signedOut.cloud->credential.isEmpty());
    EXPECT_TRUE(signedOut.cloud->model.isEmpty());
    EXPECT_EQ(signedOut.shortLabel(), QStringLiteral("Engine"));
    // The account is empty until this line, so it has to be filled before its credits can be set.
    hosted.account = AccountSummary{};
    hosted.account->credits = HostedCredits{.used = 3, .limit = 1000, .resetsAt = std::nullopt};
    EXPECT_EQ(CheckSources::make(hosted).cloud->credits, (HostedCredits{.used = 3, .limit = 1000, .resetsAt = std::nullopt}));
}

TEST(CheckSourcesTexts, FailureActionsAndDetailsByTitle)
{
    using Action = CheckSources::FailureAction;
    // Actions are found by the title's text, and a title that is not recognised gives retry. Two
    // near misses show how exact the match is: a small "u" in "update Parlavent", and a model
    // title without a provider's name.
    const std::vector<std::pair<QString, Action>> actions{
        {CheckSources::modelNotOfferedTitle("OpenAI"), Action::chooseService},
        {CheckSources::modelNotOfferedTitle(""), Action::retry},
        {QStringLiteral("Update Parlavent"), Action::update},
        {QStringLiteral("update Parlavent"), Action::retry},
        {CheckSources::ownKeySignInEndedTitle(), Action::signIn},
        {CheckSources::creditsUsedTitle(), Action::creditsUsed},
        {CheckSources::tooLongAtOnceTitle(), Action::openInWrite},
        {CheckSources::declinedTitle(), Action::notCheckable},
        {CheckSources::keyRefusedTitle("Anthropic"), Action::chooseService},
        {CheckSources::unsafeAddressTitle(), Action::chooseService},
    };
    for (const auto& [title, action] : actions)
        EXPECT_EQ(CheckSources::failureAction(title), action) << title.toStdString();

    EXPECT_EQ(CheckSources::failureText(CheckSources::creditsUsedTitle()),
              QStringLiteral("You\u2019ve used today\u2019s credits. They come back tomorrow."));
    // Not every title has a text of its own, so callers must be ready for an empty result.
    EXPECT_FALSE(CheckSources::failureText(CheckSources::tooLongTitle()));
    // The hint does not depend on the provider named in the title.
    EXPECT_EQ(CheckSources::failureText(CheckSources::notConnectedTitle("Local")), CheckSources::notConnectedHint());
    EXPECT_TRUE(CheckSources::isSignInEnded(CheckSources::signInEndedTitle()));
    EXPECT_FALSE(CheckSources::isSignInEnded(std::nullopt));
    EXPECT_TRUE(CheckSources::isOwnKeySignIn(CheckSources::ownKeySignInTitle()));
    // Without usage details there is no reset time to give, so the text speaks of tomorrow.
    EXPECT_EQ(CheckSources::autoCheckPausedDetail(std::nullopt),
              QStringLiteral("Auto-check is paused until tomorrow, when your credits come back."));
}

TEST(CheckSourcesTexts, NumbersAndTimesFollowTheLocale)
{
    EnglishLocale english;
    // Given in local time, so the hour in the text is 17:00 in whatever time zone the test runs.
    const QDateTime fivePM(QDate(2026, 3, 2), QTime(17, 0), Qt::LocalTime);
    const QString detail = CheckSources::creditsUsedDetail({.resetsAt = fivePM, .tier = std::nullopt, .limit = 1000});
    // The time is formatted through QLocale here too, because the exact characters of a short time
    // come from Qt's locale data. The comma in 1,000 is written out, so the grouping is really
    // checked.
    EXPECT_EQ(detail,
              QStringLiteral("You\u2019ve used today\u2019s 1,000 credits. They come back at ")
                  + QLocale().toString(QTime(17, 0), QLocale::ShortFormat) + u'.');
    EXPECT_EQ(CheckSources::selectUpToDetail(12000), QStringLiteral("Select up to about 12,000 characters."));
    // A key from the environment is labelled with its variable's name behind a dollar sign:
    // "OPENAI_KEY" becomes "$OPENAI_KEY".
    EXPECT_EQ(credentialSourceLabel({.connected = true, .source = CloudCredentialSource::environment, .label = "OPENAI_KEY"}),
              QStringLiteral("$OPENAI_KEY"));
}
