// The speech library is loaded when the app first speaks, not linked: before, neither espeak-ng
// nor Qt Multimedia is in the process; after, its synthesizer has the installed voices.
#include "common/clock.h"
#include "platform/linux/speech_library.h"

#include <QFile>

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
    EXPECT_FALSE(isMapped("libespeak-ng"));
    EXPECT_FALSE(isMapped("libQt6Multimedia"));

    const auto synthesizer = loadSpeechSynthesizer(Clock::system());
    ASSERT_TRUE(synthesizer);
    EXPECT_TRUE(isMapped("libparlavent_espeak"));
    EXPECT_FALSE(synthesizer->voices().isEmpty());
}
