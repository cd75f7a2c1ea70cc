/*
 * Pins down CloudCheckError as a value: two errors are equal when both the case and its payload
 * match, and a thrown one can be caught by its own type with its case still readable.
 */
#include "model/cloud_check_error.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(CloudCheckError, EqualityIsCaseAndPayload)
{
    // No duration and a duration of zero are different payloads, so nullopt must not be folded
    // into 0ms.
    EXPECT_NE(CloudCheckError::rateLimited(std::nullopt), CloudCheckError::rateLimited(0ms));
    // Durations compare by length and not by unit: 2s is 2000ms.
    EXPECT_EQ(CloudCheckError::rateLimited(2s), CloudCheckError::rateLimited(2000ms));
    EXPECT_NE(CloudCheckError::rateLimited(2s), CloudCheckError::busy(2s));
    EXPECT_NE(CloudCheckError::ownKeySignedOut(false), CloudCheckError::ownKeySignedOut(true));
    EXPECT_EQ(CloudCheckError::creditsExhausted({{}, AccountTier::free, 50}),
              CloudCheckError::creditsExhausted({{}, AccountTier::free, 50}));
    EXPECT_NE(CloudCheckError::creditsExhausted({{}, AccountTier::free, 50}),
              CloudCheckError::creditsExhausted({{}, AccountTier::paid, 50}));
    // The epoch is a real date here, not a marker for "no date".
    EXPECT_NE(CloudCheckError::inlinePaused(std::nullopt),
              CloudCheckError::inlinePaused(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)));
    EXPECT_EQ(CloudCheckError(CloudCheckError::Case::network), CloudCheckError(CloudCheckError::Case::network));
    EXPECT_NE(CloudCheckError(CloudCheckError::Case::network), CloudCheckError(CloudCheckError::Case::tooLong));
}

TEST(CloudCheckError, ThrownAndCaughtByType)
{
    try {
        throw CloudCheckError::busy(std::nullopt);
    } catch (const CloudCheckError& error) {
        EXPECT_EQ(error.kind(), CloudCheckError::Case::busy);
        EXPECT_STREQ(error.what(), "busy");
    }
}
