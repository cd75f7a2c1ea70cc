/*
 * Exercises the Pronounce window's content with a real PronounceModel and Speaker, while the
 * synthesizer, the language recognizer and the window actions are test doubles. Each test builds a
 * PronounceDesk on its text, calls load() and then finds items by object name, so those names are
 * part of what the view must keep. Keys and clicks travel from the view to the synthesizer's
 * `spoken` list or the actions' `calls`, and sendRange() sends progress back the other way. The
 * view has to settle before a change can be read from its items.
 */
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/translate/recorded_window_actions.h"
#include "support/ui/view_harness.h"
#include "translate/pronounce_model.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The Pronounce window's content over a model of `text`, with an English voice or none.
struct PronounceDesk {
    // With `loaded` false the model starts with a null dictionary and gets one through the
    // callback after load() is called on it. With `hasVoice` false the synthesizer lists no voices
    // at all. Only two members are named here; the others take the initializers given at their
    // declarations.
    explicit PronounceDesk(const QString& text, bool loaded = true, bool hasVoice = true)
        : synthesizer(hasVoice ? QList<SpeechVoice>{{.identifier = QStringLiteral("us"), .name = QStringLiteral("Alex"),
                                                     .language = QStringLiteral("en-US")}}
                               : QList<SpeechVoice>{}),
          model(text, loaded ? &dictionary : nullptr, speaker, [this]() -> const PronouncingDictionary& { return dictionary; })
    {
    }

    // Has to succeed before anything is looked up in the view; on false the reason is in
    // view.errors(). The model and the actions are handed over as plain QObject pointers and stay
    // owned by the desk.
    bool load()
    {
        return view.load("PronounceView", {{"model", QVariant::fromValue<QObject*>(&model)},
                                           {"actions", QVariant::fromValue<QObject*>(&actions)}});
    }
    QList<QQuickItem*> words() const { return view.findAll(QStringLiteral("pronouncedWord")); }
    // False for an item that does not exist as well as for a hidden one. isVisible() also takes
    // the parents into account, so an item inside a hidden parent counts as not shown.
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
    // Reports progress for the latest utterance, so something must have been spoken first: back()
    // on an empty list is undefined. Pending events are run before the view settles, so that a
    // queued report has reached the items when this returns.
    void sendRange(qsizetype location, qsizetype length)
    {
        synthesizer.sendRange(synthesizer.spoken.back().id, location, length);
        QCoreApplication::processEvents();
        view.settle();
    }

    // The order of these members matters. They are built from top to bottom, and the speaker needs
    // the synthesizer and the recognizer, the model the dictionary and the speaker. The view comes
    // last and so is destroyed first, while the objects its properties point to still exist.
    PronouncingDictionary dictionary = parsePronouncingDictionary(QStringLiteral("the DH AH0\ncat K AE1 T\nsat S AE1 T\n"));
    FixedLanguageRecognizer recognizer{LanguageHypothesis{QStringLiteral("en"), 0.9}};
    FakeSpeechSynthesizer synthesizer;
    Speaker speaker{synthesizer, recognizer, [] { return QStringList{QStringLiteral("en-US")}; }};
    PronounceModel model;
    RecordedWindowActions actions;
    ViewHarness view;
};

// Gives an invalid QColor when the word has no "wordText" below it.
QColor pronouncedWordColor(QQuickItem* word)
{
    for (QQuickItem* child : word->findChildren<QQuickItem*>())
        if (child->objectName() == u"wordText")
            return child->property("color").value<QColor>();
    return {};
}

// Searches below one item because the words repeat the same object names, and a lookup over the
// whole view could not say which word it found. Gives a null string when there is no match.
QString pronouncedTextIn(QQuickItem* item, const char* name)
{
    for (QQuickItem* child : item->findChildren<QQuickItem*>())
        if (child->objectName() == QLatin1StringView(name))
            return child->property("text").toString();
    return {};
}

}  // namespace

