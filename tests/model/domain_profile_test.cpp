/*
 * Checks the text forms of a domain profile. The slug is the one form that is parsed back, both
 * directly and through JSON, while the label and the tone guidance go into the sentence given to
 * the model. The walk over the whole list ties these together, and the last test checks the
 * assembled sentence.
 */
#include "model/domain_profile.h"

#include <gtest/gtest.h>

namespace {

TEST(DomainProfile, SlugsMatchExactly)
{
    EXPECT_EQ(json::fromRawValue<DomainProfile>(u"business-finance"), DomainProfile::businessFinance);
    // Parsing neither trims, folds case nor swaps separators, so each near miss gives no value.
    for (const char16_t* near : {u"Business-Finance", u" business-finance", u"business_finance", u""})
        EXPECT_EQ(json::fromRawValue<DomainProfile>(QStringView(near)), std::nullopt);
}

TEST(DomainProfile, JsonIsTheSlug)
{
    const Json encoded = DomainProfile::realEstate;
    EXPECT_EQ(encoded, "real-estate");
    EXPECT_EQ(encoded.get<DomainProfile>(), DomainProfile::realEstate);
    // Unlike the optional above, JSON decoding throws on an unknown slug.
    EXPECT_THROW(Json("real estate").get<DomainProfile>(), JsonDecodeError);
}

TEST(DomainProfile, AllCasesInOrderEachWithOneSemicolonInItsGuidance)
{
    const auto all = json::allCases<DomainProfile>();
    // Adding a case means changing this count, and also the first or last expectation if it lands
    // at either end.
    ASSERT_EQ(all.size(), 17u);
    EXPECT_EQ(all.front(), DomainProfile::legal);
    EXPECT_EQ(all.back(), DomainProfile::hospitalityTravel);
    for (const auto profile : all) {
        SCOPED_TRACE(json::rawValue(profile).toStdString());
        EXPECT_EQ(json::fromRawValue<DomainProfile>(json::rawValue(profile)), profile);
        EXPECT_FALSE(label(profile).isEmpty());
        EXPECT_EQ(toneGuidance(profile).count(u';'), 1);
    }
    EXPECT_EQ(label(DomainProfile::medicalHealthcare), "Medical/healthcare");
    EXPECT_EQ(label(DomainProfile::governmentPublicSector), "Government/Public sector");
}

TEST(DomainProfile, PromptLine)
{
    EXPECT_EQ(promptLine(DomainProfile::legal),
              "For suggestions categorized as \"tone\" only, calibrate the rewrite for the Legal writing domain: "
              "precise, formal, liability-conscious; flag hedging that could read as non-committal in a binding "
              "context. Do not change grammar, spelling, or punctuation standards based on this domain.");
    // The guidance carries no final full stop of its own; the sentence adds it before "Do not
    // change".
    EXPECT_TRUE(promptLine(DomainProfile::academicResearch)
                    .contains("Academic/research writing domain: formal and hedge-language-aware; preserve "
                              "distinctions such as \"suggests\" versus \"proves\". Do not change"));
}

}  // namespace
