/*
 * Checks the opening of Setup on a hand-driven clock: the entry that reveals the window and
 * removes an overlay, the mixing and decoding of its sounds, the timing of the headline, and the
 * page that rises afterwards. The entry tests write their effects into one shared string list, so
 * an expectation covers order as well as occurrence. Deadlines are tested by advancing the clock
 * to one millisecond before them and then onto them. The sound tests use small hand-made samples,
 * apart from one that loads the bundled sounds and plays them into a recording output.
 */
#include "setup/hello_entry.h"

#include "platform/sound_output.h"
#include "setup/hello_page_model.h"
#include "setup/quick_setup_window_controller.h"
#include "setup/hello_sounds.h"
#include "support/common/manual_clock.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct FakeOverlay final : HelloOverlay {
    explicit FakeOverlay(QStringList& events) : log(events) {}
    void hidePlate() override { log << "plate hidden"; }
    void close() override { log << "overlay closed"; }
    QStringList& log;
};

// The Setup window: records its reveal.
struct RevealedWindow final : SetupWindowHost {
    explicit RevealedWindow(QStringList& events) : log(events) {}
    bool isVisible() const override { return true; }
    bool isKey() const override { return false; }
    void raise() override {}
    void conceal() override {}
    void reveal() override { log << "revealed"; }
    void close() override {}
    QRectF mapToScreen(const QRectF& rect) const override { return rect; }
    QRectF frame() const override { return {}; }
    QStringList& log;
};

// Members are built top to bottom: the window binds to events, the entry takes the clock's
// address, and the connection needs a finished entry. Destruction runs the other way, so events is
// still there when the entry goes.
struct EntryFixture {
    ManualClock clock;
    QStringList events;
    RevealedWindow window{events};
    HelloEntry entry{&clock};
    QMetaObject::Connection sounds = QObject::connect(&entry, &HelloEntry::started, [this] { events << "sounds"; });

    void play(bool composited)
    {
        entry.play({.window = &window, .overlay = composited ? std::make_unique<FakeOverlay>(events) : nullptr});
    }
    // Takes an absolute clock time and advances by the difference: from 10 s, a call with 11649ms
    // moves 1649 ms, so times must not go backwards within a test. Pending events are then
    // delivered before the test looks at the list.
    void advanceTo(std::chrono::milliseconds at)
    {
        clock.advance(at - clock.uptime());
        QCoreApplication::processEvents();
    }
};

struct RecordingOutput final : SoundOutput {
    bool eventSoundsOn() override { return soundsOn; }
    bool play(const QByteArray& samples, int sampleRate, int channels) override
    {
        played.push_back({samples, sampleRate, channels});
        return true;
    }
    struct Played {
        QByteArray samples;
        int sampleRate, channels;
    };
    bool soundsOn = true;
    std::vector<Played> played;
};

// At the default 1000 frames a second in mono, one sample lasts one millisecond, so cue times read
// directly as sample indexes.
hello::Pcm pcmOf(std::vector<qint16> samples, int rate = 1000, int channels = 1)
{
    return {rate, channels, std::move(samples)};
}

}  // namespace

TEST(HelloEntry, TheWindowShowsAt165AndTheOverlayGoesAt18)
{
    EntryFixture f;
    // Starting at 10 s rather than zero shows that the deadlines count from play(): 10 s + 1.65 s
    // is 11650 ms and 10 s + 1.8 s is 11800 ms.
    f.advanceTo(10s);
    EXPECT_FALSE(f.entry.startedAt());
    f.play(true);
    EXPECT_EQ(f.entry.startedAt(), 10s);
    EXPECT_EQ(f.events, QStringList{"sounds"});  // the sounds start first
    f.advanceTo(11649ms);
    EXPECT_EQ(f.events, QStringList{"sounds"});
    f.advanceTo(11650ms);
    EXPECT_EQ(f.events, (QStringList{"sounds", "revealed", "plate hidden"}));
    f.advanceTo(11799ms);
    EXPECT_TRUE(f.entry.isPlaying());
    f.advanceTo(11800ms);
    EXPECT_EQ(f.events.last(), "overlay closed");
    EXPECT_FALSE(f.entry.isPlaying());
}

TEST(HelloEntry, WithoutCompositingTheWindowShowsAtOnce)
{
    EntryFixture f;
    f.play(false);
    EXPECT_EQ(f.events, (QStringList{"sounds", "revealed"}));
    EXPECT_EQ(f.entry.startedAt(), 0ms);
    EXPECT_FALSE(f.entry.isPlaying());
}

TEST(HelloEntry, ACancelledEntryStillShowsTheWindowAndRemovesTheOverlay)
{
    EntryFixture f;
    f.play(true);
    f.advanceTo(500ms);
    f.entry.cancel();
    EXPECT_EQ(f.events, (QStringList{"sounds", "revealed", "plate hidden", "overlay closed"}));
    // Runs past both deadlines, 1.65 s and 1.8 s, to prove that cancelling at 0.5 s left neither
    // of them pending.
    f.advanceTo(5s);
    EXPECT_EQ(f.events.size(), 4);  // nothing happens twice
}

