/*
 * Checks the Pronounce window's logic in two layers. The rule tests call the free functions that
 * judge whether a text is English, clean words and phrase the note. The model tests then build a
 * PronounceModel over a tiny dictionary, a recogniser with a fixed answer and a Speaker on a fake
 * synthesizer. A model either gets the dictionary at once or fetches it through load(), which ends
 * later on the event loop. Playback passes through the shared Speaker, and the tests send the
 * fake's range and finish events by hand.
 */
#include "translate/pronounce_model.h"

#include "app/interface_translations.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/platform/fake_speech_synthesizer.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// One entry a line: the word, then its sounds, with digits for stress. "read(2)" is a second
// pronunciation of "read", not another word. Tests rely on what is absent too, such as "Zed" and
// the French words.
const QString pronounceSampleEntries = QStringLiteral(
    "the DH AH0\n"
    "cat K AE1 T\n"
    "sat S AE1 T\n"
    "on AA1 N\n"
    "mat M AE1 T\n"
    "read R IY1 D\n"
    "read(2) R EH1 D\n");

// The identifier doubles as the name, so a test can tell voices apart by a short string.
SpeechVoice pronounceVoice(const char* identifier, const char* language, SpeechVoice::Quality quality = SpeechVoice::Quality::standard)
{
    return {.identifier = QString::fromUtf8(identifier), .name = QString::fromUtf8(identifier),
            .language = QString::fromUtf8(language), .quality = quality};
}

PronouncedWord wordWithIpa(bool found)
{
    // An unset ipa means that the word was not found, which is not the same as an empty list.
    PronouncedWord word{.text = QStringLiteral("w")};
    if (found)
        word.ipa = QStringList{QStringLiteral("w")};
    return word;
}

// A model over the sample dictionary, a recogniser that answers `recognized` and a speaker with
// an English and a German voice.
class PronounceModelTest : public ::testing::Test {
protected:
    // The recogniser's answer is fixed for the whole test, so another language needs a derived
    // fixture, as the French one below.
    explicit PronounceModelTest(std::optional<LanguageHypothesis> recognized = LanguageHypothesis{QStringLiteral("en"), 0.9})
        : recognizer(std::move(recognized))
    {
    }

    // With the dictionary the model is complete from the start. Without it the model gets null and
    // has to fetch the dictionary through the function when load() is called. Both ways lead to
    // the fixture's own member, so a model must not outlive the fixture.
    std::unique_ptr<PronounceModel> model(const QString& text, bool withDictionary)
    {
        return std::make_unique<PronounceModel>(text, withDictionary ? &dictionary : nullptr, speaker,
                                                [this]() -> const PronouncingDictionary& { return dictionary; });
    }

    PronouncingDictionary dictionary = parsePronouncingDictionary(pronounceSampleEntries);
    FixedLanguageRecognizer recognizer;
    // There is no French voice here on purpose of the tests below: the French text has to end up
    // without one.
    FakeSpeechSynthesizer synthesizer{{pronounceVoice("us", "en-US"), pronounceVoice("de", "de-DE", SpeechVoice::Quality::enhanced)}};
    // Holds on to the synthesizer and the recogniser, so it comes after both.
    Speaker speaker{synthesizer, recognizer, [] { return QStringList{QStringLiteral("en-US")}; }};
};

class PronounceModelFrenchTest : public PronounceModelTest {
protected:
    PronounceModelFrenchTest() : PronounceModelTest(LanguageHypothesis{QStringLiteral("fr"), 0.9}) {}
};

}  // namespace

