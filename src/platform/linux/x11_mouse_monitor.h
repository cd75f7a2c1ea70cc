#pragma once
// The mouse monitor over the X server's RECORD extension: a second connection receives every
// client's button presses and releases (with their root positions) and key presses (only that
// one came) as the server handles them, read on the main thread as they arrive. X11 has no event tap: nothing is taken from the app.
// The pointer's shape comes from the XFIXES extension, on a connection of its own made when first
// asked.

#include "platform/click_counter.h"
#include "platform/mouse_monitor.h"

#include <memory>

class X11MouseMonitor final : public MouseMonitor {
    Q_OBJECT
public:
    explicit X11MouseMonitor(QObject* parent = nullptr);
    ~X11MouseMonitor() override;

    bool start() override;
    std::optional<PointerShape> pointerShape() override;

private:
    struct Recording;
    std::unique_ptr<Recording> m_recording;
    struct CursorReader;
    std::unique_ptr<CursorReader> m_cursor;
    ClickCounter m_clicks;
    int m_lastCount = 1;

    void deviceEvent(int type, int button, QPointF at, unsigned state, unsigned long time);
};
