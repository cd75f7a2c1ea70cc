/*
 * Builds one PCM stretch from the cues and hands it to the sound output in a single call, so the
 * spacing of the sounds is fixed in the samples and needs no timers. HelloSounds::play() checks
 * the desktop setting, load() decodes the resource files with decodeWav(), and mix() lays the
 * results over each other at the frames cueFrame() gives. A sound that fails on the way is left
 * out, and the rest still play.
 */
#include "setup/hello_sounds.h"

#include "common/logging.h"
#include "platform/sound_output.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <limits>

PARLAVENT_LOGGER(lcHelloSounds, "HelloEntry")

// The bundled sounds of the setup library (outside any namespace, as Q_INIT_RESOURCE needs).
static void initHelloSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

namespace hello {

const std::vector<Cue>& cues()
{
    using namespace std::chrono_literals;
    static const std::vector<Cue> table{{QStringLiteral("pop-low"), 200ms},
                                        {QStringLiteral("pop-high"), 600ms},
                                        {QStringLiteral("blip"), 1050ms},
                                        {QStringLiteral("swell"), 1150ms},
                                        {QStringLiteral("chime"), 4400ms}};
    return table;
}

// Walks the chunks after the 12-byte header and returns at the first data chunk that follows a
// usable format chunk. Chunks with other ids are skipped; running out of chunks gives none.
std::optional<Pcm> decodeWav(const QByteArray& file)
{
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    Pcm pcm;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = u32(at + 4);
        const qsizetype body = at + 8;
        // The loop condition keeps body within the file, so the difference is never negative, and
        // a chunk that claims more bytes than remain ends the decoding before they are read.
        if (size > quint32(file.size() - body))
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || u16(body) != 1 || u16(body + 14) != 16)
                return std::nullopt;  // not 16-bit integer PCM
            pcm.channels = u16(body + 2);
            pcm.sampleRate = int(u32(body + 4));
            haveFormat = pcm.channels > 0 && pcm.sampleRate > 0;
        } else if (id == "data" && haveFormat) {
            // Rounds down to whole frames: 10 bytes of stereo hold 5 samples, of which 4 are kept.
            // The channel count is above zero here because haveFormat requires it.
            const qsizetype count = qsizetype(size) / 2 / pcm.channels * pcm.channels;
            pcm.samples.resize(size_t(count));
            for (qsizetype i = 0; i < count; ++i)
                pcm.samples[size_t(i)] = qFromLittleEndian<qint16>(file.constData() + body + 2 * i);
            return pcm;
        }
        // RIFF chunks are padded to an even length, and the size leaves the pad byte out: a size
        // of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

qsizetype cueFrame(std::chrono::milliseconds at, int sampleRate)
{
    return qsizetype(at.count()) * sampleRate / 1000;
}

// The first cue with a decoded sound sets the output's rate and channels. Nothing is resampled,
// which is why sounds of another format are passed over.
std::optional<Pcm> mix(const std::vector<Cue>& cues, const std::map<QString, Pcm>& sounds)
{
    const Pcm* first = nullptr;
    for (const Cue& cue : cues)
        if (auto found = sounds.find(cue.sound); found != sounds.end() && !first)
            first = &found->second;
    if (!first)
        return std::nullopt;
    Pcm out{first->sampleRate, first->channels, {}};
    // Overlapping sounds are added in int, since two loud 16-bit samples can exceed the range:
    // 30000 + 10000 stays 40000 here and is clipped to 32767 only at the end.
    std::vector<int> sum;
    for (const Cue& cue : cues) {
        const auto found = sounds.find(cue.sound);
        if (found == sounds.end() || !found->second.sameFormat(out))
            continue;
        // Frames become interleaved samples: at 44100 Hz a cue at 200 ms starts at frame 8820,
        // which in stereo is sample 17640.
        const size_t start = size_t(cueFrame(cue.at, out.sampleRate) * out.channels);
        const std::vector<qint16>& samples = found->second.samples;
        sum.resize(std::max(sum.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i)
            sum[start + i] += samples[i];
    }
    out.samples.reserve(sum.size());
    for (int value : sum)
        out.samples.push_back(
            qint16(std::clamp(value, int(std::numeric_limits<qint16>::min()), int(std::numeric_limits<qint16>::max()))));
    return out;
}

}  // namespace hello

std::map<QString, hello::Pcm> HelloSounds::load(const std::vector<hello::Cue>& cues)
{
    initHelloSoundResources();
    std::map<QString, hello::Pcm> sounds;
    for (const hello::Cue& cue : cues) {
        QFile file(QStringLiteral(":/parlavent/sounds/%1.wav").arg(cue.sound));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (auto pcm = hello::decodeWav(file.readAll()))
            sounds.emplace(cue.sound, std::move(*pcm));
    }
    return sounds;
}

bool HelloSounds::play(const std::vector<hello::Cue>& cues)
{
    // Asked before loading, so nothing is decoded when event sounds are off.
    if (!m_output.eventSoundsOn()) {
        qCInfo(lcHelloSounds) << "play: event sounds are off";
        return false;
    }
    const std::optional<hello::Pcm> mixed = hello::mix(cues, load(cues));
    if (!mixed)
        return false;
    // Two bytes for each sample, written as little-endian whatever the machine's own byte order.
    QByteArray bytes(qsizetype(mixed->samples.size() * 2), Qt::Uninitialized);
    for (size_t i = 0; i < mixed->samples.size(); ++i)
        qToLittleEndian<qint16>(mixed->samples[i], bytes.data() + 2 * i);
    return m_output.play(bytes, mixed->sampleRate, mixed->channels);
}
