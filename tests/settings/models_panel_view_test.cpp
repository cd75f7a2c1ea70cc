// The AI services panel drawn offscreen over the panel model and real cloud operations: the
// skeleton until the first load, search, a row's set-up pane with the key form, and the
// custom-service form.

#include "settings/models/cloud_ai_panel_view_model.h"
#include "settings/models/custom_provider_form_model.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/run_task.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/recording_links.h"
#include "support/review/review_fakes.h"
#include "support/ui/view_harness.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct PanelView {
    CloudOperationsFixture cloud{true};
    FakeInlineSettings inlineSettings;
    RecordingAnnouncer announcer;
    RecordingLinks links;
    std::vector<QUrl>& opened = links.opened;
    CloudAIPanelViewModel model{cloud.cloud, services()};
    ViewHarness view;

    CloudAIPanelViewModel::Services services()
    {
        CloudAIPanelViewModel::Services made;
        made.inlineSettings = &inlineSettings;
        made.announcer = &announcer;
        made.links = &links;
        return made;
    }

    bool load()
    {
        return view.load("ModelsView", {{"cloudAI", QVariant::fromValue<QObject*>(&model)}, {"width", 640}, {"height", 600}});
    }
    // Waits for the panel's own load.
    void loaded()
    {
        for (int i = 0; i < 50 && !model.isLoaded(); ++i)
            view.settle();
        ASSERT_TRUE(model.isLoaded());
        view.settle();
        view.clock.advance(std::chrono::milliseconds(500));  // the content's fade
        view.settle();
    }
    bool shown(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
    void type(const QString& name, const QString& text)
    {
        QQuickItem* field = view.find(name);
        ASSERT_TRUE(field) << name.toStdString();
        field->forceActiveFocus();
        field->setProperty("text", text);
        QMetaObject::invokeMethod(field, "textEdited");
        view.settle();
    }
};

}  // namespace

TEST(ModelsView, SkeletonUntilLoadedThenCardAndRowsFollowTheSearch)
{
    PanelView p;
    p.cloud.signIn();
    p.cloud.selectOpenAI();
    const auto gate = std::make_shared<AsyncEvent>();
    p.cloud.keychain.readGates.push_back(gate);
    ASSERT_TRUE(p.load()) << p.view.errors().toStdString();
    EXPECT_TRUE(p.shown("models.skeleton"));
    EXPECT_EQ(p.view.findAll("models.skeletonRow").size(), 4);
    EXPECT_TRUE(p.shown("models.addService"));  // the header works while loading
    gate->set();
    p.loaded();

    EXPECT_FALSE(p.view.find("models.skeleton"));
    EXPECT_EQ(p.view.text("models.checkingWithTitle"), "GPT-4o mini");
    EXPECT_EQ(p.view.text("models.checkingWithSubtitle"), "OpenAI · your key");
    EXPECT_TRUE(p.shown("models.active.openai"));
    EXPECT_FALSE(p.shown("models.signIn.parlavent"));

    p.view.rootObject()->setProperty("searchText", "anthro");
    p.view.settle();
    EXPECT_FALSE(p.view.find("models.checkingWithTitle"));  // hidden while searching
    EXPECT_TRUE(p.shown("models.row.anthropic"));
    EXPECT_FALSE(p.view.find("models.row.openai"));

    p.view.rootObject()->setProperty("searchText", "gemini");
    p.view.settle();
    EXPECT_TRUE(p.shown("models.noMatch"));
    EXPECT_FALSE(p.shown("models.servicesSection"));
    p.view.click("models.clearSearch");
    p.view.settle();
    EXPECT_EQ(p.view.rootObject()->property("searchText").toString(), "");
    EXPECT_TRUE(p.shown("models.searchPlaceholder"));
    EXPECT_TRUE(p.shown("models.checkingWithTitle"));
}

