/*
 * Renders an utterance to samples in full on a worker thread, then plays them on the object's own
 * thread while a timer reports each word as its time comes. speak starts the render, whose result
 * is queued to play; tick then drives the word reports and the finish until endPlayback clears up.
 * The two threads share m_current, the id of the utterance still wanted, with 0 for none: changing
 * it cancels a running render and makes a late result be dropped. The engine's state is global, so
 * each use of it here is made under espeakLock.
 */
#include "platform/linux/espeak/espeak_speech_synthesizer.h"

#include "common/logging.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>

#include <espeak-ng/speak_lib.h>

#include <cstring>

PARLAVENT_LOGGER(lcEspeakSpeech, "SpeechSynthesizer")

namespace {

constexpr int espeakTickMilliseconds = 20;

// Handed to the callback as its user data. The pointers refer to locals and arguments of
// renderWithEspeak, so they are valid only during that call.
struct EspeakRenderState {
    EspeakRendering* rendering = nullptr;
    const std::vector<qsizetype>* unitOffsets = nullptr;  // code point index → UTF-16 offset
    const std::function<bool()>* cancelled = nullptr;
};

int espeakSynthCallback(short* samples, int count, espeak_EVENT* events)
{
    auto* state = static_cast<EspeakRenderState*>(events->user_data);
    if (!state)
        return 1;
    // The engine may call with no samples and only events. The count is in 16-bit samples, hence
    // two bytes each.
    if (samples && count > 0)
        state->rendering->samples.append(reinterpret_cast<const char*>(samples), qsizetype(count) * 2);
    const auto& offsets = *state->unitOffsets;
    const auto unitAt = [&](int codePoint) {
        // Clamped, so a position outside the text lands on its start or end; the table has at
        // least the end entry, even for an empty text.
        return offsets[size_t(std::clamp<qsizetype>(codePoint, 0, qsizetype(offsets.size()) - 1))];
    };
    for (espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type != espeakEVENT_WORD)
            continue;
        // Positions count code points from 1.
        const qsizetype start = unitAt(event->text_position - 1);
        // In "😀 hi" the table is 0, 2, 3, 4, 5. The word "hi" comes as position 3 with length 2,
        // so it starts at entry 2, offset 3, and ends at entry 4, offset 5.
        const qsizetype end = unitAt(event->text_position - 1 + event->length);
        if (end > start)
            state->rendering->words.push_back({event->audio_position, start, end - start});
    }
    // A nonzero result tells the engine to stop, so a cancelled render ends at the next chunk
    // instead of running to the end of the text.
    return (*state->cancelled)() ? 1 : 0;
}

}  // namespace

std::optional<EspeakRendering> renderWithEspeak(const QString& text, const QString& voiceIdentifier, std::optional<double> rate,
                                                const std::function<bool()>& cancelled)
{
    std::vector<qsizetype> unitOffsets;
    unitOffsets.reserve(size_t(text.size()) + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        unitOffsets.push_back(i);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    // The end of the text gets an entry too, so the end of the last word can be looked up.
    unitOffsets.push_back(text.size());

    std::lock_guard guard(espeakLock());
    EspeakRendering rendering;
    rendering.sampleRate = espeakSampleRateLocked();
    if (rendering.sampleRate == 0) {
        qCWarning(lcEspeakSpeech) << "render: espeak-ng did not start";
        return std::nullopt;
    }
    if (espeak_SetVoiceByName(voiceIdentifier.toUtf8().constData()) != EE_OK) {
        qCWarning(lcEspeakSpeech) << "render: unknown voice";
        return std::nullopt;
    }
    // With 0 as second argument this is the engine's default rate, not the one set at present.
    const int defaultRate = espeak_GetParameter(espeakRATE, 0);
    espeak_SetParameter(espeakRATE, rate ? int(*rate + 0.5) : defaultRate, 0);
    espeak_SetSynthCallback(espeakSynthCallback);
    EspeakRenderState state{&rendering, &unitOffsets, &cancelled};
    const QByteArray utf8 = text.toUtf8();
    // The size counts the terminating zero byte as well.
    const espeak_ERROR result =
        espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &state);
    // The parameter outlives this call, so it is put back before either return below.
    espeak_SetParameter(espeakRATE, defaultRate, 0);
    // Cancelling is asked again because a stopped synthesis may still report success, with only
    // part of the samples.
    if (result != EE_OK || cancelled())
        return std::nullopt;
    return rendering;
}

EspeakSpeechSynthesizer::EspeakSpeechSynthesizer(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    // One thread, so renders run one after another in the order they were asked for.
    m_renderer.setMaxThreadCount(1);
    m_ticker.setInterval(espeakTickMilliseconds);
    connect(&m_ticker, &QTimer::timeout, this, &EspeakSpeechSynthesizer::tick);
}

