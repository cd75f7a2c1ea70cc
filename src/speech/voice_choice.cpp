/*
 * Picks a voice in two steps: speechLanguage settles on a language code for the text, then
 * bestVoice narrows the installed voices to that language and takes the one of highest quality.
 * speechVoice and missingVoiceNote run the same two steps, so the note appears exactly when no
 * voice would be found. Installed voices are compared by the family voiceLanguage gives them,
 * which lets the code "zh-Hans" match a voice tagged "zh-CN".
 */
#include "speech/voice_choice.h"

#include "model/language_names.h"
#include "platform/language_recognizer.h"

#include <QCoreApplication>

#include <algorithm>

QString voiceLanguage(const QString& code)
{
    // Mandarin, also as the engine's Mandarin read as pinyin ("cmn-Latn-pinyin").
    if (code == u"zh-CN" || languageSubtag(code) == u"cmn")
        return QStringLiteral("zh-Hans");
    // Chinese codes are matched whole before the fallback, because their shared first subtag would
    // put Simplified, Traditional and Cantonese voices into one family.
    if (code == u"zh-TW")
        return QStringLiteral("zh-Hant");
    if (code == u"zh-HK")
        return QStringLiteral("yue");
    return languageSubtag(code);
}

QStringList englishRegions(const QString& code, const QStringList& preferred)
{
    // For "en" and the user's languages "de-DE", "en-GB" this gives "en-GB", "en-US". Repeated
    // codes do no harm, since bestVoice stops at the first region that has a voice.
    QStringList regions;
    if (code.contains(u'-'))
        regions.append(code);
    const auto english = std::find_if(preferred.begin(), preferred.end(), [](const QString& language) {
        return languageSubtag(language) == u"en" && language.contains(u'-');
    });
    if (english != preferred.end())
        regions.append(*english);
    regions.append(QStringLiteral("en-US"));
    return regions;
}

std::optional<SpeechVoice> bestVoice(const QString& code, const VoiceChoice& choice)
{
    const QString base = languageSubtag(code);
    QList<SpeechVoice> candidates;
    for (const SpeechVoice& voice : choice.voices) {
        const QString family = voiceLanguage(voice.language);
        // The base lets "fr-CA" find a "fr-FR" voice; the whole code is needed for families that
        // contain a hyphen themselves, such as "zh-Hant".
        if (family == base || family == code)
            candidates.append(voice);
    }
    if (base == u"en") {
        for (const QString& region : englishRegions(code, choice.preferred)) {
            QList<SpeechVoice> inRegion;
            std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(inRegion),
                         [&](const SpeechVoice& voice) { return voice.language == region; });
            // A region without voices leaves the candidates as they are, so when no region
            // matches, all English voices compete on quality.
            if (!inRegion.isEmpty()) {
                candidates = inRegion;
                break;
            }
        }
    }
    if (candidates.isEmpty())
        return std::nullopt;
    // The first of the highest quality.
    return *std::max_element(candidates.begin(), candidates.end(), [](const SpeechVoice& a, const SpeechVoice& b) {
        // The ranking rests on the numeric order of the quality values.
        return int(a.quality) < int(b.quality);
    });
}

QString speechLanguage(const QString& text, const std::optional<QString>& language, const VoiceChoice& choice)
{
    if (language)
        return *language;
    // Without a recogniser, or when it has no answer for the text, the user's languages decide.
    if (choice.recognizer) {
        if (const auto hypothesis = choice.recognizer->dominantLanguage(text))
            return hypothesis->language;
    }
    return firstLanguage(QString(), choice.preferred).value_or(QStringLiteral("en"));
}

std::optional<SpeechVoice> speechVoice(const QString& text, const std::optional<QString>& language, const VoiceChoice& choice)
{
    return bestVoice(speechLanguage(text, language, choice), choice);
}

std::optional<QString> missingVoiceNote(const QString& text, const std::optional<QString>& language, const VoiceChoice& choice)
{
    const QString chosen = speechLanguage(text, language, choice);
    if (bestVoice(chosen, choice))
        return std::nullopt;
    // A language without an interface name is shown by its code.
    return QCoreApplication::translate("Speech", "No %1 voice on this computer").arg(interfaceLanguageName(chosen).value_or(chosen));
}

QStringList spokenLanguages(const QList<SpeechVoice>& voices)
{
    QStringList families;
    for (const SpeechVoice& voice : voices) {
        const QString family = voiceLanguage(voice.language);
        // The engine also speaks made-up languages under private codes ("piqd"): no one picks those.
        if (!families.contains(family) && interfaceLanguageName(family))
            families.append(family);
    }
    std::sort(families.begin(), families.end(), languageNameOrder);
    return families;
}

QString voiceTitle(const SpeechVoice& voice)
{
    return voice.name + QStringLiteral(" · ") + capitalizedLanguageName(voice.language);
}
