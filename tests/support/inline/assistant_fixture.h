#pragma once
// An inline assistant over the editor session fixture's field, with its settings, records and
// write activity.

#include "capture/write_activity.h"
#include "inline/inline_assistant.h"
#include "inline/stored_inline_settings.h"
#include "support/inline/editor_session_fixture.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/platform/simulated_workspace.h"

#include <QCoreApplication>

// The notes app of the session fixture, frontmost on the workspace with its field focused.
struct AssistantFixture : EditorSessionFixture {
    // With `stored`, the assistant reads the settings kept in the preferences rather than the double.
    explicit AssistantFixture(bool stored = false) : EditorSessionFixture(u"Hello there."_qs)
    {
        storedSettings.setOn(true);
        accessibilitySwitch.enabled = true;
        workspace.active = workspace.launch(notes, u"Draft"_qs);
        desktop.focus(field);
        assistant = std::make_unique<InlineAssistant>(InlineAssistantServices{
            .accessibility = desktop,
            .workspace = workspace,
            .accessibilitySwitch = accessibilitySwitch,
            .clock = clock,
            .settings = stored ? static_cast<InlineSettings&>(storedSettings) : settings,
            .records = records,
            .ownProcessId = 42,
            .source = aiSource,
            .makeSession =
                [this](const AXElement& element, ParagraphMemory& memory) {
                    return std::make_unique<EditorSession>(element, memory, services());
                },
            .writes = &writes,
        });
        QObject::connect(assistant.get(), &InlineAssistant::probeConcluded,
                         [this](const InlineProbeOutcome& outcome) { reports.push_back(outcome); });
    }
    void deliver()
    {
        desktop.flushNotifications();
        settle();
    }
    // The turns of the event loop the assistant takes to follow a focus change: the steps of the
    // probe, the attach and the first reads of the field's geometry each take one.
    static void settle()
    {
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
    }

    const RunningApplication notes{501, u"org.example.Notes"_qs, u"Notes"_qs, {u"Utility"_qs}};
    SimulatedWorkspace workspace;
    SimulatedAccessibilitySwitch accessibilitySwitch;
    FakeInlineSettings settings;
    InMemoryDefaults recordStore;
    ProbeRecords records{recordStore, clock};
    StoredInlineSettings storedSettings{recordStore, clock};
    SettableAISource aiSource;
    bool& source = aiSource.source;
    std::optional<bool>& ownKey = aiSource.ownKey;
    std::vector<InlineProbeOutcome> reports;
    WriteActivity writes;
    std::unique_ptr<InlineAssistant> assistant;
};
