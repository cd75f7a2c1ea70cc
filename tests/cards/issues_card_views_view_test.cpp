// The issues card's views offscreen: the rows and their states, accept all, the added word's line,
// the mark card and the accepted line.

#include "cards/inline_issues_card_model.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Loads the card views offscreen, over a real issues model where they need one, and checks what
// they show, what clicks and key steps do and how the views follow the model. issue() makes the
// fixes, ViewBench joins them in a model with a view harness, and load() puts the named view on a
// stage bound to that model. Clicks come back as model signals, which a test counts or answers
// itself. Where rows or focus move, the view is settled before anything is measured.
InlineIssue issue(qint64 location, const QString& original, const QString& replacement, bool spelling = true)
{
    InlineIssue made;
    made.id = QUuid::createUuid();
    made.range = {location, original.size()};
    made.original = original;
    made.replacement = replacement;
    made.before = u"I "_qs;
    made.after = u" it."_qs;
    made.spelling = spelling;
    made.answer = SuggestionReport::ParlaventAnswer{u"r1"_qs, SuggestionReport::Endpoint::inline_};
    return made;
}

struct ViewBench {
    explicit ViewBench(std::vector<InlineIssue> list, Speaker* speaker = nullptr)
        : model(std::move(list), u"Mousepad"_qs, InlineIssuesCardModel::Services{.clock = clock, .reports = {}, .speaker = speaker})
    {
        // This switch is static and reaches beyond the bench, so the destructor turns it back.
        QmlMotion::setDrawsStillEverywhere(true);
    }
    ~ViewBench() { QmlMotion::setDrawsStillEverywhere(false); }

    bool load(const char* type)
    {
        // On a tall stage, as the panel grows with the card.
        const QString stage = u"import QtQuick\nimport Parlavent\nItem { width: 600; height: 900\n"
                              "property QtObject model\n%1 { objectName: \"card\"; model: parent.model } }"_qs;
        return view.load(stage.arg(QString::fromUtf8(type)), {{u"model"_qs, QVariant::fromValue<QObject*>(&model)}});
    }
    // In Qt Quick isVisible() also takes the parents into account, so an item in a hidden part
    // counts as not shown. A name that is not found gives false too.
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        return item != nullptr && item->isVisible();
    }

    ManualClock clock;
    // Stands between the clock it is given and the view that shows it, so it is destroyed after
    // the view and before the clock.
    InlineIssuesCardModel model;
    ViewHarness view;
};

}  // namespace

TEST(IssuesCardViews, RowsCountFromZeroAndSpeakFromOne)
{
    ViewBench bench(
        {issue(2, u"recieve"_qs, u"receive"_qs), issue(10, u"teh"_qs, u"the"_qs, false), issue(20, u"there"_qs, u"their"_qs)});
    ASSERT_TRUE(bench.load("InlineIssuesCardView")) << bench.view.errors().toStdString();
    EXPECT_EQ(bench.view.find(u"card"_qs)->width(), 556);
    EXPECT_EQ(bench.view.text(u"cardTitle"_qs), u"3 things in this message"_qs);
    EXPECT_EQ(bench.view.text(u"cardDetail"_qs), u"Mousepad"_qs);
    QQuickItem* first = bench.view.find(u"inline.issue.0"_qs);
    QQuickItem* third = bench.view.find(u"inline.issue.2"_qs);
    ASSERT_TRUE(first && third);
    // Object names count from 0 and labels from 1, so the last of three rows is inline.issue.2 and
    // reads as fix 3.
    EXPECT_FALSE(bench.view.find(u"inline.issue.3"_qs));
    const QVariantList rows = bench.model.rows();
    EXPECT_EQ(rows[0].toMap()[u"label"_qs].toString(), u"Spelling 1 of 3: replace recieve with receive"_qs);
    // The second fix was made with spelling false, which turns the label's first word into
    // Grammar.
    EXPECT_EQ(rows[1].toMap()[u"label"_qs].toString(), u"Grammar 2 of 3: replace teh with the"_qs);
    EXPECT_EQ(rows[2].toMap()[u"readLabel"_qs].toString(), u"Read fix 3 aloud"_qs);

    // Only the focused row shows its buttons; a click on another row moves the focus.
    EXPECT_TRUE(first->findChild<QQuickItem*>(u"focusedPart"_qs)->isVisible());
    // No focus was set, so the model starts on the first row.
    EXPECT_FALSE(third->findChild<QQuickItem*>(u"focusedPart"_qs)->isVisible());
    bench.view.click(third);
    EXPECT_EQ(bench.model.focusedID(), bench.model.issues()[2].id);
    EXPECT_TRUE(third->findChild<QQuickItem*>(u"focusedPart"_qs)->isVisible());
}

