// The Translate card of editable text offscreen: which face shows, the header's count and the
// placeholders as proposals arrive, the keys and the focus of the rows, the open report, the
// refreshing look, and the footer's note.
#include "support/translate/translate_view_rig.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

// The Translate card: three proposals expected, the selection from position 4.
struct TranslateCardViewRig : TranslateViewRig {
    explicit TranslateCardViewRig(bool readOnly = false) : TranslateViewRig(QStringLiteral("Bonjour à tous"), readOnly)
    {
        // Starting at 4 rather than 0 lets the write test show that the offset is carried along:
        // "Hi everyone" is 11 characters long, and the range reported for it is {4, 11}.
        context.selectedTextRange = AXRange{4, context.text.size()};
        // The count is stored before a test starts a run or shows the card. With 3, the
        // placeholders are numbered 0 to 2, which is why the tests look for
        // translatePlaceholder.2.
        store.setVariationCount(store.defaultProfile().id, 3);
    }
    // Hides the base method so that a plain show() means without a reading frame. Only the faces
    // table passes true.
    bool show(bool withFrame = false) { return TranslateViewRig::show(withFrame); }
    // Rows are numbered from 0. QVariant::toBool() also gives false for an invalid value, so a
    // false answer is best paired with a true one for another row, as the arrow test does.
    bool focused(int position) const
    {
        return view.property("translate.card." + QString::number(position), "isFocused").toBool();
    }
    QString face() const { return view.rootObject()->property("face").toString(); }
};

}  // namespace

