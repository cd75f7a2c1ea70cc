/*
 * Drives the review popup as a user would: it loads the QML root view over a real view model,
 * sends keys and clicks, and reads back items, model state and recorded effects. A fixture joins
 * the model with its doubles and the view, and most cases first put the model into a state and
 * then load. Changes made after loading reach the items once the view has settled, so model calls
 * are followed by settle before the items are read. Covered are focus, accepting and skipping,
 * failures, sign-in, reports, tone, proposals and, on request, rendered pictures.
 */
#include "cloud/account/sign_in_addresses.h"
#include "review/review_harness.h"
#include "review/review_view_texts.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/ui/view_harness.h"
#include "ui/menu_anchor.h"
#include "ui/palette.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QCursor>
#include <QPainter>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kReviewText = QStringLiteral("I has a cat. She go home. They was late.");

// The popup's root view over one review model and its doubles.
struct RootViewFixture {
    // Declared before the view on purpose: members are destroyed in reverse order, so the view
    // goes first and never outlives the model it shows.
    ReviewHarness h;
    ViewHarness view;
    int rechecks = 0;

    // Without a speaker the cards offer no read aloud.
    explicit RootViewFixture(Speaker* speaker = nullptr) : h(kReviewText, std::nullopt, {}, speaker)
    {
        // The lambda holds the fixture's address, so a fixture must stay where it was built and
        // not be copied or moved.
        QObject::connect(&h.model, &SuggestionsViewModel::recheckRequested, [this] { ++rechecks; });
    }
    // The model is handed over as a plain QObject pointer and stays owned by the harness. A test
    // may fill it before this call, to open on a finished state, or change it afterwards.
    bool load() { return view.load("SuggestionsRootView", {{"model", QVariant::fromValue<QObject*>(&h.model)}}); }
    // Three fixes, one per sentence, shown as a finished answer.
    void showThree(std::optional<SuggestionReport::Answer> answer = std::nullopt)
    {
        // The order is that of a real check: begin opens the review, the answer brings the fixes,
        // and finish ends it.
        h.begin(reviewProfile("Default"));
        h.model.showAnswer(
            {reviewFix(0, "I has", "I have"), reviewFix(13, "She go", "She goes"), reviewFix(26, "They was", "They were")}, 0,
            answer);
        h.model.finish();
    }
    int focused() const { return view.root()->property("focusedCardIndex").toInt(); }
    // Types into whatever holds the keyboard focus.
    void type(const char* text)
    {
        // Sends one key click per character to the window, which passes it to the item with focus;
        // settle then lets bindings catch up.
        for (const char* key = text; *key; ++key)
            QTest::keyClick(view.window(), *key);
        view.settle();
    }
    // The first shown item of that name (hidden parts of the other layout share some names).
    QQuickItem* shown(const QString& name) const
    {
        for (QQuickItem* item : view.findAll(name))
            if (item->isVisible())
                return item;
        return nullptr;
    }
    bool shows(const QString& name) const { return shown(name) != nullptr; }
    // The cards' own items: only those of the list's repeater.
    QQuickItem* card(int index) const { return view.find(QStringLiteral("review.card.%1").arg(index)); }
    // Looks at the items of that name one by one and climbs their parents to see whether one of
    // them is the card. A name alone is not enough, because several cards can hold an item with
    // the same name.
    bool cardShows(int index, const QString& name) const
    {
        for (QQuickItem* item : view.findAll(name)) {
            bool inside = false;
            for (QQuickItem* up = item; up; up = up->parentItem())
                inside = inside || up == card(index);
            if (inside && item->isVisible())
                return true;
        }
        return false;
    }
    // The first shown item of that name inside the card.
    QQuickItem* inCard(int index, const QString& name) const
    {
        // Same climb as cardShows, but returns the item itself so that a test can click it or read
        // its properties.
        for (QQuickItem* item : view.findAll(name))
            for (QQuickItem* up = item; up; up = up->parentItem())
                if (up == card(index) && item->isVisible())
                    return item;
        return nullptr;
    }
    // Keeps the announcements whose wanted() holds at the time of the call, in the order they were
    // posted.
    QStringList spoken() const
    {
        QStringList wanted;
        for (const auto& post : h.announcer.posts)
            if (post.wanted())
                wanted << post.text;
        return wanted;
    }
};

}  // namespace

