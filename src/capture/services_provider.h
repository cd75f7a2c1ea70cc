#pragma once
// The app's two system services, "Translate with Parlavent" and "Pronounce with Parlavent": the
// app in front hands its selected text over (through the app's D-Bus interface, or the desktop
// entry's actions with the X selection), and the Translate or Pronounce window opens for it.
// Services work where accessibility cannot read the selection. Main thread only.

#include "capture/hotkey_press_router.h"
#include "capture/selection_context.h"
#include "platform/workspace.h"

#include <QPointF>

#include <functional>
#include <memory>

class SelectionReader;

class ServicesProvider {
public:
    // The app that was in front when the request came.
    struct Sender {
        std::optional<QString> bundleIdentifier;
        std::optional<QString> name;
        std::optional<qint64> processIdentifier;
    };
    using Show = std::function<void(SelectionAction, const SelectionContext&)>;

    // `closeActionWindow` takes the open action window away (fading it out); `pointerPosition`
    // is in accessibility screen coordinates.
    ServicesProvider(Workspace& workspace, Show show, std::function<void()> closeActionWindow,
                     std::function<QPointF()> pointerPosition);
    ~ServicesProvider();

    // The accessibility port, once it is made; until then no selection counts as read-only.
    void setAccessibility(Accessibility* ax);

    // One request with the text handed over; the failure text the caller shows, or none.
    std::optional<QString> serveRequest(SelectionAction action, const std::optional<QString>& text);
    std::optional<QString> readServicesSelection(SelectionAction action, const std::optional<QString>& text,
                                                 const std::optional<Sender>& sender, QPointF pointer);

    void setShow(Show show) { m_show = std::move(show); }

private:
    Workspace& m_workspace;
    Show m_show;
    std::function<void()> m_closeActionWindow;
    std::function<QPointF()> m_pointerPosition;
    Accessibility* m_ax = nullptr;
    std::unique_ptr<SelectionReader> m_reader;
};
