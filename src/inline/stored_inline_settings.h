#pragma once
// The inline settings as the user keeps them in the preferences: checking as you type, the
// selection pill, predictions (one switch for the hosted service, one for an own key), the apps
// where predictions or every inline feature are off, the global pause, the probe records, and when
// the user put off signing in. Every read goes to the preferences (the start-up's device reset
// may clear them after this model is made); every set writes its key, also with the value already
// stored, and tells observers (`changed`) only of a real change.
//
// It also holds the rules the inline features ask before they act in an app.

#include "inline/inline_pause.h"
#include "inline/inline_settings.h"
#include "inline/probe_records.h"

#include <QStringList>

#include <vector>

class Clock;
template <class T> struct SettingKey;

class StoredInlineSettings final : public InlineSettings {
    Q_OBJECT
public:
    StoredInlineSettings(Defaults& defaults, const Clock& clock, QObject* parent = nullptr);

    bool isOn() const override;
    void setOn(bool on) override;
    void settleAutoCheckDefault(Defaults& defaults, bool justReset) override;
    void chooseAutoCheck(bool on, AutoCheckSource source) override;
    bool shouldOfferAutoCheck() override;
    bool isAppOff(const QString& bundleIdentifier, const QDateTime& now) const override;
    bool predictionsActive(const QString& bundleIdentifier, const QDateTime& now) const override;
    bool needsAssistant() const override;
    std::optional<QDateTime> pauseEnd(const QDateTime& now) const override;
    void pauseForAnHour(const QDateTime& now) override;
    std::optional<QDateTime> nextLapse(const QDateTime& now) const override;
    void dropLapsed(const QDateTime& now) override;
    Defaults& defaults() override { return m_defaults; }

    // Checking as you type may run in the app at `now`; the selection pill may show there.
    bool checksActive(const QString& bundleIdentifier, const QDateTime& now) const;
    bool pillAllowed(const QString& bundleIdentifier, const QDateTime& now) const;

    bool pillOn() const;
    void setPillOn(bool on);
    bool predictOn() const;
    void setPredictOn(bool on);
    bool predictOwnKeyOn() const;
    void setPredictOwnKeyOn(bool on);
    QStringList predictAppsOff() const;
    void setPredictAppsOff(const QStringList& ids);
    // Adds the app to those without predictions; without an app, predictions run everywhere again.
    void turnOffPredictions(const std::optional<QString>& bundleIdentifier);

    // Every stored switch-off, in the order the apps were turned off; a list that does not decode
    // reads as empty.
    std::vector<InlineAppOff> appsOff() const;
    void setAppsOff(const std::vector<InlineAppOff>& apps);
    // The switch-offs in force at `now`, for the Apps panel.
    std::vector<InlineAppOff> appsOffNow(const QDateTime& now) const;
    // Turns every inline feature off in the app, for an hour or until turned back on; a second
    // switch-off replaces the first.
    void turnOff(const QString& bundleIdentifier, const QString& name, bool forAnHour, const QDateTime& now);
    // Turns the app back on, and forgets that its lines could not be found, so that they are
    // looked for again.
    void turnBackOn(const QString& bundleIdentifier);

    std::optional<QDateTime> pausedTo() const;
    void setPausedTo(const std::optional<QDateTime>& end);

    std::optional<QDateTime> signInLaterAt() const;
    void setSignInLaterAt(const std::optional<QDateTime>& at);
    // The inline sign-in prompt is held back for a day after the user put it off.
    bool isSignInDeferred(const QDateTime& now) const;

    ProbeRecords& records() { return m_records; }

Q_SIGNALS:
    // Checking as you type was turned on from off, with where it was made (the hosted service's
    // "auto_check_on" event in the app).
    void autoCheckTurnedOn(AutoCheckSource source);

private:
    template <class T> void set(const SettingKey<T>& key, const T& value);
    void setDate(const SettingKey<QDateTime>& key, const std::optional<QDateTime>& value);

    Defaults& m_defaults;
    ProbeRecords m_records;
};
