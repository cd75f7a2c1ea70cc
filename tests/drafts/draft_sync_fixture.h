/*
 * Gives each test its own engine, local store and fake account, with helpers to arrange a draft,
 * run a pass and read back what was sent or saved. The engine is built on first use and holds
 * pointers to the fixture's members, so a test steers it by changing those members: the clock, the
 * sign-in, the window or the answers queued on the service.
 */
#pragma once
// The draft sync engine over a Drafts folder of its own and the account's drafts on the fake
// hosted service, reached through the real draft client and transports.

#include "cloud/hosted/draft_sync_client.h"
#include "drafts/draft_sync_engine.h"
#include "support/drafts/client_draft_remote.h"
#include "support/cloud/hosted/fake_draft_account.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/drafts/drafts_fakes.h"
#include "support/drafts/settable_draft_account.h"
#include "support/platform/in_memory_defaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class DraftSyncFixture : public testing::Test {
protected:
    void SetUp() override
    {
        service.acceptToken(QStringLiteral("token"));
        account.install(service);
    }

    DraftSyncEngine& engine()
    {
        // Building it here and not in SetUp lets a test prepare the store and the defaults first.
        // The signal is connected in the same step, so a reset is counted once.
        if (!m_engine) {
            m_engine.emplace(parts());
            QObject::connect(&*m_engine, &DraftSyncEngine::resetRequested, [this] { ++resets; });
        }
        return *m_engine;
    }

    // The engine's parts over this fixture; also for a second engine, as the next launch makes.
    DraftSyncEngine::Parts parts()
    {
        // These pointers must not outlive the fixture. The window is asked for through a function,
        // so withWindow() also takes effect on an engine that already exists.
        return DraftSyncEngine::Parts{
            .drafts = &store,
            .syncStore = &syncStore,
            .images = &images,
            .defaults = &defaults,
            .clock = &clock,
            .remote = &remote,
            .account = &signedIn,
            .window = [this]() -> WriteModel* { return window ? &*window : nullptr; },
        };
    }

    HostedCall call() { return service.call(QStringLiteral("token"), clock); }

    void pass() { runTask(engine().sync()); }

    // Lets the event loop run until `holds`, at most 10 s.
    static bool settle(const std::function<bool()>& holds)
    {
        // Real time, since the manual clock does not move while the loop waits.
        QElapsedTimer timer;
        timer.start();
        while (!holds() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return holds();
    }

    // The requests sent with `method` to drafts paths that start with `path`.
    QList<ReceivedRequest> sent(const QByteArray& method, const QString& path = QStringLiteral("drafts")) const
    {
        // Paths are compared whole once the query is cut off. sent("GET") therefore counts list
        // requests and leaves out those for a single draft or an image.
        QList<ReceivedRequest> found;
        for (const ReceivedRequest& request : service.requests())
            if (request.method == method && QString::fromUtf8(request.path).section(u'?', 0, 0) == QStringLiteral("/v1/") + path)
                found << request;
        return found;
    }
    QList<ReceivedRequest> puts(const QUuid& id) const { return sent("PUT", QStringLiteral("drafts/") + lowerID(id)); }

    static Draft makeDraft(const QString& text, const QDateTime& modified) { return newTestDraft(text, modified); }
    // A draft on this computer, synced with the account at `rev`.
    Draft synced(const QString& text, qint64 rev = 1,
                 const QDateTime& modified = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC))
    {
        const Draft draft = makeDraft(text, modified);
        store.save(draft);
        account.add(lowerID(draft.id), Draft::textTitle(text), text, rev);
        // The hash is that of the draft just saved, and the account holds the same text at the
        // same revision, so a pass finds nothing to do until a test changes one side.
        engine().setState(DraftSyncState{.rev = rev,
                                         .synced = DraftSyncState::contentHash(draft, {}),
                                         .title = {},
                                         .savedWith = QStringLiteral("portal"),
                                         .conflict = {},
                                         .problem = {}},
                          draft.id);
        return draft;
    }
    std::optional<Draft> onDisk(const QUuid& id) const
    {
        for (const Draft& draft : store.list(clock.now()))
            if (draft.id == id)
                return draft;
        return std::nullopt;
    }
    void withWindow()
    {
        window.emplace(store);
        window->list = store.list(clock.now());
    }

    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    DraftSyncStore syncStore{dir.path() + QStringLiteral("/Drafts")};
    DraftImageUploads images;
    InMemoryDefaults defaults;
    ManualClock clock;
    FakeHostedService service;
    FakeDraftAccount account;
    SettableDraftAccount signedIn;
    // References into the account object the engine is given, so setting them in a test changes
    // what it sees.
    bool& on = signedIn.on;
    std::optional<QString>& email = signedIn.signedInAs;
    std::optional<FakeWriteModel> window;
    int resets = 0;
    ClientDraftRemote remote{[this] { return call(); }};

private:
    // Declared last and so destroyed first, while the members its parts point to still exist.
    std::optional<DraftSyncEngine> m_engine;
};