TEST(TranslateCardView, FacesFollowTheModel)
{
    struct Row {
        const char* name;
        bool readOnly;
        bool withFrame;
        // An empty optional leaves the model without a run, so the card stays in the state it has
        // before any reply.
        std::optional<ScriptedTranslations::Reply> reply;  // none: still loading
        QString face;
        // The name under which the rig looks the item up. It differs per face, so a right face
        // with the wrong content still fails.
        const char* shownItem;
    };
    const std::vector<Row> rows{
        {"read-only with a reading frame", true, true, translatedAs({"Hello all"}), "reading", "readingCard"},
        {"read-only without a frame", true, false, std::nullopt, "proposals", "translatePlaceholder.0"},
        {"editable, loading", false, false, std::nullopt, "proposals", "translatePlaceholder.2"},
        {"failed", false, false, failingWith(TranslateError(TranslateError::Case::network)), "status", "Try again"},
        {"signed out", false, false, failingWith(TranslateError(TranslateError::Case::signedOut)), "status", "signInCard"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a rig of its own, so no reply, model state or window is carried over from
        // the row before.
        TranslateCardViewRig rig(row.readOnly);
        if (row.reply) {
            rig.script.replies = {*row.reply};
            rig.model().readAround();
        }
        // ASSERT_TRUE returns from the whole test, so a card that fails to load ends the table
        // instead of failing each later check on a missing view.
        ASSERT_TRUE(rig.show(row.withFrame)) << rig.view.errors().toStdString();
        rig.view.settle();
        EXPECT_EQ(rig.face(), row.face);
        EXPECT_TRUE(rig.visible(row.shownItem));
        // The window takes the card's name as its title, whatever face shows.
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(rig.view.rootObject());
        // queryAccessibleInterface() may return null, so this has to hold before the name and role
        // are read through the pointer.
        ASSERT_TRUE(card);
        EXPECT_EQ(card->text(QAccessible::Name), "Translate");
        EXPECT_EQ(card->role(), QAccessible::Dialog);
    }
    // A read-only card without a frame expects one proposal only.
    TranslateCardViewRig reading(true);
    ASSERT_TRUE(reading.show());
    reading.view.settle();
    // The table's second row saw placeholder 0. With number 1 missing there is just one, although
    // the rig stored a count of 3, so being read-only outweighs the stored count.
    EXPECT_FALSE(reading.view.find("translatePlaceholder.1"));
}

TEST(TranslateCardView, HeaderCountAndPlaceholdersFollowTheProposals)
{
    TranslateCardViewRig rig;
    // Shown before any run has been started, unlike in most tests here, so that the waiting header
    // and the placeholders can be checked first.
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    EXPECT_EQ(rig.view.text("translateCount"), "Translating \u00B7");
    EXPECT_TRUE(rig.visible("translatePlaceholder.2"));

    // Set only now, because the model takes its reply when readAround() starts the run. The card
    // is already on show and has to follow the change.
    rig.script.replies = {translatedAs({"Hello all", "Hi everyone", "Hello everybody"})};
    rig.model().readAround();
    rig.view.settle();
    EXPECT_EQ(rig.view.text("translateCount"), "3 proposals \u00B7");
    // Looks for the item itself rather than its visibility: the placeholders are gone, not hidden
    // behind the proposals.
    EXPECT_FALSE(rig.view.find("translatePlaceholder.0"));
    // No key has been pressed yet, so the first row takes the focus by itself once the proposals
    // arrive.
    EXPECT_TRUE(rig.focused(0));
    EXPECT_EQ(rig.view.text("translateSourceCount"), "3");
    EXPECT_EQ(rig.announcer.texts().back(), "French \u2192 English, 3 proposals");
    // Editable text can be written back, so the footer has nothing to explain. The Services test
    // below covers the opposite case.
    EXPECT_FALSE(rig.visible("translateWriteBackNote"));
}

TEST(TranslateCardView, ArrowsStepTheRowsAndReturnWritesTheFocusedOne)
{
    TranslateCardViewRig rig;
    rig.script.replies = {translatedAs({"Hello all", "Hi everyone", "Hello everybody"})};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    ASSERT_TRUE(rig.focused(0));
    rig.view.pressKey(Qt::Key_Up);  // no wrapping
    EXPECT_TRUE(rig.focused(0));
    // Three presses over three rows go 0, 1, 2 and stay at 2, so the bottom end doesn't wrap
    // either.
    for (int press = 0; press < 3; ++press)
        rig.view.pressKey(Qt::Key_Down);
    rig.view.settle();
    EXPECT_TRUE(rig.focused(2));
    EXPECT_FALSE(rig.focused(0));
    // Goes from row 2 to row 1, so Return has to write the middle proposal. Writing the first or
    // last one would point to a focus that wasn't followed.
    rig.view.pressKey(Qt::Key_Up);
    rig.view.pressKey(Qt::Key_Return);
    EXPECT_EQ(rig.surroundings.replacements(), QStringList({"Hi everyone"}));
    ASSERT_EQ(rig.done.size(), 1u);
    // The start is the selection's, and 11 is the length of the text written, not of the text it
    // replaced.
    EXPECT_EQ(rig.done[0], (TranslateModel::WrittenRange{4, 11}));

    // With no report or picker open, Escape goes to the card. The single entry also shows that
    // writing the proposal didn't ask for a close by itself.
    rig.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(rig.actions.calls, QStringList({"close"}));
}

TEST(TranslateCardView, AReportTakesTheRowsKeysUntilEscapeOrTheFocusMoves)
{
    TranslateCardViewRig rig;
    rig.script.replies = {translatedAs({"Hello all", "Hi everyone", "Hello everybody"})};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    // Two presses bring the focus to row 2 before its report opens. A report lasts only while its
    // own row has the focus.
    rig.view.pressKey(Qt::Key_Down);
    rig.view.pressKey(Qt::Key_Down);
    rig.view.settle();
    QMetaObject::invokeMethod(rig.view.find("translate.card.2"), "report");  // its Report… button
    rig.view.settle();
    // report() is empty when none is open, so this guards the dereference on the next line.
    ASSERT_TRUE(rig.model().report());
    EXPECT_EQ(rig.model().report()->index, 2);
    EXPECT_TRUE(rig.visible("translateReportHint"));
    // The footer swaps its hints: while a report is open, Return doesn't offer to write the text.
    EXPECT_FALSE(rig.visible("translateReturnToText"));

    rig.view.pressKey(Qt::Key_Down);  // within the reasons, not to another row
    rig.view.settle();
    EXPECT_TRUE(rig.focused(2));
    EXPECT_TRUE(rig.model().report());

    rig.view.pressKey(Qt::Key_Escape);  // the report only
    rig.view.settle();
    EXPECT_FALSE(rig.model().report());
    // Escape was used up by the report. The card would have recorded a "close" here had the key
    // gone on to it.
    EXPECT_TRUE(rig.actions.calls.isEmpty());

    // Focus leaving the reported row cancels the report.
    rig.model().startReport(2);
    rig.view.settle();
    // The focus was still on row 2 after the Escape, so this click is what moves it away and ends
    // the report.
    rig.view.click(rig.view.find("translate.card.0"));
    rig.view.settle();
    EXPECT_TRUE(rig.focused(0));
    EXPECT_FALSE(rig.model().report());
}

TEST(TranslateCardView, ANewTargetDimsTheOldProposalsUntilTheNewOnesArrive)
{
    TranslateCardViewRig rig;
    // Holds each reply back until the view settles, so the time between choosing a language and
    // getting its proposals can be observed.
    rig.script.later = true;
    // Replies are used in order: the first by readAround(), the second by chooseLanguage(). The
    // second names its languages, since its target is German.
    rig.script.replies = {translatedAs({"Hello all"}), translatedAs({"Hallo alle"}, "fr", "de")};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    ASSERT_EQ(rig.model().state().kind, TranslateModel::State::Case::ready);

    rig.model().chooseLanguage(TranslateModel::Picking::target, QStringLiteral("de"));
    // No settle() before this point: it would deliver the second reply and the dimmed state would
    // be over. The same pointer is used again after settling, so the list item has to outlive the
    // change of proposals.
    QQuickItem* list = rig.view.find("translateList");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(rig.visible("translate.card.0"));
    // Old proposals stay on show instead of placeholders; the disabled list is what marks them as
    // outdated.
    EXPECT_FALSE(rig.view.find("translatePlaceholder.0"));
    rig.view.settle();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(rig.view.property("translate.card.0", "card").toMap()["replacement"].toString(), "Hallo alle");
}

TEST(TranslateCardView, TextFromServicesIsCopiedWithTheFootersWord)
{
    TranslateCardViewRig rig;
    // Both flags are set before the run and before the card is shown, so the footer and the accept
    // button start out in their Services form.
    rig.context.canWriteBack = false;
    rig.context.viaServices = true;
    rig.script.replies = {translatedAs({"Hello all"})};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    EXPECT_EQ(rig.view.text("translateWriteBackNote"),
              "This came through Services, so nothing is written back. Use Copy instead.");
    EXPECT_EQ(rig.view.text("card.accept"), "Copy");
    rig.view.pressKey(Qt::Key_Return);
    EXPECT_EQ(rig.pasteboard.string(), "Hello all");
    // Return still counts as done once, but it goes to the pasteboard and leaves the surrounding
    // text alone.
    EXPECT_TRUE(rig.surroundings.written.empty());
    EXPECT_EQ(rig.done.size(), 1u);
}

TEST(TranslateCardView, ThePickerFaceReturnsToTheCardOnEscapeWithoutTranslating)
{
    TranslateCardViewRig rig;
    // The second reply is meant for the language picked at the end. If opening or leaving the
    // picker translated, it would be used too early and the call count below would be 2.
    rig.script.replies = {translatedAs({"Hello all"}), translatedAs({"Hallo alle"}, "fr", "de")};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.settle();
    rig.model().openPicker("target");
    rig.view.settle();
    EXPECT_EQ(rig.face(), "picker");
    EXPECT_EQ(rig.view.rootObject()->property("implicitWidth").toReal(), 400);
    EXPECT_EQ(rig.view.text("translateTitle"), "Translate");
    rig.view.pressKey(Qt::Key_Escape);
    rig.view.settle();
    EXPECT_EQ(rig.face(), "proposals");
    EXPECT_EQ(rig.view.window()->activeFocusItem()->objectName(), "directionTarget") << "the keys go on from the chip";
    EXPECT_EQ(rig.script.calls, 1);
    // Escape left the picker only. As with a report, the card itself isn't asked to close.
    EXPECT_TRUE(rig.actions.calls.isEmpty());

    // A language picked there translates into it, and the card comes back with the new proposals.
    rig.model().openPicker("target");
    rig.view.settle();
    rig.model().pickLanguage(QStringLiteral("de"));
    rig.view.settle();
    EXPECT_EQ(rig.face(), "proposals");
    EXPECT_EQ(rig.script.requests.back().target, "de");
    // After a pick the focus goes to the first new proposal, whereas Escape returned it to the
    // chip that opened the picker.
    EXPECT_TRUE(rig.focused(0));
}

// Signed out, the card asks for a sign-in: its button holds the keys on open, and Tab reaches
// Not Now and Close as well.
TEST(TranslateCardView, SignedOutTabReachesNotNowAndClose)
{
    TranslateCardViewRig rig;
    rig.script.replies = {failingWith(TranslateError(TranslateError::Case::signedOut))};
    rig.model().readAround();
    ASSERT_TRUE(rig.show()) << rig.view.errors().toStdString();
    rig.view.window()->requestActivate();
    // The root gets the focus in an activated window before anything is read, so the walk starts
    // from the item the card itself chooses.
    rig.view.root()->forceActiveFocus(Qt::ActiveWindowFocusReason);
    rig.view.settle();
    // An empty name stands for no focused item, so a lost focus fails the comparison instead of
    // dereferencing null.
    const auto focused = [&] {
        QQuickItem* item = rig.view.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    EXPECT_EQ(focused(), "signInPrimary");
    // Three presses from signInPrimary end on signInPrimary again, so these three buttons are the
    // whole Tab cycle of this face.
    for (const char* name : {"signInNotNow", "translateClose", "signInPrimary"}) {
        rig.view.pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }
}
