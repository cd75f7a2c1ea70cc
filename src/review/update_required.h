#pragma once
// The hosted service's refusal of this client version, as the tray and the views read it.

#include <QObject>

class UpdateRequired : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // True once the hosted service has refused this client version.
    virtual bool isOutdated() const = 0;

Q_SIGNALS:
    void changed();
};
