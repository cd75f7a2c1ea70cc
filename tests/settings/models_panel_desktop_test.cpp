// The AI services panel in the Settings window on the test desktop, used as a new user would:
// signed in through the browser, they open the OpenAI row, paste a key from the clipboard, pick its
// model, and see the "Checking with" card name it, and the next check goes there; then they add a
// service on this machine, pick one of its models in the menu, and remove it again. The cloud
// operations are the app's own, against the fake account service as a program, with its
// OpenAI-format service on 127.0.0.1 standing in for OpenAI itself; the clipboard belongs to
// another program (xclip) and Ctrl+V goes through the X server (xdotool).
#include "cloud/account/loopback_listener.h"
#include "cloud/net/redirect_safe_transports.h"
#include "cloud/providers/key_check.h"
#include "cloud/providers/openai_model_port_adapter.h"
#include "cloud/providers/own_key_transports.h"
#include "platform/language_recognizer.h"
#include "settings/models/cloud_ai_panel_view_model.h"
#include "support/cloud/account/fake_account_service.h"
#include "support/common/run_task.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_keychain.h"
#include "support/review/review_fakes.h"
#include "support/settings/settings_fixture.h"
#include "support/ui/view_harness.h"
#include "ui/menu_anchor.h"

#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>

#include <variant>

using namespace std::chrono_literals;

namespace {

// The fake account service as a program, with its OpenAI-format service one port above it. What
// it served is read from the lines it prints.
class FakeServiceProgram {
public:
    FakeServiceProgram()
    {
        const QString program = qEnvironmentVariable("PARLAVENT_FAKE_ACCOUNT_SERVICE");
        port = qEnvironmentVariable("PARLAVENT_LOCAL_SERVICES_PORT").toUShort();
        if (program.isEmpty() || port == 0)
            return;
        key = QStringLiteral("sk-local-%1").arg(QRandomGenerator::global()->generate());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Ends with this test program, also when it crashes: the port stays free for the next run.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(program,
                        {QString::number(port), QStringLiteral("--fix"), QStringLiteral("teh"), QStringLiteral("the"),
                         QStringLiteral("--openai"), QString::number(port + 1), key});
        m_started = waitForCondition([this] { return served().contains(origin()); }, 10000);
    }
    ~FakeServiceProgram()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    bool isRunning() const { return m_started; }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QUrl openAIBaseURL() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/v1").arg(port + 1)); }
    QString served()
    {
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }

    quint16 port = 0;
    QString key;

private:
    QProcess m_process;
    QString m_output;
    bool m_started = false;
};

// The app's cloud operations, with the account service and the hosted API at the program, and
// OpenAI at its OpenAI-format service (the key check and the checks alike).
CloudOperations::Parts partsAgainst(const FakeServiceProgram& service, Keychain& keychain, const QString& folder,
                                    const LanguageRecognizer& recognizer)
{
    Clock& clock = Clock::system();
    CloudOperations::Parts parts;
    parts.registry =
        ProviderRegistry(true, [](const QString&) { return std::optional<QString>(); });  // no key in the environment
    parts.providersFolder = folder;
    parts.keychain = &keychain;
    parts.accountAPI = AccountAPI::live(clock);
    parts.accountAPI.endpoints = {QUrl(service.origin()), QUrl(service.origin() + QStringLiteral("/v1")), QStringLiteral("mac")};
    parts.listen = LoopbackListener::listen;
    parts.deviceName = [] { return std::optional<QString>(QStringLiteral("desk")); };
    parts.destinationValidator = ProviderDestinationValidator::live();
    parts.hostedBaseURL = parts.accountAPI.endpoints.hostedServiceBaseURL;
    parts.hostedTransport = [](HttpRequest request, std::stop_token token) {
        return redirectSafeData(std::move(request), std::move(token));
    };
    parts.hostedStreamTransport = [](HttpRequest request, std::stop_token token) {
        return redirectSafeLineStream(std::move(request), std::move(token));
    };
    parts.keyCheckTransports = KeyCheck::Transports::live(clock);
    parts.clock = &clock;
    parts.languageRecognizer = &recognizer;
    const QUrl openAI = service.openAIBaseURL();
    parts.keyCheck = [openAI, transports = parts.keyCheckTransports](KeyCheck::Destination destination, QString key) {
        if (std::holds_alternative<KeyCheck::OpenAI>(destination)) {
            KeyCheck::Custom custom;
            custom.baseURL = openAI;
            custom.privateNetwork = true;  // the service is on this machine
            destination = custom;
        }
        return KeyCheck::check(std::move(destination), std::move(key), ProviderDestinationValidator::live(), transports);
    };
    parts.cloudAdapter = [openAI, &clock](const CloudProvider& provider, const QString& credential, const QString& modelID,
                                          const CloudOperations::HostedScope&) -> std::unique_ptr<ModelPort> {
        if (provider.rawValue() != u"openai")
            return nullptr;
        OpenAIModelPortAdapter::Configuration configuration;
        configuration.apiKey = credential;
        configuration.model = modelID;
        configuration.providerID = provider.rawValue();
        configuration.baseURL = openAI;
        configuration.auth = CustomAuthStyle::bearer;
        configuration.validateDestination = [](QUrl) -> QCoro::Task<> { co_return; };
        configuration.tokenFields = &TokenFields::shared();
        configuration.transport = [](HttpRequest request, std::stop_token token) {
            return redirectRefusingData(std::move(request), std::move(token));
        };
        configuration.streamTransport = sameOriginStreamTransport();
        configuration.clock = &clock;
        return std::make_unique<OpenAIModelPortAdapter>(std::move(configuration));
    };
    return parts;
}

// The first visible item named `name` under `item`.
QQuickItem* visibleItem(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = visibleItem(child, name))
            return found;
    return nullptr;
}

struct ModelsDesktop {
    FakeServiceProgram service;
    InMemoryKeychain keychain;
    QTemporaryDir folder;
    FixedLanguageRecognizer recognizer{LanguageHypothesis{QStringLiteral("en"), 0.9}};
    CloudOperations cloud{partsAgainst(service, keychain, folder.path(), recognizer)};
    FakeInlineSettings inlineSettings;
    RecordingAnnouncer announcer;
    CloudAIPanelViewModel panel{cloud, services()};
    SettingsFixture settings;  // the Settings window's model, gone after its view
    ViewHarness view;

    CloudAIPanelViewModel::Services services()
    {
        CloudAIPanelViewModel::Services made;
        made.inlineSettings = &inlineSettings;
        made.announcer = &announcer;
        return made;
    }
    // The Settings window, its tab set to the models panel (the sidebar never offers it).
    bool open()
    {
        settings.model->setPanel(SettingsTab::models, {},
                                 {{QStringLiteral("cloudAI"), QVariant::fromValue<QObject*>(&panel)}});
        if (!view.load("SettingsView", {{"model", QVariant::fromValue<QObject*>(settings.model.get())}}))
            return false;
        view.window()->requestActivate();
        if (!QTest::qWaitForWindowActive(view.window()))
            return false;
        QQuickItem* tab = view.find("settingsPanel");
        if (!tab)
            return false;
        tab->setProperty("tab", QStringLiteral("models"));
        return until([this] { return panel.isLoaded() && shown("models.checkingWithTitle"); });
    }
    // Lets time pass, for the network, the fades and the delayed spinners, until `done`.
    bool until(const std::function<bool()>& done, int milliseconds = 10000)
    {
        return waitForCondition(
            [&] {
                view.clock.advance(100ms);
                view.settle();
                return done();
            },
            milliseconds);
    }
    bool shown(const QString& name) const { return visibleItem(view.window()->contentItem(), name) != nullptr; }
    QString text(const QString& name) const
    {
        QQuickItem* item = visibleItem(view.window()->contentItem(), name);
        return item ? item->property("text").toString() : QString();
    }
    void click(const QString& name)
    {
        QQuickItem* item = visibleItem(view.window()->contentItem(), name);
        ASSERT_TRUE(item) << name.toStdString();
        view.click(item);
    }
};