TEST(PronounceView, WordsFlowWithTheirIpaAndTheNote)
{
    // "Zed" is not among the desk's three entries, so the fourth word shows a dash and is named in
    // the note, there without its "!". "The" is found in spite of its capital.
    PronounceDesk desk(QStringLiteral("The cat sat, Zed!"));
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.text("pronounceTitle"), u"Pronounce");
    EXPECT_EQ(desk.view.property("pronounceLanguage", "text").toString(), u"US English");
    EXPECT_EQ(desk.view.text("pronounce.wordCount"), u"4 words");
    EXPECT_FALSE(desk.shows("pronounceSingleWord"));
    const QList<QQuickItem*> words = desk.words();
    ASSERT_EQ(words.size(), 4);
    EXPECT_EQ(pronouncedTextIn(words[1], "ipaText"), u"/kæt/");
    EXPECT_EQ(pronouncedTextIn(words[3], "ipaText"), u"—");
    EXPECT_EQ(desk.view.text("pronounceNote"), u"No IPA on file for “Zed”. Play still reads it.");
    EXPECT_EQ(desk.view.text("pronounceVoiceName"), u"Alex");
    EXPECT_EQ(desk.view.text("pronounceVoiceDetail"), u"English (United States) · compact");
    EXPECT_FALSE(desk.shows("pronounceMissingVoice"));
    EXPECT_EQ(desk.view.text("pronounceFooterNote"), u"Read aloud on this computer");
    EXPECT_EQ(desk.view.root()->implicitWidth(), 600);

    // The words of a line share its top; a new line starts at the leading edge.
    const QRectF first = desk.view.geometry(words[0]);
    const QRectF second = desk.view.geometry(words[1]);
    EXPECT_EQ(first.top(), second.top());
    EXPECT_EQ(second.left() - first.right(), 14);

    desk.view.click("pronounceClose");
    desk.view.click("pronounceReturnToText");
    EXPECT_EQ(desk.actions.calls, (QStringList{QStringLiteral("close"), QStringLiteral("returnToText")}));
}

TEST(PronounceView, OneWordIsLargeWithItsIpaAndNeverLit)
{
    // The comma stays in the word as shown but does not get in the way of finding "cat" in the
    // dictionary.
    PronounceDesk desk(QStringLiteral("cat,"));
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_TRUE(desk.shows("pronounceSingleWord"));
    // A single word has its own item and is not laid out as a flow of one.
    EXPECT_TRUE(desk.words().isEmpty());
    EXPECT_EQ(desk.view.text("singleWordText"), u"cat,");
    EXPECT_TRUE(desk.shows("singleWordIpa"));
    EXPECT_EQ(desk.view.text("singleWordIpa"), u"/kæt/");
    EXPECT_TRUE(desk.view.property("singleWordIpa", "selectByMouse").toBool());
    EXPECT_EQ(desk.view.text("pronounce.wordCount"), u"1 word");
}

TEST(PronounceView, SkeletonsUntilTheDictionaryArrives)
{
    // Two words, so that the flow is shown and not the single large word.
    PronounceDesk desk(QStringLiteral("the cat"), false);
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    ASSERT_EQ(desk.words().size(), 2);
    EXPECT_TRUE(desk.shows("ipaPlaceholder"));
    EXPECT_FALSE(desk.shows("ipaText"));
    EXPECT_FALSE(desk.shows("pronounceNote"));
    // The wait succeeds only for a signal that arrives while it runs, so load() must return first
    // and report later from the event loop.
    QSignalSpy loaded(&desk.model, &PronounceModel::isLoadedChanged);
    desk.model.load();
    ASSERT_TRUE(loaded.wait(5000));
    desk.view.settle();
    EXPECT_FALSE(desk.shows("ipaPlaceholder"));
    EXPECT_EQ(pronouncedTextIn(desk.words()[1], "ipaText"), u"/kæt/");
}

