#pragma once
// The app's two system services, "Translate with Parlavent" and "Pronounce with Parlavent": the
// app in front hands its selected text over (through the app's D-Bus interface, or the desktop
// entry's actions with the X selection), and the Translate or Pronounce window opens for it.
// Services work where accessibility cannot read the selection. Main thread only.

#include "capture/hotkey_press_router.h"
#include "capture/selection_context.h"
#include "platform/workspace.h"

#include <QPointF>

#include <memory>

class PressTargets;
class SelectionReader;

class ServicesProvider {
public:
    // The app that was in front when the request came.
    struct Sender {
        std::optional<QString> bundleIdentifier;
        std::optional<QString> name;
        std::optional<qint64> processIdentifier;
    };
    // A request closes the open action window and opens Translate or Pronounce through the
    // targets, at their pointer; until they are set, it leads nowhere.
    ServicesProvider(Workspace& workspace, PressTargets* targets);
    ~ServicesProvider();

    // The accessibility port, once it is made; until then no selection counts as read-only.
    void setAccessibility(Accessibility* ax);

    // One request with the text handed over; the failure text the caller shows, or none.
    std::optional<QString> serveRequest(SelectionAction action, const std::optional<QString>& text);
    std::optional<QString> readServicesSelection(SelectionAction action, const std::optional<QString>& text,
                                                 const std::optional<Sender>& sender, QPointF pointer);

    void setTargets(PressTargets& targets) { m_targets = &targets; }

private:
    Workspace& m_workspace;
    PressTargets* m_targets;
    Accessibility* m_ax = nullptr;
    std::unique_ptr<SelectionReader> m_reader;
};