// A finished answer: the first card takes the focus by itself, the header counts, and the
// ready state is spoken with its count.
TEST(SuggestionsRootView, ReadyReviewFocusesTheFirstCardAndAnnouncesTheCount)
{
    RootViewFixture t;
    t.showThree();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // No key was pressed yet, so the view itself chose index 0.
    EXPECT_EQ(t.focused(), 0);
    EXPECT_EQ(t.view.text("headerTitle"), "3 suggestions \u00B7");
    EXPECT_EQ(t.view.property("headerTitle", "help").toString(), "Previous or next \u00B7 \u2191 \u2193");
    EXPECT_TRUE(t.spoken().contains("3 sentence suggestions, item 1 of 3. Suggestions ready"));
    EXPECT_TRUE(t.cardShows(0, "card.accept"));
    // The buttons belong to the focused card; the second card stays without them until the focus
    // reaches it.
    EXPECT_FALSE(t.cardShows(1, "card.accept"));
    const QVariantList cards = t.h.model.cards();
    EXPECT_EQ(cards[1].toMap()["accessibleLabel"].toString(), "Sentence 2 of 3: replace She go with She goes. Source: .");
    EXPECT_EQ(t.view.text("profileNameText"), "Default");
    EXPECT_TRUE(t.shows("Accept all"));
    EXPECT_EQ(t.view.text("footerNote"), "");
}

TEST(SuggestionsRootView, ArrowsMoveTheFocusWithinTheCardsAndReturnAcceptsDeleteSkips)
{
    RootViewFixture t;
    t.showThree();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.pressKey(Qt::Key_Up);
    // Up on the first card stays there instead of wrapping round to the last.
    EXPECT_EQ(t.focused(), 0);
    t.view.pressKey(Qt::Key_Down);
    t.view.pressKey(Qt::Key_Down);
    t.view.pressKey(Qt::Key_Down);
    // Three presses from 0 would lead to 3, but the last of three cards has index 2, and the focus
    // stops there.
    EXPECT_EQ(t.focused(), 2);
    EXPECT_TRUE(t.cardShows(2, "card.accept"));

    // Skipping the focused last card keeps the focus on the new last card and says what is left.
    t.view.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(t.h.model.suggestions().size(), 2u);
    // Index 2 no longer exists after the skip, so the focus is pulled back to 1, the last of the
    // two cards left.
    EXPECT_EQ(t.focused(), 1);
    EXPECT_TRUE(t.spoken().contains("2 sentence suggestions left"));

    t.view.pressKey(Qt::Key_Up);
    t.view.pressKey(Qt::Key_Return);
    ASSERT_EQ(t.h.writer.written.size(), 1u);
    EXPECT_EQ(t.h.writer.written[0].replacement, "I have");

    // Space accepts like Return; Delete skips like Backspace.
    t.view.pressKey(Qt::Key_Delete);
    // One card was left after the accept. Delete takes it without a move of the focus first, so
    // the focus must have passed to it.
    EXPECT_TRUE(t.h.model.suggestions().empty());
}

TEST(SuggestionsRootView, ClickingACardFocusesItAndItsButtonsAct)
{
    RootViewFixture t;
    t.showThree();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.click(t.card(1), QPointF(300, 8));
    EXPECT_EQ(t.focused(), 1);
    QQuickItem* skip = nullptr;
    for (QQuickItem* item : t.view.findAll("card.skip"))
        if (item->isVisible())
            skip = item;
    // Checked before use, since no visible button would leave the pointer null.
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->property("help").toString(), "Skip \u00B7 Delete");
    t.view.click(skip);
    EXPECT_EQ(t.h.model.suggestions().size(), 2u);
}

TEST(SuggestionsRootView, TheFocusedCardReadsItsFixAloudAndStopsOnASecondPress)
{
    // Built without a speaker, to show that the button is missing then and not merely disabled.
    RootViewFixture silent;
    silent.showThree();
    ASSERT_TRUE(silent.load()) << silent.view.errors().toStdString();
    EXPECT_FALSE(silent.inCard(0, "cardSpeak"));

    // One voice and a recogniser with a fixed answer keep the test independent of the voices and
    // languages installed on the computer.
    FakeSpeechSynthesizer synthesizer{{{.identifier = u"us"_qs, .name = u"us"_qs, .language = u"en-US"_qs}}};
    FixedLanguageRecognizer english{LanguageHypothesis{u"en"_qs, 0.9}};
    // The speaker is declared before the fixture that uses it, so it is destroyed after it.
    Speaker speaker{synthesizer, english, [] { return QStringList{u"en-US"_qs}; }};
    RootViewFixture t(&speaker);
    t.showThree();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QQuickItem* button = t.inCard(0, "cardSpeak");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("help").toString(), "Read aloud");
    t.view.click(button);
    ASSERT_EQ(synthesizer.spoken.size(), 1u);
    // The replacement is read, not the faulty original.
    EXPECT_EQ(synthesizer.spoken[0].text, "I have");
    EXPECT_TRUE(button->property("isSpeaking").toBool());
    EXPECT_EQ(button->property("help").toString(), "Stop reading");
    t.view.click(button);
    EXPECT_FALSE(button->property("isSpeaking").toBool());
    // Still one utterance: the second press stopped the reading and did not start another.
    EXPECT_EQ(synthesizer.spoken.size(), 1u);
}

