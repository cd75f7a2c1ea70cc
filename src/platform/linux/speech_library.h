#pragma once
// The speech synthesizer lives in a library of its own (espeak-ng, played through Qt Multimedia),
// which the app loads when it first speaks: an app idle in the tray maps neither. Asking for the
// voices before then loads only espeak-ng, to list them.

#include "platform/speech_synthesizer.h"

#include <memory>

class Clock;

// A synthesizer that loads the speech library at its first use and passes everything on to the
// library's synthesizer. Without the library (a broken installation) it has no voices and
// finishes each utterance at once.
std::unique_ptr<SpeechSynthesizer> speechSynthesizerLoadedOnFirstUse(Clock& clock);
