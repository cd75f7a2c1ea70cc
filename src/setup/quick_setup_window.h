#pragma once
// The Setup window on the desktop: an ordinary 720 × 480 window with the desktop's own title bar,
// holding the Setup view in the app's one QML engine. Raising it asks the window manager to
// activate it, since a request from a background app is otherwise ignored.

#include "setup/quick_setup_window_controller.h"

#include <QObject>

#include <memory>

class QQuickItem;
class QQuickWindow;
class Workspace;

class QuickSetupWindow final : public SetupWindowHost {
    Q_OBJECT
public:
    static constexpr QSize size{720, 480};

    // None when the view does not load.
    static std::unique_ptr<QuickSetupWindow> make(Workspace& workspace, SetupModel& model, SetupWindowActions& actions);
    ~QuickSetupWindow() override;

    bool isVisible() const override;
    bool isKey() const override;
    void raise() override;
    void conceal() override;
    void reveal() override;
    void close() override;
    QRectF mapToScreen(const QRectF& rect) const override;
    QRectF frame() const override;
    QQuickWindow* quickWindow() const { return m_window.get(); }

private:
    explicit QuickSetupWindow(Workspace& workspace);

    Workspace& m_workspace;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_view = nullptr;
    bool m_closed = false;
};
