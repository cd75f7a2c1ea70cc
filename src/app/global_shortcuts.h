#pragma once
// What the app shell needs of the global keyboard-shortcut service: a handler per named
// shortcut that runs on key release on the main thread, switching shortcuts off while the tray
// is open, and the text of a shortcut's keys.

#include <QString>
#include <QStringList>

#include <functional>

class GlobalShortcuts {
public:
    virtual ~GlobalShortcuts() = default;

    virtual void onKeyUp(const QString& name, std::function<void()> handler) = 0;
    virtual void setEnabled(const QStringList& names, bool enabled) = 0;
    // The keys of a shortcut as the service writes them; empty when none are set.
    virtual QString keysText(const QString& name) const = 0;
};
