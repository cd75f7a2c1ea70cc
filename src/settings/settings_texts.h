#pragma once
// The texts and choices of the Settings window, decided here so the views only lay them out:
// the tabs' titles and subtitles, the account row, the sign-out confirmation, the sync status
// line, the Apps panel's predictions line, "Off in" names and app rows, and the footer's line.

#include "model/account_values.h"
#include "navigation/settings_navigator.h"
#include "profiles/account_sync_passes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace settings {

// The texts of the Settings window in the user's language: SettingsTexts::tr("…").
struct SettingsTexts {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

QString tabTitle(SettingsTab tab);
// The line at the right end of the detail header; empty for a tab without one.
QString tabSubtitle(SettingsTab tab);
// The symbol drawn in the tab's icon tile (SymbolIcon names).
QString tabSymbol(SettingsTab tab);
// "Switches to <title> settings."
QString tabHint(SettingsTab tab);
// The tab an arrow key moves to from `from` through the sidebar's tabs: `step` -1 up, +1 down;
// the first and last tabs stay.
SettingsTab steppedTab(SettingsTab from, int step);

// The sidebar's account row.
struct AccountRowText {
    QString title;
    QString subtitle;
    friend bool operator==(const AccountRowText&, const AccountRowText&) = default;
};
AccountRowText accountRowText(const AccountStatus& status, bool browserFailed = false);
// What became of an attempt that no longer waits: "The sign-in timed out" or "Couldn't sign in",
// alike on the Account page and in the sidebar row.
QString endedAttemptText(const AccountSignInAttempt& attempt);

// The Account panel's content: 0 signed out, 1 browser wait, 2 code entry, 3 attempt ended,
// 4 signed in. A change of phase replaces (and fades in) the content.
int accountPhase(const AccountStatus& status);

// What signing out would lose, as the confirmation words it.
QString signOutMessage(bool profilesUnsynced, qint64 draftsOnlyHere, bool syncsDrafts, bool dictionaryPending);
QString signOutMessage(const SignOutLosses& losses);
// "Sign Out" is marked destructive when anything would be lost; Write sync being off alone is not.
bool signOutIsDestructive(const SignOutLosses& losses);

// The sync status line for an engine status, at `now`.
QString syncStatusText(const account_sync::Status& status, const QDateTime& now);
// "Custom instructions in “A”, “B” and “C” were cut to …"; empty without names.
QString shortenedNotice(const QStringList& names);

// The line under "Predict as you type". `ownKeyProvider`: the selected own-key provider's name;
// `signedIn`: whether the catalog has an account; `spentUntil`: the predictions hold at `now`.
QString predictDetail(const std::optional<QString>& ownKeyProvider, bool signedIn, const std::optional<QDateTime>& spentUntil,
                      const std::optional<HostedCredits>& credits, const QDateTime& now);
// "Off in A, B and C".
QString offInLine(const QStringList& names);
// An app name for the "Off in" line: every ".app" removed.
QString offInName(const QString& displayName);
// "until 14:30" for a pause's end, in the local short time.
QString untilText(const QDateTime& end);
// The letter of an app or avatar tile: the first character, upper-cased; empty for an empty name.
QString tileLetter(const QString& name);

// The footer's year notice: "© <year> Parlavent".
QString copyrightLine(const QDateTime& now);

}  // namespace settings
