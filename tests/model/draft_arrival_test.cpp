/*
 * Checks the note shown when a draft opens with, or without, text from elsewhere. Factory
 * functions build each arrival, some with a name, shortcut, message or time, and message() turns
 * that payload into the text. The first test compares whole sentences, the second makes sure that
 * equality looks at the payload and not just at the kind.
 */
#include "model/draft_arrival.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(DraftArrivalTest, EveryReasonHasItsNote)
{
    // Local time keeps 14:05 as the hour shown, whatever the machine's zone.
    const QDateTime at(QDate(2026, 2, 3), QTime(14, 5), Qt::LocalTime);
    // Formatted with the default locale, so the expected text follows the machine's clock style.
    const QString time = QLocale().toString(at.time(), QLocale::ShortFormat);
    // Platform names match exactly: "windows" gives "your Windows PC", but "Windows" falls back to
    // "your account", as a missing name does. An exclusion without an app name means a password
    // field.
    const std::vector<std::pair<DraftArrival, QString>> cases{
        {DraftArrival::unreadable(QStringLiteral("Mail")),
         "Couldn’t read the selection in Mail — write or paste it here instead."},
        {DraftArrival::unreadable(std::nullopt), "Couldn’t read a selection — write or paste it here instead."},
        {DraftArrival::pasteToTranslate(QStringLiteral("Ctrl+Shift+T")),
         "Paste it here, then press Ctrl+Shift+T to translate it."},
        {DraftArrival::excluded(QStringLiteral("Vault")), "Parlavent never reads Vault."},
        {DraftArrival::excluded(std::nullopt), "Parlavent never reads password fields."},
        {DraftArrival::imagesLeftOut(QStringLiteral("Bilder fehlen.")), "Bilder fehlen."},
        {DraftArrival::updated(QStringLiteral("windows"), at), "Updated with changes from your Windows PC at " + time},
        {DraftArrival::updated(QStringLiteral("linux"), at), "Updated with changes from another Linux computer at " + time},
        {DraftArrival::updated(QStringLiteral("Windows"), at), "Updated with changes from your account at " + time},
        {DraftArrival::updated(std::nullopt, at), "Updated with changes from your account at " + time},
        {DraftArrival::nothingSelected(), "Nothing was selected — write or paste it here instead."},
        {DraftArrival::ownWindow(), "Parlavent doesn’t read its own windows — write or paste it here instead."},
        {DraftArrival::cutAtLimit(), "A draft holds up to 100,000 characters. The rest wasn’t pasted."},
    };
    for (const auto& [arrival, text] : cases)
        EXPECT_EQ(arrival.message(), text);
}

TEST(DraftArrivalTest, EqualityCoversThePayload)
{
    const QDateTime at(QDate(2026, 2, 3), QTime(14, 5), Qt::UTC);
    EXPECT_NE(DraftArrival::pasteToTranslate(QStringLiteral("x")), DraftArrival::pasteToTranslate(QStringLiteral("y")));
    // One second is enough to make two updates differ, although the message shows a short time.
    EXPECT_NE(DraftArrival::updated(QStringLiteral("mac"), at), DraftArrival::updated(QStringLiteral("mac"), at.addSecs(1)));
    EXPECT_EQ(DraftArrival::cutAtLimit(), DraftArrival::cutAtLimit());
}
