#include "app/overlays_wiring.h"

#include "app/app_updater.h"
#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/layers.h"
#include "app/settings_opener.h"
#include "app/web_links.h"
#include "capture/accessibility_writer.h"
#include "capture/ax_attributes.h"
#include "capture/copy_to_read.h"
#include "capture/selection_reader.h"
#include "cloud/account/checks_widget_texts.h"
#include "common/logging.h"
#include "inline/editor_session.h"
#include "inline/inline_assistant.h"
#include "inline/inline_settings.h"
#include "model/language_tags.h"
#include "overlays/prediction_ghost.h"
#include "platform/linux/x11_mouse_monitor.h"
#include "platform/linux/x11_window_compositing.h"
#include "platform/operating_system.h"
#include "profiles/profile_store.h"
#include "speech/speaker.h"
#include "model/language_names.h"
#include "translate/reading_frame.h"
#include "ui/current_appearance.h"
#include "ui/hidden_window_release.h"

#include <QCoreApplication>
#include <QDesktopServices>

PARLAVENT_LOGGER(lcOverlaysWiring, "InlineOverlays")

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
    m_release.setSingleShot(true);
    m_release.setInterval(HiddenWindowRelease::defaultAfter);
    m_release.callOnTimeout([this] { releaseOverlays(); });
}

OverlaysWiring::~OverlaysWiring()
{
    m_selectionPill.reset();
    m_cards.reset();
    m_predictions.reset();
    m_mouse.reset();
    QObject::disconnect(m_following);
    if (m_assistant != nullptr && m_assistant->session() != nullptr)
        m_assistant->session()->onChange = [] {};
}

