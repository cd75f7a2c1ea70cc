#pragma once
// Whether the user has granted this app access to other apps' text.

#include <QObject>

class AccessibilityTrust : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isGranted() const = 0;

Q_SIGNALS:
    void changed();
};
