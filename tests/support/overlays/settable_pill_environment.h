#pragma once
// The selection pill's surroundings as a test sets them: the switches, the selection read, the
// copy, the screens; it counts the reads and copies and keeps the window watch it was asked for.
// A test that needs a real part (the mouse, accessibility) overrides that method.

#include "overlays/selection_pill_environment.h"
#include "platform/accessibility.h"
#include "support/common/held_replies.h"
#include "support/platform/simulated_mouse_monitor.h"

#include <QDateTime>

class SettablePillEnvironment : public SelectionPillEnvironment {
public:
    std::unique_ptr<MouseMonitor> makeMouse() override
    {
        if (!followsMouse)
            return nullptr;
        auto made = std::make_unique<SimulatedMouseMonitor>();
        made->shape = mouseShape;
        mouse = made.get();
        return made;
    }
    bool pillOn() const override { return on; }
    bool pillAllowed(const QString& bundleID, const QDateTime& now) const override
    {
        return allowed ? allowed(bundleID, now) : true;
    }
    bool trusted() const override { return isTrusted; }
    bool secureInput() const override { return secure; }
    SelectionRead readSelection() override
    {
        ++reads;
        // As a reader's, the text read is the pill's alone: nothing here keeps it alive.
        SelectionRead fresh = read;
        if (fresh.context)
            fresh.context->text = QString(fresh.context->text.constData(), fresh.context->text.size());
        return fresh;
    }
    std::optional<QRectF> elementFrame(const AXElement&) override { return focusFrame; }
    AXElement applicationElement(qint64) override { return {}; }
    std::shared_ptr<void> watchWindows(qint64 processId, std::function<void()> moved) override
    {
        if (!watches)
            return nullptr;
        watchedPid = processId;
        windowMoved = std::move(moved);
        auto watch = std::make_shared<int>(0);
        windowWatch = watch;
        return watch;
    }
    void enableManualAccessibility(qint64 processId) override { manualAccessibility.push_back(processId); }
    QCoro::Task<std::optional<QString>> copySelection(std::stop_token token) override
    {
        ++copies;
        co_await copyReply.wait(token);
        co_return copied;
    }
    bool mayShow() const override { return showable; }
    QList<PanelScreen> screens() const override { return panelScreens ? *panelScreens : desktopPanelScreens(); }

    // Whether a mouse monitor is made, and the pointer's shape it reports.
    bool followsMouse = false;
    std::optional<PointerShape> mouseShape;
    bool on = true;
    // None: the pill is allowed everywhere.
    std::function<bool(const QString&, const QDateTime&)> allowed;
    bool isTrusted = true;
    bool secure = false;
    SelectionRead read;
    std::optional<QRectF> focusFrame;
    bool watches = false;
    std::optional<QString> copied;
    test_support::HeldReplies copyReply;
    bool showable = true;
    std::optional<QList<PanelScreen>> panelScreens;

    SimulatedMouseMonitor* mouse = nullptr;
    int reads = 0;
    int copies = 0;
    std::vector<qint64> manualAccessibility;
    qint64 watchedPid = 0;
    std::function<void()> windowMoved;
    std::weak_ptr<int> windowWatch;
};