void OverlaysWiring::follow(InlineAssistant& assistant)
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (m_assistant != nullptr || accessibility == nullptr)
        return;
    m_assistant = &assistant;
    static const X11WindowCompositing compositing;
    InlineOverlaysServices services{
        .accessibility = *accessibility,
        .secureInput = m_needs.desktop.secureInput,
        .spots = m_spots,
        .updateRequired = &m_needs.cloud().updateRequired,
        .compositing = &compositing,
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
    // A prediction gives its keys back before a card opens: both take Escape, and the desktop
    // grants one key to one tap.
    services.openIssue = [this](const InlineIssue& issue, const QRectF& rect) {
        if (!m_cards || m_assistant->session() == nullptr)
            return;
        if (m_predictions)
            m_predictions->hide(false);
        m_cards->openForMark(issue.id, *m_assistant->session(), rect);
    };
    services.openIssues = [this](const QRectF& rect) {
        if (!m_cards || m_assistant->session() == nullptr)
            return;
        if (m_predictions)
            m_predictions->hide(false);
        m_cards->openIssues(*m_assistant->session(), rect);
    };
    services.closeCard = [this] { return m_cards && m_cards->close(); };
    services.trackMenu = [](QMenu* menu) { MenuTracker::track(menu, Layers::Kind::badgeMenu, Layers::shared()); };
    services.pause = [this] { m_needs.settings.pauseForAnHour(m_needs.desktop.clock.now()); };
    services.reportProblem = [this](const QRectF& badge) { reportProblem(badge); };
    services.hasOtherSpots = [this] {
        return m_assistant->target() && m_needs.settings.readingSpots().contains(m_assistant->target()->app.bundleIdentifier);
    };
    services.resetOtherSpots = [this] {
        if (!m_assistant->target())
            return;
        auto spots = m_needs.settings.readingSpots();
        if (spots.erase(m_assistant->target()->app.bundleIdentifier) > 0)
            m_needs.settings.setReadingSpots(spots);
    };
    services.registerPill = [](std::function<void()> close) -> std::function<void()> {
        Layers::LayerRef layer = Layers::shared().push(Layers::Kind::rewritePill, std::move(close));
        return [layer] { Layers::shared().pop(layer); };
    };
    services.onlyPillsOpen = onlyPillsOpen;
    services.askAboutSelection = [this](const PillSelection& selection) { askAboutSelection(selection); };
    services.openRewrite = [this](const PillSelection& selection, bool translate) { openRewrite(selection, translate); };
    services.speaker = [this] { return &m_needs.speaker(); };
    services.signedIn = [this] {
        // The summary points into the status: keep the status alive while reading it.
        const AccountStatus status = m_needs.cloud().account.status();
        return status.summary() != nullptr;
    };
    services.chatReadable = [this, appID = services.appID](const AXElement& focused) {
        return chatSummaries.readable && chatSummaries.readable(appID(), focused);
    };
    services.summarizeChat = [this, appID = services.appID, appName = services.appName](const AXElement& focused,
                                                                                        const QRectF& near) {
        if (chatSummaries.open)
            chatSummaries.open(appName(), appID(), focused, near);
    };
    services.signIn = [this] {
        if (!cardsNeeds)
            return;
        const CardsNeeds needs = cardsNeeds();
        needs.settings.openSettings(SettingsTab::account);
        needs.cloud.account.startSignIn(false);
    };
    services.showSignInCard = [this](const QRectF& badge, bool ended, bool ownKey) {
        if (!m_cards)
            return;
        if (m_predictions)
            m_predictions->hide(false);
        m_cards->showSignInCard(badge, ended, ownKey);
    };
    services.signInDeferred = [this] { return m_needs.signInDeferred(m_needs.desktop.clock.now()); };
    services.deferSignIn = [this] { m_needs.deferSignIn(m_needs.desktop.clock.now()); };
    services.showUpdateCard = [this](const QRectF& badge) {
        if (!m_cards)
            return;
        if (m_predictions)
            m_predictions->hide(false);
        m_cards->showUpdateCard(badge);
    };
    services.predictionsActive = [this] {
        return m_assistant->target()
            && m_needs.settings.predictionsActive(m_assistant->target()->app.bundleIdentifier, m_needs.desktop.clock.now());
    };
    services.predictionsOff = [this](bool inApp) { predictionsOff(inApp); };
    services.creditsLine = [this]() -> std::optional<QString> {
        if (!m_needs.settings.lastAnswerWasHosted())
            return std::nullopt;
        const AccountStatus status = m_needs.cloud().account.status();
        const AccountSummary* summary = status.summary();
        if (summary == nullptr || !summary->credits)
            return std::nullopt;
        return ChecksWidget::allowanceText(summary->credits, summary->tier, summary->plans, m_needs.desktop.clock.now());
    };
    m_services.emplace(std::move(services));
    m_following = QObject::connect(&assistant, &InlineAssistant::sessionChanged, &assistant, [this] { sessionChanged(); });
    sessionChanged();
}

void OverlaysWiring::startSelectionPill(SelectionPillNeeds needs)
{
    if (m_selectionPill)
        return;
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
    services.openAction = needs.openAction;
    services.ask = needs.ask;
    services.openWrite = needs.openWrite;
    services.turnOff = needs.turnOff;
    services.openSettings = needs.openSettings;
    services.registerLayer = [](std::function<void()> close) {
        Layers::LayerRef layer = Layers::shared().push(Layers::Kind::selectionPill, std::move(close));
        return std::function<void()>([layer] { Layers::shared().pop(layer); });
    };
    services.mayShow = [] { return Layers::shared().isClear(Layers::Kind::selectionPill); };
    static const X11WindowCompositing compositing;
    services.compositing = &compositing;
    services.announcer = &desktop.announcer;
    m_selectionPill = std::make_unique<SelectionPill>(std::move(services));
    m_selectionPill->start();
}

void OverlaysWiring::sessionChanged()
{
    EditorSession* session = m_assistant->session();
    if (!m_overlays) {
        if (session == nullptr)
            return;
        makeOverlays();
    }
    if (m_cards)
        m_cards->follow(session);
    m_overlays->follow(session);
    if (session == nullptr) {
        m_predictions->hide(false);
        m_release.start();
        return;
    }
    m_release.stop();
    session->onChange = [this, session] {
        if (m_assistant->session() != session)
            return;
        // The cards first: a card that closes on this change lets a pill that waited for it show in
        // the overlays' refresh that follows.
        if (m_cards)
            m_cards->refresh(session->visibleIssues(), *session);
        m_overlays->refresh(*session);
        m_predictions->update(predictionField(*session));
    };
    m_overlays->refresh(*session);
    m_predictions->update(predictionField(*session));
}

