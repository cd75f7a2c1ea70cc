/*
 * Connects the inline overlays, cards, predictions and the selection pill to the desktop, the
 * cloud, the settings and the profiles. The environment classes here are adapters: the overlays
 * ask them questions, and they pass these on to the models in m_needs. follow() builds the flow
 * and then the parts for one assistant, and the parts come back to this object as their maker of
 * overlays, mouse monitors, predictions and cards. startSelectionPill() works apart from follow(),
 * with an environment of its own, but shares m_spots and the settings with it. Cards and the badge
 * menu's sign-in also depend on m_cardsNeeds being set.
 */
#include "app/overlays_wiring.h"

#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/profiles_wiring.h"
#include "ui/layers.h"
#include "app/settings_opener.h"
#include "app/translate_wiring.h"
#include "app/web_links.h"
#include "capture/accessibility_source.h"
#include "capture/accessibility_trust.h"
#include "capture/accessibility_writer.h"
#include "capture/ax_attributes.h"
#include "capture/copy_to_read.h"
#include "capture/selection_reader.h"
#include "inline/editor_session.h"
#include "inline/inline_assistant.h"
#include "inline/stored_inline_settings.h"
#include "model/language_tags.h"
#include "overlays/prediction_ghost.h"
#include "platform/link_opener.h"
#include "platform/linux/x11_mouse_monitor.h"
#include "profiles/profile_store.h"
#include "setup/onboarding_progress.h"
#include "speech/speaker.h"
#include "model/language_names.h"
#include "translate/reading_frame.h"
#include "ui/current_appearance.h"

#include <QCoreApplication>

namespace {
// Tab's X key code on the evdev keymaps of X servers, whatever the layout.
constexpr int tabKeyCode = 23;

// Among our overlays only pills (the rewrite pill, the selection pill) are open.
bool onlyPillsOpen()
{
    // An empty stack answers true as well, since all_of holds for an empty range: the question is
    // whether anything other than a pill is open.
    return std::ranges::all_of(Layers::shared().stack(), [](const auto& layer) { return Layers::isPillKind(layer->kind()); });
}

}  // namespace

namespace {

// The rewrite and translate cards over the cloud, built after the overlays: each answer asks it
// anew.
class CloudRewriteEnvironment final : public RewriteCardEnvironment {
public:
    // Keeps a reference to the needs, not a copy, so the object passed in has to outlive this
    // environment.
    explicit CloudRewriteEnvironment(OverlaysNeeds& needs) : m_needs(needs) {}

    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers,
                                                std::stop_token token) override
    {
        return m_needs.cloud.operations().suggestions(std::move(request), std::move(observers), std::move(token));
    }
    QCoro::Task<TranslationResult> translate(TranslationRequest request, QUuid key, TranslateClient::OnArrival arrived,
                                             std::stop_token token) override
    {
        return m_needs.cloud.operations().translate(std::move(request), key, std::move(arrived), std::move(token));
    }
    // The leading :: is needed: without it the name would find this method and call itself without
    // end.
    QStringList preferredLanguages() const override { return ::preferredLanguages(); }
    std::optional<AccountTier> accountTier() const override { return m_needs.cloud.accountTier(); }
    void markSawSuggestion() override { m_needs.onboarding.markSawSuggestion(); }
    std::optional<QString> refusalMessage() const override { return m_needs.cloud.refusalMessage(); }
    bool clientRefused() const override { return m_needs.cloud.updateRequired.isOutdated(); }

private:
    OverlaysNeeds& m_needs;
};

}  // namespace

// The needs are copied, not moved, because the next initializer still reads the parameter. The
// rewrite environment is given the member m_needs, since a reference to the parameter would dangle
// once the constructor returns.
OverlaysWiring::OverlaysWiring(OverlaysNeeds needs)
    : m_needs(needs), m_spots(needs.settings.defaults()),
      m_rewriteEnvironment(std::make_unique<CloudRewriteEnvironment>(m_needs)),
      m_rewriteCards(*this)
{
}

OverlaysWiring::~OverlaysWiring()
{
    // Users go before what they use. The parts hold a reference to the flow, so they must be gone
    // when it is destroyed; the explicit resets keep this order even if the members are declared
    // in another one.
    m_selectionPill.reset();
    m_parts.reset();
    m_flow.reset();
}

