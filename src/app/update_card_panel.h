#pragma once
// The standalone update card: when the service refuses this version, the tray's "Update
// Parlavent…" opens it under the status item, placed by the tray's own rule. It registers as the
// update overlay (opening it closes every other overlay, and any other closes it), takes the
// keyboard, and is read by a screen reader when it shows. Update closes it and starts the
// updater's check with Settings at About, where its outcome shows; Escape closes it and gives the
// focus back to the app that was in front; another app becoming active closes it without that.
// Main thread only.

#include "platform/workspace.h"
#include "review/floating_card.h"
#include "review/suggestions_panel.h"
#include "review/update_card_window.h"
#include "ui/layers.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <optional>

class Announcer;
class AppUpdater;
class SettingsOpener;
class Screens;

class UpdateCardPanel final : public QObject, public UpdateCardWindow {
    Q_OBJECT
public:
    struct Inputs {
        Workspace& workspace;
        AppUpdater& updater;
        // Where Update shows the check's outcome: Settings at About.
        SettingsOpener& settings;
        qint64 ownProcessId = 0;
        // The service's refusal message, when it gave one.
        std::function<std::optional<QString>()> refusalMessage = [] { return std::optional<QString>(); };
        // Registers the card as the update overlay with its close action; gives the function
        // that takes the entry out again.
        Layers::Registration registerLayer = Layers::sharedRegistration(Layers::Kind::update);
        Announcer* announcer = nullptr;
        // The screens and the pointer; the desktop's when none.
        const Screens* screens = nullptr;
    };

    static constexpr std::chrono::milliseconds fadeIn{200};
    static constexpr std::chrono::milliseconds fadeOut{150};

    explicit UpdateCardPanel(Inputs inputs, QObject* parent = nullptr);
    ~UpdateCardPanel() override;

    void show(std::optional<QRect> anchor) override;
    // Closes the card; `returnFocus` brings the app that was in front before it forward again.
    void close(bool returnFocus);

    SuggestionsPanel* panel() const { return m_hold.panel; }
    QQuickItem* rootView() const { return m_rootView; }

private Q_SLOTS:
    void update();
    void closeByKey();

private:
    void activeWindowChanged();

    Inputs m_inputs;
    FloatingCardHold m_hold;
    QPointer<QQuickItem> m_rootView;
    std::optional<RunningApplication> m_returnTo;
};