void OverlaysWiring::makeOverlays()
{
    m_overlays = std::make_unique<InlineOverlays>(*m_services);
    m_mouse = std::make_unique<X11MouseMonitor>();
    makeCards();
    m_overlays->listen(*m_mouse);
    makePredictions();
    qCInfo(lcOverlaysWiring) << "overlays: made for a followed field";
}

void OverlaysWiring::releaseOverlays()
{
    if (!m_overlays || m_assistant->session() != nullptr)
        return;
    // A card the user still has open (one outlives its session until it is closed) keeps them.
    if (m_cards && m_cards->panel() != nullptr) {
        m_release.start();
        return;
    }
    // Each part goes before what it uses: the cards and predictions use the mouse and the ghost.
    m_cards.reset();
    m_predictions.reset();
    m_ghost.reset();
    m_predictionKeys.reset();
    m_overlays.reset();
    m_mouse.reset();
    qCInfo(lcOverlaysWiring) << "overlays: released, no field followed for a while";
    HiddenWindowRelease::returnFreedMemorySoon();
}

// The badge menu's "Turn Off Predictions": in the field until the session changes, or in the app.
void OverlaysWiring::predictionsOff(bool inApp)
{
    if (!m_predictions || !m_assistant->target())
        return;
    if (inApp) {
        m_needs.turnOffPredictions(m_assistant->target()->app.bundleIdentifier);
        m_predictions->hide(false);
        return;
    }
    m_predictions->hide(false);
    m_predictions->setEscapes(PredictionController::escapesBeforeOff);
    m_predictions->onQuiet();
}

PredictionField OverlaysWiring::predictionField(EditorSession& session) const
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    const auto& target = m_assistant->target();
    const UpdateRequired& updateRequired = m_needs.cloud().updateRequired;
    return PredictionField{
        .session = &session,
        .text = session.text(),
        .caret = session.caret(),
        .appID = target ? target->app.bundleIdentifier : QString(),
        .oversized = session.isOversized(),
        .clientRefused = updateRequired.isOutdated(),
        .composing = accessibility != nullptr && axMarkedTextInProgress(*accessibility, session.element()),
    };
}

