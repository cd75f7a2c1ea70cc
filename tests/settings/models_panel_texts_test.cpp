// The rules of the AI services panel: search, the "Checking with" card, a row's controls and
// lines, and the custom-service form's parsers, notes, privacy line and refusals.

#include "settings/models/models_panel_texts.h"

#include <gtest/gtest.h>

using namespace models_panel;
using Deactivate = RowControls::Deactivate;
using SetUp = RowControls::SetUp;

namespace {

// Tests pass false for the third argument to get a disabled model. The providerID stays empty
// because a model here belongs to whichever entry holds it.
CloudModelDescriptor model(const QString& id, const QString& name, bool enabled = true)
{
    return {.id = id, .providerID = {}, .name = name, .enabled = enabled};
}

// The one id fills both the provider id and the adapter id. The connection, selection, selected
// model and custom definition keep their defaults, so a fresh entry is unconnected and inactive
// until a test sets those fields.
ProviderConnectionView service(const QString& id, const QString& name, std::vector<CloudModelDescriptor> models = {})
{
    ProviderConnectionView entry;
    entry.provider = {.id = id, .adapterID = id, .name = name, .apiKeyURL = std::nullopt};
    entry.models = std::move(models);
    return entry;
}

// Leaving out the address gives an empty QUrl, which is enough where a test only needs the entry
// to count as a custom service.
CustomProviderDefinition definition(const QString& id, const QString& baseURL = {})
{
    CustomProviderDefinition made;
    made.id = id;
    made.baseURL = QUrl(baseURL);
    return made;
}

// The summary is connected whatever the source; a test shows a disconnected service by leaving the
// entry's optional connection empty instead. The label matters for the environment source, where
// it holds the variable's name.
ConnectionSummary connection(CloudCredentialSource source, const QString& label = {})
{
    return {.connected = true, .source = source, .label = label};
}

// The raw query passes through searchQuery first, so the search cases cover trimming and matching
// together. Names come back in the order of the returned indexes, so a changed order fails a case
// as well as a wrong match.
std::vector<QString> names(const std::vector<ProviderConnectionView>& providers, const QString& query)
{
    std::vector<QString> kept;
    // The indexes are signed and point into the list passed in, hence the cast before the
    // subscript.
    for (const qsizetype index : visibleProviders(providers, searchQuery(query)))
        kept.push_back(providers[size_t(index)].provider.name);
    return kept;
}

}  // namespace

