/*
 * Reads one text aloud at a time and publishes that text and the range being spoken. Each
 * utterance gets a new id, and m_utterance holds the current one or nothing; synthesizer callbacks
 * are queued to this object's thread and dropped unless their id still matches. Stopping clears
 * this state, both before a new utterance and at the end of one.
 */
#include "speech/speaker.h"

#include "common/logging.h"

PARLAVENT_LOGGER(lcSpeaker, "Speaker")

Speaker::Speaker(SpeechSynthesizer& synthesizer, const LanguageRecognizer& recognizer,
                 std::function<QStringList()> preferredLanguages, QObject* parent)
    : QObject(parent), m_synthesizer(synthesizer), m_recognizer(recognizer),
      m_preferredLanguages(std::move(preferredLanguages))
{
    m_synthesizer.setDelegate(this);
}

Speaker::~Speaker()
{
    // The delegate goes first, so that stopping cannot call back into an object being destroyed.
    m_synthesizer.setDelegate(nullptr);
    m_synthesizer.stopSpeaking();
}

VoiceChoice Speaker::voiceChoice() const
{
    return {.voices = m_synthesizer.voices(), .preferred = m_preferredLanguages(), .recognizer = &m_recognizer};
}

void Speaker::speak(const QString& text, const std::optional<QString>& language)
{
    if (m_speakingText == text) {
        stop();
        return;
    }
    // Comes before the search for a voice, so the earlier text falls silent even when none is
    // found for the new one.
    stop();
    const auto voice = speechVoice(text, language, voiceChoice());
    if (!voice) {
        qCInfo(lcSpeaker) << "speak: no voice," << lengthOf(text);
        return;
    }
    speakUtterance(text, *voice, std::nullopt);
}

void Speaker::speakUtterance(const QString& text, const SpeechVoice& voice, std::optional<double> rate)
{
    stop();
    // If the last id was 4 this one is 5, and a late didFinish for 4 no longer matches and cannot
    // stop the new text.
    m_utterance = ++m_lastId;
    setSpeakingText(text);
    setSpokenRange(std::nullopt);
    m_synthesizer.speak({.id = *m_utterance, .text = text, .voice = voice, .rate = rate});
}

void Speaker::stop()
{
    m_utterance.reset();
    setSpeakingText(std::nullopt);
    setSpokenRange(std::nullopt);
    m_synthesizer.stopSpeaking();
}

void Speaker::willSpeakRange(UtteranceId utterance, qsizetype location, qsizetype length)
{
    QMetaObject::invokeMethod(
        this,
        [this, utterance, location, length] {
            // Compared when the queued call runs, not when it is posted, since a stop or a new
            // text may come in between.
            if (m_utterance == utterance)
                setSpokenRange(icu_text::Span{location, length});
        },
        Qt::QueuedConnection);
}

void Speaker::didFinish(UtteranceId utterance)
{
    QMetaObject::invokeMethod(
        this,
        [this, utterance] {
            if (m_utterance == utterance)
                stop();
        },
        Qt::QueuedConnection);
}

void Speaker::setSpeakingText(std::optional<QString> text)
{
    if (m_speakingText == text)
        return;
    m_speakingText = std::move(text);
    Q_EMIT speakingTextChanged();
}

void Speaker::setSpokenRange(std::optional<icu_text::Span> range)
{
    if (m_spokenRange == range)
        return;
    m_spokenRange = range;
    Q_EMIT spokenRangeChanged();
}
