/*
 * Runs the real eSpeak synthesizer rather than a fake: first its voice list and language tags,
 * then one rendering with its word marks, then a Speaker that plays aloud and reports ranges. The
 * marks are turned back into words of the text, which shows whether the offsets fit. The tests
 * need eSpeak's voices to be present, and the last one runs in real time.
 */
#include "platform/language_recognizer.h"
#include "platform/linux/espeak/espeak_speech_synthesizer.h"
#include "speech/speaker.h"
#include "speech/voice_choice.h"
#include "translate/phonetic_transcription.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The words of the text that a spoken range overlaps, as the Pronounce window lights them.
QStringList litWords(const QString& text, qsizetype location, qsizetype length)
{
    // Both ranges are half-open, so touching ends do not overlap. In "Hi 😀 there" the range 3+2
    // lights the emoji, while 2+1, the space, lights nothing.
    QStringList lit;
    for (const PronouncedWord& word : pronouncedWords(text, nullptr))
        if (word.location < location + length && location < word.location + word.length)
            lit.append(word.text);
    return lit;
}

TEST(EspeakSpeech, VoicesCarryLanguageTags)
{
    const QList<SpeechVoice> voices = espeakVoices();
    ASSERT_FALSE(voices.isEmpty());
    const auto hasLanguage = [&](const char* tag) {
        return std::any_of(voices.begin(), voices.end(), [&](const SpeechVoice& v) { return v.language == QLatin1StringView(tag); });
    };
    EXPECT_TRUE(hasLanguage("en-GB"));
    EXPECT_TRUE(hasLanguage("en-US"));
    EXPECT_TRUE(hasLanguage("zh-CN"));
    EXPECT_TRUE(hasLanguage("zh-HK"));
    // Regions become upper case and scripts get a capital, while private-use parts and numeric
    // regions stay as they are.
    EXPECT_EQ(espeakLanguageTag(QStringLiteral("en-gb-x-rp")), u"en-GB-x-rp");
    EXPECT_EQ(espeakLanguageTag(QStringLiteral("sr-latn")), u"sr-Latn");
    EXPECT_EQ(espeakLanguageTag(QStringLiteral("en-029")), u"en-029");
}

TEST(EspeakSpeech, WordEventsGiveUtf16RangesOfTheText)
{
    // The emoji takes two UTF-16 units, so "there," starts at 6; counted in code points it would
    // start at 5, and in UTF-8 bytes at 8.
    const QString text = QStringLiteral("Hi 😀 there, naïve world");
    const auto voice = bestVoice(QStringLiteral("en-US"), {.voices = espeakVoices()});
    ASSERT_TRUE(voice);
    const auto rendering = renderWithEspeak(text, voice->identifier, std::nullopt, [] { return false; });
    ASSERT_TRUE(rendering);
    EXPECT_GT(rendering->samples.size(), 0);
    QStringList spoken;
    for (const EspeakWordMark& mark : rendering->words)
        spoken.append(litWords(text, mark.location, mark.length));
    // Several marks may fall on one word. The first occurrence is kept, so the order of the words
    // is still checked.
    spoken.removeDuplicates();
    EXPECT_EQ(spoken, (QStringList{QStringLiteral("Hi"), QStringLiteral("😀"), QStringLiteral("there,"),
                                   QStringLiteral("naïve"), QStringLiteral("world")}));
    // A callback that answers true from the start stops the rendering, which then gives no result.
    EXPECT_FALSE(renderWithEspeak(text, voice->identifier, std::nullopt, [] { return true; }));
}

TEST(EspeakSpeech, SpeakerFollowsTheWordsToTheFinish)
{
    EspeakSpeechSynthesizer synthesizer(Clock::system());
    const FixedLanguageRecognizer english{LanguageHypothesis{QStringLiteral("en"), 0.9}};
    Speaker speaker(synthesizer, english, [] { return QStringList{QStringLiteral("en-US")}; });
    const QString text = QStringLiteral("One 😀 two");
    QStringList lit;
    QObject::connect(&speaker, &Speaker::spokenRangeChanged, [&] {
        if (const auto range = speaker.spokenRange())
            lit.append(litWords(text, range->location, range->length));
    });
    QSignalSpy finished(&speaker, &Speaker::speakingTextChanged);
    // Twice the default rate keeps the real-time wait short.
    speaker.speakUtterance(text, *bestVoice(QStringLiteral("en"), speaker.voiceChoice()), 2 * synthesizer.defaultRate());
    EXPECT_EQ(speaker.speakingText(), text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !speaker.speakingText(); }, 15000));
    lit.removeDuplicates();
    EXPECT_EQ(lit, (QStringList{QStringLiteral("One"), QStringLiteral("😀"), QStringLiteral("two")}));
}

}  // namespace
