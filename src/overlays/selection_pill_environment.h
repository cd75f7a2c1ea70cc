#pragma once
// What the selection pill asks of the desktop around it: its switches, the mouse, the front
// app's selection and windows through accessibility, the copy keystroke and the screens.
// Implemented by the app; doubled in tests by `SettablePillEnvironment`.

#include "capture/selection_context.h"
#include "ui/panel_placement.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class AXElement;
class MouseMonitor;
class QDateTime;

class SelectionPillEnvironment {
public:
    virtual ~SelectionPillEnvironment() = default;

    // The left button, other presses, keys and scrolls anywhere; made while the pill is on. None:
    // no gesture is followed.
    virtual std::unique_ptr<MouseMonitor> makeMouse() = 0;
    // The pill switch, and whether the pill may show in the app (by its id) at the instant.
    virtual bool pillOn() const = 0;
    virtual bool pillAllowed(const QString& bundleID, const QDateTime& now) const = 0;
    virtual bool trusted() const = 0;
    virtual bool secureInput() const = 0;
    // Reads the front app's selection (0.3 s per accessibility call).
    virtual SelectionRead readSelection() = 0;
    // The frame of an element, in accessibility coordinates.
    virtual std::optional<QRectF> elementFrame(const AXElement& element) = 0;
    // The front app's application element.
    virtual AXElement applicationElement(qint64 processId) = 0;
    // Tells `moved` when a window of the app moves or changes size, as long as the watch lives;
    // none when the app cannot be watched.
    virtual std::shared_ptr<void> watchWindows(qint64 processId, std::function<void()> moved) = 0;
    // Asks Chromium and Electron apps to build their accessibility tree.
    virtual void enableManualAccessibility(qint64 processId) = 0;
    // Copies the front app's selection with the copy keystroke and gives the text.
    virtual QCoro::Task<std::optional<QString>> copySelection(std::stop_token token) = 0;
    // Whether a pill may show now (no other kind of overlay open).
    virtual bool mayShow() const = 0;
    virtual QList<PanelScreen> screens() const = 0;
};
