// The AI services panel model over real cloud operations and the fake services: loads that
// finish out of order, key connections and resets, the error mapping, announcements and the
// flags it sets for the inline features; and the custom-service form's save and removal.

#include "settings/models/cloud_ai_panel_view_model.h"

#include "settings/models/custom_provider_form_model.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/run_task.h"
#include "support/common/secrecy_probe.h"
#include "support/inline/inline_fakes.h"
#include "support/review/review_fakes.h"

#include <gtest/gtest.h>

namespace {

using SaveStatus = CloudAIPanelViewModel::SaveStatus;
using Persisted = ProviderConfigurationStore::Persisted;

struct PanelFixture {
    explicit PanelFixture(bool ownKeysEnabled = true) : cloud(ownKeysEnabled) {}

    CloudOperationsFixture cloud;
    FakeInlineSettings inlineSettings;
    RecordingAnnouncer announcer;
    // Comes after the members it uses: its initializer calls services(), which takes the addresses
    // of inlineSettings and announcer. Moving it above them would hand the model objects that are
    // not yet built.
    CloudAIPanelViewModel model{cloud.cloud, services()};

    CloudAIPanelViewModel::Services services()
    {
        CloudAIPanelViewModel::Services made;
        made.inlineSettings = &inlineSettings;
        made.announcer = &announcer;
        return made;
    }

    // Queues a gate for a coming keychain read and returns it; the read waits until the test calls
    // set(). Call it before starting the operation to hold, because a QCoro task runs at once up
    // to its first wait. Two calls hold two reads, in the order queued.
    std::shared_ptr<AsyncEvent> holdNextRead()
    {
        auto gate = std::make_shared<AsyncEvent>();
        cloud.keychain.readGates.push_back(gate);
        return gate;
    }
    // Texts keep the order in which they were posted, so back() is the latest announcement.
    std::vector<QString> announced() const
    {
        std::vector<QString> texts;
        for (const auto& post : announcer.posts)
            texts.push_back(post.text);
        return texts;
    }
    // Dereferences without a check, so the id must be in the loaded catalog. Where a row may be
    // missing, the tests ask connectionView() and look at the pointer.
    const ProviderConnectionView& entry(const QString& id) const { return *model.connectionView(id); }
    // A complete definition whose address is the fixture's own OpenAI server, ready to be saved as
    // it is.
    CustomProviderDefinition localService(const QString& id = QStringLiteral("local"))
    {
        CustomProviderDefinition made;
        made.id = id;
        made.name = QStringLiteral("Local");
        made.baseURL = cloud.openai.url("/v1");
        made.models = {{"llama3", "Llama 3"}};
        made.environmentVariable = QStringLiteral("LOCAL_TOKEN");
        return made;
    }
};

}  // namespace

TEST(CloudAIPanelViewModel, TheLastStartedLoadWinsWhateverOrderTheyFinishIn)
{
    PanelFixture f;
    const auto first = f.holdNextRead();
    const auto second = f.holdNextRead();
    // Runs up to the first gate right here, before the sign-in and the selection below, so it
    // stands for a load that began with outdated state.
    QCoro::Task<> older = f.model.load();
    f.cloud.signIn();
    f.cloud.selectOpenAI();
    QCoro::Task<> newer = f.model.load();

    // Releases the newer load first, the reverse of the order in which they started.
    second->set();
    runTask(std::move(newer));
    ASSERT_TRUE(f.model.isLoaded());
    EXPECT_TRUE(f.entry("openai").selected);
    EXPECT_TRUE(f.inlineSettings.ownKeyInUse());

    // The older load read the catalog before the selection: its answer is dropped.
    f.cloud.configure([](Persisted& p) { p.selection.reset(); });
    first->set();
    runTask(std::move(older));
    EXPECT_TRUE(f.entry("openai").selected);
    EXPECT_TRUE(f.inlineSettings.ownKeyInUse());

    // A fresh load does see the cleared selection. This proves that the configuration really had
    // changed and that the checks above passed because the older load was dropped.
    runTask(f.model.load());
    EXPECT_FALSE(f.entry("openai").selected);
    EXPECT_FALSE(f.inlineSettings.ownKeyInUse());
}

