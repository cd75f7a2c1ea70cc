// The rewrite and translate card's view offscreen: the loading placeholders and status line, the
// options in their focused and rest forms with their accessibility labels, the failure box and
// its one offer, the update and sign-in faces, the selected text's fold, the translate card's
// chips; and the report-a-problem panel's view.
#include "cards/report_problem_model.h"
#include "cards/rewrite_card_view_model.h"
#include "common/task_scope.h"
#include "profiles/profile_store.h"
#include "support/cards/settable_rewrite_environment.h"
#include "support/cloud/cloud_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/recording_links.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/recording_report_delivery.h"
#include "support/review/review_fakes.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// TaskScope asks for a logging category, and the report panel's test is the one that needs it
// here.
Q_LOGGING_CATEGORY(lcCardViewTest, "test.cardview")

using Kind = InlineRewriteCardModel::Kind;

// The label is optional and ends up in the row's spoken text: "Shorter" gives "Option 1 of 2,
// Shorter: …", and without one the text follows the number directly.
Suggestion proposal(const QString& text, std::optional<QString> label = std::nullopt)
{
    Suggestion suggestion;
    suggestion.replacement = text;
    suggestion.label = std::move(label);
    return suggestion;
}

// A card whose AI source answers when the test opens its gate: the groups stream, then the
// answer (or the failure) returns.
struct CardViewRig : SettableRewriteEnvironment {
    explicit CardViewRig(Kind kind = Kind::rewrite, QString text = QStringLiteral("The cat sat on the mat."),
                         qint64 variations = 3)
    {
        // As the card takes its number of placeholders from the profile, the count is stored
        // before the model is built.
        store.setVariationCount(store.defaultProfile().id, variations);
        InlineRewriteCardModel::Services services;
        services.store = &store;
        services.environment = this;
        services.catalog = &catalog;
        services.announcer = &announcer;
        services.clock = &clock;
        services.reports.delivery = &reports;
        model = std::make_unique<InlineRewriteCardModel>(kind, SuggestionRange{0, text.size()}, text, QStringLiteral("Mousepad"),
                                                         QStringLiteral("en"), services);
        RewriteCardViewModel::Services viewServices;
        viewServices.pasteboard = &pasteboard;
        viewServices.announcer = &announcer;
        viewServices.links = &links;
        viewServices.upgradeLink = QUrl(QStringLiteral("https://example.com/pricing"));
        // The view model is parented to the model, which deletes it; the rig's pointer does not
        // own it. Putting it in a smart pointer as well would delete it twice.
        card = new RewriteCardViewModel(*model, viewServices, model.get());
        QObject::connect(card, &RewriteCardViewModel::updateCheckRequested, [this] { ++updateChecks; });
        QObject::connect(model.get(), &InlineRewriteCardModel::closeRequested, [this] { ++closes; });
    }

    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest, CheckObservers observers, std::stop_token) override
    {
        // The request stops here until a test opens the gate, which keeps the card in its loading
        // state for as long as the checks need, with no timing involved.
        co_await gate->wait();
        for (const auto& group : groups)
            observers.suggestions(group);
        // Thrown after the groups have been handed over, so setting both groups and failure plays
        // a source that breaks off midway, and setting failure alone plays one that fails
        // outright.
        if (failure)
            std::rethrow_exception(failure);
        SuggestionResponse response;
        // Gives the answer a reference. Without it the card would have nothing for a report to
        // point to.
        response.answer = SuggestionReport::ParlaventAnswer{QStringLiteral("req-1"), SuggestionReport::Endpoint::check};
        co_return response;
    }
    // A fixed answer from French to English that ignores groups and failure. The text is given
    // twice, through the arrival callback and in the result, just as a stream that ends in a full
    // answer does.
    QCoro::Task<TranslationResult> translate(TranslationRequest, QUuid, TranslateClient::OnArrival arrived,
                                             std::stop_token) override
    {
        co_await gate->wait();
        TranslationResult result{QStringLiteral("fr"), QStringLiteral("en"), {QStringLiteral("Hello")}, {}, {}, {}};
        arrived(QStringLiteral("Hello"));
        co_return result;
    }

    // Adds the QML errors to the test's output and returns false, so callers assert on it: going
    // on without a loaded view would have them look up items that do not exist.
    bool load()
    {
        if (!view.load(QStringLiteral("InlineRewriteCardView"), {{"card", QVariant::fromValue<QObject*>(card)}})) {
            ADD_FAILURE() << view.errors().toStdString();
            return false;
        }
        return true;
    }
    // Opening the gate only lets the source go on. The view has to settle before its items show
    // the options, so a test that reads items directly after the gate would see the old state.
    void answer()
    {
        gate->set();
        view.settle();
    }

    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{"en"}; }};
    ManualClock clock;
    RecordingAnnouncer announcer;
    SimulatedPasteboard pasteboard;
    RecordingLinks links;
    // Held by a shared pointer, and a new one for each rig, so opening one card's gate leaves
    // another card waiting.
    std::shared_ptr<AsyncEvent> gate = std::make_shared<AsyncEvent>();
    std::vector<std::vector<Suggestion>> groups;
    std::exception_ptr failure;
    // Reports start at their sign-in; a send fails.
    RecordingReportDelivery reports = [] {
        RecordingReportDelivery signedOut;
        signedOut.isSignedIn = false;
        signedOut.failure = SuggestionReport::Failure::Kind::failed;
        return signedOut;
    }();
    FakeCloudOperations catalog;  // no AI source set up
    int closes = 0;
    int updateChecks = 0;
    std::unique_ptr<InlineRewriteCardModel> model;
    RewriteCardViewModel* card = nullptr;
    // Declared last and therefore destroyed first: the QML items let go of the card before the
    // model, which owns it, is destroyed.
    ViewHarness view;
};