TEST(ModelsView, SetUpOpensTheKeyFormWhichSavesTheKey)
{
    PanelView p;
    p.cloud.signIn();
    p.cloud.environment.insert("ANTHROPIC_API_KEY", "sk-env");
    ASSERT_TRUE(p.load()) << p.view.errors().toStdString();
    p.loaded();

    ASSERT_TRUE(p.shown("models.setUp.anthropic"));
    p.view.click("models.setUp.anthropic");
    p.view.settle();
    EXPECT_EQ(p.view.rootObject()->property("expandedProviderID").toString(), "anthropic");
    ASSERT_TRUE(p.shown("models.setUpPane.anthropic"));
    EXPECT_TRUE(p.shown("models.getKey"));
    EXPECT_TRUE(p.shown("models.useEnvironment.ANTHROPIC_API_KEY"));
    EXPECT_FALSE(p.view.property("models.save", "enabled").toBool());
    EXPECT_TRUE(p.shown("models.apiKeyPlaceholder"));
    EXPECT_EQ(p.view.property("models.apiKey", "echoMode").toInt(), 2);  // masked: nothing copies or drags out

    p.type("models.apiKey", "  \n ");
    EXPECT_FALSE(p.view.property("models.save", "enabled").toBool());
    p.type("models.apiKey", "sk-ant-typed");
    EXPECT_FALSE(p.shown("models.apiKeyPlaceholder"));
    EXPECT_EQ(p.model.apiKeyInput(), "sk-ant-typed");
    ASSERT_TRUE(p.view.property("models.save", "enabled").toBool());

    p.view.click("models.learnMore");
    ASSERT_EQ(p.opened.size(), 1u);
    EXPECT_EQ(p.opened[0].path(), "/go/own-key");

    p.view.click("models.save");
    for (int i = 0; i < 50 && p.model.saveStatus() != CloudAIPanelViewModel::SaveStatus::saved; ++i)
        p.view.settle();
    p.view.settle();
    // Connected: the row collapses by itself and offers Disconnect.
    EXPECT_FALSE(p.shown("models.setUpPane.anthropic"));
    EXPECT_TRUE(p.shown("models.disconnect.anthropic"));
    EXPECT_EQ(p.view.rootObject()->property("expandedProviderID").toString(), "anthropic");

    p.view.click("models.disconnect.anthropic");
    for (int i = 0; i < 50 && p.view.rootObject()->property("expandedProviderID").toString() != ""; ++i)
        p.view.settle();
    EXPECT_EQ(p.view.rootObject()->property("expandedProviderID").toString(), "");
}

TEST(ModelsView, TheCustomServiceFormEnablesAddOnlyForAValidDefinition)
{
    PanelView p;
    p.cloud.signIn();
    runTask(p.model.load());
    auto* form = qobject_cast<CustomProviderFormModel*>(p.model.customForm(QString()));
    ASSERT_TRUE(p.view.load("CustomProviderForm", {{"form", QVariant::fromValue<QObject*>(form)}, {"width", 380}}))
        << p.view.errors().toStdString();
    EXPECT_EQ(p.view.text("customService.title"), "Add an AI service");
    EXPECT_FALSE(p.shown("customService.remove"));
    EXPECT_FALSE(p.view.property("customService.save", "enabled").toBool());
    EXPECT_EQ(p.view.text("customService.save"), "Add");

    p.type("customService.id", "gateway");
    p.type("customService.name", "Gateway");
    p.type("customService.apiRoot", "http://localhost:11434/v1");
    EXPECT_EQ(p.view.text("customService.privacyLine"), "Your text and key will go to localhost, on this computer.");
    form->setModels("llama3 | Llama 3");
    p.view.settle();
    EXPECT_TRUE(p.view.property("customService.save", "enabled").toBool());

    p.type("customService.environment", "OPENAI_API_KEY");
    EXPECT_EQ(p.view.text("customService.environmentNote"), "OPENAI_API_KEY is read only by OpenAI. Use another name.");
    EXPECT_FALSE(p.view.property("customService.save", "enabled").toBool());

    // Return saves nothing while Add is disabled; Escape closes the form.
    QSignalSpy dismissed(p.view.rootObject(), SIGNAL(dismiss()));
    p.view.pressKey(Qt::Key_Return);
    p.view.settle();
    EXPECT_FALSE(form->isSaving());
    EXPECT_TRUE(p.cloud.cloud.configurationOrDefault().customProviders.empty());
    EXPECT_EQ(dismissed.count(), 0);
    p.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(dismissed.count(), 1);
}
