#pragma once
// The desktop's running apps and their windows: which app is in front, bringing an app forward,
// and the list of top-level windows.

#include <QDateTime>
#include <QObject>
#include <QRect>

#include <optional>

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

// What the installation and the process of a running app tell about it.
struct AppBundleInfo {
    // The version of the package that installed its program; "?" when unknown.
    QString version = QStringLiteral("?");
    // When its process started; none when unknown.
    std::optional<QDateTime> launchDate;
    // It embeds a Chromium-based web engine (Electron or CEF), whose accessibility tree is built
    // only on request.
    bool isChromium = false;
    // It opens web pages: its desktop entry handles both http and https links.
    bool handlesWeb = false;
    friend bool operator==(const AppBundleInfo&, const AppBundleInfo&) = default;
};

// One top-level window, in stacking order from the bottom.
struct WindowInfo {
    quint64 id = 0;
    qint64 processIdentifier = 0;
    QString title;
    QRect frame;  // screen coordinates, origin top left
    friend bool operator==(const WindowInfo&, const WindowInfo&) = default;
};

// The topmost of `windows` (bottom first) whose frame holds `at`; none when none does.
std::optional<WindowInfo> topWindowAt(const QList<WindowInfo>& windows, QPoint at);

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
    // Whether the native window still exists (a window manager may destroy one of ours).
    virtual bool windowExists(quint64) { return true; }
    // Brings the app's topmost window forward. False when the app has no window, or the process is
    // not known (0 or less).
    bool activateApplication(qint64 processIdentifier);
    // The facts of a running app; the defaults where nothing is known.
    virtual AppBundleInfo bundleInfo(const RunningApplication&) { return {}; }
    // Tells `applicationTerminated` once the process ends. False when it cannot be watched.
    virtual bool watchTermination(qint64) { return false; }

Q_SIGNALS:
    // Another window (maybe of the same app) became active.
    void activeWindowChanged();
    // A watched process ended.
    void applicationTerminated(qint64 processIdentifier);
};