TEST(SuggestionsRootView, EscapeClosesAndAcceptAllWithItsUndoRideOnCtrlKeys)
{
    RootViewFixture t;
    t.showThree();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // closeRequested is found by its name at run time, as the signal is declared in QML and has no
    // C++ member to point to.
    QSignalSpy closes(t.view.rootObject(), SIGNAL(closeRequested()));

    t.view.pressKey(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    // Accepting all writes the three fixes one by one, so the writer records three replacements.
    EXPECT_EQ(t.h.writer.written.size(), 3u);
    EXPECT_TRUE(t.shows("acceptedLine"));
    EXPECT_EQ(t.view.text("acceptedText"), "3 fixes accepted");
    EXPECT_FALSE(t.shows("Accept all"));
    EXPECT_EQ(t.view.property("Undo", "help").toString(), "Undo \u00B7 Ctrl+Z");

    t.view.pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(t.h.model.acceptedAll().has_value());
    // Undo must bring back the whole text exactly, not just clear the line that reports the
    // accepted fixes.
    EXPECT_EQ(t.h.writer.text, kReviewText);

    // The keys used so far must not have closed the popup, so the next count belongs to Escape
    // alone.
    EXPECT_EQ(closes.count(), 0);
    t.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(closes.count(), 1);
    t.view.pressKey(Qt::Key_W, Qt::ControlModifier);  // the desktop's Close, as for any window
    EXPECT_EQ(closes.count(), 2);
}

TEST(SuggestionsRootView, CardProblemsShowTheirTextStripeAndWayOut)
{
    RootViewFixture t;
    t.showThree();
    t.h.model.setTargetAppName(QStringLiteral("Mail"));
    // One refusal is queued, meant for the first write of this test.
    t.h.writer.refusals = {AXError::cannotComplete};
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.pressKey(Qt::Key_Return);  // refused
    // Stops the test if the refusal was not recorded, as the checks below read the card's problem
    // state.
    ASSERT_TRUE(t.h.model.hadWriteError(0));
    EXPECT_TRUE(t.cardShows(0, "refusedContent"));
    EXPECT_TRUE(t.cardShows(0, "problemStripe"));
    EXPECT_EQ(t.h.model.cards()[0].toMap()["problemText"].toString(), "Couldn\u2019t write to Mail.");
    EXPECT_EQ(t.h.model.cards()[0].toMap()["accessibleValue"].toString(), "Not written");

    // The text under the second fix changed: Return re-checks instead of accepting.
    t.h.writer.text.replace(13, 6, QStringLiteral("He goes"));
    // "She go" at offset 13 has just become "He goes", so the second fix no longer finds its
    // original in the text.
    t.view.pressKey(Qt::Key_Down);
    t.view.pressKey(Qt::Key_Return);  // found stale
    ASSERT_TRUE(t.h.model.isStale(1));
    EXPECT_TRUE(t.cardShows(1, "staleContent"));
    EXPECT_EQ(t.h.model.cards()[1].toMap()["accessibleValue"].toString(), "Text changed");
    // On a stale card the accept key asks for a new check, which the fixture counts, instead of
    // writing.
    t.view.pressKey(Qt::Key_Space);
    EXPECT_EQ(t.rechecks, 1);
}

TEST(SuggestionsRootView, ClipboardReviewsCopyAndNameTheApp)
{
    RootViewFixture t;
    t.showThree();
    t.h.model.setClipboardText(kReviewText);
    t.h.model.setTargetAppName(QStringLiteral("Terminal"));
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_EQ(t.view.text("footerNote"), "Terminal doesn\u2019t let Parlavent write here. Copy puts it on the clipboard.");
    // The cards' main action changes with the clipboard text set: the fix is copied, since it
    // cannot be written back.
    for (const QVariant& card : t.h.model.cards())
        EXPECT_EQ(card.toMap()["acceptTitle"].toString(), "Copy");
}

// What the list shows of the stream and of the write-back: the stand-in for the status while
// fixes arrive, the note of a fix copied to the clipboard (alone, from a selection with a list),
// and the broken-off row with Try again.
TEST(SuggestionsRootView, TheListShowsTheStreamsProgressItsBreakAndACopiedFix)
{
    RootViewFixture t;
    t.h.model.setClipboardText(kReviewText);
    t.h.begin(reviewProfile("Default"), SuggestionMode::check, std::nullopt,
              {ContentBlocks::Block{.kind = ContentBlocks::Block::Kind::listItem, .range = {}, .text = {}, .column = {}}});
    // finish is not called, so the review still counts as arriving although two fixes are already
    // there.
    t.h.model.receive({reviewFix(0, "I has", "I have"), reviewFix(13, "She go", "She goes")});
    ASSERT_TRUE(t.h.model.isArriving());
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.shows("review.status.loading"));
    EXPECT_FALSE(t.shows("copiedNote"));
    EXPECT_FALSE(t.shows("brokeOffRow"));

    // Accepts through the model rather than by a key; settle gives the view time to show the note.
    t.h.model.accepting()->accept(0);
    t.view.settle();
    ASSERT_TRUE(t.h.model.copiedNote());
    ASSERT_TRUE(t.shows("copiedNote"));
    // Compares with the model's own note, so the wording is decided in one place.
    EXPECT_EQ(t.view.text("copiedNote"), *t.h.model.copiedNote());

    t.h.model.streamBrokeOff(CheckSources::failedTitle(), std::nullopt);
    t.view.settle();
    EXPECT_FALSE(t.shows("review.status.loading"));
    ASSERT_TRUE(t.shows("brokeOffRow"));
    // An item can be visible and still have no height, so being shown does not prove that the row
    // takes up space.
    EXPECT_GT(t.shown("brokeOffRow")->height(), 0);
    t.view.click(t.shown("Try again"));
    EXPECT_EQ(t.rechecks, 1);
}

