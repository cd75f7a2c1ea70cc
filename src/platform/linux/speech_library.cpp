#include "platform/linux/speech_library.h"

#include "common/logging.h"
#include "platform/linux/loaded_library.h"

#include <optional>

PARLAVENT_LOGGER(lcSpeechLibrary, "SpeechLibrary")

namespace {

class SilentSpeechSynthesizer final : public SpeechSynthesizer {
public:
    QList<SpeechVoice> voices() const override { return {}; }
    double defaultRate() const override { return 180; }
    void speak(const SpeechUtterance& utterance) override
    {
        if (delegate())
            delegate()->didFinish(utterance.id);
    }
    void stopSpeaking() override {}
};

std::unique_ptr<SpeechSynthesizer> loadLibrarySynthesizer(Clock& clock)
{
    using Make = SpeechSynthesizer* (*)(Clock&);
    QString error;
    if (const auto make = reinterpret_cast<Make>(
            resolveLoadedLibraryEntry(QStringLiteral("libparlavent_espeak.so"), "parlaventMakeSpeechSynthesizer", error))) {
        qCInfo(lcSpeechLibrary) << "load: loaded";
        return std::unique_ptr<SpeechSynthesizer>(make(clock));
    }
    qCCritical(lcSpeechLibrary) << "load: the speech library could not be loaded, so nothing is read aloud:" << error;
    return std::make_unique<SilentSpeechSynthesizer>();
}

// The voices without the synthesizer: from the lighter library it is built on, which reads the
// voice files alone (no phoneme data, no audio output).
QList<SpeechVoice> loadLibraryVoices()
{
    using List = void (*)(QList<SpeechVoice>*);
    QString error;
    QList<SpeechVoice> voices;
    if (const auto list = reinterpret_cast<List>(
            resolveLoadedLibraryEntry(QStringLiteral("libparlavent_espeak_voices.so"), "parlaventListSpeechVoices", error)))
        list(&voices);
    else
        qCCritical(lcSpeechLibrary) << "voices: the speech library could not be loaded, so there are none:" << error;
    return voices;
}

class LoadedOnFirstUse final : public SpeechSynthesizer, private SpeechSynthesizerDelegate {
public:
    explicit LoadedOnFirstUse(Clock& clock) : m_clock(clock) {}

    // Listed once. Before anything speaks, without starting the synthesizer: a window that only
    // asks whether a language can be read aloud loads neither its phoneme data nor the audio output.
    QList<SpeechVoice> voices() const override
    {
        if (!m_voices)
            m_voices = m_loaded ? m_loaded->voices() : loadLibraryVoices();
        return *m_voices;
    }
    double defaultRate() const override { return loaded().defaultRate(); }
    void speak(const SpeechUtterance& utterance) override { loaded().speak(utterance); }
    // Nothing speaks before the library is loaded.
    void stopSpeaking() override
    {
        if (m_loaded)
            m_loaded->stopSpeaking();
    }

private:
    SpeechSynthesizer& loaded() const
    {
        if (!m_loaded) {
            m_loaded = loadLibrarySynthesizer(m_clock);
            m_loaded->setDelegate(const_cast<LoadedOnFirstUse*>(this));
        }
        return *m_loaded;
    }

    void willSpeakRange(UtteranceId utterance, qsizetype location, qsizetype length) override
    {
        if (delegate())
            delegate()->willSpeakRange(utterance, location, length);
    }
    void didFinish(UtteranceId utterance) override
    {
        if (delegate())
            delegate()->didFinish(utterance);
    }

    Clock& m_clock;
    mutable std::unique_ptr<SpeechSynthesizer> m_loaded;
    mutable std::optional<QList<SpeechVoice>> m_voices;
};

}  // namespace

std::unique_ptr<SpeechSynthesizer> speechSynthesizerLoadedOnFirstUse(Clock& clock)
{
    return std::make_unique<LoadedOnFirstUse>(clock);
}
