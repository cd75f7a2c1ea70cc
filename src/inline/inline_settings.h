#pragma once
// The inline-checking switches, as the app shell reads and toggles them.

#include "cloud/hosted/auto_check_source.h"

#include <QDateTime>
#include <QObject>

#include <map>
#include <optional>

class Defaults;
struct ReadingSize;
struct ReadingSpot;

class InlineSettings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Auto-check: inline checking as the user types.
    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;
    // Runs once per machine: settles the Auto-check default from earlier versions' settings.
    virtual void settleAutoCheckDefault(Defaults& defaults, bool fresh) = 0;
    // Sets the switch as the user chose it and reports a turn-on with its source.
    virtual void chooseAutoCheck(bool on, AutoCheckSource source) = 0;
    // Whether to offer turning Auto-check on now; an ask may count toward the next offer.
    virtual bool shouldOfferAutoCheck() = 0;
    // Whether inline checking is switched off for the app (by its desktop entry id) at `now`.
    virtual bool isAppOff(const QString& bundleIdentifier, const QDateTime& now) const = 0;
    // Whether next-word predictions may run in the app at `now`: the switch of the current source
    // is on, no pause runs, and the app is neither switched off nor excluded from predictions.
    virtual bool predictionsActive(const QString& bundleIdentifier, const QDateTime& now) const = 0;
    // Whether the inline assistant must run (inline checking or predictions are on).
    virtual bool needsAssistant() const = 0;
    // The end of a pause running at `now` (at most an hour ahead), or none.
    virtual std::optional<QDateTime> pauseEnd(const QDateTime& now) const = 0;
    // Ends a pause running at `now`, or else pauses for an hour from `now`.
    virtual void pauseForAnHour(const QDateTime& now) = 0;
    // The next instant at which the pause or an app's switch-off in force at `now` ends, or none.
    virtual std::optional<QDateTime> nextLapse(const QDateTime& now) const = 0;
    // Forgets the pause and the switch-offs that have ended by `now`.
    virtual void dropLapsed(const QDateTime& now) = 0;
    // The defaults store these settings keep (the start-up guard is kept there too).
    virtual Defaults& defaults() = 0;

    // Where the reading window was left, per app ("readingWindowSpots"), and the size it was
    // last given in any app ("readingWindowSize"); a table that does not decode reads as absent.
    std::map<QString, ReadingSpot> readingSpots();
    void setReadingSpots(const std::map<QString, ReadingSpot>& spots);
    std::optional<ReadingSize> readingSize();
    void setReadingSize(const std::optional<ReadingSize>& size);

    // Whether an own-key provider is the selected AI source; kept in memory only. Writing an
    // equal value notifies nobody.
    bool ownKeyInUse() const { return m_ownKeyInUse; }
    void setOwnKeyInUse(bool inUse)
    {
        if (m_ownKeyInUse == inUse)
            return;
        m_ownKeyInUse = inUse;
        Q_EMIT ownKeyInUseChanged();
    }
    // Whether the latest inline answer came from the hosted service (false at start): the badge
    // menu shows the account's credits only while it holds. Kept in memory only.
    bool lastAnswerWasHosted() const { return m_lastAnswerWasHosted; }
    void setLastAnswerWasHosted(bool hosted) { m_lastAnswerWasHosted = hosted; }

Q_SIGNALS:
    void changed();
    void ownKeyInUseChanged();

private:
    bool m_ownKeyInUse = false;
    bool m_lastAnswerWasHosted = false;
};