// The prediction reaches the followed session through the assistant: a session that has ended
// answers nothing.
void OverlaysWiring::makePredictions()
{
    DesktopPorts& desktop = m_needs.desktop;
    m_predictionKeys = desktop.makeKeyTap();
    m_ghost = std::make_unique<PredictionGhost>();
    PredictionServices services{
        .settings = m_needs.settings, .clock = desktop.clock, .keys = *m_predictionKeys, .view = *m_ghost};
    services.ask = [this](PredictRequest request) { return m_needs.cloud().operations().predict(std::move(request)); };
    services.hostedOn = m_needs.predictOn;
    services.ownKeyOn = m_needs.predictOwnKeyOn;
    services.secureInputOn = [&desktop] { return desktop.secureInput.isEnabled(); };
    services.onlyPillsOpen = onlyPillsOpen;
    services.steering = m_needs.steering;
    services.languages = [this]() -> std::optional<QStringList> {
        CloudWiring& cloud = m_needs.cloud();
        cloud.refreshOfferedLanguages();
        return normalizedLanguageTags(cloud.offeredLanguages().check(), 10);
    };
    services.caretSpot = [this](qint64 location, const QString& text) -> std::optional<EditorGeometry::CaretSpot> {
        EditorSession* session = m_assistant->session();
        return session ? session->geometry().caretSpot(location, text) : std::nullopt;
    };
    services.visibleFrame = [this]() -> std::optional<QRectF> {
        EditorSession* session = m_assistant->session();
        return session ? session->geometry().visibleFrame() : std::nullopt;
    };
    services.liveCaret = [this]() -> std::optional<qint64> {
        EditorSession* session = m_assistant->session();
        Accessibility* accessibility = m_needs.desktop.accessibilityPort();
        if (session == nullptr || accessibility == nullptr)
            return std::nullopt;
        const auto live =
            axRangeValue(accessibility->copyAttribute(session->element(), AXAttribute::selectedTextRange).toOptional());
        if (!live)
            return std::nullopt;
        const TextSpace space = session->chromiumTextMap();
        return mapRangeFromLive(*live, space.text, space.editorIndex).location;
    };
    services.write = [this](qint64 location, QString text) -> QCoro::Task<bool> {
        EditorSession* session = m_assistant->session();
        AccessibilityWriter* writer = m_needs.writer();
        Accessibility* accessibility = m_needs.desktop.accessibilityPort();
        if (session == nullptr || writer == nullptr || accessibility == nullptr)
            co_return false;
        const AXElement element = session->element();
        const WriteResult result = co_await writer->replace(location, 0, QString(), text, element);
        if (result.kind() != WriteResult::Kind::success || m_assistant->session() != session)
            co_return false;
        // The caret after the inserted text, in the field's own offsets.
        const TextSpace space = session->chromiumTextMap();
        const AXRange caret = mapRangeToLive(AXRange{location + text.size(), 0}, space.editorIndex);
        accessibility->setAttribute(element, AXAttribute::selectedTextRange, caret);
        co_return true;
    };
    services.postTab = [&desktop] { desktop.keyPoster.postKeystroke(tabKeyCode, Qt::NoModifier); };
    services.announce = [&desktop](const QString& text, std::function<bool()> still) {
        desktop.announcer.post(text, std::move(still));
    };
    services.darkAppearance = [] { return CurrentAppearance::instance().colorScheme() == ColorScheme::dark; };
    m_predictions = std::make_unique<PredictionController>(std::move(services));
    m_predictions->onQuiet = [this] {
        if (EditorSession* session = m_assistant->session())
            m_overlays->refresh(*session);
    };
}

void OverlaysWiring::makeCards()
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (!cardsNeeds || accessibility == nullptr)
        return;
    auto app = [this] {
        const auto& target = m_assistant->target();
        return target ? std::optional(target->app) : std::nullopt;
    };
    m_cards = std::make_unique<InlineCards>(inlineCardsServices(
        cardsNeeds(), {.accessibility = *accessibility, .settings = m_needs.settings, .app = app, .mouse = m_mouse.get()}));
    m_cards->onStepMark = [this](int step) { stepMark(step); };
    m_cards->onSignInLater = [this] {
        if (m_overlays)
            m_overlays->signInLater();
    };
}

// The card of the previous or next underline, against its first line.
void OverlaysWiring::stepMark(int step)
{
    EditorSession* session = m_assistant->session();
    if (session == nullptr || !m_cards || !m_cards->markID())
        return;
    const std::vector<InlineIssue> issues = session->visibleIssues();
    const auto at = std::ranges::find(issues, *m_cards->markID(), &InlineIssue::id);
    if (at == issues.end())
        return;
    const qsizetype target = qsizetype(at - issues.begin()) + step;
    if (target < 0 || target >= qsizetype(issues.size()))
        return;
    const QUuid id = issues[std::size_t(target)].id;
    for (const InlineOverlays::MarkSpot& spot : m_overlays->marked())
        if (spot.id == id) {
            m_cards->openForMark(id, *session, spot.rect);
            return;
        }
}

ProblemReportWindow& OverlaysWiring::problemReports()
{
    if (!m_problemReports) {
        CloudWiring& cloud = m_needs.cloud();
        const CloudOperations operations = cloud.operations();
        m_problemReports = std::make_unique<ProblemReportWindow>(ProblemReportWindow::Inputs{
            .workspace = m_needs.desktop.workspace,
            .ownProcessId = QCoreApplication::applicationPid(),
            .registerLayer = [](std::function<void()> close) -> std::function<void()> {
                Layers::LayerRef layer = Layers::shared().push(Layers::Kind::reportForm, std::move(close));
                return [layer] { Layers::shared().pop(layer); };
            },
            .reports = {.deliver =
                            [operations](AppProblemReport report) { return operations.sendProblemReport(std::move(report)); },
                        .announcer = &m_needs.desktop.announcer,
                        .clock = &m_needs.desktop.clock},
        });
    }
    return *m_problemReports;
}

