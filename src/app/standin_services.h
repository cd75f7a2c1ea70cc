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
#include "inline/inline_settings.h"
#include "platform/settings_keys.h"
#include "review/update_card.h"
#include "settings/hotkey_status.h"

#include <map>

namespace standin {

class UpdateCard final : public UpdateCardWindow {
public:
    void show(std::optional<QRect> anchor) override;
};

class Inline final : public InlineSettings {
public:
    explicit Inline(Defaults& defaults) : m_defaults(defaults) {}
    bool isOn() const override;
    void setOn(bool on) override;
    void settleAutoCheckDefault(Defaults&, bool) override {}
    void chooseAutoCheck(bool on, AutoCheckSource) override;
    bool shouldOfferAutoCheck() override;
    bool isAppOff(const QString&, const QDateTime&) const override { return false; }  // no per-app switches yet
    bool needsAssistant() const override { return isOn(); }
    std::optional<QDateTime> pauseEnd(const QDateTime& now) const override;
    void pauseForAnHour(const QDateTime& now) override;
    Defaults& defaults() override { return m_defaults; }

private:
    Defaults& m_defaults;
    std::optional<QDateTime> m_pausedUntil;
};

class Hotkeys final : public HotkeyStatus {
public:
    QMap<QString, QString> problems() const override { return {}; }
    void refresh() override {}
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