TEST(IssuesCardViews, AcceptAllShowsForSeparateFixesOnly)
{
    // The ranges are 0 to 5, 2 to 7 and 10 to 15. The first two share 2 to 5, so only one of them
    // can go into a joint accept.
    InlineIssue a = issue(0, u"hello"_qs, u"Hello"_qs), overlapping = issue(2, u"llo w"_qs, u"llo, w"_qs),
                b = issue(10, u"there"_qs, u"their"_qs);
    ViewBench single({a, overlapping});
    ASSERT_TRUE(single.load("InlineIssuesCardView"));
    EXPECT_FALSE(single.shows(u"Accept all"_qs));

    ViewBench bench({a, overlapping, b});
    ASSERT_TRUE(bench.load("InlineIssuesCardView"));
    EXPECT_EQ(bench.view.text(u"cardTitle"_qs), u"3 things in this message"_qs);
    ASSERT_TRUE(bench.shows(u"Accept all"_qs));
    // The title counts all 3 issues, but the button counts only fixes that can be applied
    // together: one of the overlapping pair and the one at 10 make 2.
    EXPECT_EQ(bench.view.property(u"Accept all"_qs, "text").toString(), u"Accept all 2"_qs);
    int accepted = 0;
    QObject::connect(&bench.model, &InlineIssuesCardModel::acceptAllRequested, [&] { ++accepted; });
    bench.view.click(u"Accept all"_qs);
    EXPECT_EQ(accepted, 1);
    // While a fix is being written the button goes, although the issues are the same.
    bench.model.setWriting(true);
    EXPECT_FALSE(bench.shows(u"Accept all"_qs));
}

TEST(IssuesCardViews, TheAddedWordStandsWhereItsIssueWas)
{
    const InlineIssue a = issue(0, u"recieve"_qs, u"receive"_qs), b = issue(10, u"teh"_qs, u"the"_qs);
    ViewBench bench({a, b});
    ASSERT_TRUE(bench.load("InlineIssuesCardView"));
    EXPECT_TRUE(bench.shows(u"dictionaryAddLabel"_qs));
    // The model only asks for the word to be added; this handler plays the dictionary and answers
    // at once.
    QObject::connect(&bench.model, &InlineIssuesCardModel::addToDictionaryRequested, &bench.model,
                     [&bench] { bench.model.answerDictionaryAdd(DictionaryStore::AddOutcome::added); });
    bench.model.addRowToDictionary(0);
    // The order matters: the word is added while its issue is still row 0, then the issue leaves
    // the list. The line keeps index 0 and the remaining fix becomes inline.issue.0 below it.
    bench.model.setIssues({b});
    bench.view.settle();
    // More than one item can carry this name, so the visible one is picked out.
    QList<QQuickItem*> lines = bench.view.findAll(u"dictionaryAddedLine"_qs);
    QQuickItem* shown = nullptr;
    for (QQuickItem* line : lines)
        if (line->isVisible())
            shown = line;
    ASSERT_TRUE(shown);
    EXPECT_LT(bench.view.geometry(shown).top(), bench.view.geometry(bench.view.find(u"inline.issue.0"_qs)).top());
    EXPECT_TRUE(shown->findChild<QQuickItem*>(u"dictionaryUndo"_qs)->isVisible());

    // Already in the dictionary: no Undo; at an index past the rows, after them.
    bench.model.setAdded(InlineIssuesCardModel::Added{u"recieve"_qs, 1, false});
    bench.view.settle();
    // Cleared so that the line found in the first half cannot satisfy the checks below.
    shown = nullptr;
    for (QQuickItem* line : bench.view.findAll(u"dictionaryAddedLine"_qs))
        if (line->isVisible())
            shown = line;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->objectName(), u"dictionaryAddedLine"_qs);
    // One row is left, at index 0, so index 1 lies past the end and the line must start below that
    // row's bottom edge.
    EXPECT_GT(bench.view.geometry(shown).top(), bench.view.geometry(bench.view.find(u"inline.issue.0"_qs)).bottom());
    EXPECT_FALSE(shown->findChild<QQuickItem*>(u"dictionaryUndo"_qs)->isVisible());
}

