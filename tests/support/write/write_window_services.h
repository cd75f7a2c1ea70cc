#pragma once
// The Write window's controller as the window tests make it: a store in a temporary folder, its
// own defaults and clock, no samples, no sync, and the real views and alert; or the window alone.

#include "support/common/manual_clock.h"
#include "support/platform/in_memory_defaults.h"
#include "support/write/counting_sync_passes.h"
#include "support/write/recording_draft_sync.h"
#include "write/write_view_model.h"
#include "write/write_window.h"
#include "write/write_window_controller.h"

#include <QTemporaryDir>

// The controller's services over `store`: no samples, no sync, the real views and alert.
inline WriteWindowController::Services plainWriteServices(const DraftStore& store, Defaults& defaults, Clock& clock)
{
    // The sync never finishes a pass, so that no samples are offered; nothing counts its passes.
    static CountingSyncPasses unfinished;
    return {.store = &store, .defaults = &defaults, .clock = &clock, .passes = &unfinished};
}

// The views' services without sync, Recently Deleted or an announcer, in UTC.
inline WriteViewModel::Services bareViewServices(Clock& clock)
{
    return {.clock = &clock, .zone = QTimeZone::utc()};
}

struct PlainWriteWindow {
    QTemporaryDir dir;
    const DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock;
    WriteWindowController controller{plainWriteServices(store, defaults, clock)};
};

// The Write window alone over a model of its own (no controller, no sync), as the window's view
// tests make it; an editor model that shows each draft and does not check it.
struct BareWriteWindow {
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock;
    RecordingDraftSync sync;
    // What undoing a deletion comes to.
    DraftSyncEngine::RestoreOutcome& restoreOutcome = sync.restoreOutcome;
    WriteWindowModel model{store, defaults, clock, &sync};
    WriteWindow window{model, {.clock = &clock}};

    // The sidebar, the toolbar and the banners, over views with no sync; Recently Deleted lists
    // `trash` and speaks through `announcer` when both are given, else stays empty.
    void mountViews(DraftTrash* trash = nullptr, Announcer* announcer = nullptr)
    {
        auto services = bareViewServices(clock);
        services.trash = trash;
        services.announcer = announcer;
        window.mountViews(std::move(services));
    }
};
