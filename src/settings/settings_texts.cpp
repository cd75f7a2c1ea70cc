/*
 * Turns account, sync, tab and app state into the wording and small choices the Settings window
 * shows. The functions keep no state: facts and the current time come in as arguments, while the
 * language comes from Qt's default locale and translations. Sentences are looked up through
 * SettingsTexts::tr, and lists and relative times are formatted by ICU, with a plainer Qt result
 * when ICU reports an error. The sidebar row and the account phase read the same AccountStatus,
 * and the sign-out message and its destructive flag read the same SignOutLosses, so a change to
 * one of a pair usually needs the other changed too.
 */
#include "settings/settings_texts.h"

#include "cloud/check_sources.h"

#include <QCoreApplication>
#include <QLocale>

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace settings {
namespace {

// The user's locale for ICU; the C locale reads as American English.
icu::Locale icuLocale()
{
    const QString name = QLocale().name();
    // The temporary byte array lives until the end of this expression, long enough for the Locale
    // constructor to copy the name.
    return icu::Locale(name == QLatin1String("C") ? "en_US" : name.toUtf8().constData());
}

// "A, B and C" in the user's language.
QString joinedList(const QStringList& items)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(icuLocale(), status));
    if (U_FAILURE(status) || !formatter)
        return items.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> parts;
    // QString and ICU both hold UTF-16, so the units are handed over by pointer and length without
    // conversion; each UnicodeString makes its own copy.
    for (const QString& item : items)
        parts.emplace_back(reinterpret_cast<const UChar*>(item.utf16()), int32_t(item.size()));
    icu::UnicodeString out;
    formatter->format(parts.data(), int32_t(parts.size()), out, status);
    if (U_FAILURE(status))
        return items.join(QStringLiteral(", "));
    // ICU's buffer need not end in a null, so the length is passed along.
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

// "5 min. ago", "2 hr. ago", "yesterday": the locale's relative format, named, abbreviated.
QString relativeDate(const QDateTime& date, const QDateTime& now)
{
    const qint64 seconds = date.secsTo(now);
    struct Step {
        qint64 size;
        URelativeDateTimeUnit unit;
    };
    // Largest unit first, because the loop takes the first one that fits: 7,200 seconds fails week
    // and day, then stops at hour.
    static constexpr Step steps[] = {{7 * 86400, UDAT_REL_UNIT_WEEK},
                                     {86400, UDAT_REL_UNIT_DAY},
                                     {3600, UDAT_REL_UNIT_HOUR},
                                     {60, UDAT_REL_UNIT_MINUTE},
                                     {1, UDAT_REL_UNIT_SECOND}};
    // Seconds are the fallback when no unit fits, as for a zero or negative span.
    Step step = steps[std::size(steps) - 1];
    for (const Step& candidate : steps)
        if (seconds >= candidate.size) {
            step = candidate;
            break;
        }
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale(), nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
    icu::UnicodeString out;
    // A negative offset means the past. The integer division drops the remainder before the
    // conversion: 5,400 seconds is 1 hour, and 90,000 seconds is 1 day, which format() can word as
    // "yesterday".
    formatter.format(-double(seconds / step.size), step.unit, out, status);
    if (U_FAILURE(status))
        return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

}  // namespace

QString tabTitle(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::account: return SettingsTexts::tr("Account");
    case SettingsTab::general: return SettingsTexts::tr("General");
    case SettingsTab::profile: return SettingsTexts::tr("Profile");
    case SettingsTab::shortcuts: return SettingsTexts::tr("Shortcuts");
    case SettingsTab::models: return SettingsTexts::tr("Models");
    case SettingsTab::apps: return SettingsTexts::tr("Apps");
    case SettingsTab::about: return SettingsTexts::tr("About");
    }
    return {};
}

QString tabSubtitle(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::general: return SettingsTexts::tr("Changes apply at once");
    case SettingsTab::profile: return SettingsTexts::tr("Applies to your next check");
    case SettingsTab::shortcuts: return SettingsTexts::tr("Works in every app");
    default: return {};
    }
}

