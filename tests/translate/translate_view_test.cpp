// The reading card offscreen: which content shows for each state of the model, the word and
// passage layouts, the explanation block's states, and the card's keys.
#include "support/translate/translate_view_rig.h"

#include <gtest/gtest.h>

namespace {

// The defaults describe a plain translation with a receipt and no explanation. Passing a meaning
// adds the explanation, and an empty translation list with a meaning gives a result that only
// explains.
std::function<TranslationResult()> readingResult(std::vector<QString> translations,
                                                 std::optional<QString> receipt = QStringLiteral("r"),
                                                 std::optional<QString> meaning = std::nullopt)
{
    // The direction is always French to English, which the announcement "French → English, …"
    // relies on.
    return translatedAs(std::move(translations), QStringLiteral("fr"), QStringLiteral("en"), receipt, meaning);
}

// The reading card: a read-only selection, shown with its reading frame.
struct ReadingCardRig : TranslateViewRig {
    // The default text has 8 words and 43 characters, beyond both limits for a short selection
    // (four words, 30 units), so a test that passes no text of its own gets the passage layout.
    explicit ReadingCardRig(QString text = QStringLiteral("Un texte assez long pour un passage entier."))
        : TranslateViewRig(std::move(text), true)
    {
    }
    // Hides the base method so that no test can forget the frame, without which a read-only card
    // shows its proposals face instead.
    bool show() { return TranslateViewRig::show(true); }
    // Which content the card shows.
    QString shows() const { return view.findObject("readingContent")->property("shows").toString(); }
};

}  // namespace

