/*
 * Tests which rows the badge menu shows for a given set of facts, how its language notes are
 * worded, and when the badge model signals a change. The menu tests fill a BadgeMenuFacts, pass it
 * to badge_menu::items and flatten the result into lines of text, so one comparison covers titles,
 * order, separators and disabled rows. Identifiers and actions do not appear in those lines and
 * are checked on the items themselves. The model test counts signals instead.
 */
#include "overlays/badge_menu.h"

#include "cloud/check_sources.h"
#include "overlays/inline_badge_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// One line per item: "—" for a separator, "(off)" after a disabled title, "›" before a submenu.
QStringList outline(const std::vector<BadgeMenuItem>& items)
{
    QStringList lines;
    for (const BadgeMenuItem& item : items) {
        if (item.isSeparator()) {
            lines << u"—"_qs;
            continue;
        }
        QString line = item.title + (item.enabled ? u""_qs : u" (off)"_qs);
        // Calls itself for the submenu and joins its lines, so a nested menu stays on its parent's
        // line.
        if (!item.submenu.empty())
            line += u" › "_qs + outline(item.submenu).join(u" | "_qs);
        lines << line;
    }
    return lines;
}

// The baseline for the cases below. Unchanged, it gives a menu with no header, which starts at
// Check Now.
BadgeMenuFacts facts()
{
    BadgeMenuFacts made;
    made.appName = u"Mousepad"_qs;
    return made;
}

// The rows after Check Now when neither predictions nor a moved badge add any. The header cases
// share them and spell out just what comes before.
const QStringList tail{u"Pause for 1 Hour"_qs, u"Turn Off in Mousepad › For 1 Hour | Always"_qs, u"—"_qs,
                       u"Report a Problem…"_qs};

}  // namespace

