#pragma once
// Whether the user has granted this app access to other apps' text.

#include <QObject>

class AccessibilityTrust : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isGranted() const = 0;
    // Asks again at this moment where isGranted() answers from the last check (the desktop's
    // switch may have gone off since), publishing a change it finds.
    virtual bool isGrantedNow() { return isGranted(); }

Q_SIGNALS:
    void changed();
};