TEST(PronounceRules, EnglishVerdictIpaLineAndCleanedWords)
{
    // The found words come first, then the missing ones: words(4, 1) gives five words, four with
    // IPA.
    const auto words = [](int found, int missing) {
        std::vector<PronouncedWord> list;
        for (int i = 0; i < found + missing; ++i)
            list.push_back(wordWithIpa(i < found));
        return list;
    };
    // With no words there is no share to measure, so the recognised language decides, and it has
    // to be exactly "en": "en-US" does not pass.
    const struct {
        int found;
        int missing;
        const char* language;
        bool expected;
    } verdicts[] = {
        {4, 1, "fr", true},  // exactly 80 %
        {3, 1, "fr", false}, // 75 %
        {0, 5, "en", true},  // recognised as English, however few are found
        {0, 0, "en", true},  {0, 0, "fr", false}, {0, 0, "en-US", false},
    };
    for (const auto& v : verdicts)
        EXPECT_EQ(looksEnglish(words(v.found, v.missing), QString::fromUtf8(v.language)), v.expected) << v.found << "/" << v.missing << " " << v.language;

    EXPECT_EQ(ipaLine({QStringLiteral("ɹiːd"), QStringLiteral("ɹɛd")}), u"/ɹiːd/, /ɹɛd/");
    // No pronunciations give an empty line, not a pair of bare slashes.
    EXPECT_EQ(ipaLine({}), u"");

    // Punctuation goes from both ends, but a leading apostrophe stays and a curly one becomes
    // straight, as dictionary spellings need. A lone dash leaves nothing. The script 𝒳 takes two
    // UTF-16 units and must survive as one letter.
    const std::pair<const char16_t*, const char16_t*> cleaned[] = {
        {u"don’t,", u"don't"}, {u"(Zoë)", u"Zoë"}, {u"—", u""}, {u"'tis", u"'tis"}, {u"𝒳y.", u"𝒳y"}, {u"42%", u"42"},
    };
    for (const auto& [text, expected] : cleaned)
        EXPECT_EQ(cleanedWord(QString::fromUtf16(text)), QString::fromUtf16(expected)) << QString::fromUtf16(text).toStdString();
}

TEST(PronounceRules, Notes)
{
    const QStringList five{QStringLiteral("Ada"), QStringLiteral("Bo"), QStringLiteral("Cy"), QStringLiteral("Di"), QStringLiteral("Ed")};
    const QString en = QStringLiteral("en");
    // The first flag says whether the dictionary is loaded: until then no word can be called
    // missing, even with five in the list.
    EXPECT_FALSE(pronounceNote(false, true, five, en, true));
    EXPECT_FALSE(pronounceNote(true, true, {}, en, true));
    // Five words are missing but the note names the first three and does not mention the rest.
    EXPECT_EQ(pronounceNote(true, true, five, en, true), u"No IPA on file for “Ada”, “Bo”, and “Cy”. Play still reads them.");
    EXPECT_EQ(pronounceNote(true, true, five.first(2), en, true), u"No IPA on file for “Ada” and “Bo”. Play still reads them.");
    EXPECT_EQ(pronounceNote(true, true, {QStringLiteral("don't")}, en, true), u"No IPA on file for “don't”. Play still reads it.");
    // For a text that is not English the missing words are left out of the note, although five are
    // passed.
    EXPECT_EQ(pronounceNote(true, false, five, QStringLiteral("fr"), true), u"IPA is available for English words. Play reads it in French.");
    // A code without a known language name is shown as it is.
    EXPECT_EQ(pronounceNote(true, false, {}, QStringLiteral("qqq"), true), u"IPA is available for English words. Play reads it in qqq.");
    // Without a voice Play reads nothing, so the note names no language to read in.
    EXPECT_EQ(pronounceNote(true, false, {}, QStringLiteral("km"), false), u"IPA is available for English words.");
}

// Each language quotes the missing words with its own marks.
TEST(PronounceRules, TheNoteQuotesAsTheInterfaceLanguageDoes)
{
    // A default-constructed QLocale takes the current default, which is shared by the whole
    // process; it is put back at the end so that later tests do not run in Japanese.
    const QLocale before;
    const struct {
        const char* code;
        const char16_t* note;
    } cases[] = {
        {"de", u"Keine IPA für „Ada“ vorhanden. „Abspielen“ liest es trotzdem vor."},
        {"fr", u"Aucune transcription phonétique pour «\u00A0Ada\u00A0». Écouter le prononce quand même."},
        {"ja", u"「Ada」の IPA はありません。「再生」で読み上げることはできます。"},
    };
    for (const auto& c : cases) {
        InterfaceTranslations translations;
        ASSERT_TRUE(translations.install(QString::fromLatin1(c.code)));
        EXPECT_EQ(pronounceNote(true, true, {QStringLiteral("Ada")}, QStringLiteral("en"), true), QString::fromUtf16(c.note)) << c.code;
    }
    QLocale::setDefault(before);
}

