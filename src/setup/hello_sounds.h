#pragma once
// The five short sounds of the hello entry, mixed into one stretch of PCM so that each starts at
// its exact sample (0.2, 0.6, 1.05, 1.15 and 4.4 s after the start) whatever the main thread is
// doing, and played through the SoundOutput port. The sounds are WAV files of one format in the
// resources (":/parlavent/sounds/<name>.wav"). Nothing plays when the desktop's event sounds are
// off; a missing or unreadable sound only leaves its own cue silent. Main thread only.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

class SoundOutput;

namespace hello {

struct Cue {
    QString sound;
    std::chrono::milliseconds at;  // after the entry's start
};
// The entry's cues, in order.
const std::vector<Cue>& cues();

// Decoded 16-bit PCM, interleaved.
struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<qint16> samples;
    qsizetype frames() const { return channels > 0 ? qsizetype(samples.size()) / channels : 0; }
    bool sameFormat(const Pcm& other) const { return sampleRate == other.sampleRate && channels == other.channels; }
};
// A RIFF WAVE file of 16-bit PCM; none for anything else.
std::optional<Pcm> decodeWav(const QByteArray& file);
// The frame at which a cue starts.
qsizetype cueFrame(std::chrono::milliseconds at, int sampleRate);
// Adds each cue's sound at its frame into one stretch (clipped to 16 bits). Cues whose sound is
// missing or of another format than the first found are left out; none when no sound is left.
std::optional<Pcm> mix(const std::vector<Cue>& cues, const std::map<QString, Pcm>& sounds);

}  // namespace hello

class HelloSounds {
public:
    explicit HelloSounds(SoundOutput& output) : m_output(output) {}

    // Starts the cues now, unless event sounds are off or no sound could be read. True when
    // something plays.
    bool play(const std::vector<hello::Cue>& cues = hello::cues());
    // The sounds of the cues, decoded from the resources; those that cannot be read are absent.
    static std::map<QString, hello::Pcm> load(const std::vector<hello::Cue>& cues);

private:
    SoundOutput& m_output;
};