namespace {

// The overlays around the assistant's followed field.
class FollowedOverlaysEnvironment final : public InlineOverlaysEnvironment {
public:
    // The target is read from the assistant at each call, so the answers move along with the
    // followed field. Without a target the app's name and ID are empty, and hasOtherSpots() and
    // predictionsActive() answer false.
    FollowedOverlaysEnvironment(OverlaysNeeds& needs, InlineAssistant& assistant, OverlaysWiring& wiring)
        : m_needs(needs), m_assistant(assistant), m_wiring(wiring)
    {
    }

    QList<PanelScreen> screens() const override { return desktopPanelScreens(); }
    QString appName() const override
    {
        const auto& target = m_assistant.target();
        if (!target)
            return QString();
        // An app that has no localized name is shown by its bundle identifier.
        return target->app.localizedName.isEmpty() ? target->app.bundleIdentifier : target->app.localizedName;
    }
    QString appID() const override { return m_assistant.target() ? m_assistant.target()->app.bundleIdentifier : QString(); }
    QStringList preferredLanguages() const override { return ::preferredLanguages(); }
    bool hasWindowLayer() const override { return Layers::shared().hasWindowLayer(); }
    bool ownsTopWindowAt(QPoint at) const override
    {
        const std::optional<WindowInfo> top = topWindowAt(m_needs.desktop.workspace.windows(), at);
        // A point with no window under it counts as ours. Only a window that belongs to another
        // process gives false.
        return !top || top->processIdentifier == QCoreApplication::applicationPid();
    }
    // False when there are no cards at all, the same answer as when the cards had nothing to
    // close.
    bool closeCard() override { return m_wiring.cards() != nullptr && m_wiring.cards()->close(); }
    bool hasOtherSpots() const override
    {
        return m_assistant.target() && m_needs.settings.readingSpots().contains(m_assistant.target()->app.bundleIdentifier);
    }
    // The leading :: picks the function at the top of this file; the plain name would call this
    // method again.
    bool onlyPillsOpen() const override { return ::onlyPillsOpen(); }
    Speaker* speaker() override { return &m_needs.translate.speaker(); }
    bool signedIn() const override
    {
        // The summary points into the status: keep the status alive while reading it.
        const AccountStatus status = m_needs.cloud.account.status();
        return status.summary() != nullptr;
    }
    bool signInDeferred() const override { return m_needs.settings.isSignInDeferred(m_needs.desktop.clock.now()); }
    bool predictionsActive() const override
    {
        return m_assistant.target()
            && m_needs.settings.predictionsActive(m_assistant.target()->app.bundleIdentifier, m_needs.desktop.clock.now());
    }
    std::optional<QString> creditsLine() const override
    {
        return InlineParts::creditsLine(m_needs.settings.lastAnswerWasHosted(), m_needs.cloud.account.status(),
                                        m_needs.desktop.clock.now());
    }
    bool chatReadable(const AXElement& focused) const override
    {
        // askCards is read through the wiring at each call, so this environment notices when it is
        // set after follow().
        return m_wiring.askCards != nullptr && m_wiring.askCards->chatReadable(appID(), focused);
    }

private:
    OverlaysNeeds& m_needs;
    InlineAssistant& m_assistant;
    OverlaysWiring& m_wiring;
};

// Predictions over the settings, the cloud, the default profile and the desktop. The prediction
// reaches the followed session through the assistant: a session that has ended answers nothing.
class FollowedPredictionEnvironment final : public PredictionEnvironment {
public:
    FollowedPredictionEnvironment(OverlaysNeeds& needs, InlineAssistant& assistant, InlineFlow& flow)
        : m_needs(needs), m_assistant(assistant), m_flow(flow)
    {
    }