TEST(CloudAIPanelViewModel, KeyConnectionsMapTheirOutcomes)
{
    PanelFixture f;
    runTask(f.model.load());

    // Whitespace alone trims to an empty key, so the call ends before any key check and leaves the
    // status idle.
    f.model.setApiKeyInput(" \n\t ");
    runTask(f.model.connectKey("openai"));  // nothing to send
    EXPECT_TRUE(f.cloud.keyChecks.empty());
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::idle);

    f.model.setApiKeyInput(" sk-typed \n");
    runTask(f.model.connectKey("openai"));
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::needsSignIn);  // own keys need an account
    EXPECT_EQ(f.model.apiKeyInput(), " sk-typed \n");  // kept for another try
    EXPECT_FALSE(f.model.isSaving());

    // Setting the very same text is enough to clear the status; the model does not wait for a
    // different value.
    f.model.setApiKeyInput(f.model.apiKeyInput());  // the first keystroke clears the status
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::idle);

    f.cloud.signIn();
    // A key the provider refuses ends as failed and also stays in the field, which the next
    // connection relies on: it sends the same text without typing it again.
    f.cloud.keyCheckOutcome = KeyCheck::Outcome::refused;
    runTask(f.model.connectKey("openai"));
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::failed);

    // A key that could not be checked is still saved. The difference from an accepted one is the
    // provider marked as unverified and the wording of the announcement.
    f.cloud.keyCheckOutcome = KeyCheck::Outcome::unverified;
    runTask(f.model.connectKey("anthropic"));
    ASSERT_EQ(f.cloud.keyChecks.back().second, "sk-typed");  // trimmed
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::saved);
    EXPECT_EQ(f.model.apiKeyInput(), "");
    EXPECT_EQ(f.model.unverifiedProviderID(), "anthropic");
    EXPECT_TRUE(f.entry("anthropic").connection);  // reloaded
    EXPECT_EQ(f.announced().back(), "Saved. Couldn’t check the key with Anthropic.");

    // An accepted key for another provider clears the mark.
    f.cloud.keyCheckOutcome = KeyCheck::Outcome::accepted;
    // The save before emptied the field, so a new key has to be typed.
    f.model.setApiKeyInput("sk-other");
    runTask(f.model.connectKey("openai"));
    EXPECT_FALSE(f.model.unverifiedProviderID());
    EXPECT_EQ(f.announced().back(), "OpenAI connected.");
}

TEST(CloudAIPanelViewModel, AResetDuringAKeySaveVoidsItsResultButShowsTheStoredKey)
{
    PanelFixture f;
    f.cloud.signIn();
    runTask(f.model.load());
    f.model.setApiKeyInput("sk-late");
    // Holds the save halfway, at a keychain read, so that the reset below falls in the middle of
    // it.
    const auto gate = f.holdNextRead();
    QCoro::Task<> saving = f.model.connectKey("openai");
    EXPECT_TRUE(f.model.isSaving());
    runTask(f.model.connectKey("openai"));  // a second save while one runs is ignored
    // The ignored call must not start a generation of its own, so the count stays at the one save
    // that is running.
    EXPECT_EQ(f.model.generation(), 1);

    // Frees the form at once, although the held save has not ended.
    f.model.invalidatePending();
    EXPECT_FALSE(f.model.isSaving());
    f.model.setApiKeyInput("sk-next");  // the user types on in the reopened form
    // The save now runs to its end. The key is stored and its row shows it, but the field, the
    // status and the announcements belong to the reopened form and must stay untouched.
    gate->set();
    runTask(std::move(saving));

    EXPECT_EQ(f.model.apiKeyInput(), "sk-next");
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::idle);
    EXPECT_FALSE(f.model.isSaving());
    EXPECT_TRUE(f.announced().empty());
    EXPECT_TRUE(f.entry("openai").connection);  // the stored key shows without another load
}

TEST(CloudAIPanelViewModel, ALateEnvironmentFailureStaysOffARowOpenedSince)
{
    PanelFixture f;
    f.cloud.signIn();
    runTask(f.model.load());
    // Shows that this variable name fails and sets the status when nothing interrupts it. Without
    // that, the idle status at the end of the held attempt would prove nothing.
    runTask(f.model.connectEnvironment("openai", "NOT_A_KEY_NAME"));
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::failed);

    // Clears the failed status, so a later failed could come only from the held attempt.
    f.model.invalidatePending();
    const auto gate = f.holdNextRead();
    QCoro::Task<> late = f.model.connectEnvironment("openai", "NOT_A_KEY_NAME");
    f.model.invalidatePending();  // another row opened
    gate->set();
    runTask(std::move(late));
    EXPECT_EQ(f.model.saveStatus(), SaveStatus::idle);

    // With the variable present, the same call connects, and the connection records the
    // environment as its source rather than a typed key.
    f.cloud.environment.insert("OPENAI_API_KEY", "sk-env");
    runTask(f.model.connectEnvironment("openai", "OPENAI_API_KEY"));
    EXPECT_EQ(f.entry("openai").connection->source, CloudCredentialSource::environment);
    EXPECT_EQ(f.announced().back(), "OpenAI connected.");
}

