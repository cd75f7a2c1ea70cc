#include "app/inline_wiring.h"

#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "capture/accessibility_writer.h"
#include "inline/editor_session.h"
#include "model/language_tags.h"
#include "platform/linux/atspi_accessibility_switch.h"
#include "profiles/profile_store.h"

#include <QCoreApplication>

InlineWiring::InlineWiring(InlineNeeds needs) : settings(needs.defaults), m_needs(std::move(needs)) {}

InlineWiring::~InlineWiring() = default;

void InlineWiring::startAssistant()
{
    Accessibility* accessibility = m_needs.desktop.accessibilityPort();
    if (m_assistant || accessibility == nullptr)
        return;
    m_accessibilitySwitch = std::make_unique<AtSpiAccessibilitySwitch>();
    m_assistant = std::make_unique<InlineAssistant>(InlineAssistantServices{
        .accessibility = *accessibility,
        .workspace = m_needs.desktop.workspace,
        .accessibilitySwitch = *m_accessibilitySwitch,
        .clock = m_needs.desktop.clock,
        .settings = settings,
        .records = probeRecords,
        .ownProcessId = QCoreApplication::applicationPid(),
        .hasSource = [this] { return m_needs.cloud().operations().hasCredential(); },
        .makeSession = [this](const AXElement& element, ParagraphMemory& memory) { return makeSession(element, memory); },
    });
    m_assistant->start();
    onAssistantStarted(*m_assistant);
}

std::unique_ptr<EditorSession> InlineWiring::makeSession(const AXElement& element, ParagraphMemory& memory)
{
    DesktopPorts& desktop = m_needs.desktop;
    CloudWiring& cloud = m_needs.cloud();
    InlineCheckCalls calls{
        .inlineCheck = [&cloud](InlineCheckRequest request,
                                std::stop_token token) { return cloud.operations().inlineCheck(std::move(request), token); },
        .catalogSnapshot = [&cloud] { return cloud.operations().catalogSnapshot(); },
        .recognizer = &desktop.languageRecognizer,
    };
    return std::make_unique<EditorSession>(
        element, memory,
        EditorSessionServices{
            .accessibility = *desktop.accessibilityPort(),
            .secureInput = desktop.secureInput,
            .clock = desktop.clock,
            .shared = checks,
            .calls = std::move(calls),
            .profileSteering = [this] { return m_needs.profiles().defaultProfile().steeringContext(); },
            .offeredLanguages = [&cloud] { return cloud.offeredLanguages().check(); },
            .refreshOfferedLanguages = [&cloud] { cloud.refreshOfferedLanguages(); },
            .preferredLanguages = [] { return preferredLanguages(); },
            .dictionary = [this]() -> const DictionaryMatcher& { return m_dictionary; },
            .replace = [this](qint64 location, qint64 length, QString oldText, QString replacement,
                              AXElement target) -> QCoro::Task<WriteResult> {
                AccessibilityWriter* writer = m_needs.writer();
                if (writer == nullptr)
                    co_return WriteResult::writeError(AXError::apiDisabled);
                co_return co_await writer->replace(location, length, std::move(oldText), std::move(replacement),
                                                   std::move(target));
            },
        });
}
