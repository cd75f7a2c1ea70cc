/*
 * Lists espeak-ng's voices with their languages turned into tags, and holds the lock and the
 * one-time start that callers of espeak-ng share. Listing sets the data path but does not start
 * the synthesis. espeakVoices takes the lock itself, while espeakSampleRateLocked relies on its
 * caller holding it.
 */
#include "platform/linux/espeak/espeak_voices.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

std::mutex& espeakLock()
{
    static std::mutex lock;
    return lock;
}

int espeakSampleRateLocked()
{
    // The static runs the start once and keeps its outcome: a failure stays 0 for the life of the
    // process and is not tried again.
    static const int sampleRate = [] {
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, espeakINITIALIZE_DONT_EXIT);
        return rate > 0 ? rate : 0;
    }();
    return sampleRate;
}

QString espeakLanguageTag(const QString& espeakLanguage)
{
    if (espeakLanguage == u"cmn")
        return QStringLiteral("zh-CN");
    if (espeakLanguage == u"yue")
        return QStringLiteral("zh-HK");
    QStringList parts = espeakLanguage.split(u'-');
    bool privateUse = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString& part = parts[i];
        // The language and whatever follows an x stay lower case: "en-gb-x-rp" becomes
        // "en-GB-x-rp", where rp would otherwise turn into RP.
        if (i == 0 || privateUse) {
            part = part.toLower();
        } else if (part.size() == 1) {
            privateUse = part.compare(u"x", Qt::CaseInsensitive) == 0;
            part = part.toLower();
        } else if (part.size() == 2) {
            part = part.toUpper();
        } else if (part.size() == 4) {
            part = part.left(1).toUpper() + part.mid(1).toLower();
        }
    }
    return parts.join(u'-');
}

QList<SpeechVoice> espeakVoices()
{
    // Held until the strings are copied, since the entries belong to espeak-ng.
    std::lock_guard guard(espeakLock());
    QList<SpeechVoice> voices;
    // Where the data is, as starting the synthesis finds it; listing reads nothing else.
    espeak_ng_InitializePath(nullptr);
    for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
        // `languages`: a priority byte, then a zero-terminated name; the first is the voice's own.
        const char* languages = (*voice)->languages;
        // An empty list starts with a zero priority byte, with no name to read after it.
        if (!languages || !languages[0] || !(*voice)->identifier)
            continue;
        voices.append({.identifier = QString::fromUtf8((*voice)->identifier),
                       .name = QString::fromUtf8((*voice)->name),
                       .language = espeakLanguageTag(QString::fromUtf8(languages + 1)),
                       .quality = SpeechVoice::Quality::standard});
    }
    return voices;
}

// The entry the app resolves to list the voices before it speaks (platform/linux/speech_library.cpp).
extern "C" Q_DECL_EXPORT void parlaventListSpeechVoices(QList<SpeechVoice>* voices)
{
    *voices = espeakVoices();
}
