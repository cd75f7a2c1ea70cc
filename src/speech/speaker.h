#pragma once
// The one read-aloud service of the process. Every Read aloud control speaks through its single
// synthesizer, so starting speech anywhere stops it everywhere else. Views compare `speakingText`
// with their own text to show a stop state, and the Pronounce window highlights the words that
// overlap `spokenRange`.

#include "common/icu_text.h"
#include "platform/speech_synthesizer.h"
#include "speech/voice_choice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class LanguageRecognizer;

class Speaker final : public QObject, private SpeechSynthesizerDelegate {
    Q_OBJECT
public:
    // The user's languages are read anew on every choice.
    Speaker(SpeechSynthesizer& synthesizer, const LanguageRecognizer& recognizer,
            std::function<QStringList()> preferredLanguages, QObject* parent = nullptr);
    ~Speaker() override;

    // Speaks the text with the best voice for it, or stops it when it is the text being spoken.
    void speak(const QString& text, const std::optional<QString>& language = std::nullopt);
    void stop();
    // Speech with settings of its own (a voice chosen elsewhere, a rate): stops what is spoken and
    // speaks the text as the current utterance.
    void speakUtterance(const QString& text, const SpeechVoice& voice, std::optional<double> rate);

    SpeechSynthesizer& synthesizer() const { return m_synthesizer; }
    VoiceChoice voiceChoice() const;
    std::optional<UtteranceId> utterance() const { return m_utterance; }
    const std::optional<QString>& speakingText() const { return m_speakingText; }
    std::optional<icu_text::Span> spokenRange() const { return m_spokenRange; }

Q_SIGNALS:
    void speakingTextChanged();
    void spokenRangeChanged();

private:
    // Called on the synthesizer's thread; each hops to this object's thread.
    void willSpeakRange(UtteranceId utterance, qsizetype location, qsizetype length) override;
    void didFinish(UtteranceId utterance) override;

    void setSpeakingText(std::optional<QString> text);
    void setSpokenRange(std::optional<icu_text::Span> range);

    SpeechSynthesizer& m_synthesizer;
    const LanguageRecognizer& m_recognizer;
    std::function<QStringList()> m_preferredLanguages;
    UtteranceId m_lastId = 0;
    std::optional<UtteranceId> m_utterance;
    std::optional<QString> m_speakingText;
    std::optional<icu_text::Span> m_spokenRange;
};
