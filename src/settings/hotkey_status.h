#pragma once
// The registration state of the three global shortcuts, as the Shortcuts settings show it.
// Start-up refreshes it after registering the shortcuts; the tray reads its problems.

#include <QMap>
#include <QObject>
#include <QString>

class HotkeyStatus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Shortcut name -> the text of its registration problem; names without a problem are absent.
    virtual QMap<QString, QString> problems() const = 0;
    // Re-reads each shortcut from the shortcut package and recomputes its problem.
    virtual void refresh() = 0;

Q_SIGNALS:
    void problemsChanged();
};
