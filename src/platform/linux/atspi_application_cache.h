#pragma once
// The application elements of processes, kept so that finding an app is not a walk of the
// desktop's apps on every read. An app is forgotten when its name on the accessibility bus goes
// away (the app quit, or left the bus to join it again under another name). Without a way to
// watch the bus nothing is kept. It also tells when the registry adds an app to the desktop (an
// app started just now joins some time after its window shows).

#include "platform/accessibility.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>

#include <optional>

class AtSpiApplicationCache : public QObject {
    Q_OBJECT
public:
    // Watches names on the bus at the address; an empty or unreachable address keeps nothing.
    explicit AtSpiApplicationCache(const QString& busAddress);

    std::optional<AXElement> find(qint64 processId) const;
    // The process of a kept app's bus name (every element under the name is the process's).
    std::optional<qint64> processOf(const QString& busName) const;
    // Keeps the app of the process until its bus name goes away.
    void keep(qint64 processId, const AXElement& application, const QString& busName);
    // The name left the bus: every app under it is forgotten.
    void forget(const QString& busName);
Q_SIGNALS:
    // The registry added an app to the desktop (or took one away).
    void desktopChanged();

private Q_SLOTS:
    // The registry's "ChildrenChanged" of the desktop.
    void childrenChanged() { Q_EMIT desktopChanged(); }

private:
    struct Kept {
        AXElement application;
        QString busName;
    };
    bool m_watching = false;
    QDBusServiceWatcher m_watcher;
    QHash<qint64, Kept> m_apps;
};