TEST(SuggestionsRootView, StatusSectionsFollowTheDisplayState)
{
    RootViewFixture t;
    // A review that has begun without an answer: the loading status stands alone, with no card
    // layout yet.
    t.h.begin(reviewProfile("Default"));
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.shows("review.status.loading"));
    EXPECT_FALSE(t.shows("cardLayout"));

    t.h.model.fail(CheckSources::failedTitle(), QStringLiteral("The service did not answer."));
    t.view.settle();
    EXPECT_TRUE(t.shows("review.status.failure"));
    EXPECT_EQ(t.view.text("failureDetail"), "The service did not answer.");
    // The harness's window keeps the size of the first state: press the button through its signal.
    ASSERT_TRUE(t.shows("Try again"));
    // Calls the button's signal directly, without any mouse position, so the window's size plays
    // no part.
    QMetaObject::invokeMethod(t.shown("Try again"), "clicked");
    EXPECT_EQ(t.rechecks, 1);
    EXPECT_TRUE(t.spoken().contains(CheckSources::failedTitle()));

    t.h.model.fail(CheckSources::signInEndedTitle(), std::nullopt);
    t.view.settle();
    // Stops unless the title led to the expected code, since the sign-in card below depends on it.
    // The title is printed to help find a mismatch.
    ASSERT_EQ(t.h.model.status()->failureCode(), 2) << t.h.model.status()->title().toStdString();
    EXPECT_TRUE(t.shows("signInCard"));
    EXPECT_EQ(t.view.property("signInPrimary", "text").toString(), "Sign In Again");
    // The expected words come from the function tested for wordings, called for an ended sign-in
    // without an own key.
    EXPECT_TRUE(t.spoken().contains(signInCardTexts(true, false).spoken()));
    // Its hint names the host the browser opens: the account service's, a build setting.
    QAccessibleInterface* primary = QAccessible::queryAccessibleInterface(t.shown("signInPrimary"));
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->text(QAccessible::Description),
              QStringLiteral("Opens %1 in your browser.").arg(AccountEndpoints::live().accountServiceBaseURL.host()));
    // The keyboard alone signs in: Return presses the card's primary button.
    std::optional<bool> signedInAgain;
    // An optional tells three cases apart: no request at all, a first sign-in and signing in
    // again.
    QObject::connect(&t.h.model, &SuggestionsViewModel::signInRequested,
                     [&](bool reauthenticate) { signedInAgain = reauthenticate; });
    // Sent without giving any item the focus first, so the card must have put it on its primary
    // button by itself.
    QTest::keyClick(t.view.window(), Qt::Key_Return);
    EXPECT_EQ(signedInAgain, std::optional<bool>(true));

    // Remembers the number of posts, so that the next failure can be shown to add none.
    const qsizetype before = t.h.announcer.posts.size();
    t.h.model.fail(CheckSources::updateTitle(), std::nullopt);
    t.view.settle();
    EXPECT_TRUE(t.shows("updateCard"));
    EXPECT_EQ(qsizetype(t.h.announcer.posts.size()), before);  // the update card speaks for itself

    t.h.model.showNoSuggestions(40, 0, SuggestionReport::ParlaventAnswer{"r", {}});
    t.view.settle();
    EXPECT_TRUE(t.shows("review.status.clean"));
    // Compares the button with the model's own decision instead of a fixed value, so the two must
    // agree either way.
    EXPECT_EQ(t.shows("Missed something?"), t.h.model.status()->offersMissedReport());
}

