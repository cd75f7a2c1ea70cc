/*
 * Builds the badge's menu as plain data from a set of facts, with each entry naming the action it
 * stands for. At most one notice leads the menu, chosen in the order refused client, status,
 * language note, credits line, and that choice also decides whether Check Now is enabled. The
 * entries after it depend on further facts, such as a readable chat, active predictions or a moved
 * badge position.
 */
#include "overlays/badge_menu.h"

#include "cloud/check_sources.h"
#include "model/language_names.h"

#include <QCoreApplication>

namespace {

struct BadgeMenuTexts {
    Q_DECLARE_TR_FUNCTIONS(BadgeMenu)
};

using Action = BadgeMenuItem::Action;

// Translates `title` at run time, so callers pass a literal marked with QT_TRANSLATE_NOOP for Qt's
// tools to collect. The marked context must be BadgeMenu, the one BadgeMenuTexts looks up.
BadgeMenuItem item(const char* title, Action action, bool enabled = true, const char* identifier = "")
{
    return {BadgeMenuTexts::tr(title), action, enabled, QString::fromUtf8(identifier), {}};
}

// Takes text that is already in the user's language and does not translate it again.
BadgeMenuItem disabledLine(const QString& title)
{
    return {title, Action::none, false, {}, {}};
}

}  // namespace

namespace badge_menu {

std::optional<QString> statusText(bool clientRefused, bool secureInput, const std::optional<QString>& sessionFailure)
{
    // The order is the priority: while secure input is on, a session failure stays hidden, and a
    // refused client hides both.
    if (clientRefused)
        return CheckSources::updateTitle();
    if (secureInput)
        return CheckSources::secureInputPaused();
    return sessionFailure;
}

std::optional<QString> languageNote(const ParagraphLanguage& language)
{
    // Without a skip reason there is nothing to explain, even if the language is known.
    if (!language.skip)
        return std::nullopt;
    const std::optional<QString> name =
        language.language ? std::optional(capitalizedLanguageName(*language.language)) : std::nullopt;
    // The language may be undetermined, so the first two reasons have a wording without a name;
    // the last one never names it.
    switch (*language.skip) {
    case InlineSkip::notChecked:
        return name ? BadgeMenuTexts::tr("This paragraph in %1 wasn\u2019t checked yet.").arg(*name)
                    : BadgeMenuTexts::tr("Couldn\u2019t tell this paragraph\u2019s language.");
    case InlineSkip::unsupportedLanguage:
        return name ? BadgeMenuTexts::tr("%1 isn\u2019t checked as you type yet. Select it and press the check shortcut.").arg(*name)
                    : BadgeMenuTexts::tr("This language isn\u2019t checked as you type yet. Select it and press the check shortcut.");
    case InlineSkip::notEnglish:
        return BadgeMenuTexts::tr("This language isn\u2019t checked as you type yet. Use Check Now or the shortcut.");
    }
    return std::nullopt;
}

std::vector<BadgeMenuItem> items(const BadgeMenuFacts& facts)
{
    std::vector<BadgeMenuItem> menu;
    const std::optional<QString> status = statusText(facts.clientRefused, facts.secureInput, facts.sessionFailure);
    // Derived from the status text that won, not from sessionFailure itself. A sign-in failure
    // hidden behind the secure input notice therefore offers no Sign In entry.
    const bool signInFailure = status && CheckSources::failureAction(*status) == CheckSources::FailureAction::signIn;
    bool checkNowEnabled = true;
    const std::optional<QString> note = facts.shownLanguage ? languageNote(*facts.shownLanguage) : std::nullopt;
    if (facts.clientRefused) {
        // A refused client gets an enabled update entry in place of a greyed status line.
        menu.push_back({CheckSources::updateMenuTitle(), Action::update, true, {}, {}});
        menu.push_back(BadgeMenuItem::separator());
        checkNowEnabled = false;
    } else if (status) {
        menu.push_back(disabledLine(*status));
        menu.push_back(BadgeMenuItem::separator());
        // Other session failures leave Check Now enabled, so the user can try again from the menu.
        if (signInFailure) {
            menu.push_back(item(QT_TRANSLATE_NOOP("BadgeMenu", "Sign In\u2026"), Action::signIn));
            checkNowEnabled = false;
        }
        if (facts.secureInput)
            checkNowEnabled = false;
    } else if (note) {
        menu.push_back(disabledLine(*note));
        menu.push_back(BadgeMenuItem::separator());
        // A note exists only when shownLanguage does, so the access is valid here. Check Now stays
        // available for notChecked and notEnglish; the text for the latter even points to it.
        checkNowEnabled = facts.shownLanguage->skip != InlineSkip::unsupportedLanguage;
    } else if (facts.creditsLine) {
        menu.push_back(disabledLine(*facts.creditsLine));
        menu.push_back(BadgeMenuItem::separator());
    }
    if (facts.signedIn && !facts.clientRefused && !signInFailure && facts.chatReadable) {
        menu.push_back(item(QT_TRANSLATE_NOOP("BadgeMenu", "Summarize this chat"), Action::summarizeChat, true, "inline.menu.summarizeChat"));
        menu.push_back(BadgeMenuItem::separator());
    }
    menu.push_back(item(QT_TRANSLATE_NOOP("BadgeMenu", "Check Now"), Action::checkNow, checkNowEnabled, "inline.menu.checkNow"));
    menu.push_back(item(QT_TRANSLATE_NOOP("BadgeMenu", "Pause for 1 Hour"), Action::pause));
    // Built without item() because the app name has to be filled in after translation. The entry
    // carries Action::none, as the actions sit in its submenu.
    BadgeMenuItem turnOff{BadgeMenuTexts::tr("Turn Off in %1").arg(facts.appName), Action::none, true, {}, {}};
    turnOff.submenu = {item(QT_TRANSLATE_NOOP("BadgeMenu", "For 1 Hour"), Action::turnOffForAnHour), item(QT_TRANSLATE_NOOP("BadgeMenu", "Always"), Action::turnOffAlways)};
    menu.push_back(std::move(turnOff));
    if (facts.predictionsActive) {
        BadgeMenuItem predictions = item(QT_TRANSLATE_NOOP("BadgeMenu", "Turn Off Predictions"), Action::none);
        predictions.submenu = {item(QT_TRANSLATE_NOOP("BadgeMenu", "In This Text Field"), Action::predictionsOffInField),
                               {BadgeMenuTexts::tr("In %1").arg(facts.appName), Action::predictionsOffInApp, true, {}, {}}};
        menu.push_back(std::move(predictions));
    }
    if (facts.hasSpots) {
        menu.push_back(BadgeMenuItem::separator());
        menu.push_back(item(QT_TRANSLATE_NOOP("BadgeMenu", "Reset Position"), Action::resetPosition));
    }
    menu.push_back(BadgeMenuItem::separator());
    menu.push_back(item(QT_TRANSLATE_NOOP("BadgeMenu", "Report a Problem\u2026"), Action::reportProblem));
    return menu;
}

}  // namespace badge_menu
