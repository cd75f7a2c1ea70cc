#include "platform/linux/speech_library.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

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
    // Only beside the executable: never from a path the environment names.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral(PARLAVENT_LOADED_LIBRARIES "/libparlavent_espeak.so"));
    // Stays loaded for the life of the process: the synthesizer's code is in it.
    QLibrary library(path);
    using Make = SpeechSynthesizer* (*)(Clock&);
    if (library.load()) {
        if (const auto make = reinterpret_cast<Make>(library.resolve("parlaventMakeSpeechSynthesizer"))) {
            qCInfo(lcSpeechLibrary) << "load: loaded";
            return std::unique_ptr<SpeechSynthesizer>(make(clock));
        }
    }
    qCCritical(lcSpeechLibrary) << "load: the speech library could not be loaded, so nothing is read aloud:"
                                << library.errorString();
    return std::make_unique<SilentSpeechSynthesizer>();
}

class LoadedOnFirstUse final : public SpeechSynthesizer, private SpeechSynthesizerDelegate {
public:
    explicit LoadedOnFirstUse(Clock& clock) : m_clock(clock) {}

    QList<SpeechVoice> voices() const override { return loaded().voices(); }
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
};

}  // namespace

std::unique_ptr<SpeechSynthesizer> speechSynthesizerLoadedOnFirstUse(Clock& clock)
{
    return std::make_unique<LoadedOnFirstUse>(clock);
}