    bool hostedOn() const override { return m_needs.settings.predictOn(); }
    bool ownKeyOn() const override { return m_needs.settings.predictOwnKeyOn(); }
    bool secureInputOn() const override { return m_needs.desktop.secureInput.isEnabled(); }
    bool onlyPillsOpen() const override { return ::onlyPillsOpen(); }
    SuggestionSteeringContext steering() const override { return m_needs.profiles.profileStore().defaultProfile().steeringContext(); }
    std::optional<QStringList> languages() override
    {
        CloudWiring& cloud = m_needs.cloud;
        cloud.refreshOfferedLanguages();
        return normalizedLanguageTags(cloud.offeredLanguages().check(), 10);
    }
    QCoro::Task<PredictReply> ask(PredictRequest request) override
    {
        return m_needs.cloud.operations().predict(std::move(request));
    }
    std::optional<EditorGeometry::CaretSpot> caretSpot(qint64 location, const QString& text) override
    {
        // The flow's spot is converted with the screens as they are now. Asking for them at each
        // call keeps the result right after a monitor is added or moved.
        const auto spot = m_flow.caretSpot(location, text);
        // The explicit std::optional gives the two branches a common type, which a plain value and
        // nullopt don't have.
        return spot ? std::optional(PredictionController::spotInPoints(*spot, desktopPanelScreens())) : std::nullopt;
    }
    std::optional<QRectF> visibleFrame() override
    {
        // The session is null when the assistant follows none; then there is no frame, just as
        // when the session knows no visible one.
        EditorSession* session = m_assistant.session();
        const auto visible = session ? session->geometry().visibleFrame() : std::nullopt;
        return visible ? std::optional(panelPointsFromAccessibility(*visible, desktopPanelScreens())) : std::nullopt;
    }
    std::optional<qint64> liveCaret() override { return m_flow.liveCaret(); }
    bool composing() override { return m_flow.composing(); }
    QCoro::Task<bool> write(qint64 location, QString text) override { return m_flow.writePrediction(location, std::move(text)); }
    void postTab() override { m_needs.desktop.keyPoster.postKeystroke(tabKeyCode, Qt::NoModifier); }
    void announce(const QString& text, std::function<bool()> still) override
    {
        m_needs.desktop.announcer.post(text, std::move(still));
    }
    bool darkAppearance() const override { return CurrentAppearance::instance().colorScheme() == ColorScheme::dark; }

private:
    OverlaysNeeds& m_needs;
    InlineAssistant& m_assistant;
    InlineFlow& m_flow;
};

}  // namespace

// Builds everything around one assistant, in order of dependency: overlays environment, services,
// flow, prediction environment, parts. Each step refers to objects made by the earlier ones, so
// the steps can't be swapped freely.
void OverlaysWiring::follow(InlineAssistant& assistant)
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    // One assistant is followed for the life of this object; later calls do nothing. Without an
    // accessibility port m_assistant stays null, so a later call can still succeed.
    if (m_assistant != nullptr || accessibility == nullptr)
        return;
    // Set before the parts exist, because makeCards() dereferences it when they ask for cards.
    m_assistant = &assistant;
    m_overlaysEnvironment = std::make_unique<FollowedOverlaysEnvironment>(m_needs, assistant, *this);
    InlineOverlaysServices services{
        .accessibility = *accessibility,
        .secureInput = m_needs.desktop.secureInput,
        .spots = m_spots,
        .updateRequired = &m_needs.cloud.updateRequired,
        .compositing = &m_needs.desktop.compositing,
        .environment = *m_overlaysEnvironment,
        .offersAsk = true,
    };
    // Kept in a member because makeOverlays() builds each InlineOverlays from it, possibly long
    // after this function has returned.
    m_services.emplace(std::move(services));
    // Filling in these inputs also builds the problem report window, if nothing has asked for it
    // before.
    m_flow.emplace(InlineFlowInputs{
        .assistant = assistant,
        .accessibility = m_needs.accessibility,
        .updateRequired = m_needs.cloud.updateRequired,
        .rewriteCards = m_rewriteCards,
        .problemReports = problemReports(),
        .askCards = askCards,
    });
    // Takes a reference to the flow, so it comes after it, and before the parts, because
    // makePredictions() dereferences it.
    m_predictionEnvironment = std::make_unique<FollowedPredictionEnvironment>(m_needs, assistant, *m_flow);
    m_parts = std::make_unique<InlineParts>(InlinePartsInputs{
        .assistant = assistant,
        .flow = *m_flow,
        .maker = *this,
        .settings = m_needs.settings,
        .clock = m_needs.desktop.clock,
    });
    // The parts are both sender and context, so the connection ends with them. The destructor
    // resets them first, which keeps the captured this valid for as long as the signal can arrive.
    QObject::connect(m_parts.get(), &InlineParts::signInRequested, m_parts.get(), [this] { signIn(); });
}

namespace {

// The selection pill over the desktop's ports, with the switches and reads the review road gives.
class DesktopSelectionPillEnvironment final : public SelectionPillEnvironment {
public:
    // Takes over the pill's needs by value but only refers to the desktop ports, which have to
    // outlive it.
    DesktopSelectionPillEnvironment(DesktopPorts& desktop, SelectionPillNeeds needs)
        : m_desktop(desktop), m_needs(std::move(needs))
    {
    }

