#pragma once
// espeak-ng's installed voices, and the lock and start-up every use of espeak-ng goes through. A
// library of its own that links espeak-ng alone: the app asks for the voices (whether a language
// can be read aloud) long before it speaks, and listing them reads only the voice files, neither
// the phoneme data the synthesizer loads nor the audio output.

#include "platform/speech_synthesizer.h"

#include <QList>
#include <QString>

#include <mutex>

// espeak-ng keeps global state: every call into it holds this lock.
std::mutex& espeakLock();
// Starts espeak-ng's synthesis once and gives its sample rate; 0 when it cannot start. Call with
// the lock held.
int espeakSampleRateLocked();
// espeak-ng's language names as language tags: "en-gb" → "en-GB", "cmn" → "zh-CN", "yue" → "zh-HK".
QString espeakLanguageTag(const QString& espeakLanguage);
// The installed voices; none when espeak-ng's data is missing.
QList<SpeechVoice> espeakVoices();
