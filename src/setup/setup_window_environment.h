#pragma once
// What the Setup window's controller reaches on the desktop and in the subsystems built after
// it: whether they are there yet, the model's services, the accessibility permission, the window
// and its hello overlay, the read-aloud service, the tray icon and the screen, the mascot's flight.
// Implemented by the app's Setup wiring; tests use a recording double.

#include "setup/setup_model.h"

#include <QRectF>

#include <memory>
#include <optional>

class HelloOverlay;
class SetupWindowActions;
class SetupWindowHost;

class SetupWindowEnvironment {
public:
    virtual ~SetupWindowEnvironment() = default;

    // The services the model needs exist (the accessibility switch is known once launching has
    // finished); until then the window does not open.
    virtual bool isReady() = 0;
    // The model's services, reached when the model is first needed.
    virtual SetupModel::Services modelServices() = 0;
    // Asks, without prompting, whether other apps' text can be read.
    virtual bool isTrusted() = 0;
    // Makes the window with its view; none when the view could not load.
    virtual std::unique_ptr<SetupWindowHost> makeWindow(SetupModel& model, SetupWindowActions& actions) = 0;
    // The overlay of the hello entry over a window; none without a compositing manager (the
    // window then shows at once).
    virtual std::unique_ptr<HelloOverlay> makeHelloOverlay(SetupWindowHost& window) = 0;
    virtual void startHelloSounds() = 0;
    virtual void stopSpeech() = 0;
    // The tray icon's place on screen; none when it is not known (StatusNotifier hosts often give
    // none).
    virtual std::optional<QRectF> statusItemFrame() = 0;
    // The screen's area without panels, where the mascot flies to its top-right corner when the
    // tray gives no place; none without a screen.
    virtual std::optional<QRectF> screenArea() = 0;
    // Flies the mascot between two screen rectangles.
    virtual void fly(const QRectF& from, const QRectF& to) = 0;
};
