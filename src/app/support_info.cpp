/*
 * Joins the version, system, AI service and sign-in state into one line and adds a second line
 * when there are recent check identifiers.
 */
#include "app/support_info.h"

QString supportInfoText(const FeedbackLink::Fields& fields, const QStringList& recentCheckIDs)
{
    const QString separator = QStringLiteral(" \u00B7 ");
    QString text = QStringLiteral("Parlavent ") + fields.version + QStringLiteral(" (linux)") + separator + fields.os + separator
                   + fields.providerName.value_or(QStringLiteral("No AI service"));
    if (fields.signedOut)
        text += separator + QStringLiteral("signed out");
    // An empty list leaves out the line break too.
    if (!recentCheckIDs.isEmpty())
        text += QStringLiteral("\nRecent checks: ") + recentCheckIDs.join(QStringLiteral(", "));
    return text;
}
