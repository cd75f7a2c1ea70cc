#pragma once
// The sound output port: plays one short stretch of 16-bit PCM now, and tells whether the desktop
// wants interface sounds at all. Main thread only.

#include <QByteArray>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Whether the desktop's event sounds are on; true when the setting cannot be read.
    virtual bool eventSoundsOn() = 0;
    // Starts the samples (interleaved signed 16-bit, little-endian) at once, in place of any
    // still playing; false when there is no audio output.
    virtual bool play(const QByteArray& samples, int sampleRate, int channels) = 0;
};