TEST(PronounceRules, VoiceDetailMarksCompactVoices)
{
    // The region is named when the tag carries one, and standard quality is what earns the
    // "compact" mark.
    EXPECT_EQ(voiceDetail(pronounceVoice("de", "de-DE", SpeechVoice::Quality::enhanced)), u"German (Germany)");
    EXPECT_EQ(voiceDetail(pronounceVoice("fr", "fr")), u"French · compact");
}

TEST_F(PronounceModelTest, FirstWindowLoadsThenLaterWindowsAreComplete)
{
    auto first = model(QStringLiteral("The cat sat, Zed!"), false);
    EXPECT_FALSE(first->isLoaded());
    // The recogniser's answer is enough for this verdict, so it stands before any word has been
    // looked up.
    EXPECT_TRUE(first->isEnglish());
    EXPECT_EQ(first->language(), u"en");
    ASSERT_EQ(first->words().size(), 4u);
    // "cat" is in the dictionary, yet has no IPA until the load is done; for the same reason there
    // is no note yet.
    EXPECT_FALSE(first->words()[1].ipa);
    EXPECT_FALSE(first->note());
    EXPECT_EQ(first->wordCountText(), u"4 words");

    int changes = 0;
    QObject::connect(first.get(), &PronounceModel::contentChanged, [&] {
        // The results have landed before the window is told.
        EXPECT_TRUE(first->isLoaded());
        ++changes;
    });
    QSignalSpy loaded(first.get(), &PronounceModel::isLoadedChanged);
    first->load();
    first->load();  // a second call while loading starts nothing more
    ASSERT_TRUE(loaded.wait(5000));
    // Lets anything still queued arrive, so that a second notification would show in the counts
    // below.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(first->words()[1].ipa, QStringList{QStringLiteral("kæt")});
    EXPECT_EQ(first->unfoundWords(), QStringList{QStringLiteral("Zed")});
    EXPECT_EQ(first->note(), u"No IPA on file for “Zed”. Play still reads it.");
    // Compares addresses: the loaded dictionary is the very object the function returned, not a
    // copy.
    EXPECT_EQ(loadedPronouncingDictionary(), &dictionary);

    // Missing words are listed once, ignoring case, in their first spelling: "Zed", "zed" and the
    // last "Zed" make one entry. "Zed’s" is cleaned to "Zed's" and counts as a word of its own.
    auto again = model(QStringLiteral("Zed sat. zed, Zed’s cat: Zed"), true);
    EXPECT_EQ(again->unfoundWords(), (QStringList{QStringLiteral("Zed"), QStringLiteral("Zed's")}));

    auto second = model(QStringLiteral("cat"), true);
    EXPECT_TRUE(second->isLoaded());
    EXPECT_EQ(second->wordCountText(), u"1 word");
    second->load();
    EXPECT_FALSE(second->note());
}

// The word list is empty, but the count shown never falls to zero here.
TEST_F(PronounceModelTest, WhitespaceCountsAsOneWord)
{
    auto blank = model(QStringLiteral("  \n "), true);
    EXPECT_TRUE(blank->words().empty());
    EXPECT_EQ(blank->wordCountText(), u"1 word");
    EXPECT_TRUE(blank->isEnglish());
    EXPECT_FALSE(blank->note());
}

