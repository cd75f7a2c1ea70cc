#pragma once
// Apps that let a call run out of time: hung, busy for seconds, or stopped by a signal. Each call
// of the port waits for the app's answer on the main thread, bounded by the messaging timeout, so
// an app that answers nothing would hold the interface for one timeout per call, and a refresh of
// the overlays makes several. Once a call to an app ran out of time, calls to it are refused at
// once for a hold: 1 s, doubled with each further timeout up to 8 s (a timeout a minute after the
// last hold starts again at 1 s). The app is pinged meanwhile, and calls stay refused until the
// ping is answered: a process that is stopped or hung as a whole answers nothing, and costs no
// more waits until it runs again. A ping answered late tells that it runs again; so does an event
// from the app (its main loop runs): either ends the hold at once. A ping answered at once tells
// little (toolkits that answer pings off their main thread answer while that thread is busy): the
// hold then runs its course.
//
// Apps are told apart by their names on the accessibility bus. Main thread only.

#include <QHash>
#include <QString>

#include <chrono>
#include <optional>

class Clock;

class AtSpiStalls {
public:
    static constexpr std::chrono::milliseconds firstHold{1000};
    static constexpr std::chrono::milliseconds longestHold{8000};
    static constexpr std::chrono::milliseconds forgiveAfter{60000};

    // Holds run on the clock's continuous time.
    explicit AtSpiStalls(const Clock& clock) : m_clock(clock) {}

    // Whether calls to the app are refused now.
    bool refuses(const QString& bus) const;
    // A call to the app ran out of time; `pinged`: a ping of the app waits for its answer. The
    // length of the hold this starts, or none when one was on already (a call begun before it).
    std::optional<std::chrono::milliseconds> timedOut(const QString& bus, bool pinged);
    // The app's answer to the ping; `late`: it took long enough to tell that the app was stopped.
    void pingAnswered(const QString& bus, bool late);
    // The ping got no answer (it ran out of time itself, or the app left the bus).
    void pingFailed(const QString& bus);
    // The app sent an event: its calls go through again.
    void heard(const QString& bus);

private:
    struct Stall {
        std::chrono::milliseconds until{0};
        std::chrono::milliseconds hold{0};
        bool awaitingPing = false;
    };
    const Clock& m_clock;
    QHash<QString, Stall> m_stalls;
};
