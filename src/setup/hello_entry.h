#pragma once
// The entry of the Setup window at its hello step. For its first 1.65 s the window stays
// invisible and lets clicks through, while a clear overlay in front of it greets the user with the
// mascot where the hello page will draw it and grows a window-coloured plate out of the mascot's
// square until it covers the window; at 1.65 s the window shows and takes the keyboard, the plate
// goes, and at 1.8 s the overlay closes. The five sounds start with it. The overlay needs a
// compositing manager: without one, the window shows at once and only the sounds play.
// Its timeline runs on the given continuous clock; the instant it started is what the hello page
// measures its own animation from. Main thread only.

#include "common/clock.h"
#include "common/task_scope.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class SetupWindowHost;

// The clear window in front of the Setup window during the entry.
class HelloOverlay {
public:
    virtual ~HelloOverlay() = default;
    // The window shows from now on: the plate under the mascot goes at once.
    virtual void hidePlate() = 0;
    virtual void close() = 0;
};

class HelloEntry final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds revealAt{1650};
    static constexpr std::chrono::milliseconds overlayGoneAt{1800};
    // The mascot's square in the 720 × 480 window, from its top left: where the hello page has it.
    static constexpr QRectF markRect{294, 61, 132, 132};

    // What one entry acts on.
    struct Stage {
        // Made visible, clickable and key at the reveal; none when it went before.
        QPointer<SetupWindowHost> window;
        // None without a compositing manager.
        std::unique_ptr<HelloOverlay> overlay;
        bool revealed = false;
    };

    // Without a clock, the view clock of the moment.
    explicit HelloEntry(Clock* clock, QObject* parent = nullptr);
    ~HelloEntry() override;

    void play(Stage stage);
    // Ends every running entry now: each window shows and each overlay goes, as at their times.
    void cancel();
    // The start of the latest entry on the clock's continuous time; none before the first.
    std::optional<std::chrono::milliseconds> startedAt() const { return m_startedAt; }
    bool isPlaying() const;

Q_SIGNALS:
    // An entry starts: the owner starts the cues here, before the start instant is read, so that
    // loading the sounds does not shift the entry.
    void started();

private:
    // The two steps; each does its work once, whoever runs it first.
    static void reveal(Stage& stage);
    static void end(Stage& stage);
    // Reads nothing of the entry, which may be gone when a cancelled wait resumes.
    static QCoro::Task<> timeline(Clock& clock, std::shared_ptr<Stage> stage, std::chrono::milliseconds start,
                                  std::stop_token token);

    Clock& clock() const;

    Clock* m_clock;
    std::optional<std::chrono::milliseconds> m_startedAt;
    std::vector<std::weak_ptr<Stage>> m_stages;
    TaskScope m_tasks;
};