TEST(SuggestionsRootView, AFailureWithAnOpenInWriteCodeOffersItOnlyWithTheCheckedText)
{
    RootViewFixture t;
    QString opened;
    QObject::connect(&t.h.model, &SuggestionsViewModel::openInWriteRequested, [&](const QString& text) { opened = text; });
    t.h.begin(reviewProfile("Default"));
    // The title alone selects the Open in Write button, as no detail is passed with the failure.
    t.h.model.fail(CheckSources::tooLongAtOnceTitle(), std::nullopt);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    ASSERT_TRUE(t.shows("Open in Write"));
    t.view.click(t.shown("Open in Write"));
    // The signal carries the complete checked text, which the receiver needs to open it elsewhere.
    EXPECT_EQ(opened, kReviewText);
}

TEST(SuggestionsRootView, TheMissedReportBoxTakesTheKeysAndSends)
{
    RootViewFixture t;
    t.h.begin(reviewProfile("Default"));
    // Takes the path of a check that found nothing, but with an answer passed along for the report
    // to refer to.
    t.h.model.showNoSuggestions(40, 0, SuggestionReport::ParlaventAnswer{"r", {}});
    t.h.model.finish();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    ASSERT_TRUE(t.shows("Missed something?"));
    t.view.click(t.shown("Missed something?"));
    ASSERT_TRUE(t.shows("missedReportBox"));
    // The box must hold the focus right after the click; otherwise the Return below would not
    // reach it.
    EXPECT_TRUE(t.view.root()->property("isMissedReportFocused").toBool());
    EXPECT_EQ(t.view.findAll("reportReason").size(), 1);
    t.view.pressKey(Qt::Key_Return);
    EXPECT_EQ(t.h.reports.sent.size(), 1u);
}

TEST(SuggestionsRootView, ACardReportTakesTheArrowsAndEscapeStepsBackOut)
{
    RootViewFixture t;
    t.showThree(SuggestionReport::ParlaventAnswer{"r", {}});
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QQuickItem* report = nullptr;
    for (QQuickItem* item : t.view.findAll("card.report"))
        if (item->isVisible())
            report = item;
    ASSERT_TRUE(report);
    t.view.click(report);
    // The arrow keys mean something else from here on, so the test goes on only if the report is
    // really open.
    ASSERT_TRUE(t.h.model.reportOpen());
    EXPECT_TRUE(t.shows("pickingLine"));
    EXPECT_TRUE(t.cardShows(0, "reportReasons"));

    t.view.pressKey(Qt::Key_Down);
    // Down moves the highlighted reason from 0 to 1, while the card focus checked next stays at 0.
    EXPECT_EQ(t.h.model.reporter()->focusedIndex(), 1);
    EXPECT_EQ(t.focused(), 0);  // the arrows belong to the report

    t.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(t.h.model.reporter(), nullptr);
    // Created after the first Escape, so the single close it counts comes from the second one.
    QSignalSpy closes(t.view.rootObject(), SIGNAL(closeRequested()));
    t.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(closes.count(), 1);

    // Moving to another card cancels a report open on the first.
    t.view.click(report);
    ASSERT_TRUE(t.h.model.reportOpen());
    // Sets the index directly, as the arrow keys would move the reasons and not the cards while a
    // report is open.
    t.view.root()->setProperty("focusedCardIndex", 2);
    t.view.settle();
    EXPECT_EQ(t.h.model.reporter(), nullptr);
}