TEST(PronounceView, SpaceAndPlayReadTheTextAndLightTheSpokenWord)
{
    PronounceDesk desk(QStringLiteral("the cat sat"));
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.text("buttonLabel"), u"Play");
    EXPECT_EQ(desk.view.property("pronouncePlay", "helpText").toString(), u"Play · Space");
    // Taken before anything is spoken, as the colour every word must return to after the stop.
    // Colours are compared only with each other, so the test does not depend on a palette.
    const QColor primary = pronouncedWordColor(desk.words()[0]);
    desk.view.pressKey(Qt::Key_Space);
    ASSERT_EQ(desk.synthesizer.spoken.size(), 1u);
    desk.view.settle();
    EXPECT_EQ(desk.view.property("pronouncePlay", "text").toString(), u"Stop");
    EXPECT_EQ(desk.view.property("pronouncePlay", "symbol").toString(), u"stop.fill");

    // In "the cat sat" the range of 3 from 4 covers "cat", which is the word at index 1.
    desk.sendRange(4, 3);
    const QList<QQuickItem*> words = desk.words();
    const QColor lit = pronouncedWordColor(words[1]);
    const QColor dimmed = pronouncedWordColor(words[0]);
    EXPECT_NE(lit, dimmed);
    EXPECT_EQ(pronouncedWordColor(words[2]), dimmed);
    EXPECT_TRUE(words[1]->property("isSpoken").toBool());
    EXPECT_FALSE(words[0]->property("isSpoken").toBool());

    // Play again stops; every word is primary once more.
    desk.view.click("pronouncePlay");
    desk.view.settle();
    EXPECT_FALSE(desk.speaker.speakingText());
    for (QQuickItem* word : desk.words())
        EXPECT_EQ(pronouncedWordColor(word), primary);

    desk.view.click("pronounceSlowly");
    // Asserted rather than expected, because the next line would index past the end if the click
    // had spoken nothing.
    ASSERT_EQ(desk.synthesizer.spoken.size(), 2u);
    EXPECT_TRUE(desk.synthesizer.spoken[1].rate.has_value());
}

TEST(PronounceView, WithoutAVoiceTheButtonsAndSpaceDoNothing)
{
    // The text is in the dictionary, so the missing voice alone is what disables the buttons.
    PronounceDesk desk(QStringLiteral("the cat"), true, false);
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_FALSE(desk.view.find("pronouncePlay")->isEnabled());
    EXPECT_FALSE(desk.view.find("pronounceSlowly")->isEnabled());
    EXPECT_EQ(desk.view.text("pronounceMissingVoice"), u"No English voice on this computer");
    desk.view.pressKey(Qt::Key_Space);
    desk.view.click("pronouncePlay");
    EXPECT_TRUE(desk.synthesizer.spoken.empty());
}

TEST(PronounceView, LongTextsScrollAndWideWordsStandAlone)
{
    QString text;
    // These fill indexes 0 to 199, so the very long word is at 200 and "sat" at 201, 202 words in
    // all.
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("cat ");
    text += QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosispneumonoultramicroscopicsilicovolcanoconiosis sat");
    PronounceDesk desk(text);
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.property("pronounceWordsScroll", "height").toDouble(), 260);
    const QList<QQuickItem*> words = desk.words();
    ASSERT_EQ(words.size(), 202);
    // Both rectangles are mapped into the flow's own coordinates, where a left of 0 is the start
    // of a line however far the text is scrolled.
    const QRectF wide = words[200]->mapRectToItem(desk.view.find("pronounceWords"), words[200]->boundingRect());
    const QRectF next = words[201]->mapRectToItem(desk.view.find("pronounceWords"), words[201]->boundingRect());
    EXPECT_EQ(wide.left(), 0);
    EXPECT_EQ(next.left(), 0);
    // Together with the two zero lefts this shows that "sat" begins a new line below the wide word
    // instead of sharing its line.
    EXPECT_GT(next.top(), wide.top());
}

// By keys alone: Play holds the keys on open, and Tab walks Slowly, the way back to the text and
// Close before coming round to Play again.
TEST(PronounceView, PlayHasTheFocusOnOpenAndTabReachesEveryControl)
{
    PronounceDesk desk(QStringLiteral("the cat"));
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    desk.view.window()->requestActivate();
    // The focus goes to the root and not to Play, so the view itself has to pass it on to its
    // first control.
    desk.view.root()->forceActiveFocus(Qt::ActiveWindowFocusReason);
    // An empty name stands for no focused item, which makes the comparison fail instead of reading
    // through a null pointer.
    const auto focused = [&] {
        QQuickItem* item = desk.view.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    EXPECT_EQ(focused(), "pronouncePlay");
    for (const char* name : {"pronounceSlowly", "pronounceReturnToText", "pronounceClose", "pronouncePlay"}) {
        desk.view.pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }
    // The loop ended on Play, so one more Tab lands on Slowly, and the rate on the utterance shows
    // that Return pressed that button.
    desk.view.pressKey(Qt::Key_Tab);
    desk.view.pressKey(Qt::Key_Return);
    EXPECT_TRUE(desk.synthesizer.spoken.back().rate.has_value()) << "Return pressed Slowly";
}