QString tabSymbol(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::account: return QStringLiteral("person.crop.circle");
    case SettingsTab::general: return QStringLiteral("gearshape");
    case SettingsTab::profile: return QStringLiteral("text.alignleft");
    case SettingsTab::shortcuts: return QStringLiteral("keyboard");
    case SettingsTab::models: return QStringLiteral("cpu");
    case SettingsTab::apps: return QStringLiteral("square.grid.2x2");
    case SettingsTab::about: return QStringLiteral("info.circle");
    }
    return {};
}

QString tabHint(SettingsTab tab)
{
    return SettingsTexts::tr("Switches to %1 settings.").arg(tabTitle(tab));
}

SettingsTab steppedTab(SettingsTab from, int step)
{
    const auto& tabs = shownTabs();
    // Were the tab not found, the position would be the list's size, which the clamp below still
    // turns into a valid index.
    const auto at = std::find(tabs.begin(), tabs.end(), shownOrAccount(from)) - tabs.begin();
    // With six tabs, +1 from index 5 gives 6 and is held at 5; -1 from 0 stays at 0. The list must
    // not be empty, or the upper bound would fall below the lower one.
    const auto to = std::clamp<qsizetype>(at + step, 0, qsizetype(tabs.size()) - 1);
    return tabs[size_t(to)];
}

// Every status but expired reads as a failure, even waiting, so callers rule out a waiting attempt
// first, as accountRowText does.
QString endedAttemptText(const AccountSignInAttempt& attempt)
{
    return attempt.status == AccountSignInAttempt::Status::expired ? SettingsTexts::tr("The sign-in timed out")
                                                                   : SettingsTexts::tr("Couldn\u2019t sign in");
}

AccountRowText accountRowText(const AccountStatus& status, bool browserFailed)
{
    if (const AccountSummary* summary = status.summary())
        return {summary->email.isEmpty() ? SettingsTexts::tr("Signed in") : summary->email, ::planName(summary->tier)};
    // Tested before the waiting and ended-sign-in cases, so the outcome of a finished attempt is
    // what the row shows.
    if (const AccountSignInAttempt* attempt = status.attempt(); attempt && attempt->status != AccountSignInAttempt::Status::waiting)
        return {SettingsTexts::tr("Sign In"), endedAttemptText(*attempt)};
    if (status.isSigningIn())
        return {SettingsTexts::tr("Sign In"),
                browserFailed ? SettingsTexts::tr("Your browser didn\u2019t open")
                              : SettingsTexts::tr("Waiting for your browser")};
    if (status.hasEnded())
        return {SettingsTexts::tr("Sign In"), SettingsTexts::tr("Your sign-in ended")};
    return {SettingsTexts::tr("Sign In"), SettingsTexts::tr("Free: 1,000 credits a day.")};
}

int accountPhase(const AccountStatus& status)
{
    if (status.isSignedIn())
        return 4;
    const AccountSignInAttempt* attempt = status.attempt();
    if (!attempt)
        return 0;
    // The mode counts only while the attempt waits: a browser attempt that expired gives 3, not 1.
    if (attempt->status != AccountSignInAttempt::Status::waiting)
        return 3;
    return attempt->mode == AccountSignInAttempt::Mode::browser ? 1 : 2;
}

QString signOutMessage(bool profilesUnsynced, qint64 draftsOnlyHere, bool syncsDrafts, bool dictionaryPending)
{
    QStringList pieces{SettingsTexts::tr("This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent "
                          "afresh. What\u2019s in your account comes back when you sign in again.")};
    if (dictionaryPending || profilesUnsynced)
        pieces << SettingsTexts::tr("Some changes haven\u2019t reached your account and will be lost.");
    if (draftsOnlyHere >= 1) {
        // The count goes in twice: as an int to pick the plural form, and as text with the
        // locale's digit grouping, such as "1,234", for %1.
        const QString count = QLocale().toString(draftsOnlyHere);
        pieces << (syncsDrafts
                       ? SettingsTexts::tr("%1 drafts haven\u2019t reached your account. Signing out deletes them from this computer.", nullptr, int(draftsOnlyHere)).arg(count)
                       : SettingsTexts::tr("Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.", nullptr, int(draftsOnlyHere)).arg(count));
    }
    return pieces.join(QLatin1Char(' '));
}

