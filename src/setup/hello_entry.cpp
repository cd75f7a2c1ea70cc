/*
 * Plays a timed entry: an overlay is up at first, then the window is revealed, then the overlay is
 * closed. play runs each stage as a task that owns it, while m_stages keeps weak references
 * through which cancel can finish it at once. reveal and end each act once per stage, so the
 * timeline and cancel may both call them. Without an overlay the window is revealed directly and
 * no task starts.
 */
#include "setup/hello_entry.h"

#include "common/logging.h"
#include "setup/quick_setup_window_controller.h"
#include "ui/motion.h"

#include <algorithm>

PARLAVENT_LOGGER(lcHelloEntry, "HelloEntry")

HelloEntry::HelloEntry(Clock* clock, QObject* parent) : QObject(parent), m_clock(clock), m_tasks(lcHelloEntry)
{
}

Clock& HelloEntry::clock() const
{
    return m_clock ? *m_clock : motion::uiClock();
}

HelloEntry::~HelloEntry()
{
    // An entry cut short still ends with its window revealed and its overlay closed.
    cancel();
}

void HelloEntry::play(Stage stage)
{
    Q_EMIT started();
    const std::chrono::milliseconds start = clock().uptime();
    m_startedAt = start;
    if (!stage.overlay) {
        qCInfo(lcHelloEntry) << "play: no compositing manager; the window shows at once";
        reveal(stage);
        return;
    }
    qCInfo(lcHelloEntry) << "play: entry started";
    auto shared = std::make_shared<Stage>(std::move(stage));
    // A finished timeline has let go of its stage, so its expired entry is dropped before a new
    // one is added.
    std::erase_if(m_stages, [](const auto& stage) { return stage.expired(); });
    m_stages.push_back(shared);
    m_tasks.start([this, shared, start](std::stop_token token) { return timeline(clock(), shared, start, token); });
}

void HelloEntry::cancel()
{
    // The steps run here and now, not when the cancelled waits resume.
    for (const auto& weak : std::exchange(m_stages, {}))
        if (const auto stage = weak.lock()) {
            reveal(*stage);
            end(*stage);
        }
    // The cancelled waits end early and their timelines may still call reveal and end, which by
    // now have nothing left to do.
    m_tasks.cancelAll();
}

bool HelloEntry::isPlaying() const
{
    return std::any_of(m_stages.begin(), m_stages.end(), [](const auto& weak) {
        const auto stage = weak.lock();
        return stage && stage->overlay;
    });
}

void HelloEntry::reveal(Stage& stage)
{
    // The flag is set before the work, so a repeated call returns at once.
    if (std::exchange(stage.revealed, true))
        return;
    if (stage.window)
        stage.window->reveal();
    if (stage.overlay)
        stage.overlay->hidePlate();
}

void HelloEntry::end(Stage& stage)
{
    if (const auto overlay = std::exchange(stage.overlay, nullptr))
        overlay->close();
}

namespace {
// Waits until the deadline; a cancelled wait ends at once, without throwing.
QCoro::Task<> waitUntil(Clock& clock, std::chrono::milliseconds deadline, std::stop_token token)
{
    if (token.stop_requested())
        co_return;  // the clock may be gone
    // Measured against a fixed deadline, so delays do not add up: a first step that wakes 20 ms
    // late makes the next wait 20 ms shorter.
    const std::chrono::milliseconds left = deadline - clock.uptime();
    if (left <= std::chrono::milliseconds::zero())
        co_return;
    try {
        co_await clock.sleep(left, token);
    } catch (const Cancelled&) {
    }
}
}  // namespace

QCoro::Task<> HelloEntry::timeline(Clock& clock, std::shared_ptr<Stage> stage, std::chrono::milliseconds start,
                                   std::stop_token token)
{
    // Each step waits for its own deadline from the start.
    co_await waitUntil(clock, start + revealAt, token);
    reveal(*stage);
    co_await waitUntil(clock, start + overlayGoneAt, token);
    end(*stage);
}
