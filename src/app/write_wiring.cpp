#include "app/write_wiring.h"

#include "app/drafts_wiring.h"
#include "platform/hotkey_center.h"
#include "platform/workspace.h"
#include "write/write_window.h"

WriteWindowModel::Sync WriteWiring::modelSync(DraftsWiring& drafts)
{
    return {.schedulePush = [&drafts] { drafts.engine().schedulePush(); },
            .pushNow = [&drafts] { drafts.engine().flush(); },
            .forget = [&drafts](const QUuid& id) { drafts.engine().forget(id); },
            .restore = [&drafts](QUuid id) { return drafts.engine().restore(id); },
            .title = [&drafts](const Draft& draft) { return drafts.engine().title(draft); },
            .state = [&drafts](const QUuid& id) { return drafts.engine().state(id); }};
}

void WriteWiring::wire(WriteNeeds needs)
{
    DraftsWiring& drafts = needs.drafts;
    Clock& clock = needs.clock;
    Announcer& announcer = needs.announcer;
    Workspace& workspace = needs.workspace;
    HotkeyCenter& shortcuts = needs.shortcuts;
    const std::function<bool()> signedIn = needs.signedIn;
    window.wire({
        .store = &drafts.store,
        .defaults = &needs.defaults,
        .clock = &clock,
        .profiles = [profiles = needs.profiles] { return &profiles(); },
        .modelSync = [&drafts] { return modelSync(drafts); },
        .offersSamplesNow =
            [&drafts] {
                DraftSyncEngine& engine = drafts.engine();
                return !engine.shouldSync() || engine.status() == DraftSyncEngine::Status::synced;
            },
        .syncPass = [&drafts] { return drafts.engine().sync(); },
        .sleep = [sleep = needs.sleep] { return &sleep(); },
        .activateWindow = [&workspace](quint64 id) { workspace.activateWindow(id); },
        .translateShortcut = [&shortcuts]() -> std::optional<QString> {
            const auto keys = shortcuts.shortcut(ShortcutName::translateSelection);
            return keys ? std::optional(HotkeyCenter::displayText(*keys)) : std::nullopt;
        },
        .ownElement = needs.ownElement,
        .askClose = {},
        .buildViews =
            [&drafts, &clock, &announcer, signedIn](WriteWindow& shown, WriteWindowModel&) {
                DraftSyncEngine& engine = drafts.engine();
                WriteViewModel* views = shown.mountViews({
                    .clock = &clock,
                    .title = [&engine](const Draft& draft) { return engine.title(draft); },
                    .syncNote = [&engine, signedIn](const Draft& draft) { return engine.note(draft, signedIn && signedIn()); },
                    .recentlyDeleted =
                        [&engine, &clock, &announcer] {
                            return std::make_unique<RecentlyDeleted>(RecentlyDeleted::Sync::over(engine), clock, announcer);
                        },
                    .conflict = [&engine](const QUuid& id) -> std::optional<RemoteDraft> {
                        const std::optional<DraftSyncState> state = engine.state(id);
                        return state ? state->conflict : std::nullopt;
                    },
                    .resolve = [&engine](const QUuid& id, DraftSyncEngine::Answer answer) { engine.resolve(id, answer); },
                    .syncsDrafts = [&engine] { return engine.shouldSync(); },
                    .announcer = &announcer,
                });
                QObject::connect(&engine, &DraftSyncEngine::statesChanged, views, &WriteViewModel::syncStateChanged);
                QObject::connect(&engine, &DraftSyncEngine::statusChanged, views, &WriteViewModel::syncStateChanged);
            },
    });
}
