#pragma once
// Stand-ins for the services of subsystems that are not built yet, so the app starts, shows its
// tray and quits cleanly. Each is replaced by the real service when its subsystem lands; until
// then it does the least its callers need and logs what it was asked.

#include "app/app_updater.h"
#include "capture/accessibility_trust.h"
#include "capture/hotkey_press_router.h"
#include "capture/services_provider.h"
#include "cloud/account/account_model.h"
#include "cloud/cloud_operations.h"
#include "cloud/cloud_operations_port.h"
#include "platform/settings_keys.h"
#include "review/update_card.h"

#include <map>

namespace standin {

class UpdateCard final : public UpdateCardWindow {
public:
    void show(std::optional<QRect> anchor) override;
};

// The app shell's questions, answered by the cloud operations (built on first use, once the
// start-up's device reset has run).
class Cloud final : public CloudOperationsPort {
public:
    explicit Cloud(std::function<CloudOperations&()> operations) : m_operations(std::move(operations)) {}
    QCoro::Task<std::optional<bool>> selectsOwnProvider() override { co_return m_operations().selectsOwnProvider(); }
    QCoro::Task<CheckSources> activeSources() override
    {
        const CloudProviderCatalogSnapshot snapshot = co_await m_operations().catalogSnapshot();
        co_return CheckSources::make(snapshot);
    }
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override { return m_operations().catalogSnapshot(); }

private:
    std::function<CloudOperations&()> m_operations;
};

}  // namespace standin
