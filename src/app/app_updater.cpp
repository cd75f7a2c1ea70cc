/*
 * Words the result of an update check and the version line, and starts a user's check with
 * Settings open at About. The version line takes its date from a file-local helper that gives
 * nothing for text it can't read as a real day, and then falls back to the text as written.
 */
#include "app/app_updater.h"

#include "app/settings_opener.h"

#include <QDate>
#include <QRegularExpression>

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <memory>

QString AppUpdater::statusText(AppUpdateStatus status)
{
    switch (status) {
    case AppUpdateStatus::upToDate: return tr("Parlavent is up to date.");
    case AppUpdateStatus::unavailable: return tr("Couldn’t check for updates. Try again later.");
    case AppUpdateStatus::noFeed:
        return tr("This copy of Parlavent has no update feed. Updates come from where you installed it.");
    }
    // The switch has no default, so a compiler can warn when a new status lacks a text; a value
    // outside the enum gives an empty string.
    return {};
}

void checkForUpdatesInAbout(AppUpdater& updater, SettingsOpener& settings)
{
    settings.openSettings(SettingsTab::about);
    updater.checkForUpdates();
}

namespace {
// The day written as yyyy-MM-dd, in the locale's abbreviated date style, read and shown in GMT.
std::optional<QString> releaseDayText(const QString& written, const QLocale& locale)
{
    static const QRegularExpression calendarDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto match = calendarDate.match(written);
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    // The pattern checks only the shape: 2026-02-30 matches it and is turned down here.
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale));
    if (!format)
        return std::nullopt;
    format->adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
    icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone("GMT"), icuLocale, status);
    // ICU counts months from zero, so 2026-12-01 is set as month 11. Noon, with GMT in both the
    // calendar and the format, keeps the day from shifting with the machine's time zone.
    calendar.set(year, month - 1, day, 12, 0, 0);
    const UDate date = calendar.getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    icu::UnicodeString text;
    format->format(date, text);
    // Both string types hold UTF-16, so the units are copied by length and no terminator is
    // needed.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
}  // namespace

QString AppUpdater::versionLine(const std::optional<QString>& version, const std::optional<QString>& build,
                                const std::optional<QString>& releaseDate, const QLocale& locale)
{
    static const QString missing = QStringLiteral("\u2014");
    QString line = tr("v%1 (Build %2)").arg(version.value_or(missing), build.value_or(missing));
    // A date of 2026-02-30 ends the line with " - 2026-02-30", unchanged.
    if (releaseDate && !releaseDate->isEmpty())
        line += QStringLiteral(" - ") + releaseDayText(*releaseDate, locale).value_or(*releaseDate);
    return line;
}