    std::unique_ptr<MouseMonitor> makeMouse() override { return std::make_unique<X11MouseMonitor>(); }
    bool pillOn() const override { return m_needs.settings.pillOn(); }
    bool pillAllowed(const QString& bundleID, const QDateTime& now) const override
    {
        return m_needs.settings.pillAllowed(bundleID, now);
    }
    bool trusted() const override { return m_needs.trust.isGranted(); }
    bool secureInput() const override { return m_desktop.secureInput.isEnabled(); }
    SelectionRead readSelection() override
    {
        // The router is asked for its reader at each call and may have none; the pill then gets an
        // empty read instead of a crash.
        SelectionReader* selections = m_needs.router.reader();
        return selections ? selections->readContext(false, 0.3) : SelectionRead{};
    }
    std::optional<QRectF> elementFrame(const AXElement& element) override
    {
        // The port may be null, so it is fetched and tested at each call. Without it this method
        // answers none, applicationElement() an empty element, and watchWindows() a null watch, in
        // which case moved is never called.
        Accessibility* accessibility = m_desktop.accessibilityPort();
        return accessibility ? axFrame(*accessibility, element) : std::nullopt;
    }
    AXElement applicationElement(qint64 processId) override
    {
        Accessibility* accessibility = m_desktop.accessibilityPort();
        return accessibility ? accessibility->applicationElement(processId) : AXElement{};
    }
    std::shared_ptr<void> watchWindows(qint64 processId, std::function<void()> moved) override
    {
        Accessibility* accessibility = m_desktop.accessibilityPort();
        return accessibility ? watchAppWindows(*accessibility, processId, std::move(moved)) : nullptr;
    }
    void enableManualAccessibility(qint64 processId) override
    {
        Accessibility* accessibility = m_desktop.accessibilityPort();
        // Needs the reader as well as the port, because the element handed to the reader comes
        // from the port. If either is absent, nothing happens.
        if (SelectionReader* selections = m_needs.router.reader(); selections && accessibility)
            selections->enableManualAccessibility(processId, accessibility->applicationElement(processId));
    }
    QCoro::Task<std::optional<QString>> copySelection(std::stop_token token) override
    {
        return m_needs.copyToRead.copyToRead(std::move(token));
    }
    bool mayShow() const override { return Layers::shared().isClear(Layers::Kind::selectionPill); }
    QList<PanelScreen> screens() const override { return desktopPanelScreens(); }

private:
    DesktopPorts& m_desktop;
    SelectionPillNeeds m_needs;
};

}  // namespace

// Starts the pill once. The result belongs to this object, so the caller must not delete it; a
// second call gets null, not the running pill, and its needs are dropped.
SelectionPill* OverlaysWiring::startSelectionPill(SelectionPillNeeds needs)
{
    if (m_selectionPill)
        return nullptr;
    DesktopPorts& desktop = m_needs.desktop;
    // The parameter goes into the environment, while m_needs below stays the wiring's own. The
    // environment is stored in a member first because the services only refer to it.
    m_pillEnvironment = std::make_unique<DesktopSelectionPillEnvironment>(desktop, std::move(needs));
    SelectionPillServices services{
        .environment = *m_pillEnvironment,
        .workspace = desktop.workspace,
        .clock = desktop.clock,
        .settings = m_needs.settings,
        .spots = m_spots,
        .speaker = m_needs.translate.speaker(),
        .ownProcessId = QCoreApplication::applicationPid(),
        .announcer = &desktop.announcer,
        .compositing = &desktop.compositing,
    };
    m_selectionPill = std::make_unique<SelectionPill>(std::move(services));
    // Connected before start(), so that no request can come too early. With the pill as context,
    // the connection ends together with it.
    QObject::connect(m_selectionPill.get(), &SelectionPill::turnOffRequested, m_selectionPill.get(),
                     [this](const QString& bundleID, const QString& name, bool forAnHour) {
                         // The clock is read when the user asks, so a pause of an hour counts from
                         // the click and not from when the pill was made.
                         m_needs.settings.turnOff(bundleID, name, forAnHour, m_needs.desktop.clock.now());
                     });
    m_selectionPill->start();
    return m_selectionPill.get();
}