class RewriteCardView : public ::testing::Test {
protected:
    // With motion drawn still, items reach their final state without running animations, so
    // visibility can be checked right after settling. The switch is global to the process, which
    // is why TearDown sets it back for the tests that follow.
    void SetUp() override { QmlMotion::setDrawsStillEverywhere(true); }
    void TearDown() override { QmlMotion::setDrawsStillEverywhere(false); }
};

}  // namespace

TEST_F(RewriteCardView, LoadingShowsPlaceholdersThenTheOptionsTakeTheirPlaces)
{
    CardViewRig rig;
    rig.groups = {{proposal("A cat sat on the mat.", QStringLiteral("Shorter"))}, {proposal("The cat was on the mat.")}};
    // The request runs before the view loads, so the first thing drawn is the loading state. Three
    // variations give the placeholders 0 to 2.
    rig.model->run();
    ASSERT_TRUE(rig.load());
    EXPECT_EQ(rig.view.text("rewriteStatus"), "Rewriting\u2026");
    EXPECT_TRUE(rig.view.find("rewriteStatus")->isVisible());
    ASSERT_TRUE(rig.view.find("rewrite.placeholder.0"));
    EXPECT_TRUE(rig.view.find("rewrite.placeholder.2"));
    // Only the first placeholder is announced, with the status line.
    EXPECT_EQ(rig.card->rows()[0].toMap()["accessibleLabel"].toString(), "Rewriting\u2026");
    EXPECT_TRUE(rig.card->rows()[0].toMap()["exposed"].toBool());
    EXPECT_FALSE(rig.card->rows()[1].toMap()["exposed"].toBool());
    // The profile switch is locked while a request is open and released once the options are
    // there.
    EXPECT_FALSE(rig.view.find("rewriteProfileSwitch")->isEnabled());

    rig.answer();
    EXPECT_FALSE(rig.view.find("rewriteStatus")->isVisible());
    EXPECT_TRUE(rig.view.find("rewriteProfileSwitch")->isEnabled());
    QQuickItem* first = rig.view.find("rewrite.option.0");
    QQuickItem* second = rig.view.find("rewrite.option.1");
    ASSERT_TRUE(first && second);
    const QVariantMap row0 = rig.card->rows()[0].toMap();
    // The label is put together from position, count, optional label and text, so a change in any
    // of them changes what a screen reader says.
    EXPECT_EQ(row0["accessibleLabel"].toString(), "Option 1 of 2, Shorter: A cat sat on the mat.");
    EXPECT_EQ(row0["speakLabel"].toString(), "Read option 1 aloud");
    EXPECT_TRUE(rig.view.findAll("rewriteActions").size() >= 1);
    // A click on the row at rest focuses it and replaces nothing.
    int accepted = 0;
    // Counts replacements from this point on. A click that only moves the focus and one that
    // accepts the option look alike on screen, and this signal tells them apart.
    QObject::connect(rig.model.get(), &InlineRewriteCardModel::acceptRequested, [&] { ++accepted; });
    rig.view.click(second);
    EXPECT_EQ(rig.model->focusedIndex(), 1);
    EXPECT_EQ(accepted, 0);
    // find() gives the button of the first row, which lost the focus with the click above. A
    // hidden button must not react, or a click could replace the selection with an option that is
    // not in focus.
    rig.view.click(rig.view.find("replaceButton"));
    EXPECT_EQ(accepted, 0);  // the first row's bar is hidden now
    // Calls the view model directly, as a working button would, and shows that accepting the
    // focused option does send the signal.
    rig.card->accept(1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(RewriteCardView, CopyPutsExactlyTheTextOnTheClipboardAndSaysSo)
{
    CardViewRig rig;
    rig.groups = {{proposal("A cat sat.")}};
    rig.model->run();
    // The gate is opened before the view loads, so no placeholders are checked here; the test
    // starts from a card that has its option.
    rig.gate->set();
    ASSERT_TRUE(rig.load());
    rig.card->copy(0);
    ASSERT_EQ(rig.pasteboard.items().size(), 1);
    // One item of one type: no rich text, no line break and no quotation marks are added, so
    // pasting gives the option exactly.
    EXPECT_EQ(rig.pasteboard.items()[0],
              (SimulatedPasteboard::DeclaredItem{{PasteboardType::plainText, QByteArray("A cat sat.")}}));
    EXPECT_EQ(rig.announcer.texts().last(), "Copied");
    // Copying leaves the card open, unlike accepting the upgrade offer.
    EXPECT_EQ(rig.closes, 0);
    // When the clipboard refuses the write, the row itself carries a message, so the user is not
    // left thinking that the copy worked.
    rig.pasteboard.refuseWrites = true;
    rig.card->copy(0);
    EXPECT_FALSE(rig.card->rows()[0].toMap()["problem"].toString().isEmpty());
}

TEST_F(RewriteCardView, TheFailureBoxOffersOneWayOn)
{
    // The button is given by its exact label, and an empty string means that no offer may be seen.
    struct Row {
        const char* name;
        CloudCheckError error;
        std::optional<AccountTier> tier;
        QString button;
    };
    const std::vector<Row> rows{
        {"credits on the free plan", CloudCheckError::creditsExhausted({}), AccountTier::free, "Upgrade to Velto \u2197"},
        {"credits on the paid plan", CloudCheckError::creditsExhausted({}), AccountTier::paid, "Need more? Contact us"},
        {"network", CloudCheckError(CloudCheckError::Case::network), std::nullopt, "Try again"},
        {"too long", CloudCheckError(CloudCheckError::Case::tooLong), std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CardViewRig rig;
        // The error is wrapped as an exception because that is how the source reports a failure:
        // the coroutine rethrows it and the model turns it into a phase with a title.
        rig.failure = std::make_exception_ptr(row.error);
        rig.tier = row.tier;
        rig.model->run();
        rig.gate->set();
        ASSERT_TRUE(rig.load());
        ASSERT_EQ(rig.card->phaseGroup(), 2);
        EXPECT_EQ(rig.view.text("rewriteFailureTitle"), rig.model->phase().title);
        QQuickItem* button = rig.view.find("rewriteOffer");
        // The button may be absent or present but hidden. Both count as not shown and both compare
        // equal to the empty label in the table.
        const bool shown = button != nullptr && button->isVisible();
        EXPECT_EQ(shown ? button->property("text").toString() : QString(), row.button);
        if (shown && row.button.startsWith("Upgrade")) {
            rig.view.click(button);
            // Following the upgrade offer opens the address given in the view's services and
            // closes the card, one time each.
            EXPECT_EQ(rig.links.opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.com/pricing"))});
            EXPECT_EQ(rig.closes, 1);
        }
    }
}

TEST_F(RewriteCardView, TheSelectedTextFoldsAndOpens)
{
    CardViewRig rig;
    // The card is loaded without running a request, as the selected text can be read and unfolded
    // whatever state the options are in.
    ASSERT_TRUE(rig.load());
    QQuickItem* line = rig.view.find("rewrite.selected");
    ASSERT_TRUE(line);
    EXPECT_EQ(rig.view.property("rewriteSelectedText", "maximumLineCount").toInt(), 1);
    rig.view.click(line);
    // Open means up to six lines and not the full text, so a long selection cannot push the
    // options off the card.
    EXPECT_EQ(rig.view.property("rewriteSelectedText", "maximumLineCount").toInt(), 6);
    EXPECT_TRUE(rig.view.root()->property("selectedOpen").toBool());
}

TEST_F(RewriteCardView, UpdateAndSignInTakeThePlaceOfTheContent)
{
    CardViewRig update;
    // Refusing the client comes before loading, so the update face is the first one drawn, and the
    // header's switch and the status line have to be hidden along with the options.
    update.model->refuseClient();
    ASSERT_TRUE(update.load());
    EXPECT_TRUE(update.view.find("rewriteUpdateCard")->isVisible());
    EXPECT_FALSE(update.view.find("rewriteProfileSwitch")->isVisible());
    EXPECT_FALSE(update.view.find("rewriteStatus")->isVisible());
    update.view.click("Update");  // the card goes and the updater checks
    EXPECT_EQ(update.closes, 1);
    // The card hands the update check on as a signal and closes itself; both have to happen on the
    // one click.
    EXPECT_EQ(update.updateChecks, 1);

    CardViewRig signIn;
    // The error comes from the source and not from a setting of the environment, so this follows
    // the path of a session that ends while a request is being made.
    signIn.failure = std::make_exception_ptr(CloudCheckError(CloudCheckError::Case::signedOut));
    signIn.model->run();
    signIn.gate->set();
    ASSERT_TRUE(signIn.load());
    EXPECT_EQ(signIn.card->face(), "signIn");
    EXPECT_TRUE(signIn.view.find("rewriteSignInCard")->isVisible());
    // The change of face is spoken as well, since someone who cannot see the card would otherwise
    // not learn that a sign-in is needed.
    EXPECT_FALSE(signIn.announcer.texts().isEmpty());
}

TEST_F(RewriteCardView, TheTranslateCardNamesItsDirection)
{
    CardViewRig rig(Kind::translate);
    rig.model->run();
    ASSERT_TRUE(rig.load());
    EXPECT_EQ(rig.view.text("rewriteStatus"), "Translating with Parlavent");
    // The language pair takes the title's place on this card. It is already visible while loading
    // but cannot be used until the answer names its languages.
    EXPECT_FALSE(rig.view.find("rewriteTitle")->isVisible());
    EXPECT_FALSE(rig.view.find("rewriteDirection")->isEnabled());
    rig.answer();
    // The names come from the codes fr and en in the result and are not shown as codes.
    EXPECT_EQ(rig.view.text("directionFromText"), "French");
    EXPECT_EQ(rig.view.text("directionIntoText"), "English");
    EXPECT_TRUE(rig.view.find("rewriteDirection")->isEnabled());
    EXPECT_EQ(rig.card->fromAccessibleName(), "From French. Choose the language the text is in");
}

TEST_F(RewriteCardView, TheReportPanelSendsItsNoteAndThanks)
{
    ManualClock clock;
    RecordingAnnouncer announcer;
    // The sending runs in a scope that lives outside the model. Like the clock, the announcer and
    // the list of delivered reports, it is declared first so that it outlasts the model that uses
    // it.
    TaskScope sends(lcCardViewTest);
    std::vector<AppProblemReport> delivered;
    ProblemReportModel::Services services;
    // Records the report and returns without waiting for anything, so the delivery is done as soon
    // as it starts. That is why the list can be checked right after the Return key, before the
    // view settles.
    services.deliver = [&](AppProblemReport report) -> QCoro::Task<> {
        delivered.push_back(report);
        co_return;
    };
    services.announcer = &announcer;
    services.clock = &clock;
    services.sends = &sends;
    AppProblemReport report;
    report.app = QStringLiteral("org.xfce.mousepad");
    report.appVersion = QStringLiteral("0.6.1");
    report.os = QStringLiteral("Debian GNU/Linux 12");
    ProblemReportModel model(report, QStringLiteral("Mousepad"), services);
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("ProblemReportView"), {{"model", QVariant::fromValue<QObject*>(&model)}}))
        << view.errors().toStdString();
    EXPECT_EQ(view.text("problemReportTitle"), "Report a problem in Mousepad");
    // The note has the focus from the start. The key presses below go to the window and reach the
    // note through that focus, so they would be lost if this did not hold.
    EXPECT_TRUE(view.find("problemReportNote")->hasActiveFocus());
    for (const char key : std::string("Lines jump"))
        QTest::keyClick(view.window(), key);
    EXPECT_EQ(model.note(), "Lines jump");
    // Return in the note sends the report rather than starting a new line.
    view.pressKey(Qt::Key_Return);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].note, "Lines jump");
    view.settle();
    EXPECT_TRUE(view.find("problemReportThanks")->isVisible());
    EXPECT_FALSE(view.find("problemReportSend")->isVisible());
}

