#pragma once
// The platform's speech synthesizer: its installed voices, speaking one utterance at a time, and
// stopping at once. It tells its delegate which range of an utterance's text it is about to speak
// and when an utterance has finished, from any thread; utterances are known by the id the caller
// gives them. The Linux one is EspeakSpeechSynthesizer; tests use FakeSpeechSynthesizer.

#include <QList>
#include <QString>

#include <optional>

struct SpeechVoice {
    enum class Quality { standard = 1, enhanced = 2, premium = 3 };

    QString identifier;
    QString name;
    QString language;  // a language tag: "en-GB", "zh-CN", "zh-HK"
    Quality quality = Quality::standard;

    friend bool operator==(const SpeechVoice&, const SpeechVoice&) = default;
};

using UtteranceId = quint64;

struct SpeechUtterance {
    UtteranceId id = 0;
    QString text;
    SpeechVoice voice;
    // Words per minute; none keeps the synthesizer's default rate.
    std::optional<double> rate;
};

class SpeechSynthesizerDelegate {
public:
    virtual ~SpeechSynthesizerDelegate() = default;
    // `location` and `length` are UTF-16 units of the utterance's text.
    virtual void willSpeakRange(UtteranceId utterance, qsizetype location, qsizetype length) = 0;
    virtual void didFinish(UtteranceId utterance) = 0;
};

class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;
    // The installed voices, in the platform's order.
    virtual QList<SpeechVoice> voices() const = 0;
    // The rate an utterance without one is spoken at, in words per minute.
    virtual double defaultRate() const = 0;
    // Speaks after whatever is being spoken.
    virtual void speak(const SpeechUtterance& utterance) = 0;
    // Stops at once (not at the end of the word); stopped utterances send no finish.
    virtual void stopSpeaking() = 0;
    void setDelegate(SpeechSynthesizerDelegate* delegate) { m_delegate = delegate; }

protected:
    SpeechSynthesizerDelegate* delegate() const { return m_delegate; }

private:
    SpeechSynthesizerDelegate* m_delegate = nullptr;
};