EspeakSpeechSynthesizer::~EspeakSpeechSynthesizer()
{
    // Cleared before the wait, so a running render gives up early; the wait then makes sure that
    // no worker still uses this object when it goes.
    m_current->store(0);
    m_renderer.waitForDone();
    endPlayback();
}

QList<SpeechVoice> EspeakSpeechSynthesizer::voices() const
{
    if (!m_voices)
        m_voices = espeakVoices();
    return *m_voices;
}

double EspeakSpeechSynthesizer::defaultRate() const
{
    std::lock_guard guard(espeakLock());
    return espeakSampleRateLocked() == 0 ? double(espeakRATE_NORMAL) : double(espeak_GetParameter(espeakRATE, 0));
}

void EspeakSpeechSynthesizer::speak(const SpeechUtterance& utterance)
{
    stopSpeaking();
    // Set before the render starts, since the worker takes any other id as cancelled. An
    // utterance's id must therefore not be 0.
    m_current->store(utterance.id);
    QPointer<EspeakSpeechSynthesizer> self(this);
    m_renderer.start([self, current = m_current, utterance] {
        const auto cancelled = [&] { return current->load() != utterance.id; };
        auto rendering = renderWithEspeak(utterance.text, utterance.voice.identifier, utterance.rate, cancelled);
        if (!rendering || cancelled())
            return;
        // Queued to this object's thread, where the timer and the audio output are used.
        QMetaObject::invokeMethod(
            self.data(),
            [self, id = utterance.id, rendered = std::move(*rendering)]() mutable {
                if (self)
                    self->play(id, std::move(rendered));
            },
            Qt::QueuedConnection);
    });
}

void EspeakSpeechSynthesizer::stopSpeaking()
{
    m_current->store(0);
    endPlayback();
}

void EspeakSpeechSynthesizer::play(UtteranceId id, EspeakRendering rendering)
{
    // speak or stopSpeaking may have run while this call was waiting in the queue.
    if (m_current->load() != id)
        return;
    endPlayback();
    m_playing = id;
    m_words = std::move(rendering.words);
    m_nextWord = 0;
    // In milliseconds: 44100 bytes are 22050 samples, which at 22050 a second last 1000.
    m_duration = rendering.samples.size() / 2 * 1000 / std::max(rendering.sampleRate, 1);
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(rendering.samples);
    m_buffer->open(QIODevice::ReadOnly);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull()) {
        QAudioFormat format;
        format.setSampleRate(rendering.sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->start(m_buffer.get());
        if (m_sink->error() != QAudio::NoError) {
            qCWarning(lcEspeakSpeech) << "play: audio output failed, pacing by the clock";
            m_sink.reset();
        }
    }
    m_playStart = m_clock.uptime();
    m_ticker.start();
    // Reports a word at 0 ms at once rather than one interval later. The timer is started first
    // because this call may already finish the playback and stop it.
    tick();
}

bool EspeakSpeechSynthesizer::sinkWorks() const
{
    // A sink that has played all its data reports an underrun.
    return m_sink && (m_sink->error() == QAudio::NoError || m_sink->error() == QAudio::UnderrunError);
}

qint64 EspeakSpeechSynthesizer::playedMilliseconds() const
{
    // Without a working sink the time since play began stands in, so words and the finish are
    // still reported with no audio device.
    return sinkWorks() ? m_sink->processedUSecs() / 1000 : (m_clock.uptime() - m_playStart).count();
}

void EspeakSpeechSynthesizer::tick()
{
    if (m_playing == 0)
        return;
    const UtteranceId id = m_playing;
    const qint64 played = playedMilliseconds();
    while (m_nextWord < m_words.size() && m_words[m_nextWord].audioMilliseconds <= played) {
        // Copied and counted before the delegate is called, because the delegate may stop the
        // speech, which clears m_words.
        const EspeakWordMark word = m_words[m_nextWord++];
        if (auto* target = delegate())
            target->willSpeakRange(id, word.location, word.length);
        // The delegate stopped this utterance or asked for another, so neither its remaining words
        // nor its finish are reported.
        if (m_playing != id)
            return;
    }
    const bool drained = sinkWorks() && m_sink->state() == QAudio::IdleState && m_buffer->atEnd();
    if (played >= m_duration || drained) {
        // All state is cleared before the delegate hears of the finish, so that it can call speak
        // from there without the new utterance being wiped.
        endPlayback();
        m_current->store(0);
        if (auto* target = delegate())
            target->didFinish(id);
    }
}

void EspeakSpeechSynthesizer::endPlayback()
{
    m_ticker.stop();
    m_playing = 0;
    m_words.clear();
    if (m_sink) {
        // The sink reads from m_buffer, so it is stopped and released before the buffer.
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.reset();
}

// The entry the app resolves when it loads this library (platform/linux/speech_library.cpp).
extern "C" Q_DECL_EXPORT SpeechSynthesizer* parlaventMakeSpeechSynthesizer(Clock& clock)
{
    return new EspeakSpeechSynthesizer(clock);
}