TEST(HelloSounds, EachCueLandsAtItsExactSample)
{
    // 1000 frames a second: a cue at 1.05 s starts at frame 1050.
    const std::map<QString, hello::Pcm> sounds{{"a", pcmOf({100, 200})}, {"b", pcmOf({1000})}, {"c", pcmOf({32700})}};
    // Sample 201 takes a's second value and b's first, 200 + 1000. At 1050 the sum 32700 + 100 =
    // 32800 exceeds the 16-bit limit and is held at 32767. The cue named gone has no sound and is
    // skipped. The last sample is a's second one at 1051, hence 1052 in all.
    const auto mixed = hello::mix({{"a", 200ms}, {"b", 201ms}, {"gone", 300ms}, {"c", 1050ms}, {"a", 1050ms}}, sounds);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->samples.size(), 1052u);
    EXPECT_EQ(mixed->samples[199], 0);
    EXPECT_EQ(mixed->samples[200], 100);
    EXPECT_EQ(mixed->samples[201], 200 + 1000);  // overlapping cues add up
    EXPECT_EQ(mixed->samples[1050], 32767);  // clipped
    EXPECT_EQ(mixed->samples[1051], 200);
    // 22050 times 1.05 is 23152.5, which must give the whole frame 23152; 44100 times 4.4 is
    // exactly 194040.
    EXPECT_EQ(hello::cueFrame(1050ms, 22050), 23152);
    EXPECT_EQ(hello::cueFrame(4400ms, 44100), 194040);

    // A sound of another format than the first is left out; no sound at all gives none.
    const auto oneFormat = hello::mix({{"a", 0ms}, {"stereo", 0ms}}, {{"a", pcmOf({1})}, {"stereo", pcmOf({5, 5}, 1000, 2)}});
    ASSERT_TRUE(oneFormat);
    EXPECT_EQ(oneFormat->samples, std::vector<qint16>{1});
    EXPECT_FALSE(hello::mix(hello::cues(), {}));
}

TEST(HelloSounds, TheBundledSoundsShareOneFormatAndNothingPlaysWhenSoundsAreOff)
{
    const auto sounds = HelloSounds::load(hello::cues());
    ASSERT_EQ(sounds.size(), 5u);
    for (const auto& [name, pcm] : sounds)
        EXPECT_TRUE(pcm.sameFormat(sounds.begin()->second)) << name.toStdString();

    RecordingOutput output;
    output.soundsOn = false;
    EXPECT_FALSE(HelloSounds(output).play());
    EXPECT_TRUE(output.played.empty());

    output.soundsOn = true;
    EXPECT_TRUE(HelloSounds(output).play());
    ASSERT_EQ(output.played.size(), 1u);
    const auto& played = output.played.front();
    // The chime starts at 4.4 s and its end sets the length of the mix. Frames times channels
    // gives samples, and two bytes a sample gives the byte offset; the chime's own size already
    // counts samples over all its channels.
    const qsizetype chimeStart = hello::cueFrame(4400ms, played.sampleRate) * played.channels * 2;
    EXPECT_EQ(played.samples.size(), chimeStart + qsizetype(sounds.at("chime").samples.size()) * 2);
}

TEST(HelloSounds, DecodesOnly16BitPcmWaves)
{
    // The header takes 44 bytes and the data chunk holds two 16-bit samples, 48 bytes in all. The
    // RIFF size field is left zero and decoding still has to succeed, so the decoder must not
    // depend on it.
    QByteArray wav = "RIFF" + QByteArray(4, 0) + "WAVEfmt "
        + QByteArray::fromHex("10000000"
                              "0100"
                              "0100"
                              "e8030000"
                              "d0070000"
                              "0200"
                              "1000")
        + "data"
        + QByteArray::fromHex("04000000"
                              "0100"
                              "ffff");
    const auto pcm = hello::decodeWav(wav);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->sampleRate, 1000);
    EXPECT_EQ(pcm->samples, (std::vector<qint16>{1, -1}));
    QByteArray eightBit = wav;
    eightBit[34] = 8;  // bits per sample
    EXPECT_FALSE(hello::decodeWav(eightBit));
    EXPECT_FALSE(hello::decodeWav(wav.left(46)));  // cut inside the data chunk
    EXPECT_FALSE(hello::decodeWav("RIFF"));
}