QString signOutMessage(const SignOutLosses& losses)
{
    return signOutMessage(losses.profilesChanged, losses.draftsNotInAccount.size(), losses.syncsDrafts, losses.dictionaryQueued);
}

bool signOutIsDestructive(const SignOutLosses& losses)
{
    // True exactly when signOutMessage adds something to its opening piece; syncsDrafts only picks
    // the wording there, so it is left out here.
    return !losses.draftsNotInAccount.isEmpty() || losses.dictionaryQueued || losses.profilesChanged;
}

QString syncStatusText(const account_sync::Status& status, const QDateTime& now)
{
    using Case = account_sync::Status::Case;
    switch (status.kind) {
    case Case::synced:
        // Also catches a date ahead of `now`, whose span is negative. relativeDate therefore gets
        // at least 60 seconds from here and starts at one minute.
        if (status.date.secsTo(now) < 60)
            return SettingsTexts::tr("Synced \u00B7 just now");
        return SettingsTexts::tr("Synced \u00B7 %1").arg(relativeDate(status.date, now));
    case Case::idle: return {};
    case Case::syncing: return SettingsTexts::tr("Syncing\u2026");
    case Case::offline: return SettingsTexts::tr("Not synced \u00B7 offline");
    case Case::signInEnded: return SettingsTexts::tr("Sign in again to keep syncing");
    case Case::tooLarge: return SettingsTexts::tr("Not synced \u00B7 delete a profile to sync");
    case Case::failed: return SettingsTexts::tr("Not synced \u00B7 trying again soon");
    }
    return {};
}

QString shortenedNotice(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& name : names)
        quoted << QStringLiteral("\u201C%1\u201D").arg(name);
    return SettingsTexts::tr("Custom instructions in %1 were cut to 200 characters, the most a check uses.").arg(joinedList(quoted));
}

QString predictDetail(const std::optional<QString>& ownKeyProvider, bool signedIn, const std::optional<QDateTime>& spentUntil,
                      const std::optional<HostedCredits>& credits, const QDateTime& now)
{
    // An own key is looked at first, so spent hosted credits don't matter with it; being signed in
    // is required either way.
    if (ownKeyProvider) {
        if (!signedIn)
            return SettingsTexts::tr("Sign in to use predictions with your own key.");
        return SettingsTexts::tr("Each pause sends the paragraph to %1: one request on your key.").arg(*ownKeyProvider);
    }
    if (!signedIn)
        return SettingsTexts::tr("Sign in to use predictions with Parlavent.");
    // Only the presence of `spentUntil` is tested, so the caller must pass none once the hold is
    // over.
    if (spentUntil || (credits && credits->isUsedUp(now)))
        return CheckSources::creditsUsedTitle();
    return SettingsTexts::tr("The next words appear 1 second after you stop typing.");
}

QString offInName(const QString& displayName)
{
    // Works on a copy, since remove() edits in place; the match is case-sensitive.
    return QString(displayName).remove(QStringLiteral(".app"));
}

// Expects at least one name, as an empty list would leave the sentence without its ending.
QString offInLine(const QStringList& names)
{
    return SettingsTexts::tr("Off in %1").arg(joinedList(names));
}

QString untilText(const QDateTime& end)
{
    // Only the clock time is shown, so an end after midnight carries no hint of the next day.
    return SettingsTexts::tr("until %1").arg(QLocale().toString(end.toLocalTime().time(), QLocale::ShortFormat));
}

QString tileLetter(const QString& name)
{
    if (name.isEmpty())
        return {};
    // A character outside the basic plane takes two UTF-16 units and must not be split; the size
    // test covers a lone high surrogate. Upper-casing can lengthen the result: "ß" becomes "SS".
    const qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(length).toUpper();
}

QString copyrightLine(const QDateTime& now)
{
    // The year is passed as a number to a plain %1, which adds no digit grouping: 2025 never
    // becomes "2,025".
    return SettingsTexts::tr("\u00A9 %1 Parlavent").arg(now.toLocalTime().date().year());
}

}  // namespace settings
