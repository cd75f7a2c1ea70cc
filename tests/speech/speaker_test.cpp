/*
 * Checks how text becomes speech: which language it is in, which voice reads it and what the
 * speaker reports while it plays. The speaker tests play the engine's part: speak() leaves an
 * utterance in the fake synthesizer, the test sends range and finish callbacks back by its id,
 * then runs the event queue before looking at the speaker. The voice and language tests call free
 * functions with voices, preferred languages and recognizers made here. The chosen interface
 * language is state outside the fixture, so the test that sets it clears it again.
 */
#include "speech/speaker.h"

#include "model/language_names.h"
#include "platform/language_recognizer.h"
#include "speech/voice_choice.h"
#include "support/platform/fake_speech_synthesizer.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

SpeechVoice voiceOf(const char* identifier, const char* language, SpeechVoice::Quality quality = SpeechVoice::Quality::standard)
{
    return {.identifier = QString::fromUtf8(identifier), .name = QString::fromUtf8(identifier),
            .language = QString::fromUtf8(language), .quality = quality};
}

// Handles what is already queued for this thread and returns. Tests call it after sendRange or
// sendFinish, so that updates which come through the event loop are in before the next
// expectation.
void runSpeakerCallbacks()
{
    QCoreApplication::processEvents();
}

class SpeakerTest : public ::testing::Test {
protected:
    FixedLanguageRecognizer english{LanguageHypothesis{QStringLiteral("en"), 0.9}};
    FakeSpeechSynthesizer synthesizer{{voiceOf("us", "en-US"), voiceOf("de", "de-DE")}};
    // Declared last: members are built in declaration order and destroyed in reverse, so the
    // synthesizer and recognizer exist before the speaker gets them and go after it.
    Speaker speaker{synthesizer, english, [] { return QStringList{QStringLiteral("en-US")}; }};
};

TEST_F(SpeakerTest, SpeaksStopsAndReplaces)
{
    QSignalSpy textChanges(&speaker, &Speaker::speakingTextChanged);
    speaker.speak(QStringLiteral("A"));
    ASSERT_EQ(synthesizer.spoken.size(), 1u);
    EXPECT_EQ(synthesizer.spoken[0].voice.identifier, u"us");
    EXPECT_FALSE(synthesizer.spoken[0].rate.has_value());
    EXPECT_EQ(speaker.speakingText(), u"A");
    EXPECT_EQ(speaker.utterance(), synthesizer.spoken[0].id);
    EXPECT_EQ(textChanges.size(), 1);

    // B replaces A at once; its range stays none until B's first range arrives.
    synthesizer.sendRange(synthesizer.spoken[0].id, 0, 1);
    runSpeakerCallbacks();
    EXPECT_EQ(speaker.spokenRange(), (icu_text::Span{0, 1}));
    // The language given here wins over the recognizer, which would still say "en".
    speaker.speak(QStringLiteral("B"), QStringLiteral("de"));
    ASSERT_EQ(synthesizer.spoken.size(), 2u);
    EXPECT_EQ(synthesizer.spoken[1].voice.identifier, u"de");
    EXPECT_EQ(speaker.speakingText(), u"B");
    EXPECT_FALSE(speaker.spokenRange());

    // Late callbacks of A change nothing; B's own range and finish do.
    synthesizer.sendRange(synthesizer.spoken[0].id, 0, 1);
    synthesizer.sendFinish(synthesizer.spoken[0].id);
    // Without this run the next checks would pass just because A's late callbacks had not arrived.
    runSpeakerCallbacks();
    EXPECT_EQ(speaker.speakingText(), u"B");
    EXPECT_FALSE(speaker.spokenRange());
    synthesizer.sendRange(synthesizer.spoken[1].id, 0, 1);
    runSpeakerCallbacks();
    EXPECT_EQ(speaker.spokenRange(), (icu_text::Span{0, 1}));
    synthesizer.sendFinish(synthesizer.spoken[1].id);
    runSpeakerCallbacks();
    EXPECT_FALSE(speaker.speakingText());
    EXPECT_FALSE(speaker.utterance());
    EXPECT_FALSE(speaker.spokenRange());
}

TEST_F(SpeakerTest, SameTextTwiceStops)
{
    speaker.speak(QStringLiteral("A"));
    // Taken after the first speak(), which may stop the engine itself; so the test asks for growth
    // and not for a fixed count.
    const int stopsBefore = synthesizer.stops;
    speaker.speak(QStringLiteral("A"));
    EXPECT_EQ(synthesizer.spoken.size(), 1u);
    EXPECT_GT(synthesizer.stops, stopsBefore);
    EXPECT_FALSE(speaker.speakingText());
}

TEST_F(SpeakerTest, NoVoiceStopsAndStaysIdle)
{
    speaker.speak(QStringLiteral("A"));
    speaker.speak(QStringLiteral("Bonjour"), QStringLiteral("fr"));
    EXPECT_EQ(synthesizer.spoken.size(), 1u);
    EXPECT_FALSE(speaker.speakingText());
    EXPECT_FALSE(speaker.utterance());
}