// The reasons are one Tab stop, the highlighted reason, which the arrows move: Tab leaves them
// for the form's buttons and Shift+Tab comes back to the same reason.
TEST(SuggestionsRootView, TabLeavesACardsReportReasonsAndShiftTabComesBack)
{
    RootViewFixture t;
    t.showThree(SuggestionReport::ParlaventAnswer{"r", {}});
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // Items can hold the active focus only in an active window, and the Tab steps below depend on
    // it.
    t.view.window()->requestActivate();
    QQuickItem* report = nullptr;
    for (QQuickItem* item : t.view.findAll("card.report"))
        if (item->isVisible())
            report = item;
    ASSERT_TRUE(report);
    // Puts the keyboard on the report button, so the whole way into the form is walked without the
    // mouse.
    report->forceActiveFocus(Qt::TabFocusReason);
    t.view.pressKey(Qt::Key_Return);
    ASSERT_TRUE(t.h.model.reportOpen());
    // Gives the text of the reason that has the focus, or an empty string when the focus is
    // somewhere else. Comparing texts shows whether the focus came back to the same reason.
    const auto focusedReason = [&]() -> QString {
        QQuickItem* item = t.view.window()->activeFocusItem();
        if (!item || item->objectName() != u"reportReason")
            return {};
        return item->childItems().value(0)->property("text").toString();
    };
    t.view.pressKey(Qt::Key_Down);
    const QString reached = focusedReason();
    ASSERT_FALSE(reached.isEmpty());
    t.view.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(focusedReason().isEmpty());
    // Tab leaves the group at once and does not step through the remaining reasons.
    EXPECT_EQ(t.view.window()->activeFocusItem()->objectName(), u"reportCancel"_qs);
    t.view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedReason(), reached);
    // A second Shift+Tab must go past the group; landing on another reason would mean that each
    // has its own stop.
    t.view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(focusedReason().isEmpty());  // one stop for all the reasons
    EXPECT_TRUE(t.h.model.reportOpen());
}

TEST(SuggestionsRootView, ToneLineAndAutoCheckOfferAct)
{
    RootViewFixture t;
    std::optional<ToneLabel> wayOut;
    t.h.model.setOffersRechecks(true);
    QObject::connect(&t.h.model, &SuggestionsViewModel::wayOutRequested, [&](ToneLabel label) { wayOut = label; });
    int turnedOn = 0;
    QObject::connect(&t.h.model, &SuggestionsViewModel::autoCheckTurnedOn, [&] { ++turnedOn; });
    t.showThree();
    // Two labels with one reason, for cold: that makes cold the way-out label, and its quote is
    // the one shown.
    t.h.model.receiveTone({ToneLabel::friendly, ToneLabel::cold}, false, {{ToneLabel::cold, QStringLiteral("They was late")}});
    t.h.model.setAutoCheckOffer(SuggestionsViewModel::AutoCheckOffer::asking);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();

    EXPECT_EQ(t.view.findAll("toneChip").size(), 2);
    EXPECT_EQ(t.view.text("toneWayOut"), "Make it warmer");
    EXPECT_EQ(t.view.text("toneQuote"), QString::fromUtf8("\U0001F9CA \u201CThey was late\u201D"));
    EXPECT_TRUE(t.view.text("toneFitText").startsWith("Not quite right for "));
    // The click is tried only if the model offers the rewrite; the label and quote above are
    // checked in any case.
    if (t.h.model.offersToneRewrite()) {
        t.view.click(t.shown("toneWayOut"));
        EXPECT_EQ(wayOut, ToneLabel::cold);
    }

    ASSERT_TRUE(t.shows("autoCheck.strip"));
    EXPECT_EQ(t.view.text("autoCheckTitle"), "Check as you type?");
    t.view.click(t.shown("autoCheck.turnOn"));
    EXPECT_EQ(turnedOn, 1);
    // The strip changes its title in place after the click, without the view being loaded again.
    EXPECT_EQ(t.view.text("autoCheckTitle"), "Auto-check is on");
}

TEST(SuggestionsRootView, AwaitedProposalsShowTheUsersTextAndAStandInForTheStatus)
{
    RootViewFixture t;
    t.h.begin(reviewProfile("Default", 3), SuggestionMode::rewrite);
    ASSERT_TRUE(t.h.model.isLoadingProposals());
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.shows("cardLayout"));
    EXPECT_EQ(t.view.text("headerTitle"), "Rewriting \u00B7");
    // The help about the arrow keys is left out, as there is no card yet to move to.
    EXPECT_EQ(t.view.property("headerTitle", "help").toString(), "");
    EXPECT_EQ(t.view.text("yourTextCaption"), "YOUR TEXT");
    EXPECT_EQ(t.view.text("yourTextBody"), kReviewText);
    EXPECT_TRUE(t.shows("review.status.loading"));
    // Three proposals are awaited, and the loading status takes the place of one, so two
    // placeholders remain: 2 + 1 = 3.
    EXPECT_EQ(t.view.findAll("placeholder").size() + 1, 3);
}