TEST(BadgeMenu, TheHeaderFollowsTheFieldsState)
{
    struct Case {
        const char* what;
        BadgeMenuFacts facts;
        QStringList head;
    };
    // Several facts are set at once to test which wins. The refusal hides the secure input line
    // and also the chat row, although the user is signed in and the chat can be read.
    BadgeMenuFacts refused = facts();
    refused.clientRefused = true;
    refused.secureInput = true;
    refused.signedIn = refused.chatReadable = true;
    // Secure input takes precedence over a failed session, whose title does not show.
    BadgeMenuFacts secure = facts();
    secure.secureInput = true;
    secure.sessionFailure = CheckSources::failedTitle();
    // This failure is told apart by its title. It adds a Sign In row, disables Check Now and hides
    // the chat row, whereas the other failure below leaves Check Now enabled.
    BadgeMenuFacts signIn = facts();
    signIn.sessionFailure = CheckSources::signInTitle();
    signIn.signedIn = signIn.chatReadable = true;
    BadgeMenuFacts failed = facts();
    failed.sessionFailure = CheckSources::failedTitle();
    BadgeMenuFacts unsupported = facts();
    unsupported.shownLanguage = ParagraphLanguage{u"uk"_qs, InlineSkip::unsupportedLanguage};
    // The language note and the credits line compete for the same place, and the note wins.
    BadgeMenuFacts unchecked = facts();
    unchecked.shownLanguage = ParagraphLanguage{std::nullopt, InlineSkip::notChecked};
    unchecked.creditsLine = u"120 of 1,000 credits used today"_qs;
    // A known language without a skip reason produces no note, so the credits line can show. The
    // chat row gets a section of its own.
    BadgeMenuFacts credits = facts();
    credits.shownLanguage = ParagraphLanguage{u"de"_qs, std::nullopt};
    credits.creditsLine = u"120 of 1,000 credits used today"_qs;
    credits.signedIn = credits.chatReadable = true;

    const Case cases[] = {
        {"refused client", refused, {u"Update Parlavent…"_qs, u"—"_qs, u"Check Now (off)"_qs}},
        {"secure input", secure, {u"Paused while secure input is on. (off)"_qs, u"—"_qs, u"Check Now (off)"_qs}},
        {"sign-in failure", signIn, {CheckSources::signInTitle() + u" (off)"_qs, u"—"_qs, u"Sign In…"_qs, u"Check Now (off)"_qs}},
        {"other failure", failed, {CheckSources::failedTitle() + u" (off)"_qs, u"—"_qs, u"Check Now"_qs}},
        {"unsupported language",
         unsupported,
         {u"Ukrainian isn’t checked as you type yet. Select it and press the check shortcut. (off)"_qs, u"—"_qs,
          u"Check Now (off)"_qs}},
        {"not checked yet, over the credits line",
         unchecked,
         {u"Couldn’t tell this paragraph’s language. (off)"_qs, u"—"_qs, u"Check Now"_qs}},
        {"credits, and the chat",
         credits,
         {u"120 of 1,000 credits used today (off)"_qs, u"—"_qs, u"Summarize this chat"_qs, u"—"_qs, u"Check Now"_qs}},
        {"nothing to say", facts(), {u"Check Now"_qs}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outline(badge_menu::items(c.facts)), c.head + tail) << c.what;
}

TEST(BadgeMenu, PredictionsAndResetPositionShowOnlyWhenTheyApply)
{
    // Predictions add a submenu next to the other Turn Off row, and spots add Reset Position
    // between two separators.
    BadgeMenuFacts all = facts();
    all.predictionsActive = true;
    all.hasSpots = true;
    EXPECT_EQ(outline(badge_menu::items(all)),
              (QStringList{u"Check Now"_qs, u"Pause for 1 Hour"_qs, u"Turn Off in Mousepad › For 1 Hour | Always"_qs,
                           u"Turn Off Predictions › In This Text Field | In Mousepad"_qs, u"—"_qs, u"Reset Position"_qs, u"—"_qs,
                           u"Report a Problem…"_qs}));
    const auto items = badge_menu::items(all);
    EXPECT_EQ(items[0].identifier, u"inline.menu.checkNow"_qs);
    // Index 3 is Turn Off Predictions, after Check Now, Pause and Turn Off; its second entry is
    // the one for the app.
    EXPECT_EQ(items[3].submenu[1].action, BadgeMenuItem::Action::predictionsOffInApp);
}

TEST(BadgeMenu, LanguageNotesNameTheLanguageWhenKnown)
{
    // Knowing the language is not enough for it to be named: notChecked names French, notEnglish
    // does not. Without a skip reason there is no note, whatever the language.
    EXPECT_EQ(badge_menu::languageNote({u"fr"_qs, InlineSkip::notChecked}), u"This paragraph in French wasn’t checked yet."_qs);
    EXPECT_EQ(badge_menu::languageNote({u"fr"_qs, InlineSkip::notEnglish}),
              u"This language isn’t checked as you type yet. Use Check Now or the shortcut."_qs);
    EXPECT_EQ(badge_menu::languageNote({std::nullopt, InlineSkip::unsupportedLanguage}),
              u"This language isn’t checked as you type yet. Select it and press the check shortcut."_qs);
    EXPECT_EQ(badge_menu::languageNote({u"fr"_qs, std::nullopt}), std::nullopt);
}

TEST(InlineBadgeModel, EqualWritesStaySilent)
{
    InlineBadgeModel model;
    QSignalSpy state(&model, &InlineBadgeModel::stateChanged);
    QSignalSpy failure(&model, &InlineBadgeModel::failureChanged);
    // The first write differs from the initial state and signals; the equal one after it does not.
    // A change of the number alone, 3 to 4, counts as a new state.
    model.setState(InlineBadgeModel::State::issues(3));
    model.setState(InlineBadgeModel::State::issues(3));
    EXPECT_EQ(state.count(), 1);
    model.setState(InlineBadgeModel::State::issues(4));
    EXPECT_EQ(state.count(), 2);
    EXPECT_EQ(model.count(), 4);
    // The model starts without a failure, so this write changes nothing. The first empty string
    // signals and the second equals it, which makes one signal for three writes.
    model.setFailure(std::nullopt);
    model.setFailure(u""_qs);  // an empty line is a value, unlike none
    model.setFailure(u""_qs);
    EXPECT_EQ(failure.count(), 1);
}