std::unique_ptr<InlineOverlays> OverlaysWiring::makeOverlays()
{
    // Valid only after follow() has filled m_services: dereferencing an empty optional is
    // undefined.
    return std::make_unique<InlineOverlays>(*m_services);
}

std::unique_ptr<MouseMonitor> OverlaysWiring::makeMouse()
{
    return std::make_unique<X11MouseMonitor>();
}

// The badge menu's Sign In: Settings at the account, and the sign-in.
void OverlaysWiring::signIn()
{
    // Without the cards' needs there is neither a settings opener nor an account to reach, so the
    // request is dropped.
    if (!m_cardsNeeds)
        return;
    m_cardsNeeds->settings.openSettings(SettingsTab::account);
    m_cardsNeeds->cloud.account.startSignIn(false);
}

// Makes a key tap, a ghost and the controller that joins them. It relies on
// m_predictionEnvironment, so follow() has to get that far before the parts ask.
InlinePredictions OverlaysWiring::makePredictions()
{
    DesktopPorts& desktop = m_needs.desktop;
    // The controller is left empty here because it needs references to the other two. Designated
    // initializers follow the order of declaration, so controller is declared last and destroyed
    // first, while the tap and the ghost it uses still exist.
    InlinePredictions made{.keys = desktop.makeKeyTap(), .ghost = std::make_unique<PredictionGhost>(&desktop.compositing), .controller = {}};
    PredictionServices services{.settings = m_needs.settings,
                                .clock = desktop.clock,
                                .keys = *made.keys,
                                .view = *made.ghost,
                                .environment = *m_predictionEnvironment};
    // Returning made doesn't break the controller's references: they point to the objects that
    // keys and ghost own, not to the struct itself.
    made.controller = std::make_unique<PredictionController>(std::move(services));
    return made;
}

// Gives null when m_cardsNeeds is not set or there is no accessibility port, so the caller has to
// be ready to go without cards. Otherwise it dereferences m_assistant, which follow() sets before
// it builds the parts.
std::unique_ptr<InlineCards> OverlaysWiring::makeCards(MouseMonitor& mouse)
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (!m_cardsNeeds || accessibility == nullptr)
        return nullptr;
    const CardsOverlaySide side{
        .accessibility = *accessibility, .settings = m_needs.settings, .assistant = *m_assistant, .mouse = &mouse};
    // The first call creates the environment and later calls reuse it, whereas the services and
    // the cards are put together anew each time.
    if (!m_cardsEnvironment)
        m_cardsEnvironment = inlineCardsEnvironment(*m_cardsNeeds, side);
    auto cards = std::make_unique<InlineCards>(inlineCardsServices(*m_cardsNeeds, side, *m_cardsEnvironment));
    // Each call makes a new InlineCards, so its requests have to be connected each time, before
    // the cards are handed over.
    connectCardsRequests(*cards, *m_cardsNeeds, m_needs.settings);
    return cards;
}

// Builds the window on first use and then returns the same one, so everyone who asks shares it.
// The reference is good for as long as this object keeps m_problemReports.
ProblemReportWindow& OverlaysWiring::problemReports()
{
    if (!m_problemReports) {
        CloudWiring& cloud = m_needs.cloud;
        // Taken once, when the window is built. The lambda below captures a copy, because it runs
        // after this function has returned and a reference to the local would dangle.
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

// Collects the services for a rewrite card afresh at each call. Most entries are plain pointers to
// objects held by this wiring or by its needs, so a card must not outlive them.
RewriteCardServices OverlaysWiring::rewriteCardServices()
{
    CloudWiring& cloud = m_needs.cloud;
    DesktopPorts& desktop = m_needs.desktop;
    RewriteCardServices services;
    // The model gets what it needs to ask for and record answers, the view below what its buttons
    // act on. Both report through the same announcer.
    services.model = {
        .store = &m_needs.profiles.profileStore(),
        .environment = m_rewriteEnvironment.get(),
        .catalog = &cloud.port,
        .announcer = &desktop.announcer,
        .clock = &desktop.clock,
        .reports = cloud.reportServices(),
    };
    services.view = {
        .speaker = &m_needs.translate.speaker(),
        .pasteboard = &desktop.pasteboard,
        .announcer = &desktop.announcer,
        .links = &desktopLinks(),
        .upgradeLink = web_links::upgradeURL(),
        .contactLink = web_links::moreUseMailURL(),
    };
    return services;
}
