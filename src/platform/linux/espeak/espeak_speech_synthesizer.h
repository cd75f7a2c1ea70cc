#pragma once
// Speech through espeak-ng, played with Qt Multimedia. espeak-ng renders a whole utterance on a
// worker thread (it is synchronous and keeps global state, so renders never overlap); its word
// events, in code points of the text, become UTF-16 ranges announced as playback reaches them.
// Without an audio output the utterance is paced by the clock alone, so callers still see its
// words and its finish.

#include "common/clock.h"
#include "platform/linux/espeak/espeak_voices.h"
#include "platform/speech_synthesizer.h"

#include <QByteArray>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAudioSink;
class QBuffer;

// One word as espeak-ng reached it: when in the audio, where in the text (UTF-16 units).
struct EspeakWordMark {
    qint64 audioMilliseconds = 0;
    qsizetype location = 0;
    qsizetype length = 0;
    friend bool operator==(const EspeakWordMark&, const EspeakWordMark&) = default;
};

struct EspeakRendering {
    QByteArray samples;  // 16-bit signed mono PCM
    int sampleRate = 0;
    std::vector<EspeakWordMark> words;
};

// Renders a text with a voice (an espeak-ng identifier) at a rate (words per minute, none for the
// default); none when espeak-ng cannot start, the voice is unknown or `cancelled` turned true.
std::optional<EspeakRendering> renderWithEspeak(const QString& text, const QString& voiceIdentifier,
                                                std::optional<double> rate, const std::function<bool()>& cancelled);

class EspeakSpeechSynthesizer final : public QObject, public SpeechSynthesizer {
    Q_OBJECT
public:
    // Without an audio output, playback is paced by `clock`.
    explicit EspeakSpeechSynthesizer(Clock& clock, QObject* parent = nullptr);
    ~EspeakSpeechSynthesizer() override;

    QList<SpeechVoice> voices() const override;
    double defaultRate() const override;
    // Speaks in place of whatever is being spoken.
    void speak(const SpeechUtterance& utterance) override;
    void stopSpeaking() override;

private:
    void play(UtteranceId id, EspeakRendering rendering);
    void tick();
    void endPlayback();
    bool sinkWorks() const;
    qint64 playedMilliseconds() const;

    QThreadPool m_renderer;
    // The utterance being rendered or played; 0 for none. Renders of any other stop early.
    std::shared_ptr<std::atomic<UtteranceId>> m_current = std::make_shared<std::atomic<UtteranceId>>(0);
    mutable std::optional<QList<SpeechVoice>> m_voices;

    UtteranceId m_playing = 0;
    std::vector<EspeakWordMark> m_words;
    size_t m_nextWord = 0;
    qint64 m_duration = 0;
    QTimer m_ticker;
    Clock& m_clock;
    std::chrono::milliseconds m_playStart{0};
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};
