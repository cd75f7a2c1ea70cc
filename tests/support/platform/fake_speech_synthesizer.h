#pragma once
// A speech synthesizer that speaks nothing: it records what it was asked and sends the range and
// finish callbacks a test tells it to, as the real one does from its own thread.

#include "platform/speech_synthesizer.h"

#include <vector>

class FakeSpeechSynthesizer final : public SpeechSynthesizer {
public:
    explicit FakeSpeechSynthesizer(QList<SpeechVoice> voices = {}) : installed(std::move(voices)) {}

    QList<SpeechVoice> voices() const override { return installed; }
    double defaultRate() const override { return 175; }
    void speak(const SpeechUtterance& utterance) override { spoken.push_back(utterance); }
    void stopSpeaking() override { ++stops; }

    void sendRange(UtteranceId utterance, qsizetype location, qsizetype length)
    {
        if (delegate())
            delegate()->willSpeakRange(utterance, location, length);
    }
    void sendFinish(UtteranceId utterance)
    {
        if (delegate())
            delegate()->didFinish(utterance);
    }

    QList<SpeechVoice> installed;
    std::vector<SpeechUtterance> spoken;
    int stops = 0;
};
