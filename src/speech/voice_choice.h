#pragma once
// Choosing the voice for a text: the best installed voice for its language, preferring the
// user's English region; the languages the installed voices speak; the note shown when none can.

#include "platform/speech_synthesizer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class LanguageRecognizer;

// What a choice looks at: the installed voices, the user's languages and the recogniser.
struct VoiceChoice {
    QList<SpeechVoice> voices = {};
    QStringList preferred = {};
    const LanguageRecognizer* recognizer = nullptr;
};

// The family a voice's language belongs to: "zh-CN" and Mandarin ("cmn-…") → "zh-Hans", "zh-TW" →
// "zh-Hant", "zh-HK" → "yue", any other code → its first subtag.
QString voiceLanguage(const QString& code);
// The English codes to prefer, in order: the code when it has a region, the user's first English
// language with a region, "en-US".
QStringList englishRegions(const QString& code, const QStringList& preferred);
std::optional<SpeechVoice> bestVoice(const QString& code, const VoiceChoice& choice);
// The language a text is spoken in: the given one, else the recogniser's, else the user's first,
// else "en".
QString speechLanguage(const QString& text, const std::optional<QString>& language, const VoiceChoice& choice);
std::optional<SpeechVoice> speechVoice(const QString& text, const std::optional<QString>& language, const VoiceChoice& choice);
// The families of the installed voices that have a name, each once, in name order: the
// languages the cards and pickers offer beside the user's own.
QStringList spokenLanguages(const QList<SpeechVoice>& voices);
// "No <language> voice on this computer" when no voice speaks the text's language; none otherwise.
std::optional<QString> missingVoiceNote(const QString& text, const std::optional<QString>& language, const VoiceChoice& choice);
// "<name> · <Language>".
QString voiceTitle(const SpeechVoice& voice);