TEST(IssuesCardViews, MarkCardShowsTheFocusedFixAlone)
{
    const InlineIssue a = issue(0, u"recieve"_qs, u"receive"_qs), b = issue(10, u"teh"_qs, u"the"_qs);
    ViewBench bench({a, b});
    bench.model.setFocusedID(b.id);
    ASSERT_TRUE(bench.load("InlineMarkCardView")) << bench.view.errors().toStdString();
    EXPECT_EQ(bench.view.find(u"card"_qs)->width(), 340);
    // The lone row keeps its index from the whole list, so the second fix is inline.issue.1 here
    // as well.
    EXPECT_TRUE(bench.view.find(u"inline.issue.1"_qs));
    EXPECT_FALSE(bench.view.find(u"inline.issue.0"_qs));
    // The focused fix is a spelling one, for which the issues card offers the dictionary; this
    // card does not.
    EXPECT_FALSE(bench.shows(u"dictionaryAddLabel"_qs));
    // The fix and what it replaces are named as Write's column names them, not run together.
    QAccessibleInterface* sentence = QAccessible::queryAccessibleInterface(bench.view.find(u"issueSentence"_qs));
    ASSERT_TRUE(sentence);
    // Built from the fix's parts: before "I ", the replacement "the" and after " it.", then the
    // same with the original "teh".
    EXPECT_EQ(sentence->text(QAccessible::Name), u"I the it. (was: I teh it.)"_qs);
    int closed = 0;
    QObject::connect(&bench.model, &InlineIssuesCardModel::closeRequested, [&] { ++closed; });
    bench.view.click(u"markClose"_qs);
    EXPECT_EQ(closed, 1);

    // An id that matches no issue leaves nothing to show, but the card must still be closable.
    bench.model.setFocusedID(QUuid::createUuid());
    EXPECT_FALSE(bench.shows(u"inline.issue.1"_qs));
    EXPECT_TRUE(bench.shows(u"markClose"_qs));
}

TEST(IssuesCardViews, AcceptedLineOffersUndo)
{
    QmlMotion::setDrawsStillEverywhere(true);
    ViewHarness view;
    ASSERT_TRUE(view.load(u"InlineAcceptedView"_qs, {{u"count"_qs, 2}, {u"text"_qs, u"2 fixes accepted"_qs}}))
        << view.errors().toStdString();
    EXPECT_EQ(view.root()->width(), 260);
    EXPECT_EQ(view.text(u"acceptedText"_qs), u"2 fixes accepted"_qs);
    // The signal is declared in QML and has no C++ member to point to, so the spy needs the string
    // form.
    QSignalSpy undone(view.root(), SIGNAL(undo()));
    view.click(u"acceptedUndo"_qs);
    EXPECT_EQ(undone.count(), 1);
    QmlMotion::setDrawsStillEverywhere(false);
}

