#pragma once
// The self-update service, as the tray and start-up use it.

#include <QObject>
#include <QString>

#include <optional>

class AppUpdater : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool updateAvailable() const = 0;
    // The display version of the available update, when known.
    virtual std::optional<QString> availableVersion() const = 0;
    virtual void checkForUpdates() = 0;

Q_SIGNALS:
    void changed();
};
