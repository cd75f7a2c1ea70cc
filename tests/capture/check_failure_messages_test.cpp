/*
 * Checks how a stored exception and an optional provider name become a failure title and an
 * optional detail line. A table runs both functions over the same errors and compares exact
 * wording. Two further tests cover what the table can't: that titles for an ended sign-in are
 * recognised by the code that reads them, and that used-up credits keep their detail when no
 * provider is known.
 */
#include "capture/check_failure_messages.h"

#include "cloud/check_sources.h"
#include "common/async.h"
#include "model/cloud_check_error.h"

#include <gtest/gtest.h>

namespace {

// Wraps a kind that carries no further data. Errors with data, such as a retry delay or the
// credits spent, are built in the tests through their own factory functions.
std::exception_ptr cloudError(CloudCheckError::Case kind)
{
    return std::make_exception_ptr(CloudCheckError(kind));
}

TEST(CheckFailureMessages, NameTheServiceAndSayWhatToDo)
{
    using Case = CloudCheckError::Case;
    const QString openAI = QStringLiteral("OpenAI");
    // An empty `provider` means that no service name is known; an empty `detail` means that the
    // title stands alone.
    struct Row {
        std::exception_ptr error;
        std::optional<QString> provider;
        QString message;
        std::optional<QString> detail;
    };
    // A title that names the service needs a provider: an invalid key without one falls back to
    // the general title and loses its detail, while an outdated client needs no name. Cancellation
    // and foreign exceptions also get the general title, so the "x" of the runtime_error never
    // reaches the user.
    const std::vector<Row> rows{
        {cloudError(Case::network), QStringLiteral("Anthropic"),
         QStringLiteral("Couldn’t reach Anthropic. Check your connection and try again."), std::nullopt},
        {cloudError(Case::invalidKey), openAI, QStringLiteral("OpenAI didn’t accept your key."),
         QStringLiteral("Add it again in Settings › Models.")},
        {cloudError(Case::invalidKey), std::nullopt, QStringLiteral("Couldn’t finish this check"), std::nullopt},
        {cloudError(Case::clientOutdated), std::nullopt, QStringLiteral("Update Parlavent"), std::nullopt},
        {cloudError(Case::billing), openAI, QStringLiteral("Your OpenAI credit has run out"),
         QStringLiteral("Add credit, then try again.")},
        {cloudError(Case::noKey), openAI, QStringLiteral("OpenAI isn’t connected."), QStringLiteral("Set it up in Settings › Models.")},
        {cloudError(Case::modelNotFound), openAI, QStringLiteral("OpenAI doesn’t offer this model."),
         QStringLiteral("Pick another in Settings › Models.")},
        {cloudError(Case::declined), openAI, QStringLiteral("This text wasn’t checked"), QStringLiteral("OpenAI declined to check it.")},
        {std::make_exception_ptr(CloudCheckError::rateLimited(std::nullopt)), openAI,
         QStringLiteral("Too many requests to OpenAI. Wait a moment, then try again."), std::nullopt},
        {std::make_exception_ptr(CloudCheckError::busy(std::nullopt)), openAI, QStringLiteral("OpenAI is busy. Try again soon."),
         std::nullopt},
        {std::make_exception_ptr(CloudCheckError::ownKeySignedOut(true)), openAI,
         QStringLiteral("Your sign-in ended. Sign in again to use your own key."), std::nullopt},
        {cloudError(Case::adapterFailure), openAI, QStringLiteral("Couldn’t finish this check"), std::nullopt},
        {cloudError(Case::unsafeAddress), openAI,
         QStringLiteral("Check the AI service’s details and its address: HTTPS, or HTTP on this computer."), std::nullopt},
        {std::make_exception_ptr(Cancelled()), openAI, QStringLiteral("Couldn’t finish this check"), std::nullopt},
        {std::make_exception_ptr(std::runtime_error("x")), std::nullopt, QStringLiteral("Couldn’t finish this check"),
         std::nullopt},
    };
    for (const auto& row : rows) {
        // Several rows share the general title, so the trace alone doesn't always identify the
        // failing row.
        SCOPED_TRACE(row.message.toStdString());
        EXPECT_EQ(cloudCheckFailureMessage(row.error, row.provider), row.message);
        EXPECT_EQ(cloudCheckFailureDetail(row.error, row.provider), row.detail);
    }
}

// The views offer signing in by the title they are given: an ended sign-in must read as one.
TEST(CheckFailureMessages, AnEndedSignInIsRecognisedAsOne)
{
    // Recognition works on the finished text, not on the error kind. Whoever rewords either title
    // has to keep `isSignInEnded` in step, or the views stop offering to sign in.
    const auto ended = cloudCheckFailureMessage(cloudError(CloudCheckError::Case::signInEnded), QStringLiteral("Parlavent"));
    EXPECT_TRUE(CheckSources::isSignInEnded(ended));
    const auto ownKey = cloudCheckFailureMessage(std::make_exception_ptr(CloudCheckError::ownKeySignedOut(true)),
                                                 QStringLiteral("OpenAI"));
    EXPECT_TRUE(CheckSources::isSignInEnded(ownKey));
}

// Title and detail decide separately whether they need a provider. Here only the title falls back
// to the general one, unlike an invalid key, where the detail goes too.
TEST(CheckFailureMessages, UsedUpCreditsKeepTheirDetailWithoutAProvider)
{
    const auto error = std::make_exception_ptr(CloudCheckError::creditsExhausted(CreditsSpent{}));
    EXPECT_EQ(cloudCheckFailureMessage(error, std::nullopt), QStringLiteral("Couldn’t finish this check"));
    EXPECT_EQ(cloudCheckFailureMessage(error, QStringLiteral("Parlavent")), QStringLiteral("Today’s credits are used up"));
    EXPECT_EQ(cloudCheckFailureDetail(error, std::nullopt), QStringLiteral("You’ve used today’s credits. They come back tomorrow."));
}

}  // namespace
