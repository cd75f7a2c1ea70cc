/*
 * Takes a press from the front app's selection to the window that answers it. A press first ends
 * what the previous one started, then checks access and reads; a miss leads to the access guide,
 * to a copy or to Write. Only the copy outlives the call: it runs as a coroutine in the running
 * task and compares the press counter before it shows anything. The accessibility port must be set
 * before a press can read another app.
 */
#include "capture/hotkey_press_router.h"

#include "capture/accessibility_trust.h"
#include "capture/copy_to_read.h"
#include "capture/press_targets.h"
#include "capture/selection_reader.h"
#include "common/async.h"
#include "common/logging.h"

#include <QCoreApplication>

PARLAVENT_LOGGER(lcPressRouter, "HotkeyPressRouter")

ShortcutPressRouter::ShortcutPressRouter(AccessibilityTrust& trust, Workspace& workspace, CopyToRead& copyToRead,
                                         PressTargets* targets, qint64 ownProcessId)
    : m_trust(trust), m_workspace(workspace), m_copyToRead(copyToRead), m_targets(targets ? targets : &noPressTargets()),
      m_ownProcessId(ownProcessId), m_runningTask(lcPressRouter)
{
}

ShortcutPressRouter::~ShortcutPressRouter() = default;

void ShortcutPressRouter::setAccessibility(Accessibility* ax)
{
    // The reader holds a reference to the port, so the two are replaced together. A pointer taken
    // from reader() earlier dangles after this call.
    m_ax = ax;
    m_reader = ax ? std::make_unique<SelectionReader>(*ax, m_workspace, m_ownProcessId) : nullptr;
}

// Asked at the press: the cached status lags the desktop's switch by up to the next re-check.
bool ShortcutPressRouter::isTrusted()
{
    // Without a reader the answer is no, and the system isn't asked.
    return m_reader && m_trust.isGrantedNow();
}

void ShortcutPressRouter::showAccessGuide()
{
    m_targets->showSetup(SetupStep::signIn);
}

std::optional<SelectionContext> ShortcutPressRouter::read(std::optional<SelectionAction> action)
{
    // Raised on each press, even one that ends in a miss, so that work already past its last wait
    // still finds a newer number and drops its result.
    ++m_pressCounter;
    m_runningTask.cancelAll();
    m_targets->closeActionWindow();

    // Comes before the access check, so translating the app's own text works without that
    // permission.
    if (action == SelectionAction::translate) {
        if (auto own = m_targets->readOwnSelection()) {
            m_targets->closeReviewPopup();
            qCInfo(lcPressRouter) << "Hotkey pressed with Write in front -- Translate takes its text";
            return own;
        }
    }
    if (!isTrusted()) {
        m_targets->closeReviewPopup();
        qCInfo(lcPressRouter) << "Hotkey pressed without Accessibility access -- opening the permission guide";
        showAccessGuide();
        return std::nullopt;
    }

    SelectionRead result = m_reader->readContext(true);
    m_targets->closeReviewPopup();
    if (result.context)
        return std::move(result.context);

    // Access can be withdrawn between the first check and the read. Asking again keeps such a
    // failure from being taken for an empty selection.
    if (!isTrusted()) {
        qCInfo(lcPressRouter) << "Hotkey pressed: selection read failed and access is gone -- opening the permission guide";
        showAccessGuide();
        return std::nullopt;
    }
    using Kind = DraftArrival::Kind;
    // A result without a miss matches neither kind and goes to Write. With nothingSelected,
    // Translate copies, while a check opens Write with the miss.
    const auto missKind = result.miss ? std::optional(result.miss->kind) : std::nullopt;
    if (action == SelectionAction::translate && (missKind == Kind::unreadable || missKind == Kind::nothingSelected)) {
        qCInfo(lcPressRouter) << "Hotkey pressed: no text to read -- Translate copies the selection";
        copyToReadForAction();
        return std::nullopt;
    }
    qCInfo(lcPressRouter) << "Hotkey pressed: no text selection to read -- opening manual input surface";
    m_targets->showWrite(result.miss);
    return std::nullopt;
}

void ShortcutPressRouter::checkPress(std::optional<QString> profileId)
{
    // An absent action skips both Translate branches in read, so a check neither takes the app's
    // own selection nor copies.
    const auto context = read(std::nullopt);
    if (!context)
        return;
    m_targets->startCheck(*context, profileId);
}

std::optional<qint64> ShortcutPressRouter::frontProcessId()
{
    const auto front = m_workspace.frontmostApplication();
    return front ? std::optional(front->processIdentifier) : std::nullopt;
}

// One unit wide and high because a QRectF without size counts as empty: a pointer at (300, 200)
// gives the rectangle from there to (301, 201).
QRectF ShortcutPressRouter::pointerAnchor() const
{
    return QRectF(m_targets->pointerPosition(), QSizeF(1, 1));
}

void ShortcutPressRouter::copyToReadForAction()
{
    // Taken before the copy starts, since the front app and the pointer can change while it waits.
    // The counter isn't raised here; the press that led here has done so.
    const qint64 generation = m_pressCounter;
    const auto pid = frontProcessId();
    const QRectF anchor = pointerAnchor();
    if (!m_copyToRead.canCopyToRead()) {
        qCInfo(lcPressRouter) << "Hotkey pressed: no text to read, and no copy here -- Translate says it can't read the selection";
        showTranslateEmptyAtMouse();
        return;
    }
    m_runningTask.restart([this, generation, pid, anchor](std::stop_token token) -> QCoro::Task<> {
        auto text = co_await m_copyToRead.copyToRead(token);
        // copyToRead catches the cancellation and returns normally, so a stop has to be looked for
        // here. The counter also covers an increment that cancelled nothing: started at 7, the
        // result is dropped once it reads 8.
        if (token.stop_requested() || m_pressCounter != generation)
            co_return;
        if (!text) {
            qCInfo(lcPressRouter) << "Hotkey pressed: the copy brought no text -- Translate says it can't read the selection here";
            showTranslateEmptyAtMouse();
            co_return;
        }
        SelectionContext context;
        context.text = std::move(*text);
        // No text element was found, so the whole application stands in for it, or the system-wide
        // element when no app was in front.
        if (m_ax)
            context.element = pid ? m_ax->applicationElement(*pid) : m_ax->systemWideElement();
        context.selectionRect = anchor;
        context.isReadOnly = true;
        context.viaCopy = true;
        m_targets->showTranslate(context);
    });
}

void ShortcutPressRouter::showTranslateEmptyAtMouse()
{
    // Both are asked for now, so after a failed copy they may differ from those taken at the
    // press.
    m_targets->showTranslateEmpty(frontProcessId(), pointerAnchor());
}

void ShortcutPressRouter::openActionWindow(SelectionAction action, const SelectionContext& context)
{
    // This path doesn't pass through read, so it has to supersede earlier work itself. The given
    // context is used without reading the selection again.
    ++m_pressCounter;
    m_runningTask.cancelAll();
    m_targets->closeActionWindow();
    m_targets->closeReviewPopup();
    if (action == SelectionAction::pronounce)
        m_targets->showPronounce(context);
    else
        m_targets->showTranslate(context);
}

void ShortcutPressRouter::cancelCheck()
{
    // Cancelling alone could come too late for work that is about to deliver; the new number makes
    // it drop its result.
    ++m_pressCounter;
    m_runningTask.cancelAll();
}
