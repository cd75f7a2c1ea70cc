/*
 * Turns an account summary, or its absence, into the card's title, two lines and share. The status
 * overload unpacks the summary and the ended flag for the main one, which picks the signed-out or
 * the plan texts and gets the latter from the helpers above it. Nothing is kept between calls; the
 * caller supplies the time.
 */
#include "cloud/account/checks_widget_texts.h"

#include "cloud/check_sources.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {
struct ChecksWidgetTexts {
    // Gives the free functions below a tr() whose translation context is "ChecksWidget"; another
    // name here would miss the existing translations.
    Q_DECLARE_TR_FUNCTIONS(ChecksWidget)
};
}  // namespace

namespace ChecksWidget {

std::optional<double> usedShare(const std::optional<HostedCredits>& credits, const QDateTime& now)
{
    if (!credits)
        return std::nullopt;
    const HostedCredits current = credits->asOf(now);
    const qint64 divisor = current.limit >= 2 ? current.limit : 1;
    // With a limit of 1000, 250 used gives 0.25 and 1200 used is capped at 1.0; with a limit of 0,
    // 0 used gives 0.0.
    return std::min(1.0, double(current.used) / double(divisor));
}

QString allowanceText(const std::optional<HostedCredits>& credits, AccountTier tier, const std::optional<Plans>& plans,
                      const QDateTime& now)
{
    const QLocale locale;
    if (!credits) {
        // The fixed numbers stand in only while no plans are known: 20000 for the paid tier, 1000
        // for any other.
        const qint64 daily =
            tier == AccountTier::paid ? (plans ? plans->velto.credits : 20000) : (plans ? plans->free.credits : 1000);
        return ChecksWidgetTexts::tr("%Ln credits a day", nullptr, int(daily));
    }
    const HostedCredits current = credits->asOf(now);
    // The plural form follows the limit, not the used count. tr() fills in %Ln with locale
    // grouping, so the used count goes through the locale as well and both numbers look alike.
    return ChecksWidgetTexts::tr("%1 of %Ln credits today", nullptr, int(current.limit)).arg(locale.toString(current.used));
}

QString resetText(const std::optional<QDateTime>& resetsAt)
{
    if (!resetsAt)
        return ChecksWidgetTexts::tr("Resets daily");
    return ChecksWidgetTexts::tr("Resets at %1").arg(QLocale().toString(resetsAt->toLocalTime().time(), QLocale::ShortFormat));
}

Summary summary(const std::optional<AccountSummary>& account, bool signInEnded, const QDateTime& now)
{
    if (!account) {
        if (signInEnded)
            return {ChecksWidgetTexts::tr("Signed out"),
                    {ChecksWidgetTexts::tr("Your sign-in ended"), ChecksWidgetTexts::tr("Sign in again to keep checking with Parlavent.")},
                    true,
                    std::nullopt};
        return {
            ChecksWidgetTexts::tr("Signed out"), {CheckSources::signInTitle(), CheckSources::freeCreditsLine()}, true, std::nullopt};
    }
    const auto& credits = account->credits;
    // The braces fill Summary by position, so a change in the order of its fields must be made
    // here and in the signed-out returns too.
    return {planName(account->tier),
            {allowanceText(credits, account->tier, account->plans, now), resetText(credits ? credits->resetsAt : std::nullopt)},
            false,
            usedShare(credits, now)};
}

Summary summary(const AccountStatus& status, const QDateTime& now)
{
    const AccountSummary* account = status.summary();
    return summary(account ? std::optional(*account) : std::nullopt, status.hasEnded(), now);
}

QString accessibilityText(const Summary& summary)
{
    if (summary.isSignedOut)
        return ChecksWidgetTexts::tr("Parlavent, signed out. %1. %2").arg(summary.lines.value(0), summary.lines.value(1));
    return ChecksWidgetTexts::tr("Parlavent, %1: %2.").arg(summary.title, summary.lines.join(QStringLiteral(". ")));
}

}  // namespace ChecksWidget
