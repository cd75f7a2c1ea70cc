#pragma once
// The hello entry's overlay on the desktop: a frameless, clear, input-transparent window over the
// Setup window's content, kept above it as its transient, drawing HelloEntryOverlay. It needs a
// compositing manager for its clear parts (the caller makes none without one).

#include "setup/hello_entry.h"

#include <QRect>

#include <memory>

class QQuickItem;
class QQuickWindow;
class QWindow;

class QuickHelloOverlay final : public HelloOverlay {
public:
    // None when the view does not load.
    static std::unique_ptr<QuickHelloOverlay> make(QWindow* above, const QRectF& markRect);
    ~QuickHelloOverlay() override;

    void hidePlate() override;
    void close() override;
    QQuickWindow* window() const { return m_window.get(); }

private:
    QuickHelloOverlay() = default;

    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_view = nullptr;
};
