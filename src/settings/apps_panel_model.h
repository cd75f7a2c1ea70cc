#pragma once
// The Apps panel as its view reads it: the switches of the features that work inside other apps,
// the line under "Predict as you type", the apps where predictions or all inline features are
// off, and the request to light the surrounding-context row. Nothing is kept here: every switch
// reads and writes the inline settings or the profile store, and every text is worked out when
// the view reads it.

#include "common/task_scope.h"
#include "inline/inline_pause.h"
#include "model/provider_catalog.h"
#include "navigation/settings_navigator.h"
#include "settings/apps_panel_environment.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <optional>
#include <vector>

class Clock;
class InlineSettings;
class LinkOpener;
class StoredInlineSettings;
class ProfileStore;

// The predictions, selection-pill and per-app switches of inline checking. The panel shows their
// rows only while it is given them.
class InlineAppSwitches {
public:
    virtual ~InlineAppSwitches() = default;
    virtual bool predictOn() const = 0;
    virtual void setPredictOn(bool on) = 0;
    virtual bool predictOwnKeyOn() const = 0;
    virtual void setPredictOwnKeyOn(bool on) = 0;
    virtual bool pillOn() const = 0;
    virtual void setPillOn(bool on) = 0;
    virtual QStringList predictAppsOff() const = 0;
    virtual void setPredictAppsOff(const QStringList& ids) = 0;
    // The entries in force at the time given, in the order the apps were turned off.
    virtual std::vector<InlineAppOff> appsOffNow(const QDateTime& now) const = 0;
    virtual void turnBackOn(const QString& id) = 0;
};

// The switches of the inline settings the app keeps.
class StoredInlineAppSwitches final : public InlineAppSwitches {
public:
    explicit StoredInlineAppSwitches(StoredInlineSettings& settings) : m_settings(settings) {}
    bool predictOn() const override;
    void setPredictOn(bool on) override;
    bool predictOwnKeyOn() const override;
    void setPredictOwnKeyOn(bool on) override;
    bool pillOn() const override;
    void setPillOn(bool on) override;
    QStringList predictAppsOff() const override;
    void setPredictAppsOff(const QStringList& ids) override;
    std::vector<InlineAppOff> appsOffNow(const QDateTime& now) const override;
    void turnBackOn(const QString& id) override;

private:
    StoredInlineSettings& m_settings;
};

class AppsPanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoCheckOn READ autoCheckOn WRITE setAutoCheckOn NOTIFY changed)
    Q_PROPERTY(bool hasAppSwitches READ hasAppSwitches CONSTANT)
    Q_PROPERTY(bool predictionsOn READ predictionsOn WRITE setPredictionsOn NOTIFY changed)
    Q_PROPERTY(QString predictDetail READ predictDetail NOTIFY changed)
    Q_PROPERTY(QString offInLine READ offInLine NOTIFY changed)
    Q_PROPERTY(bool pillOn READ pillOn WRITE setPillOn NOTIFY changed)
    Q_PROPERTY(bool explainAround READ explainAround WRITE setExplainAround NOTIFY changed)
    Q_PROPERTY(bool hasExtensionLink READ hasExtensionLink CONSTANT)
    Q_PROPERTY(QVariantList appsOff READ appsOff NOTIFY changed)
    Q_PROPERTY(bool surroundingContextRequested READ surroundingContextRequested NOTIFY rowToLightChanged)
    Q_PROPERTY(double ringOpacity READ ringOpacity NOTIFY ringOpacityChanged)
    // The check source as the auto-check demo's card names it; empty when none is set up.
    Q_PROPERTY(QString checkSource READ checkSource NOTIFY changed)
public:
    struct Services {
        InlineSettings* inlineSettings = nullptr;
        ProfileStore* store = nullptr;
        SettingsNavigator* navigator = nullptr;
        const Clock* clock = nullptr;
        // None until inline checking has them.
        InlineAppSwitches* appSwitches = nullptr;
        // None: no hold is known and no app has an entry.
        AppsPanelEnvironment* environment = nullptr;
        // None: the extension's link opens nothing.
        LinkOpener* links = nullptr;
        std::optional<QUrl> extensionLink;
    };

    explicit AppsPanelModel(Services services, QObject* parent = nullptr);

    // The catalog of AI services the predictions line follows.
    void setCatalog(const CloudProviderCatalogSnapshot& catalog);
    QString checkSource() const;
    // The selected own-key provider's name: the first selected entry that is not the hosted service.
    static std::optional<QString> ownKeyProviderName(const CloudProviderCatalogSnapshot& catalog);

    bool autoCheckOn() const;
    void setAutoCheckOn(bool on);
    bool hasAppSwitches() const { return m_services.appSwitches != nullptr; }
    bool predictionsOn() const;
    void setPredictionsOn(bool on);
    QString predictDetail() const;
    // Empty while predictions are on everywhere.
    QString offInLine() const;
    bool pillOn() const;
    void setPillOn(bool on);
    bool explainAround() const;
    void setExplainAround(bool on);
    bool hasExtensionLink() const { return m_services.extensionLink.has_value(); }
    // Maps of id, name, letter, icon and until, one per app that is off now.
    QVariantList appsOff() const;
    bool surroundingContextRequested() const;

    Q_INVOKABLE void turnOnPredictionsEverywhere();
    Q_INVOKABLE void turnBackOn(const QString& id);
    Q_INVOKABLE void openExtensionPage();
    // The surrounding-context row came on screen, or the request changed: when it is requested,
    // its ring shows at once, the request is used up after 0.35 s and the ring fades out over
    // 1.2 s (on the view clock). True when the row lights.
    Q_INVOKABLE bool lightRequestedRow();
    double ringOpacity() const { return m_ringOpacity; }
    static constexpr std::chrono::milliseconds ringHold{350};
    static constexpr std::chrono::milliseconds ringFade{1200};
    // The inline settings changed elsewhere.
    void refresh() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
    void rowToLightChanged();
    void ringOpacityChanged();

private:
    QCoro::Task<> fadeRing(std::stop_token token);
    void setRingOpacity(double opacity);

    Services m_services;
    CloudProviderCatalogSnapshot m_catalog;
    double m_ringOpacity = 0;
    TaskScope m_ring;
};