// The cards are keyed by their rows: the cards left after a skip keep their views, and a report
// note being typed keeps its focus and text while the review changes under it.
TEST(SuggestionsRootView, CardsLiveThroughChangesOfTheReview)
{
    RootViewFixture t;
    t.showThree(SuggestionReport::ParlaventAnswer{"r", {}});
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // Keeps the items' addresses; finding the same pointers later proves that the views were kept
    // and not built again.
    QQuickItem* second = t.card(1);
    QQuickItem* third = t.card(2);
    t.view.pressKey(Qt::Key_Delete);
    ASSERT_EQ(t.h.model.suggestions().size(), 2u);
    // The first card is gone, so the views move up one place: the old second is now at 0 and the
    // old third at 1.
    EXPECT_EQ(t.card(0), second);
    EXPECT_EQ(t.card(1), third);

    ASSERT_TRUE(t.shows("card.report"));
    t.view.click(t.shown("card.report"));
    ASSERT_TRUE(t.h.model.reportOpen());
    // The note field needs both steps: a report that takes notes and the chosen reason other.
    t.h.model.reporter()->setTakesNote(true);
    t.h.model.reporter()->choose(SuggestionReport::Reason::other);
    t.view.settle();
    QQuickItem* note = t.shown("reportNoteField");
    ASSERT_TRUE(note);
    t.view.click(note);
    ASSERT_TRUE(note->hasActiveFocus());
    t.type("It was fine");
    ASSERT_EQ(note->property("text").toString(), "It was fine");

    // The app stops taking written fixes: every card's data changes, none is made anew.
    t.h.model.setClipboardText(kReviewText);
    t.view.settle();
    // The clipboard text alters the data of the cards, as their action becomes Copy, yet the item
    // must be the one from before.
    EXPECT_EQ(t.card(0), second);
    EXPECT_EQ(t.shown("reportNoteField"), note);
    EXPECT_TRUE(note->hasActiveFocus());
    EXPECT_EQ(note->property("text").toString(), "It was fine");
    // Typing on without another click shows that the focus and the cursor's place survived, not
    // only the text.
    t.type(" otherwise");
    EXPECT_EQ(note->property("text").toString(), "It was fine otherwise");
}

// Proposals fade in once, when they first appear; sentence cards show at once.
TEST(SuggestionsRootView, ProposalsFadeInOnceAndSentenceCardsShowAtOnce)
{
    RootViewFixture sentences;
    sentences.showThree();
    ASSERT_TRUE(sentences.load()) << sentences.view.errors().toStdString();
    // Read right after loading, with no wait, so a fade would show up as an opacity below 1.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(sentences.card(index)->opacity(), 1);

    RootViewFixture t;
    t.h.begin(reviewProfile("Default", 3), SuggestionMode::rewrite);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // One proposal replaces the whole text, so its offset is 0 and its original is the complete
    // review text.
    t.h.model.receive({reviewFix(0, kReviewText, QStringLiteral("I have a cat. She goes home. They were late."))});
    t.view.settle();
    QQuickItem* first = t.card(0);
    ASSERT_TRUE(first);
    // Catches the card in the middle of its fade; the wait after it allows up to 2000 ms for the
    // end.
    EXPECT_LT(first->opacity(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->opacity() == 1; }, 2000));

    // Brings just the new proposal, and it joins the first one, which stays at index 0.
    t.h.model.receive({reviewFix(0, kReviewText, QStringLiteral("I own a cat; she went home, they came late."))});
    t.view.settle();
    EXPECT_EQ(t.card(0), first);
    // The first card must not fade again because a second one arrived; only the new card starts
    // below 1.
    EXPECT_EQ(first->opacity(), 1);
    ASSERT_TRUE(t.card(1));
    EXPECT_LT(t.card(1)->opacity(), 1);
}

// "Check again with" stays highlighted while its menu is open, also with the pointer away.
TEST(SuggestionsRootView, TheProfileSwitchStaysHighlightedWhileItsMenuIsOpen)
{
    RootViewFixture t;
    t.h.model.setOffersRechecks(true);
    t.showThree();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QQuickItem* button = t.shown("profileSwitch");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->property("highlighted").toBool());
    t.view.click(button);
    // The button gives out its menu anchor as a property, which lets the test reach the open menu
    // without searching for its window.
    auto* anchor = button->property("menuAnchor").value<MenuAnchor*>();
    ASSERT_TRUE(anchor && anchor->openMenu());
    // Takes the pointer off the button, so that hovering can no longer be the cause of the
    // highlight.
    t.view.hoverAway();
    EXPECT_TRUE(button->property("highlighted").toBool());
    anchor->openMenu()->close();
    t.view.settle();
    EXPECT_FALSE(anchor->isOpen());
    // Closing the menu ends the highlight, since the pointer is still away.
    EXPECT_FALSE(button->property("highlighted").toBool());
}

