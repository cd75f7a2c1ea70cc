#include "app/overlays_wiring.h"

#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "ui/layers.h"
#include "app/settings_opener.h"
#include "app/web_links.h"
#include "capture/accessibility_writer.h"
#include "capture/ax_attributes.h"
#include "capture/copy_to_read.h"
#include "capture/selection_reader.h"
#include "inline/editor_session.h"
#include "inline/inline_assistant.h"
#include "inline/stored_inline_settings.h"
#include "model/language_tags.h"
#include "overlays/prediction_ghost.h"
#include "platform/linux/x11_mouse_monitor.h"
#include "profiles/profile_store.h"
#include "speech/speaker.h"
#include "speech/voice_choice.h"
#include "model/language_names.h"
#include "translate/reading_frame.h"
#include "ui/current_appearance.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {
// Tab's X key code on the evdev keymaps of X servers, whatever the layout.
constexpr int tabKeyCode = 23;

// Among our overlays only pills (the rewrite pill, the selection pill) are open.
bool onlyPillsOpen()
{
    return std::ranges::all_of(Layers::shared().stack(), [](const auto& layer) { return Layers::isPillKind(layer->kind()); });
}

}  // namespace

OverlaysWiring::OverlaysWiring(OverlaysNeeds needs)
    : m_needs(needs), m_spots(needs.settings.defaults()), m_rewriteCards([this] { return rewriteCardServices(); })
{
}

OverlaysWiring::~OverlaysWiring()
{
    m_selectionPill.reset();
    m_parts.reset();
    m_flow.reset();
}

void OverlaysWiring::follow(InlineAssistant& assistant)
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (m_assistant != nullptr || accessibility == nullptr)
        return;
    m_assistant = &assistant;
    InlineOverlaysServices services{
        .accessibility = *accessibility,
        .secureInput = m_needs.desktop.secureInput,
        .spots = m_spots,
        .updateRequired = &m_needs.cloud().updateRequired,
        .compositing = &m_needs.desktop.compositing,
    };
    services.appName = [this] {
        const auto& target = m_assistant->target();
        if (!target)
            return QString();
        return target->app.localizedName.isEmpty() ? target->app.bundleIdentifier : target->app.localizedName;
    };
    services.appID = [this] { return m_assistant->target() ? m_assistant->target()->app.bundleIdentifier : QString(); };
    services.preferredLanguages = [] { return preferredLanguages(); };
    services.hasWindowLayer = [] { return Layers::shared().hasWindowLayer(); };
    services.ownsTopWindowAt = [this](QPoint at) {
        const std::optional<WindowInfo> top = topWindowAt(m_needs.desktop.workspace.windows(), at);
        return !top || top->processIdentifier == QCoreApplication::applicationPid();
    };
    services.closeCard = [this] { return cards() != nullptr && cards()->close(); };
    services.hasOtherSpots = [this] {
        return m_assistant->target() && m_needs.settings.readingSpots().contains(m_assistant->target()->app.bundleIdentifier);
    };
    services.onlyPillsOpen = onlyPillsOpen;
    services.offersAsk = true;
    services.speaker = [this] { return &m_needs.speaker(); };
    services.signedIn = [this] {
        // The summary points into the status: keep the status alive while reading it.
        const AccountStatus status = m_needs.cloud().account.status();
        return status.summary() != nullptr;
    };
    services.chatReadable = [this, appID = services.appID](const AXElement& focused) {
        return askCards != nullptr && askCards->chatReadable(appID(), focused);
    };
    services.signInDeferred = [this] { return m_needs.settings.isSignInDeferred(m_needs.desktop.clock.now()); };
    services.predictionsActive = [this] {
        return m_assistant->target()
            && m_needs.settings.predictionsActive(m_assistant->target()->app.bundleIdentifier, m_needs.desktop.clock.now());
    };
    services.creditsLine = [this] {
        return InlineParts::creditsLine(m_needs.settings.lastAnswerWasHosted(), m_needs.cloud().account.status(),
                                        m_needs.desktop.clock.now());
    };
    m_services.emplace(std::move(services));
    m_flow.emplace(InlineFlowInputs{
        .assistant = assistant,
        .accessibility = [&desktop = m_needs.desktop] { return desktop.accessibilityPort(); },
        .updateRequired = m_needs.cloud().updateRequired,
        .rewriteCards = m_rewriteCards,
        .writer = m_needs.writer,
        .problemReports = [this]() -> ProblemReportWindow& { return problemReports(); },
        .askCards = askCards,
    });
    m_parts = std::make_unique<InlineParts>(InlinePartsInputs{
        .assistant = assistant,
        .flow = *m_flow,
        .maker = *this,
        .settings = m_needs.settings,
        .clock = m_needs.desktop.clock,
    });
    QObject::connect(m_parts.get(), &InlineParts::signInRequested, m_parts.get(), [this] { signIn(); });
}