TEST(ModelsPanelSearch, MatchesNamesAndJoinedModelNamesIgnoringCaseAndAccents)
{
    // OpenAI has two models so that a query can span them: joined they read "GPT-4o mini GPT-4.1",
    // which contains "mini gpt" once case is ignored. The gateway's model has an id, llama3, that
    // differs from its name, Llama Trois, so a match on ids would show up.
    const std::vector<ProviderConnectionView> providers{
        service("parlavent", "Parlavent", {model("parlavent", "Parlavent Engine")}),
        service("openai", "OpenAI", {model("gpt-4o-mini", "GPT-4o mini"), model("gpt-4.1", "GPT-4.1")}),
        service("cafe", "Café Gateway", {model("llama3", "Llama Trois")}),
    };
    struct Case {
        QString query;
        std::vector<QString> kept;
    };
    // The query " engine " finds Parlavent only if its outer spaces are trimmed, because
    // "Parlavent Engine" ends right after the word.
    const Case cases[] = {
        {"   \t", {"Parlavent", "OpenAI", "Café Gateway"}},  // only spaces: everything
        {"cafe", {"Café Gateway"}},  // without the accent, in lower case
        {"openai", {"OpenAI"}},
        {"llama3", {}},  // a model id alone is not searched
        {"mini gpt", {"OpenAI"}},  // across two model names joined by a space
        {" engine ", {"Parlavent"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(providers, c.query), c.kept) << c.query.toStdString();
    EXPECT_EQ(searchQuery(" a\n"), "a\n");  // line breaks stay
}

// One catalog is changed step by step, so each expectation builds on the assignments before it and
// the order of the blocks matters.
TEST(ModelsPanelCheckingWith, FirstSelectedEntryWithModelTitleAndSourceSubtitle)
{
    CloudProviderCatalogSnapshot catalog;
    EXPECT_FALSE(checkingWith(catalog));
    auto hosted = service("parlavent", "Parlavent", {model("parlavent", "Parlavent Engine")});
    auto openai = service("openai", "OpenAI", {model("gpt-4o-mini", "GPT-4o mini")});
    // The list takes copies, so the later steps must change catalog.providers; changes to the two
    // local entries would have no effect.
    catalog.providers = {hosted, openai};
    EXPECT_FALSE(checkingWith(catalog));  // nothing active

    // The selected id matches none of the entry's models, so the title falls back to the service's
    // name. With neither an account nor a connection, the subtitle also asks for a sign-in.
    catalog.providers[1].selected = true;
    catalog.providers[1].selectedModelID = "gone";
    EXPECT_EQ(checkingWith(catalog), (CheckingWith{"OpenAI", "OpenAI · not connected · sign in to use"}));
    catalog.account = AccountSummary{};
    catalog.providers[1].selectedModelID = "gpt-4o-mini";
    // The label "API key" does not appear in the subtitle: a stored key has fixed wording, while
    // an environment key shows its label after a dollar sign.
    catalog.providers[1].connection = connection(CloudCredentialSource::key, "API key");
    EXPECT_EQ(checkingWith(catalog), (CheckingWith{"GPT-4o mini", "OpenAI · your key"}));
    catalog.providers[1].connection = connection(CloudCredentialSource::environment, "OPENAI_API_KEY");
    EXPECT_EQ(checkingWith(catalog)->subtitle, "OpenAI · $OPENAI_API_KEY");

    // No model is selected for this entry, so its title is the service name. The account set
    // earlier does not help: without a connection on the entry itself the card says "Signed out".
    catalog.providers[0].selected = true;  // two selected: the first in catalog order
    EXPECT_EQ(checkingWith(catalog), (CheckingWith{"Parlavent", "Signed out"}));
    catalog.providers[0].selectedModelID = "parlavent";
    catalog.providers[0].connection = connection(CloudCredentialSource::hosted, "Your account");
    EXPECT_EQ(checkingWith(catalog), (CheckingWith{"Parlavent Engine", "With your Parlavent account"}));
}

// The expected controls name just the fields that should be set. The rest keep their defaults, and
// the whole-struct comparison then also catches a control that appears when it should not.
TEST(ModelsPanelRow, ControlsFollowTheServiceState)
{
    // This list holds two models but only one is enabled, so the row must offer a plain "Activate"
    // and no menu. A menu needs two enabled models.
    const auto one = std::vector{model("a", "A"), model("b", "B", false)};
    const auto two = std::vector{model("a", "A"), model("b", "B")};
    struct Case {
        const char* what;
        QString id;
        std::vector<CloudModelDescriptor> models;
        std::optional<ConnectionSummary> connection;
        bool selected;
        RowControls controls;
    };
    const auto key = connection(CloudCredentialSource::key);
    const auto keyless = connection(CloudCredentialSource::keyless);
    const auto hosted = connection(CloudCredentialSource::hosted);
    // A keyless service can be set up again but has nothing to disconnect. The hosted one offers
    // neither deactivate nor disconnect while active, and only a sign-in when signed out, even if
    // selected. A selected service that lost its connection is not shown as active, yet keeps a
    // deactivate control so the user can leave it.
    const Case cases[] = {
        {"one enabled model", "openai", one, key, false, {.activate = true, .disconnect = true}},
        {"two models, selected",
         "openai",
         two,
         key,
         true,
         {.modelMenu = true, .active = true, .deactivate = Deactivate::connected, .disconnect = true}},
        {"one model, selected",
         "openai",
         one,
         key,
         true,
         {.active = true, .deactivate = Deactivate::connected, .disconnect = true}},
        {"keyless", "local", one, keyless, false, {.activate = true, .setUp = SetUp::keyless}},
        {"hosted, selected", "parlavent", one, hosted, true, {.active = true}},
        {"hosted, signed out", "parlavent", one, std::nullopt, true, {.signIn = true}},
        {"not connected, selected",
         "openai",
         two,
         std::nullopt,
         true,
         {.deactivate = Deactivate::unconnected, .setUp = SetUp::unconnected}},
        {"not connected", "openai", two, std::nullopt, false, {.setUp = SetUp::unconnected}},
    };
    for (const Case& c : cases) {
        // Each entry gets the same display name, so the hosted row has to be told apart by its id,
        // not by its name.
        auto entry = service(c.id, "Name", c.models);
        entry.connection = c.connection;
        entry.selected = c.selected;
        EXPECT_EQ(rowControls(entry), c.controls) << c.what;
    }
}

TEST(ModelsPanelRow, StatusAndNoticeLines)
{
    // The second model is disabled, yet the status line still lists it: that line names what the
    // service has, not what can be picked.
    auto builtIn = service("openai", "OpenAI", {model("gpt-4o-mini", "GPT-4o mini"), model("gpt-x", "GPT X", false)});
    EXPECT_EQ(statusLine(builtIn), "GPT-4o mini, GPT X");
    builtIn.connection = connection(CloudCredentialSource::environment, "OPENAI_API_KEY");
    EXPECT_EQ(statusLine(builtIn), "GPT-4o mini, GPT X · $OPENAI_API_KEY");

    auto custom = service("team", "Team", {model("llama3", "Llama 3")});
    custom.customDefinition = definition("team");
    custom.customDefinition->environmentVariable = QStringLiteral("TEAM_KEY");
    custom.connection = connection(CloudCredentialSource::key);
    EXPECT_EQ(statusLine(custom), "llama3 · $TEAM_KEY");  // ids, and its variable even with a key
    EXPECT_EQ(statusLine(service("parlavent", "Parlavent")), "Free with an account.");

    // The first id names the row whose change failed, the second the row whose key could not be
    // checked. When both name this row, the failure wins. The flag is true for the failure and
    // false for the unverified key, whose settings were saved.
    EXPECT_EQ(rowNotice(custom, QString("team"), QString("team")), (RowNotice{"Couldn’t change Team. Try again.", true}));
    EXPECT_EQ(rowNotice(custom, std::nullopt, QString("team")), (RowNotice{"Saved. Couldn’t check the key with Team.", false}));
    EXPECT_FALSE(rowNotice(custom, QString("openai"), QString("openai")));  // another row's
    custom.connection.reset();
    EXPECT_FALSE(rowNotice(custom, std::nullopt, QString("team")));  // unverified but disconnected

    EXPECT_TRUE(isExpanded(custom, QString("team")));
    // A keyless connection still lets the pane open, in line with the keyless set-up control that
    // rowControls gives such a row.
    custom.connection = connection(CloudCredentialSource::keyless);
    EXPECT_TRUE(isExpanded(custom, QString("team")));
    custom.connection = connection(CloudCredentialSource::key);
    EXPECT_FALSE(isExpanded(custom, QString("team")));  // a connected row never shows its set-up pane

    // With no selection, activation needs an enabled model, so a list holding only a disabled one
    // gives nothing.
    auto none = service("x", "X", {model("a", "A", false)});
    EXPECT_FALSE(activationModelID(none));
    none.models[0].enabled = true;
    EXPECT_EQ(activationModelID(none), "a");
    // The entry has no model "b", but an existing selection is returned as it stands, without a
    // lookup in the list. Likewise modelName gives back an id it cannot find.
    none.selectedModelID = "b";
    EXPECT_EQ(activationModelID(none), "b");
    EXPECT_EQ(modelName(none, "zz"), "zz");
}

TEST(CustomServiceForm, ModelsParseOneIdAndNamePerLine)
{
    struct Case {
        QString text;
        std::optional<std::vector<CustomModel>> models;
    };
    using Models = std::vector<CustomModel>;
    // The id ends at the first bar after any leading one, and both parts are trimmed: "a | B | C"
    // gives the id "a" and the name "B | C". Blank lines are skipped, but a text with no model at
    // all is refused, unlike an empty headers text.
    const Case cases[] = {
        {"\n  a | A  \n\n\tb|B\n", Models{{"a", "A"}, {"b", "B"}}},
        {"a | B | C", Models{{"a", "B | C"}}},  // the second bar stays in the name
        {"|a|b", Models{{"a", "b"}}},  // a leading bar is passed over
        {"a", std::nullopt},
        {"a |   ", std::nullopt},
        {"   | A", std::nullopt},
        {"a | A\nbroken", std::nullopt},  // one bad line spoils all
        {" \n ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsedModels(c.text), c.models) << c.text.toStdString();
    // The output uses the same "id | name" form that the parser reads, so a stored list can be
    // edited and parsed again.
    EXPECT_EQ(modelsText({{"a", "A"}, {"b", "B"}}), "a | A\nb | B");
}

TEST(CustomServiceForm, HeadersParseNameAndValuePerLine)
{
    using Headers = QMap<QString, QString>;
    struct Case {
        QString text;
        std::optional<Headers> headers;
    };
    const Case cases[] = {
        {"", Headers{}},
        {" X-Team : blue \nX-Url: http://a:1", Headers{{"X-Team", "blue"}, {"X-Url", "http://a:1"}}},
        {"x-a: 1\nX-A: 2", Headers{{"x-a", "1"}, {"X-A", "2"}}},  // case differs: both kept
        {"X-A: 1\nX-A: 2", std::nullopt},
        {"X-A:", std::nullopt},
        {"X-A:    ", std::nullopt},
        {"novalue", std::nullopt},
        {QString("X-A: a") + QChar(0) + "b", std::nullopt},  // refused as every transport refuses it
        {QStringLiteral("X-A: a\u2028b"), std::nullopt},
        {"X-A: a\tb", Headers{{"X-A", "a\tb"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsedHeaders(c.text), c.headers) << c.text.toStdString();
    // QMap iterates in key order, so the lines come out sorted by name, not in the order given.
    EXPECT_EQ(headersText({{"b", "2"}, {"a", "1"}}), "a: 1\nb: 2");
}

TEST(CustomServiceForm, EnvironmentNotes)
{
    struct Case {
        QString name;
        std::optional<EnvironmentNote> note;
    };
    // The names reserved for one provider end in _KEY, so they pass the suffix rule and need their
    // own note. The suffix test is case-sensitive, which is why my_gateway_key is turned down. The
    // flag is true where the user must choose another name and false for the mere hint about
    // GITHUB_TOKEN.
    const Case cases[] = {
        {"  ", std::nullopt},
        {"OPENAI_API_KEY", EnvironmentNote{"OPENAI_API_KEY is read only by OpenAI. Use another name.", true}},
        {"ANTHROPIC_API_KEY", EnvironmentNote{"ANTHROPIC_API_KEY is read only by Anthropic. Use another name.", true}},
        {"GITHUB_TOKEN", EnvironmentNote{"GITHUB_TOKEN usually belongs to another service.", false}},
        {"MY_GATEWAY_API_KEY", std::nullopt},
        {"MY_GATEWAY", EnvironmentNote{"Use a name ending in _KEY or _TOKEN.", true}},
        {"my_gateway_key", EnvironmentNote{"Use a name ending in _KEY or _TOKEN.", true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(environmentNote(c.name), c.note) << c.name.toStdString();
}

TEST(CustomServiceForm, PrivacyLineNamesTheHostAsWritten)
{
    struct Case {
        QString address;
        std::optional<QString> line;
    };
    const Case cases[] = {
        {"http://LocalHost:11434/v1", "Your text and key will go to LocalHost, on this computer."},
        {"https://[::1]:8080/v1", "Your text and key will go to [::1], on this computer."},
        {"http://127.0.0.2/", "Your text and key will go to 127.0.0.2, on this computer."},
        {"https://192.168.1.20/v1", "Your text and key will go to 192.168.1.20, on your local network."},
        {"https://user@Gateway.Example.com:8443/v1?x=1", "Your text and key will go to Gateway.Example.com."},
        {"https://", std::nullopt},
        {"not a url at all", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(privacyLine(c.address), c.line) << c.address.toStdString();
}

TEST(CustomServiceForm, KeyResetNoteAndRefusals)
{
    const std::optional<CustomProviderDefinition> stored = definition("team", "https://gateway.example.com/v1");
    struct Case {
        QString address;
        bool changes;
    };
    // The comparison covers scheme, host and port. Host case is ignored and a missing port counts
    // as the scheme's default, so adding :443 to an https address changes nothing while :8443
    // does. Text that is no usable address, as while typing, does not count as a change.
    const Case cases[] = {
        {"https://gateway.example.com/v2", false},  // a path alone
        {"https://GATEWAY.example.com/v1", false},     {"https://gateway.example.com:443/v1", false},
        {"https://other.example.com/v1", true},        {"http://gateway.example.com/v1", true},
        {"https://gateway.example.com:8443/v1", true}, {"nonsense", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressChangesOrigin(stored, c.address), c.changes) << c.address.toStdString();
    // A new service has no stored address to move away from, so no address counts as a change.
    EXPECT_FALSE(addressChangesOrigin(std::nullopt, "https://other.example.com"));
    // http://localhost → http://localhost:443 moves the key's destination (80 is http's port).
    const std::optional<CustomProviderDefinition> local = definition("l", "http://localhost");
    EXPECT_TRUE(addressChangesOrigin(local, "http://localhost:443"));

    const QString httpOnly = "HTTP is only for a service on this computer. Use https://.";
    const QString general = "Check the AI service’s details and its address: HTTPS, or HTTP on this computer.";
    // The HTTP wording appears only for plain HTTP to a host other than this computer; a local
    // network address does not qualify as local here. Loopback over HTTP, HTTPS and a missing
    // address get the general text, since the scheme cannot be the reason.
    EXPECT_EQ(refusalText(QUrl("http://192.168.1.20/v1")), httpOnly);
    EXPECT_EQ(refusalText(QUrl("http://LOCALHOST:1/v1")), general);
    EXPECT_EQ(refusalText(QUrl("http://[::1]/v1")), general);
    EXPECT_EQ(refusalText(QUrl("https://192.168.1.20/v1")), general);
    EXPECT_EQ(refusalText(std::nullopt), general);
}
