#pragma once
// Running apps and windows on an X11 desktop, as the window manager publishes them (EWMH):
// the active window (_NET_ACTIVE_WINDOW), the window list (_NET_CLIENT_LIST_STACKING), each
// window's process (_NET_WM_PID); an app's identity comes from its desktop entry.

#include "platform/linux/desktop_entries.h"
#include "platform/workspace.h"

class DesktopEntryIndex;

class X11Workspace final : public Workspace {
    Q_OBJECT
public:
    // `applicationFolders`: where desktop entries are looked up (the XDG folders by default).
    explicit X11Workspace(QObject* parent = nullptr, std::optional<QStringList> applicationFolders = std::nullopt);
    ~X11Workspace() override;

    bool isConnected() const;

    std::optional<RunningApplication> frontmostApplication() override;
    std::optional<quint64> activeWindow() override;
    QList<WindowInfo> windows() override;
    bool activateWindow(quint64 window) override;
    bool windowExists(quint64 window) override;
    // Where a window is on screen now, with one round trip; none once it is gone.
    std::optional<QRect> frameOf(quint64 window);
    // The package version (cached per program), the process's start, Electron or CEF beside the
    // program, and the desktop entry's web links.
    AppBundleInfo bundleInfo(const RunningApplication& app) override;
    // Through a pidfd, which becomes readable when the process ends.
    bool watchTermination(qint64 processIdentifier) override;

    // The identity of the app that owns a window.
    std::optional<RunningApplication> applicationOfWindow(quint64 window);
    // The desktop entry of an app by its id (the desktop file's name without ".desktop").
    std::optional<DesktopEntry> desktopEntry(const QString& id);

private:
    void readEvents();
    // Every wait for a reply reads the events before it into the connection's queue, where the
    // socket's notifier no longer sees them: each such wait schedules a read of that queue.
    void scheduleRead();
    const DesktopEntryIndex& entries();

    struct Private;
    std::unique_ptr<Private> d;
};
