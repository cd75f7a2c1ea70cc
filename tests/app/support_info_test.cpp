/*
 * Checks the support text made from feedback fields: one line of facts joined by middle dots, then
 * a line of check ids when there are some. The first test fills the fields by hand, the second
 * gathers them from a provider snapshot, so it covers what gathering lets through as well as the
 * formatting.
 */
#include "app/support_info.h"

#include <gtest/gtest.h>

TEST(SupportInfo, OneLineOfFactsThenTheRecentChecks)
{
    const FeedbackLink::Fields fields{"2.3.1", "Debian GNU/Linux 12", "openai", "OpenAI", true};
    EXPECT_EQ(supportInfoText(fields, {"req_1", "req_2"}),
              "Parlavent 2.3.1 (linux) \u00B7 Debian GNU/Linux 12 \u00B7 OpenAI \u00B7 signed out\nRecent checks: req_1, req_2");
    // Without a service the line says so, the false flag drops the signed-out note, and an empty
    // list of checks drops the second line together with its line break.
    const FeedbackLink::Fields signedIn{"\u2014", "Fedora Linux 41", std::nullopt, std::nullopt, false};
    EXPECT_EQ(supportInfoText(signedIn, {}), "Parlavent \u2014 (linux) \u00B7 Fedora Linux 41 \u00B7 No AI service");
}

TEST(SupportInfo, HoldsNoSecretOfAUserDefinedService)
{
    const QString key = QStringLiteral("sk-proj-RECOGNISABLE-4f2a9c");
    ProviderConnectionView custom;
    custom.provider.id = QStringLiteral("my-gateway");
    custom.provider.name = QStringLiteral("My Gateway");
    custom.selected = true;
    custom.connection = ConnectionSummary{true, CloudCredentialSource::key, QStringLiteral("API key")};
    custom.customDefinition = CustomProviderDefinition{};
    custom.customDefinition->id = custom.provider.id;
    custom.customDefinition->name = custom.provider.name;
    custom.customDefinition->baseURL = QUrl(QStringLiteral("https://gateway.example/v1?token=") + key);
    custom.customDefinition->headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + key);
    custom.customDefinition->headers.insert(QStringLiteral("X-Api-Key"), key);
    CloudProviderCatalogSnapshot snapshot;
    snapshot.providers = {custom};

    const QString text = supportInfoText(FeedbackLink::Fields::gather(snapshot, "2.3.1", "Debian GNU/Linux 12"), {"req_1"});
    EXPECT_EQ(text, "Parlavent 2.3.1 (linux) \u00B7 Debian GNU/Linux 12 \u00B7 Custom \u00B7 signed out\nRecent checks: req_1");
    // A piece of the key is looked for on its own, so a shortened key would be caught too. The two
    // spellings of gateway cover the id, the host and the display name.
    for (const QString& secret : {key, QStringLiteral("RECOGNISABLE"), QStringLiteral("gateway"), QStringLiteral("Gateway")})
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
}
