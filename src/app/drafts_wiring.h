#pragma once
// Drafts, their store and their sync with the account. The sync engine is made on first use
// (after the start-up's device reset, which may remove the Drafts folder); the profile sync runs
// its passes with its own cycle, on wake and when the network returns, and the sign-out asks it
// for the drafts the account does not hold.

#include "drafts/cloud_draft_remote.h"
#include "drafts/draft_sync_engine.h"
#include "profiles/profile_sync_engine.h"
#include "write/draft_images.h"
#include "write/write_services.h"

#include <optional>

class Defaults;
class Clock;
struct AccountStatus;

struct DraftsNeeds {
    Defaults& defaults;
    Clock& clock;
    // Built later; reached only once a pass runs.
    std::function<CloudOperations&()> cloudOperations;
    std::function<bool()> syncsDrafts;
    std::function<AccountStatus()> accountStatus;
    // The open Write window's model; none without the window.
    std::function<WriteModel*()> writeModel;
};

class DraftsWiring {
public:
    explicit DraftsWiring(DraftsNeeds needs);
    ~DraftsWiring();
    DraftsWiring(const DraftsWiring&) = delete;
    DraftsWiring& operator=(const DraftsWiring&) = delete;

    DraftSyncEngine& engine();

    // The quit checks' view of the engine: nothing pends before it exists.
    class QuitPort final : public DraftSync {
    public:
        explicit QuitPort(DraftsWiring& wiring) : m_wiring(wiring) {}
        bool hasPendingPush() const override;
        QCoro::Task<> pushBeforeQuit() override;

    private:
        DraftsWiring& m_wiring;
    };

    QString folder = draftsFolder();
    DraftStore store{folder};
    DraftSyncStore syncStore{folder};
    DraftImageUploads images;
    // The editor's view of the drafts' images: files, markers, upload states and display images.
    DraftImagesModel imagesModel{imagesParts()};
    QuitPort sync{*this};

    // What the profile sync and the sign-out reach of the drafts: one pass of their sync, the
    // delayed push run at once, and the titles of the drafts the account does not hold.
    std::function<QCoro::Task<>()> syncPass;
    std::function<void()> flush;
    std::function<QStringList()> notInAccount;

private:
    // The account as the engine sees it: the settings' switch and the account model's status.
    class AccountPort final : public DraftSyncAccount {
    public:
        AccountPort(const DraftsNeeds& needs, CloudOperations cloud) : m_needs(needs), m_cloud(std::move(cloud)) {}
        bool syncsDrafts() const override;
        bool signedIn() const override;
        QCoro::Task<std::optional<QString>> email() override;
        bool isFree() const override;
        std::optional<qint64> freeStorage() const override;

    private:
        const DraftsNeeds& m_needs;
        CloudOperations m_cloud;
    };

    DraftImagesModel::Parts imagesParts();

    DraftsNeeds m_needs;
    std::optional<CloudDraftRemote> m_remote;
    std::optional<AccountPort> m_account;
    std::optional<DraftSyncEngine> m_engine;
};
