/*
 * Passes the cards' requests to the speaker and forwards its speakingTextChanged as changed; with
 * a null speaker the methods here return empty text or do nothing.
 */
#include "review/review_speech.h"

#include "speech/speaker.h"
#include "speech/voice_choice.h"

ReviewSpeech::ReviewSpeech(Speaker* speaker, QObject* parent) : QObject(parent), m_speaker(speaker)
{
    if (m_speaker)
        connect(m_speaker, &Speaker::speakingTextChanged, this, &ReviewSpeech::changed);
}

QString ReviewSpeech::speakingText() const
{
    return m_speaker ? m_speaker->speakingText().value_or(QString()) : QString();
}

void ReviewSpeech::speak(const QString& text) const
{
    if (m_speaker)
        m_speaker->speak(text);
}

QString ReviewSpeech::missingVoice(const QString& text) const
{
    // Gives the same empty text as when a voice is found; available tells the two apart.
    if (!m_speaker)
        return {};
    return missingVoiceNote(text, std::nullopt, m_speaker->voiceChoice()).value_or(QString());
}
