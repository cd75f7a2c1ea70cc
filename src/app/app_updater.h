#pragma once
// The self-update service as the tray, the About panel and start-up use it: the outcome of the
// last check, a found update waiting to be announced, the automatic-check flag, and the texts the
// About panel shows.

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>

// The outcome of the last check, as the About panel words it. A build that names no update feed
// cannot check at all: it says so rather than that the check failed.
enum class AppUpdateStatus { upToDate, unavailable, noFeed };

class AppUpdater : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool updateAvailable() const = 0;
    // The display version of the available update, when known.
    virtual std::optional<QString> availableVersion() const = 0;
    // A check the user asked for.
    virtual void checkForUpdates() = 0;
    // Absent before any outcome and from the moment a user's check starts.
    virtual std::optional<AppUpdateStatus> status() const { return std::nullopt; }
    // Whether checks run on their own schedule; true while nothing can check.
    virtual bool automaticChecks() const { return true; }
    virtual void setAutomaticChecks(bool) {}

    static QString statusText(AppUpdateStatus status);
    // "v2.3.1 (Build 412) - Dec 1, 2026": "—" for a missing version or build; a release date
    // that is no year-month-day date is shown as written; none or an empty one adds nothing.
    static QString versionLine(const std::optional<QString>& version, const std::optional<QString>& build,
                               const std::optional<QString>& releaseDate, const QLocale& locale);

Q_SIGNALS:
    void changed();
};

class SettingsOpener;

// A check the user asked for from a control that goes away with it (the tray's Check for
// Updates…, an update card's Update): Settings opens at About, which shows the outcome where the
// user looks (up to date, no update feed, failed); an update found brings the updater's prompt.
void checkForUpdatesInAbout(AppUpdater& updater, SettingsOpener& settings);