// The custom-service dialog: a window of its own over the Settings window.
struct Dialog {
    QQuickWindow* window = nullptr;

    QQuickItem* item(const QString& name) const { return window ? visibleItem(window->contentItem(), name) : nullptr; }
    void click(const QString& name) const
    {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        const QPoint point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
    }
    QString text(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("(none)");
    }
    void type(const QString& name, const QString& text) const
    {
        click(name);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);  // over what the field holds ("https://")
        for (const QChar c : text) {  // typed key by key (the text is ASCII)
            if (c == u'\n')
                QTest::keyClick(window, Qt::Key_Return);
            else
                QTest::keyClick(window, c.toLatin1());
        }
    }
};

// Signs in as the app does: the browser opens the authorize page, and the loopback listener
// takes the code back.
bool signIn(CloudOperations& cloud)
{
    const AccountSignInAttempt attempt = runTask(cloud.account().startBrowserSignIn(false));
    const QList<BrowserVisit> visits = runTask(browse(attempt.authorizationURL));
    return !visits.isEmpty() && waitForCondition([&] { return runTask(cloud.hasAccountSession()); });
}

TEST(ModelsPanelDesktop, ANewUserPastesAKeyActivatesItThenAddsPicksAndRemovesAService)
{
    ModelsDesktop d;
    ASSERT_TRUE(d.service.isRunning())
        << "PARLAVENT_FAKE_ACCOUNT_SERVICE and PARLAVENT_LOCAL_SERVICES_PORT name the fake service\n"
        << d.service.served().toStdString();
    ASSERT_TRUE(signIn(d.cloud)) << d.service.served().toStdString();
    ASSERT_TRUE(d.open()) << d.view.errors().toStdString();
    EXPECT_EQ(d.text("models.checkingWithTitle"), "Parlavent Engine");

    // The OpenAI row opens on its set-up pane; the key comes from another program's clipboard.
    d.click("models.setUp.openai");
    ASSERT_TRUE(d.until([&] { return d.shown("models.setUpPane.openai") && d.shown("models.apiKey"); }));
    QProcess clipboard;
    clipboard.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-quiet")});
    ASSERT_TRUE(clipboard.waitForStarted());
    clipboard.write(d.service.key.toUtf8());
    clipboard.closeWriteChannel();
    ASSERT_TRUE(d.until([] {
        QProcess read;
        read.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
        return read.waitForFinished(2000) && !read.readAll().isEmpty();
    }));
    d.click("models.apiKey");
    ASSERT_TRUE(d.until([&] { return d.view.find("models.apiKey")->hasActiveFocus(); }));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+v")}),
              0);
    ASSERT_TRUE(d.until([&] { return d.panel.apiKeyInput() == d.service.key; })) << "the paste did not reach the key field";
    EXPECT_FALSE(d.shown("models.apiKeyPlaceholder"));
    clipboard.kill();
    clipboard.waitForFinished();

    d.click("models.save");
    ASSERT_TRUE(d.until([&] { return d.shown("models.activate.openai"); })) << d.service.served().toStdString();
    // The key was checked with the service itself before it was stored.
    EXPECT_TRUE(d.service.served().contains("openai: GET /v1/models key=accepted")) << d.service.served().toStdString();
    EXPECT_TRUE(d.panel.apiKeyInput().isEmpty());
    EXPECT_FALSE(d.panel.unverifiedProviderID());
    ASSERT_TRUE(d.until([&] { return !d.announcer.posts.empty(); }));
    EXPECT_EQ(d.announcer.posts.back().text, "OpenAI connected.");

    // OpenAI offers one model: "Activate" picks it.
    d.click("models.activate.openai");
    ASSERT_TRUE(d.until([&] { return d.text("models.checkingWithTitle") == u"GPT-4o mini"; }))
        << d.text("models.checkingWithTitle").toStdString();
    EXPECT_EQ(d.text("models.checkingWithSubtitle"), "OpenAI \u00B7 your key");
    EXPECT_TRUE(d.shown("models.active.openai"));

    // The next check goes to that service, with that key.
    SuggestionRequest request;
    request.text = QStringLiteral("I saw teh cat.");
    // Streamed, as the review asks for it: each group of fixes as it arrives.
    std::vector<Suggestion> streamed;
    CheckObservers observers;
    observers.suggestions = [&streamed](const std::vector<Suggestion>& group) {
        streamed.insert(streamed.end(), group.begin(), group.end());
    };
    SuggestionResponse response;
    try {
        response = runTask(d.cloud.suggestions(request, observers));
    } catch (const std::exception& error) {
        FAIL() << "the check failed: " << error.what() << "\n" << d.service.served().toStdString();
    }
    EXPECT_TRUE(d.service.served().contains("openai: POST /v1/chat/completions key=accepted"))
        << d.service.served().toStdString();
    EXPECT_EQ(response.suggestions.size(), 1u);
    EXPECT_EQ(streamed.size(), 1u);

    // A service on this machine: added through the dialog, then removed again.
    d.click("models.addService");
    QQuickWindow* dialogWindow = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == u"models.customServiceDialog")
            dialogWindow = qobject_cast<QQuickWindow*>(window);
    ASSERT_TRUE(dialogWindow);
    ASSERT_TRUE(d.until([&] { return dialogWindow->isExposed(); }));
    const Dialog dialog{dialogWindow};
    EXPECT_EQ(dialog.item("customService.title")->property("text").toString(), "Add an AI service");
    dialog.type("customService.id", "local");
    dialog.type("customService.name", "Local Llama");
    dialog.type("customService.apiRoot", d.service.openAIBaseURL().toString());
    EXPECT_EQ(dialog.text("customService.privacyLine"), "Your text and key will go to 127.0.0.1, on this computer.");
    dialog.type("customService.models", "llama3 | Llama 3\nqwen3 | Qwen 3");
    ASSERT_TRUE(d.until([&] { return dialog.item("customService.save")->isEnabled(); }))
        << dialog.text("customService.id").toStdString() << " | " << dialog.text("customService.name").toStdString() << " | "
        << dialog.text("customService.apiRoot").toStdString() << " | " << dialog.text("customService.models").toStdString();
    dialog.click("customService.save");
    ASSERT_TRUE(d.until([&] { return d.shown("models.row.local") && !dialogWindow->isVisible(); }));
    EXPECT_EQ(d.text("models.name.local"), "Local Llama");
    ASSERT_EQ(d.cloud.configurationOrDefault().customProviders.size(), 1u);

    // A service on this machine needs no key: its two models are offered in a real menu.
    d.click("models.modelMenu.local");
    auto* anchor = qobject_cast<MenuAnchor*>(d.view.property("models.modelMenu.local", "menuAnchor").value<QObject*>());
    ASSERT_TRUE(anchor);
    ASSERT_TRUE(d.until([&] { return anchor->openMenu() && anchor->openMenu()->isVisible(); }));
    QMenu* menu = anchor->openMenu();
    const QList<QAction*> choices = menu->actions();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0]->text(), "Llama 3");
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(choices[1]).center());
    ASSERT_TRUE(d.until([&] { return d.text("models.checkingWithTitle") == u"Qwen 3"; }))
        << d.text("models.checkingWithTitle").toStdString();
    EXPECT_TRUE(d.shown("models.active.local"));
    EXPECT_FALSE(d.shown("models.active.openai"));

    d.click("models.edit.local");
    ASSERT_TRUE(d.until([&] { return dialogWindow->isVisible() && dialog.item("customService.remove"); }));
    dialog.click("customService.remove");
    ASSERT_TRUE(d.until([&] { return dialog.item("customService.confirmRemoveButton") != nullptr; }));
    dialog.click("customService.confirmRemoveButton");
    ASSERT_TRUE(d.until([&] { return !d.shown("models.row.local") && !dialogWindow->isVisible(); }));
    EXPECT_TRUE(d.cloud.configurationOrDefault().customProviders.empty());
    // The removed service ran the checks: the account's service takes over.
    EXPECT_EQ(d.text("models.checkingWithTitle"), "Parlavent Engine");
}

}  // namespace