SelectionPill* OverlaysWiring::startSelectionPill(SelectionPillNeeds needs)
{
    if (m_selectionPill)
        return nullptr;
    DesktopPorts& desktop = m_needs.desktop;
    SelectionPillServices services{
        .makeMouse = []() -> std::unique_ptr<MouseMonitor> { return std::make_unique<X11MouseMonitor>(); },
        .workspace = desktop.workspace,
        .clock = desktop.clock,
        .settings = m_needs.settings,
        .spots = m_spots,
        .speaker = m_needs.speaker(),
        .ownProcessId = QCoreApplication::applicationPid(),
    };
    services.pillOn = needs.pillOn;
    services.pillAllowed = needs.pillAllowed;
    services.trusted = needs.trusted;
    services.secureInput = [&desktop] { return desktop.secureInput.isEnabled(); };
    services.readSelection = [reader = needs.reader] {
        SelectionReader* selections = reader();
        return selections ? selections->readContext(false, 0.3) : SelectionRead{};
    };
    services.elementFrame = [&desktop](const AXElement& element) -> std::optional<QRectF> {
        Accessibility* accessibility = desktop.accessibilityPort();
        return accessibility ? axFrame(*accessibility, element) : std::nullopt;
    };
    services.applicationElement = [&desktop](qint64 processId) {
        Accessibility* accessibility = desktop.accessibilityPort();
        return accessibility ? accessibility->applicationElement(processId) : AXElement{};
    };
    services.watchWindows = [&desktop](qint64 processId, std::function<void()> moved) -> std::shared_ptr<void> {
        Accessibility* accessibility = desktop.accessibilityPort();
        return accessibility ? watchAppWindows(*accessibility, processId, std::move(moved)) : nullptr;
    };
    services.enableManualAccessibility = [&desktop, reader = needs.reader](qint64 processId) {
        Accessibility* accessibility = desktop.accessibilityPort();
        if (SelectionReader* selections = reader(); selections && accessibility)
            selections->enableManualAccessibility(processId, accessibility->applicationElement(processId));
    };
    services.copySelection = [&copy = needs.copyToRead](std::stop_token token) { return copy.copyToRead(std::move(token)); };
    services.mayShow = [] { return Layers::shared().isClear(Layers::Kind::selectionPill); };
    services.compositing = &desktop.compositing;
    services.announcer = &desktop.announcer;
    m_selectionPill = std::make_unique<SelectionPill>(std::move(services));
    QObject::connect(m_selectionPill.get(), &SelectionPill::turnOffRequested, m_selectionPill.get(),
                     [this](const QString& bundleID, const QString& name, bool forAnHour) {
                         m_needs.settings.turnOff(bundleID, name, forAnHour, m_needs.desktop.clock.now());
                     });
    m_selectionPill->start();
    return m_selectionPill.get();
}

std::unique_ptr<InlineOverlays> OverlaysWiring::makeOverlays()
{
    return std::make_unique<InlineOverlays>(*m_services);
}

std::unique_ptr<MouseMonitor> OverlaysWiring::makeMouse()
{
    return std::make_unique<X11MouseMonitor>();
}

// The badge menu's Sign In: Settings at the account, and the sign-in.
void OverlaysWiring::signIn()
{
    if (!m_cardsNeeds)
        return;
    m_cardsNeeds->settings.openSettings(SettingsTab::account);
    m_cardsNeeds->cloud.account.startSignIn(false);
}