TEST(CloudAIPanelViewModel, ActivateDeactivateAndDisconnect)
{
    PanelFixture f;
    f.cloud.signIn();
    runTask(f.model.load());

    // Set by hand before the steps below, to see which of them clear the flag. A failed activation
    // must not.
    f.inlineSettings.setLastAnswerWasHosted(true);
    runTask(f.model.activate("openai", "gpt-4o-mini"));  // not connected yet
    EXPECT_EQ(f.model.rowFailure(), "openai");
    EXPECT_EQ(f.announced().back(), "Couldn’t change OpenAI. Try again.");
    EXPECT_TRUE(f.inlineSettings.lastAnswerWasHosted());

    // A change that succeeds also removes the failure mark left on the OpenAI row.
    runTask(f.model.activate("parlavent", "parlavent"));
    EXPECT_FALSE(f.model.rowFailure());
    EXPECT_TRUE(f.inlineSettings.lastAnswerWasHosted());  // the hosted service keeps it
    EXPECT_EQ(f.announced().back(), "Parlavent Engine is active. Checks now send the selected text to Parlavent Engine.");

    // Supplies what the first attempt lacked, so the same activate call now succeeds. Moving to
    // the user's own key clears the hosted flag.
    f.cloud.selectOpenAI();
    runTask(f.model.activate("openai", "gpt-4o-mini"));
    EXPECT_FALSE(f.inlineSettings.lastAnswerWasHosted());
    EXPECT_TRUE(f.inlineSettings.ownKeyInUse());

    // Raised again because activating OpenAI cleared it; otherwise the next check could not tell
    // whether deactivating did.
    f.inlineSettings.setLastAnswerWasHosted(true);
    runTask(f.model.deactivate("openai"));
    EXPECT_TRUE(f.inlineSettings.lastAnswerWasHosted());  // only deactivating the hosted one clears it
    EXPECT_FALSE(f.entry("openai").selected);
    EXPECT_FALSE(f.inlineSettings.ownKeyInUse());
    EXPECT_EQ(f.announced().back(), "OpenAI is deactivated. Checks no longer send the selected text to OpenAI.");
    runTask(f.model.deactivate("parlavent"));
    EXPECT_FALSE(f.inlineSettings.lastAnswerWasHosted());

    runTask(f.model.disconnect("openai"));
    EXPECT_FALSE(f.entry("openai").connection);
    EXPECT_EQ(f.announced().back(), "OpenAI disconnected.");

    // A failed disconnect marks the row; no reload.
    const size_t before = f.announcer.posts.size();
    runTask(f.model.disconnect("nobody"));
    EXPECT_EQ(f.model.rowFailure(), "nobody");
    EXPECT_EQ(f.announcer.posts.size(), before);  // not in the catalog: nothing to name
}

TEST(CloudAIPanelViewModel, RowsCarryWhatTheViewDraws)
{
    PanelFixture f;
    f.cloud.signIn();
    f.cloud.selectOpenAI();
    runTask(f.model.load());
    // The first argument is the search text, where empty keeps all three rows; the second is the
    // id of the row to draw expanded.
    const QVariantList rows = f.model.rows(QString(), QStringLiteral("anthropic"));
    ASSERT_EQ(rows.size(), 3);
    const QVariantMap openai = rows[1].toMap();
    EXPECT_EQ(openai["name"].toString(), "OpenAI");
    EXPECT_TRUE(openai["active"].toBool());
    EXPECT_EQ(openai["deactivate"].toString(), "connected");
    EXPECT_TRUE(rows[2].toMap()["isExpanded"].toBool());
    EXPECT_EQ(f.model.checkingWithMap()["subtitle"].toString(), "OpenAI · your key");
    // A search without a match gives an empty list, and the title shown in its place quotes the
    // search text.
    EXPECT_TRUE(f.model.rows("zzz", {}).isEmpty());
    EXPECT_EQ(f.model.noMatchTitle("zzz"), "Nothing matches “zzz”");
}

TEST(CloudAIPanelViewModel, TheTypedKeyReachesNeitherLogsNorFiles)
{
    // Outlives the panel in the inner block, so the search for the key also covers what is written
    // while the panel is torn down.
    SecrecyProbe probe;
    {
        PanelFixture f;
        f.cloud.signIn();
        runTask(f.model.load());
        f.model.setApiKeyInput("sk-secret-typed-0042");
        f.cloud.keyCheckOutcome = KeyCheck::Outcome::refused;
        runTask(f.model.connectKey("openai"));
        f.cloud.keyCheckOutcome = KeyCheck::Outcome::accepted;
        // The refused key is still in the field, so the same text goes through both the failing
        // and the succeeding path.
        runTask(f.model.connectKey("openai"));
        EXPECT_EQ(f.model.saveStatus(), SaveStatus::saved);
    }
    probe.expectAbsent({"sk-secret-typed-0042"});
}