TEST(HelloHeadline, LinesRunsAndLabel)
{
    using Run = hello::Run;
    // Double asterisks switch emphasis on and off and a newline ends a line; each run carries its
    // text and whether it is emphasised.
    EXPECT_EQ(hello::headlineLines(hello::headline()),
              (std::vector<std::vector<Run>>{{{"Your ", false}, {"AI writing companion", true}},
                                             {{"Work smarter. ", false}, {"Get more done.", true}}}));
    EXPECT_EQ(hello::headlinePlain(), "Your AI writing companion\nWork smarter. Get more done.");
    EXPECT_EQ(hello::headlineLabel(), "Your AI writing companion. Work smarter. Get more done.");
    EXPECT_EQ(hello::headlineLines("**Bold** start\nplain"),
              (std::vector<std::vector<Run>>{{{"Bold", true}, {" start", false}}, {{"plain", false}}}));
}

TEST(HelloHeadline, RevealAndEmphasisFollowTheTimeline)
{
    struct Case {
        double elapsed;
        int line;
        double reveal, emphasis;
    };
    for (const Case& c : std::vector<Case>{{1.75, 0, 0, 0},
                                           {2.5, 0, 0.5, 0},
                                           {3.25, 0, 1, 0},
                                           {3.85, 0, 1, 1},
                                           {2.85, 1, 0, 0},
                                           {4.35, 1, 1, 0},
                                           {4.70, 1, 1, 0.875},
                                           {5.0, 1, 1, 1},
                                           {9.0, 1, 1, 1}}) {
        EXPECT_NEAR(hello::lineReveal(c.elapsed, c.line), c.reveal, 1e-9) << c.elapsed << " line " << c.line;
        EXPECT_NEAR(hello::emphasis(c.elapsed, c.line), c.emphasis, 1e-9) << c.elapsed << " line " << c.line;
    }
    // The two stops form a band around the progress: halfway it runs 0.125 to either side of 0.5,
    // and it shrinks to nothing at 0 and 1.
    EXPECT_EQ(hello::revealStops(0), std::pair(0.0, 0.0));
    EXPECT_EQ(hello::revealStops(0.5), std::pair(0.375, 0.625));
    EXPECT_EQ(hello::revealStops(1), std::pair(1.0, 1.0));
}

TEST(HelloPageModel, RisesAt515AfterTheEntryAndAtOnceWhenLate)
{
    struct Case {
        const char* name;
        std::optional<std::chrono::milliseconds> startedAgo;
        std::chrono::milliseconds risesAfter;
    };
    // The rise is due 5.15 s after the entry's start. At 1.65 s in, that leaves 5150 - 1650 = 3500
    // ms; at 8 s in, it is overdue and happens inside appear(). Without a start time the page
    // counts as 1.65 s in.
    for (const Case& c : std::vector<Case>{{"right after the entry revealed the window", 1650ms, 3500ms},
                                           {"without an entry: as if it had just revealed", std::nullopt, 3500ms},
                                           {"late: the step set back to hello", 8s, 0ms}}) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        clock.advance(20s);
        HelloPageModel page(&clock);
        if (c.startedAgo)
            page.setStartedAt(clock.uptime() - *c.startedAgo);
        EXPECT_DOUBLE_EQ(page.elapsed(), c.startedAgo ? double(c.startedAgo->count()) / 1000 : 1.65);
        page.appear();
        EXPECT_TRUE(page.played());
        EXPECT_EQ(page.risen(), c.risesAfter == 0ms);
        if (c.risesAfter > 0ms) {
            clock.advance(c.risesAfter - 1ms);
            EXPECT_FALSE(page.risen());
            clock.advance(1ms);
        }
        EXPECT_TRUE(page.risen() && page.settled());
    }
}

// The window's view, and so the page, is built just before the entry starts.
TEST(HelloPageModel, AnEntryStartedAfterThePageAppearedTimesTheRise)
{
    ManualClock clock;
    clock.advance(20s);
    HelloPageModel page(&clock);
    page.appear();
    clock.advance(50ms);
    // Setting the start has to move the rise that appear() timed from an assumed 1.65 s. That one
    // would have come at 20 s + 3.5 s = 23.5 s; the real start at 20.05 s puts it at 25.2 s.
    page.setStartedAt(clock.uptime());
    clock.advance(5150ms - 1ms);
    EXPECT_FALSE(page.settled());
    clock.advance(1ms);
    ASSERT_TRUE(page.risen() && page.settled());
    EXPECT_DOUBLE_EQ(hello::lineReveal(page.elapsed(), 1), 1.0);
    EXPECT_DOUBLE_EQ(hello::emphasis(page.elapsed(), 1), 1.0);
}

TEST(HelloPageModel, APageThatLeavesEarlyNeverRises)
{
    ManualClock clock;
    HelloPageModel page(&clock);
    page.appear();
    clock.advance(1s);
    page.disappear();
    // Goes well past the 3.5 s at which the page would have risen, then lets the real event loop
    // run briefly for anything still queued.
    clock.advance(10s);
    QTest::qWait(10);
    EXPECT_TRUE(page.played());
    EXPECT_FALSE(page.risen() || page.settled());
}
