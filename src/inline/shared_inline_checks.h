#pragma once
// What every inline check of the process shares, owned by the app: the back-off instant that
// holds every editor's ordinary checks (and Write's as-you-type checks) after the service refused
// for the request rate or was busy, the keys of abandoned requests that the next request
// supersedes, the form of the last inline answer, and the controls found around editors met
// before. Main thread only.

#include "platform/accessibility.h"

#include <QRectF>
#include <QString>
#include <QUuid>

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

// The controls around the editors of the last sessions, by the editor element's identity and its
// frame: an editor met again in the same place (after a switch to another app and back) is not
// walked around again. Rectangles only, so that nothing of an app outlives it here. Also the
// ancestors that clip each editor's view (its scroll areas and window), by the editor's identity:
// handles of the app's elements, which stop answering once it is gone, and hold what the platform
// keeps of the app's window: they go when the process ends.
class ControlsMet {
public:
    static constexpr std::size_t editorsKept = 16;

    std::optional<std::vector<QRectF>> find(const QString& editor, const QRectF& frame) const;
    void keep(const QString& editor, const QRectF& frame, std::vector<QRectF> controls);
    std::optional<std::vector<AXElement>> clipsOf(const QString& editor) const;
    void keepClips(const QString& editor, qint64 process, std::vector<AXElement> clips);
    void forgetProcess(qint64 process);

private:
    struct Met {
        QString editor;
        QRectF frame;
        std::vector<QRectF> controls;
    };
    std::deque<Met> m_met;
    struct Clips {
        QString editor;
        qint64 process = 0;
        std::vector<AXElement> clips;
    };
    std::deque<Clips> m_clips;
};

class SharedInlineChecks {
public:
    using Duration = std::chrono::milliseconds;
    static constexpr std::size_t supersededKept = 5;

    // An instant of the continuous clock (Clock::uptime); while it lies ahead, ordinary passes wait.
    std::optional<Duration> backoffUntil;
    // True after an answer in the edits form, false after one with suggestions.
    bool lastAnswerWasEdits = false;

    // After a rate limit: the retry-after time, but at least 60 seconds.
    void backOffAfterRateLimit(Duration now, std::optional<Duration> retryAfter);
    // After "busy": the retry-after time (5 seconds without one), kept between 1 and 60 seconds.
    void backOffAfterBusy(Duration now, std::optional<Duration> retryAfter);

    // Keeps the key of an abandoned request; only the last five are kept.
    void supersede(const QUuid& key);
    // The keys for the next request, which takes them all.
    std::vector<QUuid> takeSuperseded();
    const std::vector<QUuid>& supersededKeys() const { return m_superseded; }

    ControlsMet controlsMet;

private:
    std::vector<QUuid> m_superseded;
};
