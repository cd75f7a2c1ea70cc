// The speech libraries are loaded at their first use, not linked, nor when the synthesizer is made:
// before, neither espeak-ng nor Qt Multimedia is in the process; asking for the voices loads
// espeak-ng alone to list them, and the first utterance the synthesizer with its audio output.
#include "common/clock.h"
#include "platform/linux/speech_library.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {
bool isMapped(const QByteArray& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
}  // namespace

TEST(SpeechLibrary, LoadsAtFirstUseAndGivesTheInstalledVoices)
{
    const auto synthesizer = speechSynthesizerLoadedOnFirstUse(Clock::system());
    synthesizer->stopSpeaking();
    EXPECT_FALSE(isMapped("libespeak-ng"));
    EXPECT_FALSE(isMapped("libQt6Multimedia"));

    const QList<SpeechVoice> voices = synthesizer->voices();
    EXPECT_TRUE(isMapped("libparlavent_espeak_voices"));
    EXPECT_FALSE(isMapped("libparlavent_espeak.so"));
    EXPECT_FALSE(isMapped("libQt6Multimedia"));
    ASSERT_FALSE(voices.isEmpty());

    // An utterance's words and its finish reach the delegate through the loaded synthesizer.
    struct Heard final : SpeechSynthesizerDelegate {
        int words = 0;
        bool finished = false;
        void willSpeakRange(UtteranceId, qsizetype, qsizetype) override { ++words; }
        void didFinish(UtteranceId) override { finished = true; }
    } heard;
    synthesizer->setDelegate(&heard);
    synthesizer->speak({.id = 1, .text = QStringLiteral("Two words"), .voice = voices.first(), .rate = 400});
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.finished; }, 10000));
    EXPECT_GE(heard.words, 1);
    EXPECT_TRUE(isMapped("libparlavent_espeak.so"));
    // Once the synthesizer is loaded it answers for the voices, the same ones.
    EXPECT_EQ(synthesizer->voices(), voices);
}