void OverlaysWiring::reportProblem(const QRectF& badge)
{
    if (m_assistant == nullptr || !m_assistant->target())
        return;
    const InlineAssistant::Target& target = *m_assistant->target();
    const OperatingSystemTexts system = currentOperatingSystemTexts();
    AppProblemReport report;
    report.app = target.app.bundleIdentifier;
    report.appVersion = target.version == u"?" ? QStringLiteral("unknown") : reportableToken(target.version);
    report.os = system.os;
    report.osBuild = system.osBuild;
    report.tested = false;  // no app is known to be tested yet
    report.tier = m_assistant->probe().tier;
    if (m_assistant->probe().failure)
        report.failure = nameOf(*m_assistant->probe().failure);
    if (AccessibilityWriter* writer = m_needs.writer ? m_needs.writer() : nullptr) {
        const auto& route = writer->lastWriteRoute();
        if (route && route->processIdentifier == target.app.processIdentifier)
            report.route = route->route;
    }
    const QString name = target.app.localizedName.isEmpty() ? target.app.bundleIdentifier : target.app.localizedName;
    problemReports().show(report, name, target.app, badge);
}

RewriteCardFactory::Services OverlaysWiring::rewriteCardServices()
{
    CloudWiring& cloud = m_needs.cloud();
    const CloudOperations operations = cloud.operations();
    DesktopPorts& desktop = m_needs.desktop;
    Speaker& speaker = m_needs.speaker();
    AccountViewModel& account = cloud.account;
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
        .accountTier = [&account]() -> std::optional<AccountTier> {
            const AccountStatus status = account.status();
            const AccountSummary* summary = status.summary();
            return summary ? std::optional(summary->tier) : std::nullopt;
        },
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
        .refusalMessage = [operations]() -> std::optional<QString> {
            const auto refusal = operations.floor().state();
            return refusal ? std::optional(refusal->message) : std::nullopt;
        },
        .pickableLanguages = [] { return namedLanguages(); },
        .checkForUpdates =
            [this] {
                if (AppUpdater* updater = cardsNeeds ? cardsNeeds().updater : nullptr)
                    updater->checkForUpdates();
            },
    };
    services.clientRefused = [&cloud] { return cloud.updateRequired.isOutdated(); };
    return services;
}

void OverlaysWiring::askAboutSelection(const PillSelection& selection)
{
    EditorSession* session = m_assistant->session();
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (session == nullptr || accessibility == nullptr || !askAboutOwnText)
        return;
    const AXElement element = session->element();
    const TextSpace space = session->chromiumTextMap();
    const AXRange live = mapRangeToLive(AXRange{selection.range.location, selection.range.length}, space.editorIndex);
    // The answer goes below the text only where the field lets its selection be set.
    const bool canInsert =
        accessibility->isAttributeSettable(element, AXAttribute::selectedTextRange).toOptional().value_or(false);
    const auto& target = m_assistant->target();
    askAboutOwnText(selection.text, canInsert, element, live, selection.anchor,
                    target ? target->app.bundleIdentifier : QString());
}

void OverlaysWiring::openRewrite(const PillSelection& selection, bool translate)
{
    EditorSession* session = m_assistant->session();
    const auto& target = m_assistant->target();
    if (session == nullptr || !m_cards || !target)
        return;
    if (m_predictions)
        m_predictions->hide(false);
    const QString appName = target->app.localizedName.isEmpty() ? target->app.bundleIdentifier : target->app.localizedName;
    using Kind = InlineRewriteCardModel::Kind;
    m_cards->openRewrite(m_rewriteCards.make(translate ? Kind::translate : Kind::rewrite, selection.range, selection.text,
                                             appName, selection.language),
                         session->element(), selection.anchor);
}