TEST_F(SpeakerTest, OwnUtteranceKeepsItsRate)
{
    speaker.speakUtterance(QStringLiteral("slowly"), voiceOf("us", "en-US"), 0.6 * synthesizer.defaultRate());
    ASSERT_EQ(synthesizer.spoken.size(), 1u);
    // The fake's default rate is 175, and 0.6 * 175 = 105.
    EXPECT_DOUBLE_EQ(*synthesizer.spoken[0].rate, 105);
    EXPECT_EQ(speaker.speakingText(), u"slowly");
}

TEST(VoiceChoice, BestVoiceByRegionFamilyAndQuality)
{
    using Q = SpeechVoice::Quality;
    const QList<SpeechVoice> voices = {
        voiceOf("au", "en-AU"), voiceOf("us-premium", "en-US", Q::premium), voiceOf("gb", "en-GB"),
        voiceOf("ie-1", "en-IE"), voiceOf("ie-2", "en-IE", Q::enhanced), voiceOf("ie-3", "en-IE", Q::enhanced),
        voiceOf("cn", "zh-CN"), voiceOf("tw", "zh-TW"), voiceOf("hk", "zh-HK"),
    };
    // Picks from `voices` in that list's order, not in the order of the arguments: {"cn", "hk",
    // "au", "gb"} gives au, gb, cn, hk. An unknown identifier adds nothing.
    const auto only = [&](std::initializer_list<const char*> identifiers) {
        QList<SpeechVoice> kept;
        for (const SpeechVoice& voice : voices)
            for (const char* identifier : identifiers)
                if (voice.identifier == QLatin1StringView(identifier))
                    kept.append(voice);
        return kept;
    };
    // Expected nullopt means no voice. With "en" and preferred {"fr-FR", "en-AU"}, fr-FR is passed
    // over and en-AU's standard voice beats the premium en-US one; with {"de"} no English region
    // is preferred and en-US is the fallback. Chinese goes by script or language: zh-Hant takes
    // tw, yue takes hk, and a bare "zh" takes none.
    const struct {
        const char* code;
        QList<SpeechVoice> installed;
        QStringList preferred;
        std::optional<const char*> expected;
    } cases[] = {
        // A region match beats quality.
        {"en-GB", voices, {}, "gb"},
        {"en", only({"au", "us-premium"}), {"fr-FR", "en-AU"}, "au"},
        {"en", voices, {"de"}, "us-premium"},
        // No region has a voice: the best of all English voices, the first of equal quality.
        {"en", only({"ie-1", "ie-2", "ie-3"}), {"de"}, "ie-2"},
        {"zh-Hans", voices, {}, "cn"},
        {"zh-Hant", voices, {}, "tw"},
        {"yue", voices, {}, "hk"},
        {"zh", voices, {}, std::nullopt},
        {"fr", voices, {}, std::nullopt},
        {"en", {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto voice = bestVoice(QString::fromUtf8(c.code), {.voices = c.installed, .preferred = c.preferred});
        // Both sides become optional strings, so a missing voice equals a missing expectation and
        // the text is compared, not the pointer.
        EXPECT_EQ(voice ? std::optional(voice->identifier) : std::nullopt,
                  c.expected ? std::optional(QString::fromUtf8(*c.expected)) : std::nullopt)
            << c.code;
    }
    // A bare "en" names no region and drops out; en-US closes the list as the last resort.
    EXPECT_EQ(englishRegions(QStringLiteral("en"), {QStringLiteral("en"), QStringLiteral("en-GB")}),
              (QStringList{QStringLiteral("en-GB"), QStringLiteral("en-US")}));
    EXPECT_EQ(englishRegions(QStringLiteral("en-US"), {}), (QStringList{QStringLiteral("en-US"), QStringLiteral("en-US")}));
    // The engine's made-up languages have no name and are left out.
    EXPECT_EQ(spokenLanguages(only({"cn", "hk", "au", "gb"}) + QList{voiceOf("klingon", "piqd"), voiceOf("quenya", "qya")}),
              (QStringList{QStringLiteral("yue"), QStringLiteral("zh-Hans"), QStringLiteral("en")}));
    // Mandarin read as pinyin is the same language: one entry, and its voice speaks it.
    EXPECT_EQ(spokenLanguages(QList{voiceOf("pinyin", "cmn-Latn-pinyin"), voiceOf("cn", "zh-CN")}), QStringList{QStringLiteral("zh-Hans")});
    const auto pinyin = bestVoice(QStringLiteral("zh-Hans"), {.voices = {voiceOf("pinyin", "cmn-Latn-pinyin")}});
    ASSERT_TRUE(pinyin);
    EXPECT_EQ(pinyin->identifier, u"pinyin");
}

TEST(VoiceChoice, LanguageOfTheTextAndMissingVoiceNote)
{
    const QList<SpeechVoice> voices = {voiceOf("de", "de-DE"), voiceOf("us", "en-US")};
    const FixedLanguageRecognizer german{LanguageHypothesis{QStringLiteral("de"), 0.3}};
    const FixedLanguageRecognizer unsure{std::nullopt};
    // Holds a pointer to the recognizer, which must outlive it. French is preferred but has no
    // voice, so falling through to the preferred languages shows as "fr".
    const VoiceChoice recognised{.voices = voices, .preferred = {QStringLiteral("fr-FR")}, .recognizer = &german};
    const VoiceChoice unrecognised{.voices = voices, .preferred = {QStringLiteral("fr-FR")}, .recognizer = &unsure};
    // The order of precedence, one step per line: the language given, the recognizer's, the first
    // preferred one without its region, then "en".
    EXPECT_EQ(speechLanguage(QStringLiteral("x"), QStringLiteral("en"), recognised), u"en");
    EXPECT_EQ(speechLanguage(QStringLiteral("x"), std::nullopt, recognised), u"de");
    EXPECT_EQ(speechLanguage(QStringLiteral("x"), std::nullopt, unrecognised), u"fr");
    EXPECT_EQ(speechLanguage(QStringLiteral("x"), std::nullopt, VoiceChoice{.voices = voices}), u"en");
    EXPECT_EQ(speechVoice(QStringLiteral("x"), std::nullopt, recognised)->identifier, u"de");
    EXPECT_FALSE(missingVoiceNote(QStringLiteral("x"), std::nullopt, recognised));
    EXPECT_EQ(missingVoiceNote(QStringLiteral("x"), std::nullopt, unrecognised), u"No French voice on this computer");
    EXPECT_EQ(missingVoiceNote(QStringLiteral("x"), QStringLiteral("qqq"), recognised), u"No qqq voice on this computer");
    EXPECT_EQ(voiceTitle(voiceOf("Anna", "de-DE")), u"Anna · German (Germany)");
}

TEST(LanguageNames, NormalisesNamesAndOrders)
{
    // Chinese keeps or gains a script: an explicit one wins over the region (zh-Hant-CN), else TW
    // and HK mean Hant, CN or no region Hans. Other languages lose their region; an underscore
    // separates like a hyphen.
    const std::pair<const char*, const char*> normalised[] = {
        {"zh-TW", "zh-Hant"}, {"zh_CN", "zh-Hans"}, {"zh-Hant-CN", "zh-Hant"}, {"zh", "zh-Hans"},
        {"zh-HK", "zh-Hant"}, {"en-GB", "en"}, {"pt_BR", "pt"}, {"", ""},
    };
    for (const auto& [code, expected] : normalised)
        EXPECT_EQ(normalizedLanguage(QString::fromUtf8(code)), QString::fromUtf8(expected)) << code;
    EXPECT_EQ(languageSubtag(QStringLiteral("PT_br")), u"PT");
    // The first argument is the language to skip. en-GB and en-IE both reduce to en, so de-CH is
    // the first left, as "de".
    EXPECT_EQ(firstLanguage(QStringLiteral("en"), {QStringLiteral("en-GB"), QStringLiteral("en-IE"), QStringLiteral("de-CH")}), u"de");
    EXPECT_FALSE(firstLanguage(QStringLiteral("de"), {QStringLiteral("de-AT")}));
    EXPECT_EQ(firstLanguage(QString(), {QStringLiteral("zh-TW")}), u"zh-Hant");
    EXPECT_EQ(capitalizedFirstLetter(QString(), QStringLiteral("en")), u"");
    EXPECT_EQ(capitalizedFirstLetter(QStringLiteral("istanbul"), QStringLiteral("tr")), u"İstanbul");
    EXPECT_EQ(languageDisplayName(QStringLiteral("de")), u"Deutsch");
    EXPECT_EQ(languageDisplayName(QStringLiteral("qqq")), u"Qqq");
    // The first letter in titlecase: Georgian's is the letter itself (its upper case is Mtavruli),
    // a digraph's the titlecase digraph.
    EXPECT_EQ(languageDisplayName(QStringLiteral("ka")), u"ქართული");
    EXPECT_EQ(capitalizedFirstLetter(QStringLiteral("ǆep"), QStringLiteral("hr")), u"ǅep");
    // ICU has no names in Hakka or Mandarin of their own (it would answer in English): the
    // interface's name stands for the own name.
    setChosenInterfaceLanguage(QStringLiteral("de"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("hak")), u"Hakka");
    EXPECT_EQ(languageDisplayName(QStringLiteral("cmn")), u"Chinesisch");
    EXPECT_EQ(languageDisplayName(QStringLiteral("km")), u"ខ្មែរ");
    // Cleared before the order is checked, and so that later tests do not run in German.
    setChosenInterfaceLanguage(std::nullopt);
    // Sorts as the English names do, English before German; by own names Deutsch would come first.
    EXPECT_TRUE(languageNameOrder(QStringLiteral("en"), QStringLiteral("de")));
    EXPECT_FALSE(languageNameOrder(QStringLiteral("de"), QStringLiteral("en")));
}

}  // namespace
