#pragma once
// What the General tab reaches in the app: the desktop's languages, the relaunch, the update
// checks and the Accessibility row. Implemented by the app's Settings wiring; tests use a double
// that records.

#include <QStringList>

class QObject;

class GeneralPanelEnvironment {
public:
    virtual ~GeneralPanelEnvironment() = default;
    // The desktop's languages, most preferred first.
    virtual QStringList preferredLanguages() = 0;
    // Quits and starts the app again; whether the quit went ahead shows afterwards.
    virtual void relaunch() = 0;
    virtual bool relaunchUnderWay() = 0;
    // Automatic update checks, when the build names an update feed.
    virtual bool automaticUpdates() = 0;
    virtual void setAutomaticUpdates(bool on) = 0;
    // The Accessibility row's model (AccessibilityStatusRowModel), none before it exists.
    virtual QObject* accessibilityRow() = 0;
};
