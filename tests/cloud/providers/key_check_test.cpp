#include "cloud/hosted/cloud_adapter_error.h"
#include "cloud/providers/key_check.h"
#include "cloud/providers/transport_error.h"

#include <gtest/gtest.h>

namespace {

std::optional<HttpResponse> status(int code)
{
    HttpResponse response;
    response.status = code;
    return response;
}

} // namespace

TEST(KeyCheck, Verdicts)
{
    using KeyCheck::Outcome;
    struct Case {
        int status;
        QByteArray body;
        Outcome outcome;
    };
    const Case cases[] = {
        {200, "{}", Outcome::accepted},
        {204, "", Outcome::accepted},
        {401, R"({"error":{"message":"Incorrect API key provided","code":"invalid_api_key"}})", Outcome::refused},
        {401, "<html>not json</html>", Outcome::refused},
        {403, R"({"error":{"message":"You have insufficient permissions. MISSING SCOPES: api.model.read"}})", Outcome::unverified},
        {403, R"({"error":{"code":"unsupported_country_region_territory","message":"Country not supported"}})", Outcome::unverified},
        {403, R"({"error":{"code":123,"message":["missing scopes"]}})", Outcome::refused},
        {404, "", Outcome::unverified},
        {429, "", Outcome::unverified},
        {500, "", Outcome::unverified},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCheck::judge(c.body, status(c.status)), c.outcome) << c.status << " " << c.body.constData();
    EXPECT_EQ(KeyCheck::judge("{}", std::nullopt), Outcome::unverified);
    EXPECT_EQ(KeyCheck::noAnswer(std::make_exception_ptr(TransportError(TransportError::Kind::timedOut, 5, "timed out"))),
              Outcome::unverified);
}

TEST(KeyCheck, ProviderErrorDetail)
{
    EXPECT_EQ(CloudAdapterError::providerDetail(R"({"error":{"type":"t","code":"c","param":null,"message":"m","x":1}})"),
              (ProviderErrorDetail{"t", "c", std::nullopt, "m"}));
    EXPECT_EQ(CloudAdapterError::providerDetail(R"({"error":"flat"})"), std::nullopt);
    EXPECT_EQ(CloudAdapterError::providerDetail("[]"), std::nullopt);
    EXPECT_EQ(CloudAdapterError::providerDetail("nope"), std::nullopt);
}
