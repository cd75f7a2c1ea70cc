#pragma once
// The speech synthesizer lives in a library of its own (espeak-ng, played through Qt Multimedia),
// which the app loads when it first speaks: an app idle in the tray maps neither.

#include "platform/speech_synthesizer.h"

#include <memory>

class Clock;

// The speech library's synthesizer. Without the library (a broken installation) one with no
// voices, which finishes each utterance at once.
std::unique_ptr<SpeechSynthesizer> loadSpeechSynthesizer(Clock& clock);
