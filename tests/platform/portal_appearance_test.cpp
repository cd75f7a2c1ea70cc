#include "platform/linux/portal_appearance.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

TEST(PortalAppearance, ReadsThePortalsColourScheme)
{
    EXPECT_EQ(PortalAppearance::schemeFromPortalValue(QVariant(1u)), ColorScheme::dark);
    EXPECT_EQ(PortalAppearance::schemeFromPortalValue(QVariant(2u)), ColorScheme::light);
    // No preference, or a value we do not know: the palette decides.
    EXPECT_EQ(PortalAppearance::schemeFromPortalValue(QVariant(0u)), std::nullopt);
    EXPECT_EQ(PortalAppearance::schemeFromPortalValue(QVariant(7u)), std::nullopt);
    EXPECT_EQ(PortalAppearance::schemeFromPortalValue(QVariant()), std::nullopt);
    // The older Read method nests the value in variants.
    const QVariant nested = QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u)))));
    EXPECT_EQ(PortalAppearance::schemeFromPortalValue(nested), ColorScheme::dark);
}
