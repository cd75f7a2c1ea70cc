#pragma once
// Drafts, their store and their sync with the account. The sync engine is made on first use
// (after the start-up's device reset, which may remove the Drafts folder); the profile sync runs
// its passes with its own cycle, on wake and when the network returns, and the sign-out asks it
// for the drafts the account does not hold.

#include "drafts/cloud_draft_remote.h"
#include "drafts/draft_sync_engine.h"
#include "profiles/profile_sync_engine.h"
#include "write/draft_image_remote.h"
#include "write/draft_images.h"
#include "write/write_services.h"

#include <optional>

class Defaults;
class Clock;
class CloudWiring;
class ProfilesWiring;
class WriteWindowController;

struct DraftsNeeds {
    Defaults& defaults;
    Clock& clock;
    // The open Write window's model is what the sync reaches of Write.
    WriteWindowController& write;
};

// The account side of the sync, built after the drafts: the cloud operations, the account's
// status and the settings' switch.
struct DraftsAccountNeeds {
    CloudWiring& cloud;
    ProfilesWiring& profiles;
};

class DraftsWiring {
public:
    explicit DraftsWiring(DraftsNeeds needs);
    ~DraftsWiring();
    DraftsWiring(const DraftsWiring&) = delete;
    DraftsWiring& operator=(const DraftsWiring&) = delete;

    // Given once the account side exists; the engine and the images reach it only then.
    void reachAccount(DraftsAccountNeeds account) { m_account.emplace(account); }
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
    DraftImagesModel imagesModel{{.store = &store, .uploads = &images, .remote = &m_imagesRemote}};
    QuitPort sync{*this};

    // What the profile sync and the sign-out reach of the drafts: one pass of their sync, the
    // delayed push run at once, and the titles of the drafts the account does not hold.
    QCoro::Task<> syncPass() { return engine().sync(); }
    void flush() { engine().flush(); }
    QStringList notInAccount();

private:
    // The account as the engine sees it: the settings' switch and the account model's status.
    class AccountPort final : public DraftSyncAccount {
    public:
        AccountPort(const DraftsAccountNeeds& needs, CloudOperations cloud) : m_needs(needs), m_cloud(std::move(cloud)) {}
        bool syncsDrafts() const override;
        bool signedIn() const override;
        QCoro::Task<std::optional<QString>> email() override;
        bool isFree() const override;
        std::optional<qint64> freeStorage() const override;

    private:
        const DraftsAccountNeeds& m_needs;
        CloudOperations m_cloud;
    };

    // The account's images, through the cloud operations of the account side.
    class ImagesRemote final : public DraftImageRemote {
    public:
        explicit ImagesRemote(DraftsWiring& wiring) : m_wiring(wiring) {}
        QCoro::Task<QByteArray> download(QString imageID, QString draftID) override;
        QCoro::Task<QByteArray> fetchLink(QString link) override;

    private:
        DraftsWiring& m_wiring;
    };

    DraftsAccountNeeds& account();

    ImagesRemote m_imagesRemote{*this};

    DraftsNeeds m_needs;
    std::optional<DraftsAccountNeeds> m_account;
    std::optional<CloudDraftRemote> m_remote;
    std::optional<AccountPort> m_accountPort;
    std::optional<DraftSyncEngine> m_engine;
};
