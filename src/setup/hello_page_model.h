#pragma once
// The hello page's clock and headline. The page keeps time with the hello entry: its clock starts
// at the entry's start, so the headline writes itself in just after the entry reveals the window
// (1.65 s) and Get Started arrives at 5.15 s, whenever the page itself was built; a page shown
// without an entry starts its clock as if the entry had just revealed it. The headline's reveal
// and emphasis for a moment are pure functions (`hello::`). Times are seconds on the view clock.
// Main thread only.

#include "common/task_scope.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <optional>
#include <vector>

class Clock;

namespace hello {

// The headline: two lines, each "**" pair enclosing the run the page emphasises.
QString headline();
QString headlinePlain();
// What assistive software reads: the plain headline with each line break as ". ".
QString headlineLabel();

struct Run {
    QString text;
    bool marked = false;
    friend bool operator==(const Run&, const Run&) = default;
};
// The headline's lines of runs: split at line feeds, then at "**"; odd components are marked,
// empty ones dropped.
std::vector<std::vector<Run>> headlineLines(const QString& headline);

inline constexpr double revealedAt = 1.65;  // the entry shows the window
inline constexpr double risesAt = 5.15;  // Get Started takes clicks
inline constexpr double hintAt = 5.35;
// How far line `line` has written in at `elapsed` (0 hidden … 1 whole): smoothstep over 1.5 s
// from 1.75 + 1.1 × line.
double lineReveal(double elapsed, int line);
// The reveal mask's two stops along the line: opaque up to the first, clear from the second.
std::pair<double, double> revealStops(double reveal);
// How far a marked run's emphasis has drawn (0 … 1): cubic ease-out over 0.6 s after its line.
double emphasis(double elapsed, int line);

}  // namespace hello

class HelloPageModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList lines READ lines CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool played READ played NOTIFY stateChanged)
    Q_PROPERTY(bool risen READ risen NOTIFY stateChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY stateChanged)
    Q_PROPERTY(double lateBy READ lateBy NOTIFY stateChanged)
public:
    // Without a clock, the view clock of the moment.
    explicit HelloPageModel(Clock* clock = nullptr, QObject* parent = nullptr);

    // The latest entry's start on the clock's continuous time.
    std::optional<std::chrono::milliseconds> startedAt() const { return m_startedAt; }
    // A page already on screen (the window's view is built before its entry starts) times its
    // rise afresh from the new start, so the headline settles only once it has written itself in.
    void setStartedAt(std::optional<std::chrono::milliseconds> at);

    // [[{text, marked}, …], …]
    QVariantList lines() const;
    QString label() const { return hello::headlineLabel(); }
    bool played() const { return m_played; }
    bool risen() const { return m_risen; }
    bool settled() const { return m_settled; }
    double lateBy() const { return m_lateBy; }

    // Seconds since the entry started; 1.65 while none has.
    Q_INVOKABLE double elapsed() const;
    Q_INVOKABLE double lineReveal(double elapsed, int line) const { return hello::lineReveal(elapsed, line); }
    Q_INVOKABLE double emphasis(double elapsed, int line) const { return hello::emphasis(elapsed, line); }
    Q_INVOKABLE QVariantList revealStops(double reveal) const;
    // The page came on screen: it starts from the entry (or from now, as if revealed), plays,
    // rises at 5.15 s and settles. A page that comes late rises at once.
    Q_INVOKABLE void appear();
    // The page left: its timeline stops where it is.
    Q_INVOKABLE void disappear();

Q_SIGNALS:
    void stateChanged();

private:
    QCoro::Task<> run(std::stop_token token);

    Clock& clock() const;

    Clock* m_clock;
    std::optional<std::chrono::milliseconds> m_startedAt;
    bool m_played = false;
    bool m_risen = false;
    bool m_settled = false;
    double m_lateBy = 0;
    TaskScope m_tasks;
};