TEST_F(RewriteCardView, TheStatusLineNamesTheSourceAndALongWait)
{
    // A thousand characters at six variations is the smallest count in the model's own size test
    // that takes longer, (1.15 × 334 + 25) × 6 = 2454.6; at five the second sentence would be
    // missing.
    CardViewRig rig(Kind::rewrite, QString(1000, QLatin1Char('a')), 6);
    ProviderConnectionView anthropic;
    anthropic.provider.name = QStringLiteral("Anthropic");
    anthropic.selected = true;
    // The provider is put into the catalog before run(), and it has to be marked as selected for
    // the status line to name it.
    rig.catalog.snapshot.providers = {anthropic};
    rig.groups = {{proposal("b")}};
    rig.model->run();
    ASSERT_TRUE(rig.load());
    EXPECT_EQ(rig.view.text("rewriteStatus"), "Rewriting with Anthropic\u2026 This can take up to a minute.");
    rig.answer();
    EXPECT_FALSE(rig.view.find("rewriteStatus")->isVisible());
}

// The card never has the focus: Tab and Shift+Tab (card keys) walk every control it shows, in
// reading order from the header to the focused option's buttons, ring the one reached and
// announce it, and Return then presses it; past the last, none is reached and Return replaces
// again. Another option leaves the buttons.
TEST_F(RewriteCardView, TabWalksTheCardsControlsAndReturnPressesTheOneReached)
{
    CardViewRig rig;
    // Both options come in one group, so the counts in the spoken labels are final when the answer
    // ends.
    rig.groups = {{proposal("A cat sat."), proposal("The cat was there.")}};
    rig.model->run();
    ASSERT_TRUE(rig.load());
    rig.answer();
    int accepted = 0;
    QObject::connect(rig.model.get(), &InlineRewriteCardModel::acceptRequested, [&] { ++accepted; });
    // Collects the owners of all visible focus rings. Comparing the whole list shows that the
    // right control has its ring and also that no earlier one kept it.
    const auto ringed = [&] {
        QStringList names;
        for (QQuickItem* ring : rig.view.findAll("focusRing"))
            if (ring->isVisible() && ring->parentItem())
                names << ring->parentItem()->objectName();
        return names;
    };
    EXPECT_EQ(rig.card->focusedAction(), "");
    // With no control reached, the press is declined by returning false, which lets the caller
    // treat Return as the usual replace.
    EXPECT_FALSE(rig.card->pressFocusedAction());
    // The order is the reading order on screen: header, selected text, then the buttons of the
    // focused option. A control added to the card needs a row here at its place, with the item
    // that draws its ring and the words announced for it.
    const struct {
        const char* control;
        const char* ring;
        const char* heard;
    } order[] = {
        {"profile", "rewriteProfileSwitch", "Profile: My profile"},
        {"close", "rewriteClose", "Close"},
        {"expand", "rewrite.selected", "Selected: The cat sat on the mat."},
        {"speakSelected", "rewriteSelectedSpeak", "Read the selected text aloud"},
        {"replace", "replaceButton", "Replace selection"},
        {"copy", "copyButton", "Copy"},
        {"speak", "speakButton", "Read aloud"},
        {"report", "reportButton", "Report"},
    };
    for (const auto& stop : order) {
        rig.card->stepAction(1);
        rig.view.settle();
        EXPECT_EQ(rig.card->reachedControl(), stop.control);
        EXPECT_EQ(ringed(), QStringList{stop.ring}) << stop.control;
        EXPECT_EQ(rig.announcer.texts().last(), stop.heard);
    }
    // The last step of the walk, so the two steps back pass "speak" and land on "copy".
    EXPECT_EQ(rig.card->focusedAction(), "report");
    rig.card->stepAction(-1);
    rig.card->stepAction(-1);
    EXPECT_EQ(rig.card->focusedAction(), "copy");
    EXPECT_TRUE(rig.card->pressFocusedAction());
    ASSERT_EQ(rig.pasteboard.items().size(), 1);
    // Return pressed the button that was reached and did not replace the selection as well.
    EXPECT_EQ(accepted, 0);

    // The fold is the view's own: Return opens and folds the selected text.
    const auto selectedLines = [&] { return rig.view.find("rewriteSelectedText")->property("maximumLineCount").toInt(); };
    // From "copy" this takes three steps back, through "replace" and "speakSelected". The loop
    // names its goal instead of a number, so it keeps working if buttons are added in between.
    while (rig.card->reachedControl() != "expand")
        rig.card->stepAction(-1);
    EXPECT_TRUE(rig.card->pressFocusedAction());
    EXPECT_EQ(selectedLines(), 6);
    // One step before the fold is "close". The rig merely counts the request to close, so the card
    // remains and the walk can go on.
    rig.card->stepAction(-1);
    EXPECT_TRUE(rig.card->pressFocusedAction());
    EXPECT_EQ(rig.closes, 1);

    // From "close" the first step reaches "profile" and the second leaves the row of controls.
    // "None" is thus a stop of its own between the first and the last, not a jump from one end to
    // the other.
    rig.card->stepAction(-1);
    rig.card->stepAction(-1);  // past the first: none
    EXPECT_EQ(rig.card->reachedControl(), "");
    EXPECT_TRUE(ringed().isEmpty());
    EXPECT_FALSE(rig.card->pressFocusedAction());
    rig.card->stepAction(-1);  // Shift+Tab from none: the last
    EXPECT_EQ(rig.card->focusedAction(), "report");
    rig.card->leaveActions();
    EXPECT_EQ(rig.card->focusedAction(), "");

    // Down reaches the other option, leaving the buttons, and reads it as its row reads; past the
    // last there is nothing new to read.
    rig.card->stepAction(1);
    rig.card->moveFocus(1);
    EXPECT_EQ(rig.model->focusedIndex(), 1);
    EXPECT_EQ(rig.card->focusedAction(), "");
    EXPECT_EQ(rig.announcer.texts().last(), "Option 2 of 2: The cat was there.");
    // The count is taken first, as the text of the last announcement would be the same if the
    // option were read out a second time.
    const auto heard = rig.announcer.texts().size();
    rig.card->moveFocus(1);
    EXPECT_EQ(rig.announcer.texts().size(), heard);
}