TEST_F(PronounceModelFrenchTest, MostlyKnownWordsAreEnglishOtherwiseTheRecognisedLanguage)
{
    // All five words are in the dictionary, "Mat" despite its capital, so the share of 100 %
    // outweighs the recogniser. language() still gives the recognised "fr", while the title and
    // the voice follow the English verdict.
    auto english = model(QStringLiteral("the cat sat on Mat"), true);
    EXPECT_EQ(english->language(), u"fr");
    EXPECT_TRUE(english->isEnglish());
    EXPECT_EQ(english->languageTitle(), u"US English");
    EXPECT_EQ(english->voice()->identifier, u"us");

    // None of the five words has an entry, so 0 % leaves the text French. They are not reported as
    // unfound, since IPA is not expected for them.
    auto french = model(QStringLiteral("le chat sur la table"), true);
    EXPECT_FALSE(french->isEnglish());
    EXPECT_EQ(french->languageTitle(), u"French");
    EXPECT_TRUE(french->unfoundWords().isEmpty());
    // No French voice: the buttons are off, the row names what is missing and the note names no
    // language that Play would read in.
    EXPECT_EQ(french->note(), u"IPA is available for English words.");
    EXPECT_FALSE(french->hasVoice());
    EXPECT_EQ(french->missingVoiceText(), u"No French voice on this computer");
    french->play(false);
    EXPECT_TRUE(synthesizer.spoken.empty());
    EXPECT_FALSE(speaker.speakingText());
}

TEST_F(PronounceModelTest, PlayStopsSlowlyRestartsAndOtherSpeechIsReplaced)
{
    auto window = model(QStringLiteral("the cat"), true);
    // Takes place 0 in the fake's list, so the window's own utterance is at 1.
    speaker.speak(QStringLiteral("something else"));
    window->play(false);
    ASSERT_EQ(synthesizer.spoken.size(), 2u);
    EXPECT_EQ(synthesizer.spoken[1].text, u"the cat");
    EXPECT_EQ(synthesizer.spoken[1].voice.identifier, u"us");
    // Normal speed passes no rate at all.
    EXPECT_FALSE(synthesizer.spoken[1].rate);
    EXPECT_TRUE(window->isSpeaking());
    EXPECT_EQ(window->playTitle(), u"Stop");

    // Slowly on the text being spoken starts it again at 0.6 times the default rate.
    window->play(true);
    ASSERT_EQ(synthesizer.spoken.size(), 3u);
    // About 105. The product is made in float and then widened; 175 * 0.6 in double differs by
    // more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(*synthesizer.spoken[2].rate, double(175.0f * 0.6f));
    EXPECT_TRUE(window->isSpeaking());

    // Play on it stops it.
    window->play(false);
    // Still three utterances: stopping must not start a new one.
    EXPECT_EQ(synthesizer.spoken.size(), 3u);
    EXPECT_FALSE(window->isSpeaking());
    EXPECT_EQ(window->playTitle(), u"Play");
}

TEST_F(PronounceModelTest, SpokenRangeLightsTheWordsItTouches)
{
    auto window = model(QStringLiteral("the cat sat"), true);
    QSignalSpy speaking(window.get(), &PronounceModel::speakingChanged);
    window->play(false);
    // The fake's events carry an utterance id, so the test needs that of the utterance just
    // started.
    const UtteranceId id = synthesizer.spoken.back().id;
    const auto lit = [&] {
        QList<bool> flags;
        for (const QVariant& flag : window->spokenWords())
            flags << flag.toBool();
        return flags;
    };
    // Speaking, before the first range: no word is lit.
    EXPECT_EQ(lit(), (QList<bool>{false, false, false}));
    // "the" covers 0 to 2, "cat" 4 to 6 and "sat" 8 to 10. Range 2+3 takes in units 2 to 4, the
    // end of one word and the start of the next. 8+0 lies at the start of "sat" but has no length,
    // so it lights nothing.
    const struct {
        qsizetype location;
        qsizetype length;
        QList<bool> expected;
    } ranges[] = {
        {4, 3, {false, true, false}},
        {2, 3, {true, true, false}},   // across two words
        {3, 1, {false, false, false}}, // the space between them
        {8, 0, {false, false, false}}, // empty
    };
    // The ranges go to one running utterance, so each must also put out the words lit by the one
    // before.
    for (const auto& r : ranges) {
        synthesizer.sendRange(id, r.location, r.length);
        QCoreApplication::processEvents();
        EXPECT_EQ(lit(), r.expected) << r.location << "+" << r.length;
    }
    EXPECT_GT(speaking.size(), 0);
    // The finish has to clear the speaking state and leave no word lit.
    synthesizer.sendFinish(id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isSpeaking());
    EXPECT_EQ(lit(), (QList<bool>{false, false, false}));
}
