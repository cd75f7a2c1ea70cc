#pragma once
// Inline checking (the engine, its overlays, predictions, the selection pill, its cards and Ask):
// its settings over the preferences, the inline assistant once the AT-SPI port exists, and
// start-up steps still to come.

#include "common/task_scope.h"
#include "inline/ai_source_state.h"
#include "inline/app_results_reporter.h"
#include "inline/field_writer.h"
#include "inline/inline_assistant.h"
#include "inline/inline_check_service.h"
#include "inline/inline_writing_context.h"
#include "inline/shared_inline_checks.h"
#include "inline/stored_inline_settings.h"

#include <QObject>

#include <optional>

class AccessibilitySource;
class WriteActivity;
class CloudWiring;
class ProfilesWiring;
struct DesktopPorts;

struct InlineNeeds {
    Defaults& defaults;
    DesktopPorts& desktop;
    // Built later than the inline wiring; reached only once the start-up task runs. The profiles
    // give the default profile's steering and the personal dictionary, whose words are never
    // reported.
    CloudWiring& cloud;
    ProfilesWiring& profiles;
    // The writer into other apps (none until launching made it) and the record of its writes.
    AccessibilitySource& accessibility;
    WriteActivity* writes = nullptr;
};

class InlineWiring : public QObject {
    Q_OBJECT
    // The cloud operations' answers to the assistant, the paragraphs' checks, and the app results'
    // uploads.
    class CloudAnswers final : public AISourceState, public InlineCheckService, public AppResultsUploads {
    public:
        explicit CloudAnswers(InlineWiring& wiring) : m_wiring(wiring) {}
        QCoro::Task<bool> hasSource() override;
        std::optional<bool> ownKeySelected() override;
        QCoro::Task<InlineCheckReply> inlineCheck(InlineCheckRequest request, std::stop_token token) override;
        QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override;
        QCoro::Task<bool> hasSession() override;
        QCoro::Task<std::optional<AppResults::UploadOutcome>> send(std::vector<AppResultLine> lines) override;
        std::chrono::seconds uploadWait() override { return AppResultsReporter::randomUploadWait(); }

    private:
        CloudWiring& cloud() { return m_wiring.m_needs.cloud; }
        InlineWiring& m_wiring;
    };
    // First, so that it outlasts the reporter's tasks.
    CloudAnswers m_cloudAnswers;

public:
    explicit InlineWiring(InlineNeeds needs);
    ~InlineWiring() override;

    // The start-up's steps after the account is read.
    void startAssistant();
    void startSelectionPill() { Q_EMIT selectionPillDue(); }
    void startProbeReporter() { appResults.start(); }

    StoredInlineSettings settings;
    // The back-off, superseded keys and last answer form that every editor session (and Write's
    // as-you-type checking) shares.
    SharedInlineChecks checks;
    // Each paragraph's check, for the editor sessions and Write's as-you-type checking.
    InlineCheckService& checkService() { return m_cloudAnswers; }
    // The probes' outcomes, kept for upload while the user allows it (About shows the switch).
    AppResultsReporter appResults;

Q_SIGNALS:
    // The assistant is made and runs (the overlays follow it).
    void assistantStarted(InlineAssistant& assistant);
    // The start-up reached the selection pill's step (the overlays own the pill).
    void selectionPillDue();

private:
    // The default profile's steering, the offered and preferred languages, the dictionary.
    class WritingContext final : public InlineWritingContext {
    public:
        explicit WritingContext(InlineNeeds& needs) : m_needs(needs) {}
        SuggestionSteeringContext profileSteering() const override;
        QStringList offeredLanguages() const override;
        void refreshOfferedLanguages() override;
        QStringList preferredLanguages() const override;
        const DictionaryMatcher& dictionary() const override;

    private:
        InlineNeeds& m_needs;
    };

    // A fix written in one step of the app's undo, through the writer once it is made.
    class OneStepFieldWriter final : public FieldWriter {
    public:
        explicit OneStepFieldWriter(AccessibilitySource& source) : m_source(source) {}
        QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement,
                                         AXElement element) override;

    private:
        AccessibilitySource& m_source;
    };

    std::unique_ptr<EditorSession> makeSession(const AXElement& element, ParagraphMemory& memory);

    InlineNeeds m_needs;
    WritingContext m_writingContext{m_needs};
    OneStepFieldWriter m_fieldWriter{m_needs.accessibility};
    std::unique_ptr<AccessibilitySwitch> m_accessibilitySwitch;
    std::unique_ptr<InlineAssistant> m_assistant;
    // Last, so that its tasks end before the rest.
    TaskScope m_reports;
};
