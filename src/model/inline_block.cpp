/*
 * Sorts an app into one of the blocked kinds by comparing its lower-cased desktop-entry id, and
 * its categories, with fixed lists. classifyApp runs its tests in a fixed order and the first hit
 * decides, starting with isPasswordManager, which also works on an id alone. The two remaining
 * functions are separate lookups on the id that classifyApp does not consult. Nothing here changes
 * after start-up, so the answer depends only on the arguments.
 */
#include "model/inline_block.h"

#include <QStringList>

namespace {

// Lower-cased desktop-entry ids, and fragments of them, of password managers on Linux.
const QStringList passwordManagerIds{
    QStringLiteral("org.keepassxc.keepassxc"),
    QStringLiteral("keepassxc"),
    QStringLiteral("keepass2"),
    QStringLiteral("1password"),
    QStringLiteral("bitwarden"),
    QStringLiteral("com.bitwarden.desktop"),
    QStringLiteral("org.gnome.seahorse.application"),
    QStringLiteral("org.kde.kwalletmanager5"),
    QStringLiteral("enpass"),
    QStringLiteral("proton-pass"),
    QStringLiteral("com.dashlane"),
    QStringLiteral("org.gnome.world.secrets"),
    QStringLiteral("nordpass"),
};
// Matched anywhere inside the id, so an id missing from the list above is still caught: one
// containing "keepass" matches whatever its prefix or suffix.
const QStringList passwordManagerFragments{QStringLiteral("keepass"),   QStringLiteral("password"), QStringLiteral("bitwarden"),
                                           QStringLiteral("1password"), QStringLiteral("lastpass"), QStringLiteral("kwallet")};

// Compared with the whole lower-cased id, so "vim" does not match "nvim". An entry written with a
// capital letter would never match.
const QStringList codeEditorIds{
    QStringLiteral("code"),         QStringLiteral("codium"),      QStringLiteral("org.kde.kate"),
    QStringLiteral("sublime_text"), QStringLiteral("dev.zed.zed"), QStringLiteral("emacs"),
    QStringLiteral("vim"),          QStringLiteral("gvim"),        QStringLiteral("org.gnome.builder")};
const QStringList browserIds{QStringLiteral("firefox"),        QStringLiteral("firefox-esr"),
                             QStringLiteral("chromium"),       QStringLiteral("google-chrome"),
                             QStringLiteral("brave-browser"),  QStringLiteral("org.gnome.epiphany"),
                             QStringLiteral("microsoft-edge"), QStringLiteral("vivaldi-stable")};
// Lower-cased desktop-entry ids of the packaged, snap and Flatpak Slack and Teams.
const QStringList webContentMessagingIds{QStringLiteral("slack"), QStringLiteral("slack_slack"),
                                         QStringLiteral("com.slack.slack"), QStringLiteral("teams-for-linux"),
                                         QStringLiteral("com.github.ismaelmartinez.teams_for_linux")};
// Like the password manager fragments, these match at any place in the id and must stay in lower
// case.
const QStringList bankingFragments{QStringLiteral("banking"), QStringLiteral("hibiscus"), QStringLiteral("moneyplex")};

}  // namespace

bool isPasswordManager(const std::optional<QString>& bundleIdentifier)
{
    if (!bundleIdentifier || bundleIdentifier->isEmpty())
        return false;
    const QString id = bundleIdentifier->toLower();
    // The exact list is still needed beside the fragments: "enpass", "nordpass" and "proton-pass"
    // contain none of them.
    if (passwordManagerIds.contains(id))
        return true;
    return std::any_of(passwordManagerFragments.begin(), passwordManagerFragments.end(),
                       [&](const QString& fragment) { return id.contains(fragment); });
}

std::optional<InlineBlock> classifyApp(const RunningApplication& app)
{
    const QString id = app.bundleIdentifier.toLower();
    // Tested before the categories, so a password manager keeps this kind even when its desktop
    // entry also lists a category tested below.
    if (isPasswordManager(app.bundleIdentifier))
        return InlineBlock::passwordManager;
    if (app.categories.contains(QStringLiteral("TerminalEmulator")))
        return InlineBlock::terminal;
    // The prefix covers a whole family of ids, such as "jetbrains-idea", without listing each. An
    // app with both the terminal and the IDE category has already been returned as a terminal.
    if (codeEditorIds.contains(id) || id.startsWith(QStringLiteral("jetbrains-"))
        || app.categories.contains(QStringLiteral("IDE")))
        return InlineBlock::codeEditor;
    // Comes before the browser test, so an app carrying both "Finance" and "WebBrowser" counts as
    // banking.
    if (app.categories.contains(QStringLiteral("Finance"))
        || std::any_of(bankingFragments.begin(), bankingFragments.end(), [&](const QString& f) { return id.contains(f); }))
        return InlineBlock::banking;
    if (browserIds.contains(id) || app.categories.contains(QStringLiteral("WebBrowser")))
        return InlineBlock::browser;
    return std::nullopt;
}

bool hasUneditableComposer(const QString& bundleIdentifier)
{
    // The literal keeps its mixed case, so the comparison itself must ignore case; it takes the
    // whole id, not a fragment.
    return bundleIdentifier.compare(QStringLiteral("org.gnome.Evolution"), Qt::CaseInsensitive) == 0;
}

bool isKnownWebContentApp(const QString& bundleIdentifier)
{
    return webContentMessagingIds.contains(bundleIdentifier.toLower());
}
