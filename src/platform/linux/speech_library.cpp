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

}  // namespace

std::unique_ptr<SpeechSynthesizer> loadSpeechSynthesizer(Clock& clock)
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
