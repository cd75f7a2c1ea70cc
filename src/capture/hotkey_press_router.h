#pragma once
// The road of one shortcut press (or tray command, or pill action): reads the front app's
// selection, handles every miss itself (the Setup window without access, Copy to Read for
// Translate, Write with a note otherwise), and starts the check or opens the action windows.
//
// One press counter orders the road: every press, pill action, new check and stop increments it,
// and work a press started delivers its result only while the counter still has the value it had
// when the work began. The running task (the last check's detection, or a Translate press's copy)
// is cancelled by every newer press.

#include "capture/selection_context.h"
#include "common/task_scope.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

class AccessibilityTrust;
class CopyToRead;
class PressTargets;
class SelectionReader;
class Workspace;

class HotkeyPressRouter {
public:
    virtual ~HotkeyPressRouter() = default;

    // Checks the front app's selection with a writing profile (none: the default profile).
    virtual void checkPress(std::optional<QString> profileId) = 0;
    // The read selection (an absent action means check), or none after the miss has been handled.
    virtual std::optional<SelectionContext> read(std::optional<SelectionAction> action) = 0;
};

class ShortcutPressRouter final : public HotkeyPressRouter {
public:
    // Until its targets are set, a press leads nowhere.
    ShortcutPressRouter(AccessibilityTrust& trust, Workspace& workspace, CopyToRead& copyToRead, PressTargets* targets,
                        qint64 ownProcessId);
    ~ShortcutPressRouter() override;

    // The accessibility port, once it is made; until then every press finds no access.
    void setAccessibility(Accessibility* ax);
    // Where a press leads, once the features it leads to are built (before the first press).
    void setTargets(PressTargets& targets) { m_targets = &targets; }
    SelectionReader* reader() { return m_reader.get(); }

    void checkPress(std::optional<QString> profileId) override;
    std::optional<SelectionContext> read(std::optional<SelectionAction> action) override;
    // Translate without a readable selection: copies it, or says that it can't be read.
    void copyToReadForAction();
    void showTranslateEmptyAtMouse();
    // The selection pill's translate or pronounce action.
    void openActionWindow(SelectionAction action, const SelectionContext& context);

    // For the check start: the counter and the running task it replaces.
    qint64 pressCounter() const { return m_pressCounter; }
    qint64 incrementPressCounter() { return ++m_pressCounter; }
    TaskScope& runningTask() { return m_runningTask; }
    // The user stopped the check: the running task ends, and what it started delivers nothing.
    void cancelCheck();

private:
    bool isTrusted();
    void showAccessGuide();
    std::optional<qint64> frontProcessId();
    QRectF pointerAnchor() const;

    AccessibilityTrust& m_trust;
    Workspace& m_workspace;
    CopyToRead& m_copyToRead;
    PressTargets* m_targets;
    qint64 m_ownProcessId;
    Accessibility* m_ax = nullptr;
    std::unique_ptr<SelectionReader> m_reader;
    qint64 m_pressCounter = 0;
    TaskScope m_runningTask;
};