// The prediction reaches the followed session through the assistant: a session that has ended
// answers nothing.
InlinePredictions OverlaysWiring::makePredictions()
{
    DesktopPorts& desktop = m_needs.desktop;
    InlinePredictions made{.keys = desktop.makeKeyTap(), .ghost = std::make_unique<PredictionGhost>(&desktop.compositing), .controller = {}};
    PredictionServices services{.settings = m_needs.settings, .clock = desktop.clock, .keys = *made.keys, .view = *made.ghost};
    services.ask = [this](PredictRequest request) { return m_needs.cloud().operations().predict(std::move(request)); };
    services.hostedOn = [&settings = m_needs.settings] { return settings.predictOn(); };
    services.ownKeyOn = [&settings = m_needs.settings] { return settings.predictOwnKeyOn(); };
    services.secureInputOn = [&desktop] { return desktop.secureInput.isEnabled(); };
    services.onlyPillsOpen = onlyPillsOpen;
    services.steering = [this] { return m_needs.profiles().defaultProfile().steeringContext(); };
    services.languages = [this]() -> std::optional<QStringList> {
        CloudWiring& cloud = m_needs.cloud();
        cloud.refreshOfferedLanguages();
        return normalizedLanguageTags(cloud.offeredLanguages().check(), 10);
    };
    services.caretSpot = [this](qint64 location, const QString& text) -> std::optional<EditorGeometry::CaretSpot> {
        const auto spot = m_flow->caretSpot(location, text);
        return spot ? std::optional(PredictionController::spotInPoints(*spot, desktopPanelScreens())) : std::nullopt;
    };
    services.visibleFrame = [this]() -> std::optional<QRectF> {
        EditorSession* session = m_assistant->session();
        const auto visible = session ? session->geometry().visibleFrame() : std::nullopt;
        return visible ? std::optional(panelPointsFromAccessibility(*visible, desktopPanelScreens())) : std::nullopt;
    };
    services.liveCaret = [this] { return m_flow->liveCaret(); };
    services.write = [this](qint64 location, QString text) { return m_flow->writePrediction(location, std::move(text)); };
    services.postTab = [&desktop] { desktop.keyPoster.postKeystroke(tabKeyCode, Qt::NoModifier); };
    services.announce = [&desktop](const QString& text, std::function<bool()> still) {
        desktop.announcer.post(text, std::move(still));
    };
    services.darkAppearance = [] { return CurrentAppearance::instance().colorScheme() == ColorScheme::dark; };
    made.controller = std::make_unique<PredictionController>(std::move(services));
    return made;
}

std::unique_ptr<InlineCards> OverlaysWiring::makeCards(MouseMonitor& mouse)
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (!m_cardsNeeds || accessibility == nullptr)
        return nullptr;
    auto app = [this] {
        const auto& target = m_assistant->target();
        return target ? std::optional(target->app) : std::nullopt;
    };
    auto cards = std::make_unique<InlineCards>(inlineCardsServices(
        *m_cardsNeeds, {.accessibility = *accessibility, .settings = m_needs.settings, .app = app, .mouse = &mouse}));
    connectCardsRequests(*cards, *m_cardsNeeds, m_needs.settings);
    return cards;
}

ProblemReportWindow& OverlaysWiring::problemReports()
{
    if (!m_problemReports) {
        CloudWiring& cloud = m_needs.cloud();
        const CloudOperations operations = cloud.operations();
        m_problemReports = std::make_unique<ProblemReportWindow>(ProblemReportWindow::Inputs{
            .workspace = m_needs.desktop.workspace,
            .ownProcessId = QCoreApplication::applicationPid(),
            .reports = {.deliver =
                            [operations](AppProblemReport report) { return operations.sendProblemReport(std::move(report)); },
                        .announcer = &m_needs.desktop.announcer,
                        .clock = &m_needs.desktop.clock},
        });
    }
    return *m_problemReports;
}

RewriteCardFactory::Services OverlaysWiring::rewriteCardServices()
{
    CloudWiring& cloud = m_needs.cloud();
    const CloudOperations operations = cloud.operations();
    DesktopPorts& desktop = m_needs.desktop;
    Speaker& speaker = m_needs.speaker();
    RewriteCardFactory::Services services;
    services.model = {
        .store = &m_needs.profiles(),
        .suggestions =
            [operations](SuggestionRequest request, CheckObservers observers, std::stop_token token) {
                return operations.suggestions(std::move(request), std::move(observers), std::move(token));
            },
        .catalogSnapshot = [operations] { return operations.catalogSnapshot(); },
        .translate =
            [operations](TranslationRequest request, QUuid key, TranslateClient::OnArrival arrived, std::stop_token token) {
                return operations.translate(std::move(request), key, std::move(arrived), std::move(token));
            },
        .preferredLanguages = [] { return preferredLanguages(); },
        .accountTier = [&cloud] { return cloud.accountTier(); },
        .markSawSuggestion = m_needs.markSawSuggestion ? m_needs.markSawSuggestion : [] {},
        .announcer = &desktop.announcer,
        .clock = &desktop.clock,
        .reports = cloud.reportServices(),
    };
    services.view = {
        .speaker = &speaker,
        .voices = [&speaker] { return speaker.voiceChoice(); },
        .pasteboard = &desktop.pasteboard,
        .announcer = &desktop.announcer,
        .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
        .upgradeLink = web_links::upgradeURL(),
        .contactLink = web_links::moreUseMailURL(),
        .refusalMessage = [&cloud] { return cloud.refusalMessage(); },
        .pickableLanguages = [&speaker] { return spokenLanguages(speaker.voiceChoice().voices); },
    };
    services.clientRefused = [&cloud] { return cloud.updateRequired.isOutdated(); };
    return services;
}
