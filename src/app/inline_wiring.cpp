/*
 * Connects inline checking to the rest of the app. Construction sets up the settings and the
 * results reporter; startAssistant, called once the accessibility port exists, makes the assistant
 * and hands it a callback that builds its editor sessions. The small nested adapters forward
 * questions about the cloud, profiles and the field writer at call time, because some of those are
 * built later than this object. Signals carry probe outcomes, ended processes and dictionary
 * changes between the parts.
 */
#include "app/inline_wiring.h"

#include "app/capture_wiring.h"
#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/profiles_wiring.h"
#include "capture/accessibility_writer.h"
#include "cloud/hosted/account_clients.h"
#include "common/logging.h"
#include "inline/editor_session.h"
#include "model/language_tags.h"
#include "platform/linux/atspi_accessibility_switch.h"
#include "profiles/dictionary_store.h"
#include "profiles/profile_store.h"

#include <QCoreApplication>

PARLAVENT_LOGGER(lcInlineWiring, "InlineAssistant")

namespace {

std::optional<AppResults::UploadOutcome> uploadOutcome(ProbesClient::Outcome outcome)
{
    switch (outcome) {
    case ProbesClient::Outcome::sent: return AppResults::UploadOutcome::accepted;
    case ProbesClient::Outcome::refused: return AppResults::UploadOutcome::refused;
    case ProbesClient::Outcome::later: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// cloud() goes through m_wiring on each call. This object is constructed before m_needs, so its
// methods that use cloud() may not run until m_needs is set.
QCoro::Task<bool> InlineWiring::CloudAnswers::hasSource()
{
    return cloud().operations().hasCredential();
}

std::optional<bool> InlineWiring::CloudAnswers::ownKeySelected()
{
    return cloud().operations().selectsOwnProvider();
}

QCoro::Task<InlineCheckReply> InlineWiring::CloudAnswers::inlineCheck(InlineCheckRequest request, std::stop_token token)
{
    return cloud().operations().inlineCheck(std::move(request), token);
}

QCoro::Task<CloudProviderCatalogSnapshot> InlineWiring::CloudAnswers::catalogSnapshot()
{
    return cloud().operations().catalogSnapshot();
}

QCoro::Task<bool> InlineWiring::CloudAnswers::hasSession()
{
    return cloud().operations().hasAccountSession();
}

QCoro::Task<std::optional<AppResults::UploadOutcome>> InlineWiring::CloudAnswers::send(std::vector<AppResultLine> lines)
{
    co_return uploadOutcome(co_await cloud().operations().sendAppResults(std::move(lines)));
}

// Members are initialised in declared order: settings and appResults read needs before it is moved
// into m_needs, and the adapters declared after that refer to m_needs, not to the parameter, which
// ends with the constructor.
InlineWiring::InlineWiring(InlineNeeds needs)
    : m_cloudAnswers(*this), settings(needs.defaults, needs.desktop.clock),
      appResults(needs.defaults, needs.desktop.clock, &m_cloudAnswers), m_needs(std::move(needs)), m_reports(lcInlineWiring)
{
    connect(&settings, &StoredInlineSettings::autoCheckTurnedOn, this, [this](AutoCheckSource source) {
        m_reports.start([this, source](std::stop_token) { return m_needs.cloud.operations().reportAutoCheckOn(source); });
    });
}

InlineWiring::~InlineWiring() = default;

void InlineWiring::startAssistant()
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    // A second call does nothing once the assistant exists; without a port nothing is made, so a
    // later call can try again.
    if (m_assistant || accessibility == nullptr)
        return;
    // Made first because the assistant is given a reference to it; the header declares it before
    // m_assistant, so it is destroyed after.
    m_accessibilitySwitch = std::make_unique<AtSpiAccessibilitySwitch>();
    m_assistant = std::make_unique<InlineAssistant>(InlineAssistantServices{
        .accessibility = *accessibility,
        .workspace = m_needs.desktop.workspace,
        .accessibilitySwitch = *m_accessibilitySwitch,
        .clock = m_needs.desktop.clock,
        .settings = settings,
        .records = settings.records(),
        .ownProcessId = QCoreApplication::applicationPid(),
        .source = m_cloudAnswers,
        .makeSession = [this](const AXElement& element, ParagraphMemory& memory) { return makeSession(element, memory); },
        .writes = m_needs.writes,
    });
    // Process ids are reused, so what was noted for an ended process must not carry over to a new
    // one.
    QObject::connect(&m_needs.desktop.workspace, &Workspace::applicationTerminated, m_assistant.get(),
                     [this](qint64 process) { checks.controlsMet.forgetProcess(process); });
    QObject::connect(m_assistant.get(), &InlineAssistant::probeConcluded, &appResults, [this](const InlineProbeOutcome& outcome) {
        appResults.record(probeReport(outcome, currentOperatingSystemTexts()));
    });
    // A word added or removed (here, in Write or on another device) changes what the field shows.
    QObject::connect(&m_needs.profiles.dictionaryStore(), &DictionaryStore::matcherChanged, m_assistant.get(), [this] {
        if (EditorSession* session = m_assistant->session())
            session->announceChange();
    });
    // Started after the connections, so no early signal is missed, and announced last, so
    // listeners receive a running assistant.
    m_assistant->start();
    Q_EMIT assistantStarted(*m_assistant);
}

SuggestionSteeringContext InlineWiring::WritingContext::profileSteering() const
{
    return m_needs.profiles.profileStore().defaultProfile().steeringContext();
}

QStringList InlineWiring::WritingContext::offeredLanguages() const
{
    return m_needs.cloud.offeredLanguages().check();
}

void InlineWiring::WritingContext::refreshOfferedLanguages()
{
    m_needs.cloud.refreshOfferedLanguages();
}

QStringList InlineWiring::WritingContext::preferredLanguages() const
{
    // The leading :: picks the free function; without it this method would call itself forever.
    return ::preferredLanguages();
}

const DictionaryMatcher& InlineWiring::WritingContext::dictionary() const
{
    return m_needs.profiles.dictionaryStore().matcher();
}

QCoro::Task<WriteResult> InlineWiring::OneStepFieldWriter::replace(qint64 location, qint64 length, QString oldText,
                                                                  QString replacement, AXElement element)
{
    // The writer is asked for at each write, since it may not have existed when this object was
    // made.
    return CaptureWiring::replaceInOneStep(m_source.writer(), location, length, std::move(oldText), std::move(replacement),
                                           std::move(element));
}

std::unique_ptr<EditorSession> InlineWiring::makeSession(const AXElement& element, ParagraphMemory& memory)
{
    DesktopPorts& desktop = m_needs.desktop;
    CloudWiring& cloud = m_needs.cloud;
    // A session needs the accessibility port; this method is reached through the callback that
    // startAssistant hands over after finding one.
    return std::make_unique<EditorSession>(
        element, memory,
        EditorSessionServices{
            .accessibility = *desktop.accessibilityPort(),
            .secureInput = desktop.secureInput,
            .clock = desktop.clock,
            .shared = checks,
            // A refused version shows no issue and sends nothing.
            .updateRequired = &cloud.updateRequired,
            .checkService = m_cloudAnswers,
            .recognizer = &desktop.languageRecognizer,
            .context = m_writingContext,
            .writer = m_fieldWriter,
        });
}