TEST(ReadingCardView, ContentFollowsTheModel)
{
    struct Row {
        const char* name;
        QString text;
        // An empty function converts to false, which the loop uses to skip the run.
        std::function<TranslationResult()> reply;  // none: still loading
        QString shows;
        const char* shownItem;
    };
    // The word layout needs a short selection and an explanation together. "un coup de main" has
    // four words and gets it only with a meaning; the five-word row has a meaning and still gets
    // the passage.
    const std::vector<Row> rows{
        {"loading", "Bonjour", {}, "loading", "readingLoading"},
        {"failed", "Bonjour", failingWith(TranslateError(TranslateError::Case::network)), "status", "translateStatus"},
        {"signed out", "Bonjour", failingWith(TranslateError(TranslateError::Case::signedOut)), "status", "translateStatus"},
        {"short with explanation", "un coup de main", readingResult({"a helping hand"}, "r", QString("Help")), "word",
         "readingWordLayout"},
        {"short without explanation", "un coup de main", readingResult({"a helping hand"}), "passage", "readingPassageLayout"},
        {"five words", "un deux trois quatre cinq", readingResult({"one two three four five"}, "r", QString("Counting")),
         "passage", "readingPassageLayout"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has a fresh rig, because the text is fixed when the rig is made and replies
        // left over would reach the next row.
        ReadingCardRig rig(row.text);
        if (row.reply) {
            rig.script.replies.push_back(row.reply);
            // The reply has to be queued before this call, which starts the run that takes it.
            rig.model().readAround();
        }
        ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
        rig.view.settle();
        EXPECT_EQ(rig.shows(), row.shows);
        EXPECT_TRUE(rig.visible(row.shownItem));
    }
}

TEST(ReadingCardView, StatusShowsTheErrorsTextsAndRetries)
{
    ReadingCardRig rig;
    // The failure answers the first run and the passage answers the retry, so the card can only
    // show the passage if the button really starts a second run.
    rig.script.replies = {failingWith(TranslateError(TranslateError::Case::network)), readingResult({"A whole passage."})};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    EXPECT_EQ(rig.view.text("failureTitle"), "Couldn\u2019t reach Parlavent");
    EXPECT_EQ(rig.view.text("failureDetail"), "Check your connection, then try again.");
    EXPECT_EQ(rig.view.findObject("readingMarkFace")->property("mood").toString(), "oops");
    // Emits the button's signal by name, so this checks what the retry does and not where the
    // button lies or whether it has the focus.
    QMetaObject::invokeMethod(rig.view.findObject("Try again"), "clicked");
    rig.view.settle();
    EXPECT_EQ(rig.shows(), "passage");
    EXPECT_EQ(rig.view.text("readingTranslation"), "A whole passage.");
    // The new result is announced with its direction.
    EXPECT_EQ(rig.announcer.texts().back(), "French \u2192 English, A whole passage.");
}

// Escape goes to the innermost thing that is open: the first press closes the picker, the second
// the report, and only the third reaches the window. Return copies only while the passage itself
// is on show.
TEST(ReadingCardView, KeysCloseThePickerTheReportOrTheWindowAndCopy)
{
    ReadingCardRig rig;
    rig.script.replies = {readingResult({"A whole passage."})};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();

    rig.model().openPicker("target");
    rig.view.settle();
    EXPECT_TRUE(rig.visible("languagePicker"));
    // The picker takes the place of the content rather than lying over it, so the scroll area has
    // to be hidden now and back after Escape.
    EXPECT_FALSE(rig.visible("readingScroll"));
    rig.view.pressKey(Qt::Key_Escape);
    rig.view.settle();
    EXPECT_FALSE(rig.model().picking());
    EXPECT_TRUE(rig.visible("readingScroll"));

    rig.model().startReport(0);
    rig.view.settle();
    EXPECT_EQ(rig.shows(), "reasons");
    rig.view.pressKey(Qt::Key_Return);  // Copy is off while the form fills the card
    // An empty list means that the key did nothing at all. The same key, pressed again after the
    // report is closed, gives exactly one entry.
    EXPECT_TRUE(rig.done.empty());
    rig.view.pressKey(Qt::Key_Escape);
    rig.view.settle();
    EXPECT_EQ(rig.shows(), "passage");
    // Two Escapes have been pressed by now and neither reached the window.
    EXPECT_TRUE(rig.actions.calls.isEmpty());

    rig.view.pressKey(Qt::Key_Return);
    EXPECT_EQ(rig.done.size(), 1u);
    EXPECT_EQ(rig.pasteboard.string(), "A whole passage.");
    rig.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(rig.actions.calls, QStringList({"close"}));
}

// Reports need an account (the rig is signed out): the report's Sign In… closes it, opens
// Settings at the account and starts a first sign-in.
TEST(ReadingCardView, AReportsSignInClosesTheReportAndSignsIn)
{
    ReadingCardRig rig;
    rig.script.replies = {readingResult({"A whole passage."})};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    rig.model().startReport(0);
    rig.view.settle();
    ASSERT_EQ(rig.shows(), "reasons");
    // Asserted before the click, since clicking a hidden button would leave the later failures
    // hard to read.
    ASSERT_TRUE(rig.visible("reportSignIn"));
    rig.view.click("reportSignIn");
    rig.view.settle();
    // The braces list elements and don't give a size: one sign-in was started, with the value
    // false.
    EXPECT_EQ(rig.signIns, std::vector<bool>{false});
    EXPECT_EQ(rig.actions.calls, QStringList{"openSettings account"});
    // The report has made way for the passage, so the translation is still there after the sign-in
    // has started.
    EXPECT_EQ(rig.shows(), "passage");
}

TEST(ReadingCardView, ExplanationBlockStates)
{
    struct Row {
        const char* name;
        std::function<TranslationResult()> explainReply;
        const char* shownItem;
    };
    const std::vector<Row> rows{
        {"explained", readingResult({}, std::nullopt, QString("Help given")), "explanationText"},
        {"failed", failingWith(TranslateError(TranslateError::Case::network)), "explanationFailed"},
        {"credits used up", failingWith(TranslateError::creditsExhausted({})), "explanationCredits"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReadingCardRig rig;
        // The order matters: the passage takes the first reply and opening the block takes the
        // second, so only the explanation differs between the rows.
        rig.script.replies = {readingResult({"A whole passage."}), row.explainReply};
        rig.model().readAround();
        ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
        rig.view.settle();
        // The block starts folded. Without this check, an explanation that was open from the start
        // would pass as well.
        EXPECT_FALSE(rig.visible("readingExplanationBody"));
        rig.view.click("readingMeaningChevron");
        rig.view.settle();
        // One call for the passage and one for the explanation, so opening the block doesn't
        // translate the passage again.
        EXPECT_EQ(rig.script.calls, 2);
        EXPECT_TRUE(rig.visible(row.shownItem));
    }
}

TEST(ReadingCardView, TheWordLayoutHeadlinesAnExplanationOnlyResult)
{
    // The blanks and the line break are there for the headline check, which expects the trimmed
    // "break a leg". Three words keep the selection short enough for the word layout.
    ReadingCardRig rig(QStringLiteral(" break a leg \n"));
    // A text already in the target language is followed by a request for its explanation without
    // any click: the one readAround() below uses up both replies.
    rig.script.replies = {failingWith(TranslateError::alreadyInTarget("en")),
                          readingResult({}, std::nullopt, QString("Good luck"))};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    EXPECT_EQ(rig.shows(), "word");
    EXPECT_EQ(rig.view.text("readingHeadline"), "break a leg");
    EXPECT_EQ(rig.view.text("readingHeadlineNote"), "Idiom");
    // The report button and the source chip are hidden, since this result has an explanation but
    // no translation to report or to give a direction for.
    EXPECT_FALSE(rig.visible("readingReport"));
    EXPECT_FALSE(rig.visible("directionSource"));
    // With no translation to copy, the meaning is what Copy takes.
    EXPECT_EQ(rig.model().copyText(), "Good luck");
}

// The explanation block in full: the expansion line (never for a sentence), the meaning with its
// read-aloud button, the examples under their label (equal ones both), and the terms.
TEST(ReadingCardView, TheExplanationShowsItsExpansionExamplesAndTerms)
{
    for (const Explanation::Kind kind : {Explanation::Kind::acronym, Explanation::Kind::sentence}) {
        SCOPED_TRACE(int(kind));
        ReadingCardRig rig;
        // Builds its result only when the second reply is asked for. The kind is captured by
        // value, so each pass of the loop hands out its own.
        const auto explained = [kind] {
            // translatedAs() returns a function, so the last pair of brackets calls it at once for
            // a plain result. The full explanation is then attached, because the helper itself
            // carries only a meaning.
            TranslationResult result = translatedAs({}, QStringLiteral("fr"), QStringLiteral("en"), std::nullopt)();
            Explanation explanation;
            explanation.kind = kind;
            // Set for the sentence too, so that a missing expansion line there comes from the rule
            // for sentences and not from missing data.
            explanation.expansion = QStringLiteral("Société nationale des chemins de fer");
            explanation.meaning = QStringLiteral("France's national railway company");
            explanation.examples = {QStringLiteral("The SNCF train was late."), QStringLiteral("The SNCF train was late.")};
            // The term has a kind of its own. It stays an acronym in both passes, so its "Short
            // for" and its expansion show even under a sentence.
            explanation.terms = {{.text = QStringLiteral("TGV"),
                                  .kind = Explanation::Kind::acronym,
                                  .expansion = QStringLiteral("Train à grande vitesse"),
                                  .meaning = QStringLiteral("The high-speed train")}};
            result.explanation = explanation;
            return result;
        };
        rig.script.replies = {readingResult({"A whole passage."}), explained};
        rig.model().readAround();
        ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
        rig.view.settle();
        rig.view.click("readingMeaningChevron");
        rig.view.settle();
        ASSERT_TRUE(rig.visible("explanationText"));
        EXPECT_EQ(rig.visible("explanationExpansion"), kind != Explanation::Kind::sentence);
        if (kind != Explanation::Kind::sentence) {
            EXPECT_EQ(rig.view.text("explanationExpansion"), "Société nationale des chemins de fer");
        }
        EXPECT_EQ(rig.view.text("explanationMeaning"), "France's national railway company");
        EXPECT_TRUE(rig.visible("explanationSpeak"));
        EXPECT_EQ(rig.view.property("explanationSpeak", "label").toString(), "Read the meaning aloud");
        EXPECT_TRUE(rig.visible("explanationExamplesLabel"));
        EXPECT_EQ(rig.view.text("explanationExamplesLabel"), "EXAMPLES");
        // The examples share one object name, so all of them are collected to be counted. The size
        // is asserted before the second one is read by its index.
        const QList<QQuickItem*> examples = rig.view.findAll(QStringLiteral("explanationExample"));
        ASSERT_EQ(examples.size(), 2);
        EXPECT_EQ(examples[1]->property("text").toString(), QString::fromUtf8("\u00B7 The SNCF train was late."));
        ASSERT_TRUE(rig.visible("explanationTerm"));
        // An item can be visible and still take up no room, so the height is checked as well.
        EXPECT_GT(rig.view.find("explanationTerm")->height(), 0);
        EXPECT_EQ(rig.view.text("explanationTermText"), "TGV");
        EXPECT_EQ(rig.view.text("explanationTermKind"), "Short for");
        EXPECT_EQ(rig.view.text("explanationTermExpansion"), "Train à grande vitesse");
        EXPECT_EQ(rig.view.text("explanationTermMeaning"), "The high-speed train");
    }
}

TEST(ReadInLineView, LeadsWithReadInAndHighlightsTheFirstExactOccurrenceOfTheTrimmedWords)
{
    struct Case {
        QString words;
        bool highlighted;
    };
    // Both words occur in the sentence if case is ignored. The first pair needs trimming to match
    // and is highlighted; the second differs in its capitals and isn't.
    for (const Case& c : {Case{QStringLiteral(" the cat \n"), true}, Case{QStringLiteral("The Cat"), false}}) {
        ViewHarness view;
        ASSERT_TRUE(view.load("ReadInLine", {{"around", "I saw the cat, then the cat left."}, {"words", c.words}}))
            << view.errors().toStdString();
        const QString text = view.root()->property("text").toString();
        EXPECT_TRUE(text.contains(QStringLiteral("READ IN"))) << text.toStdString();
        // Each highlight brings one background colour, so the count is the number of highlights.
        // "the cat" occurs twice in the sentence, yet 1 is expected.
        EXPECT_EQ(text.count(QStringLiteral("background-color")), c.highlighted ? 1 : 0) << text.toStdString();
        if (c.highlighted) {
            EXPECT_TRUE(text.contains(QStringLiteral("I saw <span"))) << text.toStdString();  // the first one
        }
        EXPECT_GT(view.root()->height(), 0);
    }
}

// By keys alone: Tab walks the passage's controls in reading order, each drawing the ring, and
// Space on the folded original opens it.
TEST(ReadingCardView, TabWalksTheControlsInReadingOrder)
{
    ReadingCardRig rig;
    rig.script.replies = {readingResult({"A whole passage."})};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.window()->requestActivate();
    rig.view.root()->forceActiveFocus(Qt::ActiveWindowFocusReason);
    rig.view.settle();
    ASSERT_EQ(rig.shows(), "passage");
    QStringList walked;
    // Ten controls need ten presses, and the eleventh comes back to the first and ends the loop.
    // The limit of 12 leaves room for that and stops a walk that never returns.
    for (int press = 0; press < 12; ++press) {
        rig.view.pressKey(Qt::Key_Tab);
        QQuickItem* item = rig.view.window()->activeFocusItem();
        ASSERT_TRUE(item);
        // The first control is not added again, so the list holds one full round.
        if (!walked.isEmpty() && item->objectName() == walked.first())
            break;
        walked << item->objectName();
    }
    EXPECT_EQ(walked, QStringList({"directionSource", "directionTarget", "readingProfileSwitch", "readingClose",
                                   "readingOriginalButton", "readingSpeakSelection", "readingCopy", "readingSpeakResult",
                                   "readingReport", "readingMeaningButton"}));
    rig.view.find("readingOriginalButton")->forceActiveFocus(Qt::TabFocusReason);
    // The state is compared with the one before, so the check holds whether the original starts
    // open or folded.
    const bool before = rig.model().originalOpen();
    rig.view.pressKey(Qt::Key_Space);
    EXPECT_NE(rig.model().originalOpen(), before);
}