TEST(CustomProviderForm, AddingSavesTheDefinitionAndRefusesATakenID)
{
    PanelFixture f;
    f.cloud.signIn();
    runTask(f.model.load());
    // An empty id asks for a form that adds a service; the id of a stored one opens that service
    // for editing.
    auto* form = qobject_cast<CustomProviderFormModel*>(f.model.customForm(QString()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->baseURL(), "https://");
    EXPECT_FALSE(form->canSave());
    form->setId("local");
    form->setName("Local");
    form->setBaseURL(f.cloud.openai.url("/v1").toString());
    // The model's id comes before the bar and the name to show after it.
    form->setModels("llama3 | Llama 3");
    form->setFormat(CustomWireFormat::anthropic);  // the key header follows the format
    EXPECT_EQ(form->auth(), CustomAuthStyle::xAPIKey);
    ASSERT_TRUE(form->canSave());
    bool dismissed = false;
    QObject::connect(form, &CustomProviderFormModel::dismissed, [&] { dismissed = true; });
    runTask(form->save());
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(form->isSaving());
    // Read from the stored configuration, not the form, to check what was really written.
    const Persisted stored = f.cloud.cloud.configurationOrDefault();
    ASSERT_EQ(stored.customProviders.size(), 1u);
    EXPECT_EQ(stored.customProviders[0].wireFormat, CustomWireFormat::anthropic);
    EXPECT_FALSE(stored.customProviders[0].authStyle);  // the format's default is not stored
    ASSERT_TRUE(f.model.connectionView("local"));  // the panel reloaded

    // Adding again with the same id must not take over the stored service (nor its key).
    auto* again = qobject_cast<CustomProviderFormModel*>(f.model.customForm(QString()));
    again->setId("local");
    again->setName("Other");
    again->setBaseURL("https://other.example.com/v1");
    again->setModels("m | M");
    // The id is checked on saving: the form reports a refusal and the stored service keeps its
    // name.
    runTask(again->save());
    EXPECT_EQ(again->refusal(), "An AI service with this ID exists already. Choose another ID.");
    EXPECT_EQ(f.cloud.cloud.configurationOrDefault().customProviders[0].name, "Local");
}

TEST(CustomProviderForm, EditingShowsTheStoredTextsAndRefusalsNameTheAddress)
{
    PanelFixture f;
    f.cloud.signIn();
    auto stored = f.localService();
    // Given as b, a on purpose: the form shows the headers sorted by name, one to a line.
    stored.headers = {{"b", "2"}, {"a", "1"}};
    stored.wireFormat = CustomWireFormat::anthropic;
    // Saved past the panel, which learns of the service only through the load that follows.
    runTask(f.cloud.cloud.saveCustomProvider(stored));
    runTask(f.model.load());

    auto* form = qobject_cast<CustomProviderFormModel*>(f.model.customForm("local"));
    ASSERT_TRUE(form && form->isEditing());
    EXPECT_EQ(form->headers(), "a: 1\nb: 2");
    EXPECT_EQ(form->models(), "llama3 | Llama 3");
    // No header style was stored, so the form shows the one that goes with the Anthropic format.
    EXPECT_EQ(form->auth(), CustomAuthStyle::xAPIKey);
    // Choosing a style by hand ends the link to the format. In the adding test it was left alone
    // and followed the format.
    form->setAuth(CustomAuthStyle::apiKey);
    form->setFormat(CustomWireFormat::openai);  // a chosen header stays
    EXPECT_EQ(form->auth(), CustomAuthStyle::apiKey);

    form->setBaseURL("http://192.168.77.1/v1");  // plain HTTP off this machine
    EXPECT_TRUE(form->addressChangesOrigin());
    runTask(form->save());
    EXPECT_EQ(form->refusal(), "HTTP is only for a service on this computer. Use https://.");
    // The refused address stays in the form; the stored one is unchanged.
    EXPECT_EQ(f.cloud.cloud.configurationOrDefault().customProviders[0].baseURL, stored.baseURL);

    bool dismissed = false;
    QObject::connect(form, &CustomProviderFormModel::dismissed, [&] { dismissed = true; });
    // Removal works even though the form still holds the refused address. The panel drops the row
    // without a separate load.
    runTask(form->remove());
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(f.model.connectionView("local"));
    EXPECT_EQ(f.announced().back(), "Local removed.");
}