// With PARLAVENT_RENDER_DIR set, draws the popup's main states in light and dark into that
// folder (docs/ui/review-*.png come from here); otherwise skipped.
TEST(SuggestionsRootView, RendersTheMainStates)
{
    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "PARLAVENT_RENDER_DIR is not set";
    // Applies beyond this one fixture, so it is switched back after the loop; otherwise later
    // tests in the same run would draw without motion too.
    QmlMotion::setDrawsStillEverywhere(true);
    // Moves the pointer far off the screen, so that no item is drawn as hovered.
    QCursor::setPos(-10000, -10000);
    // The name goes into the file name, and the function prepares the model before the view loads.
    // To add a state, add an entry here: six entries in two schemes give 12 pictures.
    const std::vector<std::pair<QString, std::function<void(RootViewFixture&)>>> states = {
        {"cards",
         [](RootViewFixture& t) {
             t.h.model.setSources(CheckSources{CheckSources::Cloud{.provider = "Parlavent",
                                                                   .model = "Parlavent",
                                                                   .credential = "your account",
                                                                   .isHosted = true,
                                                                   .needsSignIn = false,
                                                                   .credits = std::nullopt}});
             t.showThree(SuggestionReport::ParlaventAnswer{"r", {}});
             t.h.model.receiveTone({ToneLabel::friendly, ToneLabel::cold}, false,
                                   {{ToneLabel::cold, QStringLiteral("They was late")}});
         }},
        {"loading", [](RootViewFixture& t) { t.h.begin(reviewProfile("Default")); }},
        {"clean",
         [](RootViewFixture& t) {
             t.h.begin(reviewProfile("Default"));
             t.h.model.showNoSuggestions(40, 0, SuggestionReport::ParlaventAnswer{"r", {}});
             t.h.model.finish();
             t.h.model.setAutoCheckOffer(SuggestionsViewModel::AutoCheckOffer::asking);
         }},
        {"failure",
         [](RootViewFixture& t) {
             t.h.begin(reviewProfile("Default"));
             t.h.model.fail(CheckSources::failedTitle(), QStringLiteral("The service did not answer in time."));
         }},
        {"sign-in",
         [](RootViewFixture& t) {
             t.h.begin(reviewProfile("Default"));
             t.h.model.fail(CheckSources::signInTitle(), std::nullopt);
         }},
        {"rewriting", [](RootViewFixture& t) { t.h.begin(reviewProfile("Default", 3), SuggestionMode::rewrite); }},
    };
    for (const auto& [name, setUp] : states) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            // A new fixture for each picture, so nothing carries over from the state or scheme
            // before it.
            RootViewFixture t;
            t.view.setColorScheme(scheme);
            setUp(t);
            ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
            // Moves the harness's clock on by a second, so that effects timed by it have
            // progressed before the picture is taken.
            t.view.clock.advance(std::chrono::seconds(1));
            const QImage shot = t.view.grab();
            // The grabbed picture is painted over the scheme's window background, so that
            // see-through parts get the colour they have on screen.
            QImage image(shot.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(paletteColor(PaletteToken::windowBackground).resolve(scheme));
            QPainter painter(&image);
            painter.drawImage(QPointF(0, 0), shot);
            // Ends the painting before the image is saved, as the painter must be finished with it
            // by then.
            painter.end();
            const QString path =
                QStringLiteral("%1/review-%2-%3.png").arg(folder, name, scheme == ColorScheme::dark ? "dark" : "light");
            EXPECT_TRUE(image.save(path)) << path.toStdString();
        }
    }
    QmlMotion::setDrawsStillEverywhere(false);
}

// Signed out, the popup asks for a sign-in: its button holds the keys on open, and Tab goes on
// to Not Now and back round.
TEST(SuggestionsRootView, SignedOutTabReachesNotNow)
{
    RootViewFixture t;
    t.h.begin(reviewProfile("Default"));
    t.h.model.fail(CheckSources::signInEndedTitle(), std::nullopt);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.window()->requestActivate();
    t.view.settle();
    ASSERT_TRUE(t.shows("signInCard"));
    QSignalSpy closes(t.view.rootObject(), SIGNAL(closeRequested()));
    // Gives the name of the focused item, or an empty string if none has the focus, so that a
    // failed check prints readable names.
    const auto focused = [&] {
        QQuickItem* item = t.view.window()->activeFocusItem();
        return item ? item->objectName().toStdString() : std::string();
    };
    EXPECT_EQ(focused(), "signInPrimary");
    // From the primary button, the first Tab reaches Not Now and the second wraps back, so the
    // card's two buttons form a closed ring.
    for (const char* name : {"signInNotNow", "signInPrimary"}) {
        t.view.pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }
    // Backwards from the primary button the ring leads to Not Now again, which then holds the
    // focus for the Space key.
    t.view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "signInNotNow");
    t.view.pressKey(Qt::Key_Space);
    EXPECT_EQ(closes.count(), 1) << "Space pressed Not Now";
}
