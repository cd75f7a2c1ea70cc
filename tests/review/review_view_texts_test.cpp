/*
 * Pins the exact wordings of a review: counts, spoken announcements, problem texts, the sign-in
 * card, the tone line, failure buttons and the source bar's tail. The functions are called
 * directly on plain values, with no window or model, so a changed letter or punctuation mark fails
 * here. Where a text can be absent, the expected value is std::nullopt or an empty list rather
 * than an empty label.
 */
#include "review/review_view_texts.h"

#include <gtest/gtest.h>

TEST(ReviewViewTexts, CountsAndAnnouncementsAgreeWithTheirNumbers)
{
    EXPECT_EQ(suggestionCountLabel(1, false), "1 suggestion");
    EXPECT_EQ(suggestionCountLabel(3, true), "3 proposals");
    EXPECT_EQ(suggestionCountLabel(0, false), "0 suggestions");
    EXPECT_EQ(suggestionsReadyAnnouncement(3, false), "3 sentence suggestions, item 1 of 3. Suggestions ready");
    EXPECT_EQ(suggestionsReadyAnnouncement(1, true), "1 proposal to replace the whole selection, item 1 of 1. Suggestions ready");

    // spoken is what a change of the count from before to after should say; std::nullopt means
    // nothing is announced.
    struct Case {
        qint64 before, after;
        bool proposals;
        std::optional<QString> spoken;
    };
    // A falling count says what is left, and a rising one says how many came and the new total:
    // from 2 to 5 gives 5 - 2 = 3 more, 5 in total. Reaching 0, starting from 0 and an unchanged
    // count stay silent.
    const Case cases[] = {
        {3, 2, false, "2 sentence suggestions left"},
        {2, 1, false, "1 sentence suggestion left"},
        {1, 0, false, std::nullopt},
        {0, 2, false, std::nullopt},
        {2, 2, false, std::nullopt},
        {2, 5, true, "3 more proposals, 5 in total"},
        {1, 2, false, "1 more sentence suggestion, 2 in total"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suggestionsLeftAnnouncement(c.before, c.after, c.proposals), c.spoken) << c.before << " → " << c.after;
}

TEST(ReviewViewTexts, ProblemsAndSignInWordings)
{
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((ReviewCardProblem{ReviewCardProblem::Kind::writeRefused, std::nullopt}.message()),
              "Couldn\u2019t write to the app.");
    EXPECT_EQ((ReviewCardProblem{ReviewCardProblem::Kind::writeRefused, QStringLiteral("Mail")}.message()),
              "Couldn\u2019t write to Mail.");
    EXPECT_EQ((ReviewCardProblem{ReviewCardProblem::Kind::stale, std::nullopt}.message()),
              "This line changed \u2014 the fix no longer fits.");

    EXPECT_EQ(signInCardTexts(false, false).spoken(), "Your AI writing companion. Sign in and Parlavent starts here.");
    // The own-key title after an ended sign-in already ends with a period: one blank only.
    const SignInCardTexts endedOwnKey = signInCardTexts(true, true);
    EXPECT_FALSE(endedOwnKey.showsFeatures);
    EXPECT_EQ(endedOwnKey.primary, "Sign In Again");
    EXPECT_EQ(endedOwnKey.spoken(), "Your sign-in ended. Sign in again to use your own key. Your key stays on this computer. "
                                    "You can use it again once you sign in, for free.");
    // An ended sign-in alone does not hide the features; together with the own key, as above, it
    // does.
    EXPECT_TRUE(signInCardTexts(true, false).showsFeatures);
}

TEST(ReviewViewTexts, ToneLineFlagsAndWayOut)
{
    using R = ToneReading::Reason;
    // Fits: nothing flagged, no way out even with reasons.
    const ToneReading fits{{ToneLabel::friendly}, true, {R{ToneLabel::friendly, "hi"}}};
    EXPECT_FALSE(ToneLine::isFlagged(fits, ToneLabel::friendly));
    EXPECT_EQ(ToneLine::wayOutLabel(fits), std::nullopt);
    // No reasons: the last label is flagged.
    const ToneReading noReasons{{ToneLabel::friendly, ToneLabel::direct}, false, {}};
    EXPECT_EQ(ToneLine::wayOutLabel(noReasons), ToneLabel::direct);
    EXPECT_EQ(ToneLine::wayOutReason(noReasons), std::nullopt);
    // Reasons naming none of the labels: nothing flagged.
    const ToneReading strayReasons{{ToneLabel::friendly}, false, {R{ToneLabel::cold, "x"}}};
    EXPECT_EQ(ToneLine::wayOutLabel(strayReasons), std::nullopt);
    // The first reason of the way-out label is quoted.
    const ToneReading cold{{ToneLabel::friendly, ToneLabel::cold}, false, {R{ToneLabel::cold, "first"}, R{ToneLabel::cold, "second"}}};
    // The tone as a whole does not fit, yet friendly has no reason of its own, so the flag falls
    // on cold alone.
    EXPECT_FALSE(ToneLine::isFlagged(cold, ToneLabel::friendly));
    EXPECT_EQ(ToneLine::wayOutLabel(cold), ToneLabel::cold);
    EXPECT_EQ(ToneLine::wayOutReason(cold)->quote, "first");
    EXPECT_EQ(ToneLine::wayOutTitle(ToneLabel::cold), "Make it warmer");
    EXPECT_TRUE(ToneLine::isHarsh(ToneLabel::cold));
    EXPECT_FALSE(ToneLine::isHarsh(ToneLabel::apologetic));
    EXPECT_EQ(ToneLine::emoji(ToneLabel::cold), QString::fromUtf8("\U0001F9CA"));
}

TEST(ReviewViewTexts, FailureActionsOfferAtMostOneButton)
{
    using A = CheckSources::FailureAction;
    // Reduces the actions to their titles, so an empty list stands for no button at all.
    auto titles = [](A code, bool write, bool paid) {
        QStringList out;
        for (const auto& action : failureActions(code, write, paid))
            out << action.title;
        return out;
    };
    EXPECT_EQ(titles(A::retry, false, false), QStringList{"Try again"});
    EXPECT_FALSE(failureActions(A::retry, false, false).front().isProminent);
    EXPECT_EQ(titles(A::signIn, false, false), QStringList{"Sign In\u2026"});
    EXPECT_EQ(titles(A::creditsUsed, false, false), QStringList{"Upgrade to Velto \u2197"});
    // The same code as above with paid set: the upgrade is no longer offered.
    EXPECT_TRUE(titles(A::creditsUsed, false, true).isEmpty());
    EXPECT_EQ(titles(A::openInWrite, true, false), QStringList{"Open in Write"});
    // openInWrite gives a button above with write set, but none here without it.
    for (const A code : {A::chooseService, A::notCheckable, A::update, A::openInWrite})
        EXPECT_TRUE(titles(code, false, false).isEmpty());
}

TEST(ReviewViewTexts, SourceBarTail)
{
    const CheckSources::Cloud hosted{.provider = "Parlavent", .model = "Parlavent", .credential = "your account", .isHosted = true, .needsSignIn = false, .credits = std::nullopt};
    EXPECT_EQ(sourceBarTail(hosted, std::nullopt), "");
    // The dot comes before the count even when a hosted source puts no text ahead of it.
    EXPECT_EQ(sourceBarTail(hosted, 3), "\u00B7 3");
    const CheckSources::Cloud ownKey{.provider = "OpenAI", .model = "gpt-4o", .credential = "your key", .isHosted = false, .needsSignIn = false, .credits = std::nullopt};
    EXPECT_EQ(sourceBarTail(ownKey, std::nullopt), "OpenAI, your key");
    // With a provider and credential ahead, the same dot separates them from the count.
    EXPECT_EQ(sourceBarTail(ownKey, 2), "OpenAI, your key \u00B7 2");
}
