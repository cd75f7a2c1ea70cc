#pragma once
// The languages the hosted service offers for checking (language tags, in the service's order).
// Asked at most once a day, kept in the user defaults so that it survives restarts, English alone
// until the service has answered; never empty. Readers normalise the tags themselves. Lives on
// the main thread.

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Defaults;

class OfferedLanguages : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList check READ check NOTIFY checkChanged)
public:
    // Asks the service; none when it could not answer.
    using Fetch = std::function<QCoro::Task<std::optional<QStringList>>()>;

    static constexpr qint64 freshFor = 86400;  // seconds
    // After an ask that got no list, the next waits this long, as checks wait after a refusal:
    // every check pass asks, and a failing service would be asked at every keystroke.
    static constexpr qint64 retryAfterFailure = 60;  // seconds

    OfferedLanguages(Defaults& defaults, Fetch fetch, QObject* parent = nullptr);

    const QStringList& check() const { return m_check; }
    // Notifies only when the list changed.
    void setCheck(const QStringList& check);
    // Asks the service when the last answer is a day old or missing, one ask at a time. A
    // missing or empty answer changes nothing but holds the next ask back for retryAfterFailure.
    QCoro::Task<> refreshIfDue(QDateTime now);

Q_SIGNALS:
    void checkChanged();

private:
    Defaults& m_defaults;
    Fetch m_fetch;
    QStringList m_check;
    bool m_isAsking = false;
    QDateTime m_failedAt;  // the instant of the last ask that got no list, while it is held back
};
