#pragma once
// The badge menu: what a right click, a Control-click or a click on a badge without issues
// offers for the followed field. Its contents are decided here from the facts of the moment, so
// they are tested without a menu; the overlays turn the items into a QMenu.

#include "model/inline_check.h"

#include <QString>

#include <optional>
#include <vector>

struct BadgeMenuFacts {
    bool clientRefused = false;
    bool secureInput = false;
    std::optional<QString> sessionFailure;
    std::optional<ParagraphLanguage> shownLanguage;
    // The account's credits line, when a check was answered and today's credits are known.
    std::optional<QString> creditsLine;
    bool signedIn = false;
    bool chatReadable = false;  // a chat reader knows the app and the element
    QString appName;
    bool predictionsActive = false;
    bool hasSpots = false;  // a stored badge, pill or reading-window position for the app
};

struct BadgeMenuItem {
    enum class Action {
        none,
        signIn,
        checkNow,
        pause,
        turnOffForAnHour,
        turnOffAlways,
        reportProblem,
        update,
        resetPosition,
        predictionsOffInField,
        predictionsOffInApp,
        summarizeChat,
    };
    QString title;  // empty for a separator
    Action action = Action::none;
    bool enabled = true;
    QString identifier;
    std::vector<BadgeMenuItem> submenu;

    bool isSeparator() const { return title.isEmpty(); }
    static BadgeMenuItem separator() { return {}; }
    friend bool operator==(const BadgeMenuItem&, const BadgeMenuItem&) = default;
};

namespace badge_menu {

// The refusal, the secure-input pause or the session's failure, the first that holds.
std::optional<QString> statusText(bool clientRefused, bool secureInput, const std::optional<QString>& sessionFailure);
// The note for a paragraph left unchecked because of its language; none without a skip reason.
std::optional<QString> languageNote(const ParagraphLanguage& language);
std::vector<BadgeMenuItem> items(const BadgeMenuFacts& facts);

}  // namespace badge_menu