// A fix in a language no installed voice speaks: the speaker of both cards' rows is dimmed and
// names what is missing, and reading it (as the card keys do) reads nothing and gives the note.
TEST(IssuesCardViews, ARowWithoutAVoiceForItsLanguageSaysSo)
{
    // English is the only guess on offer, so the French note below must come from the fix's own
    // language.
    const FixedLanguageRecognizer english{LanguageHypothesis{u"en"_qs, 0.9}};
    // The one installed voice is en-US, which serves the English case and leaves French without
    // any.
    FakeSpeechSynthesizer synthesizer{{{u"us"_qs, u"us"_qs, u"en-US"_qs}}};
    Speaker speaker{synthesizer, english, [] { return QStringList{u"en-US"_qs}; }};
    InlineIssue english_ = issue(2, u"recieve"_qs, u"receive"_qs);
    english_.language = u"en"_qs;
    InlineIssue french = issue(2, u"recevior"_qs, u"recevoir"_qs);
    french.language = u"fr"_qs;
    const struct {
        const char* view;
        InlineIssue issue;
        // Empty when the fix can be read aloud; otherwise the exact note the button and speakRow()
        // must give.
        QString missing;
    } cases[] = {
        {"InlineIssuesCardView", english_, QString()},
        {"InlineIssuesCardView", french, u"No French voice on this computer"_qs},
        {"InlineMarkCardView", french, u"No French voice on this computer"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.issue.language->toStdString());
        ViewBench bench({c.issue}, &speaker);
        ASSERT_TRUE(bench.load(c.view)) << bench.view.errors().toStdString();
        QQuickItem* row = bench.view.find(u"inline.issue.0"_qs);
        ASSERT_NE(row, nullptr);
        QQuickItem* button = row->findChild<QQuickItem*>(u"speakButton"_qs);
        // A missing voice dims the button but does not hide it, so the note can still be found.
        ASSERT_TRUE(button && button->isVisible() && button->width() > 0);
        EXPECT_EQ(button->property("missing").toString(), c.missing);
        EXPECT_EQ(button->property("opacity").toReal() < 1, !c.missing.isEmpty());
        // Synthesizer and speaker are shared by all cases, so the record is emptied before each
        // reading and the speaker stopped after it.
        synthesizer.spoken.clear();
        EXPECT_EQ(bench.model.speakRow(0), c.missing);
        EXPECT_EQ(synthesizer.spoken.size(), c.missing.isEmpty() ? 1U : 0U);
        speaker.stop();
    }
}

TEST(IssuesCardViews, EveryTabStopLiesWhollyInsideTheCard)
{
    // The card's window takes the card's implicit size: each reached control, ring and all, lies
    // inside it, and reaching one does not change that size.
    ViewBench bench({issue(2, u"teh"_qs, u"the"_qs), issue(10, u"recieve"_qs, u"receive"_qs)});
    ASSERT_TRUE(bench.load("InlineIssuesCardView"));
    bench.view.settle();
    QQuickItem* card = bench.view.find(u"card"_qs);
    // Measured before any control has the focus; every later step is compared with this size.
    const QSizeF size(card->implicitWidth(), card->implicitHeight());
    QStringList stops;
    // The first step goes from no action to the first one, and the step past the last gives an
    // empty action, which ends the loop. The limit of 10 ends it even if the steps went round in a
    // circle.
    for (bench.model.stepAction(1); !bench.model.focusedAction().isEmpty() && stops.size() < 10; bench.model.stepAction(1)) {
        const QString stop = bench.model.focusedAction();
        stops << stop;
        bench.view.settle();
        EXPECT_EQ(QSizeF(card->implicitWidth(), card->implicitHeight()), size) << stop.toStdString();
        QList<QQuickItem*> rings;
        for (QQuickItem* ring : bench.view.findAll(u"focusRing"_qs))
            if (ring->isVisible())
                rings << ring;
        // Several controls have a ring, but only the focused one may show it.
        ASSERT_EQ(rings.size(), 1) << stop.toStdString();
        // Brought into the card's coordinates, as the ring's own are relative to its control.
        const QRectF ring = rings.front()->mapRectToItem(card, rings.front()->boundingRect());
        // An empty or collapsed ring would lie inside the card as well, so its size is checked
        // first.
        EXPECT_GT(ring.height(), 6) << stop.toStdString();
        EXPECT_GT(ring.width(), 6) << stop.toStdString();
        EXPECT_TRUE(QRectF(QPointF(), size).contains(ring))
            << stop.toStdString() << " ring " << ring.y() << "+" << ring.height() << " card " << size.height();
    }
    // These are the stops of the focused row alone; the second row adds none.
    EXPECT_EQ(stops, (QStringList{u"speak"_qs, u"accept"_qs, u"skip"_qs, u"report"_qs, u"dictionary"_qs}));
}
