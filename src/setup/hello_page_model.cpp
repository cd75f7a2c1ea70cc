/*
 * Turns the time since the hello entry began into what the headline shows, and drives the page's
 * played, risen and settled flags. The pure functions in hello:: map elapsed seconds to mask and
 * emphasis values, while run() sets the flags on a timeline that can be cancelled. Both measure
 * from m_startedAt, so drawing and flags stay in step even when the page appears late.
 */
#include "setup/hello_page_model.h"

#include "common/clock.h"
#include "common/logging.h"
#include "ui/motion.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

PARLAVENT_LOGGER(lcHelloPage, "HelloPage")

namespace hello {

QString headline()
{
    static const QString text = QObject::tr("Your **AI writing companion**\nWork smarter. **Get more done.**");
    return text;
}

QString headlinePlain()
{
    static const QString plain = QString(headline()).remove(QStringLiteral("**"));
    return plain;
}

QString headlineLabel()
{
    return QString(headlinePlain()).replace(QLatin1Char('\n'), QStringLiteral(". "));
}

std::vector<std::vector<Run>> headlineLines(const QString& text)
{
    std::vector<std::vector<Run>> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        std::vector<Run> runs;
        const QStringList parts = line.split(QStringLiteral("**"));
        // The index parity carries the marking, so empty parts are skipped here and not removed by
        // the split: a line that opens with a marked run has an empty part 0, and its run must
        // stay at index 1.
        for (qsizetype i = 0; i < parts.size(); ++i)
            if (!parts[i].isEmpty())
                runs.push_back({parts[i], i % 2 == 1});
        lines.push_back(std::move(runs));
    }
    return lines;
}

double lineReveal(double elapsed, int line)
{
    const double p = std::clamp((elapsed - (1.75 + 1.1 * line)) / 1.5, 0.0, 1.0);
    return p * p * (3 - 2 * p);
}

// The soft edge is at most 0.25 wide and slides across the line: a reveal of 0.5 gives 0.375 and
// 0.625, while 0 gives 0 and 0 and 1 gives 1 and 1, so both ends are clean.
std::pair<double, double> revealStops(double reveal)
{
    return {std::clamp(1.25 * reveal - 0.25, 0.0, 1.0), std::clamp(1.25 * reveal, 0.0, 1.0)};
}

double emphasis(double elapsed, int line)
{
    const double delay = line == 0 ? 0 : 0.05;
    const double q = std::clamp((elapsed - (1.75 + 1.1 * line + 1.5 + delay)) / 0.6, 0.0, 1.0);
    return 1 - std::pow(1 - q, 3);
}

}  // namespace hello

HelloPageModel::HelloPageModel(Clock* clock, QObject* parent) : QObject(parent), m_clock(clock), m_tasks(lcHelloPage) {}

Clock& HelloPageModel::clock() const
{
    return m_clock ? *m_clock : motion::uiClock();
}

QVariantList HelloPageModel::lines() const
{
    static const QVariantList lines = [] {
        QVariantList out;
        for (const auto& line : hello::headlineLines(hello::headline())) {
            QVariantList runs;
            for (const hello::Run& run : line)
                runs.append(QVariantMap{{QStringLiteral("text"), run.text}, {QStringLiteral("marked"), run.marked}});
            out.append(QVariant(runs));
        }
        return out;
    }();
    return lines;
}

double HelloPageModel::elapsed() const
{
    if (!m_startedAt)
        return hello::revealedAt;
    return double((clock().uptime() - *m_startedAt).count()) / 1000.0;
}

QVariantList HelloPageModel::revealStops(double reveal) const
{
    const auto [opaque, clear] = hello::revealStops(reveal);
    return {opaque, clear};
}

// A settled page keeps its state and is not replayed; one that has not played yet picks the start
// up in its own appear().
void HelloPageModel::setStartedAt(std::optional<std::chrono::milliseconds> at)
{
    m_startedAt = at;
    if (m_played && !m_settled)
        appear();
}

void HelloPageModel::appear()
{
    m_tasks.restart([this](std::stop_token token) { return run(token); });
}

void HelloPageModel::disappear()
{
    m_tasks.cancelAll();
}

QCoro::Task<> HelloPageModel::run(std::stop_token token)
{
    using std::chrono::milliseconds;
    m_played = m_risen = m_settled = false;
    // The assumed start is kept, so a page that appears again goes on from the same origin.
    if (!m_startedAt)
        m_startedAt = clock().uptime() - milliseconds(qint64(hello::revealedAt * 1000));
    m_lateBy = double((clock().uptime() - *m_startedAt).count()) / 1000.0;
    m_played = true;
    Q_EMIT stateChanged();
    // A page that appears 2 s after the start waits 3.15 s; one that appears after 5.15 s does not
    // wait.
    const double wait = std::max(0.0, hello::risesAt - m_lateBy);
    if (wait > 0)
        co_await clock().sleep(milliseconds(qint64(std::llround(wait * 1000))), token);
    throwIfCancelled(token);  // a wait that ended as the page left
    m_risen = true;
    Q_EMIT stateChanged();
    m_settled = true;
    Q_EMIT stateChanged();
}
