/*
 * Words the lines about spent credits and paused checking in the user's locale, saying "tomorrow"
 * when no reset time is known.
 */
#include "cloud/check_source_details.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
QString shortTime(const QDateTime& at)
{
    // Converted before the date is dropped, since a bare time has no zone: 00:00 UTC reads as
    // 02:00 at UTC+2.
    return QLocale().toString(at.toLocalTime().time(), QLocale::ShortFormat);
}
}  // namespace

namespace check_sources {

QString autoCheckPausedDetail(const std::optional<QDateTime>& resetsAt)
{
    if (!resetsAt)
        return QCoreApplication::translate("CheckSources", "Auto-check is paused until tomorrow, when your credits come back.");
    return QCoreApplication::translate("CheckSources", "Auto-check is paused until %1, when your credits come back.")
        .arg(shortTime(*resetsAt));
}

QString creditsUsedDetail(const CreditsSpent& spent)
{
    // Limit and reset time are chosen independently, so either can be missing; 1000 reads "1,000"
    // in a US English locale.
    const QString used = spent.limit
        ? QCoreApplication::translate("CheckSources", "You’ve used today’s %1 credits.").arg(QLocale().toString(*spent.limit))
        : QCoreApplication::translate("CheckSources", "You’ve used today’s credits.");
    const QString back = spent.resetsAt
        ? QCoreApplication::translate("CheckSources", "They come back at %1.").arg(shortTime(*spent.resetsAt))
        : QCoreApplication::translate("CheckSources", "They come back tomorrow.");
    return used + u' ' + back;
}

}  // namespace check_sources