// The card never holds the focus: an open report rings the reason its keys reach, and its
// Sign In… goes to the card's sign-in.
TEST_F(RewriteCardView, AnOpenReportRingsTheReasonTheKeysReach)
{
    CardViewRig rig;
    // The rig's reports start signed out, which would open the sign-in question. Setting this
    // before the report is opened leads straight to the reasons.
    rig.reports.isSignedIn = true;
    rig.groups = {{proposal("A cat sat.")}};
    rig.model->run();
    ASSERT_TRUE(rig.load());
    rig.answer();
    rig.card->report(0);
    rig.view.settle();
    auto* reporter = qobject_cast<SuggestionReporter*>(rig.card->reporter());
    ASSERT_TRUE(reporter);
    // A ring counts only if its parent is a reason, which leaves out rings on the card's other
    // controls. The reason's text is read from its first child, so a change to that item's layout
    // has to be followed here.
    const auto ringedReasons = [&] {
        QStringList texts;
        for (QQuickItem* ring : rig.view.findAll("focusRing"))
            if (ring->isVisible() && ring->parentItem() && ring->parentItem()->objectName() == "reportReason")
                texts << ring->parentItem()->childItems().value(0)->property("text").toString();
        return texts;
    };
    EXPECT_EQ(ringedReasons(), QStringList{"The rewrite is wrong"});
    // Two steps from the first reason reach the third.
    reporter->moveFocus(2);
    rig.view.settle();
    EXPECT_EQ(ringedReasons(), QStringList{"Wrong tone"});
    // Tab reaches only what the card shows: the option's buttons gave way to the reasons.
    for (int step = 0; step < 8; ++step) {
        // Eight steps from none is the full walk of a card that shows its option's buttons, so a
        // button that could still be reached would turn up here.
        rig.card->stepAction(1);
        EXPECT_FALSE(QStringList({"replace", "copy", "speak", "report"}).contains(rig.card->reachedControl()))
            << rig.card->reachedControl().toStdString();
    }
    rig.card->leaveActions();

    int signIns = 0;
    QObject::connect(rig.model.get(), &InlineRewriteCardModel::signInRequested, [&] { ++signIns; });
    // The phase is set by hand to get the sign-in question while signed in, without having to make
    // a send fail first.
    reporter->setPhase(SuggestionReporter::Phase::of(SuggestionReporter::Phase::Case::signInNeeded));
    rig.view.settle();
    rig.view.click("reportSignIn");
    EXPECT_EQ(signIns, 1);
    // Going to the sign-in also ends the open report, so the card is not left with a panel waiting
    // behind it.
    EXPECT_FALSE(rig.model->reporter()) << rig.view.errors().toStdString();
}
