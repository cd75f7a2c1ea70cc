#pragma once
// The desktop's running apps and their windows: which app is in front, bringing an app forward,
// and the list of top-level windows.

#include <QObject>
#include <QRect>

// A running app as the desktop knows it. The identity comes from the app's desktop entry.
struct RunningApplication {
    qint64 processIdentifier = 0;
    // The desktop entry's id ("org.gnome.TextEditor", "firefox-esr"); empty when unknown.
    QString bundleIdentifier;
    QString localizedName;
    // The desktop entry's categories ("Development", "TerminalEmulator", …).
    QStringList categories;
    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

// One top-level window, in stacking order from the bottom.
struct WindowInfo {
    quint64 id = 0;
    qint64 processIdentifier = 0;
    QString title;
    QRect frame;  // screen coordinates, origin top left
    friend bool operator==(const WindowInfo&, const WindowInfo&) = default;
};

class Workspace : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The app whose window is active; none when no window is active or its process is unknown.
    virtual std::optional<RunningApplication> frontmostApplication() = 0;
    // The active window's id; none when no window is active.
    virtual std::optional<quint64> activeWindow() = 0;
    // The managed top-level windows, bottom first.
    virtual QList<WindowInfo> windows() = 0;
    // Brings the window forward and gives it the keyboard. False when the request could not be sent.
    virtual bool activateWindow(quint64 window) = 0;
    // Brings the app's topmost window forward. False when the app has no window.
    bool activateApplication(qint64 processIdentifier);

Q_SIGNALS:
    // Another window (maybe of the same app) became active.
    void activeWindowChanged();
};
