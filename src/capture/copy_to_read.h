#pragma once
// Copy to Read: for an app whose selection cannot be read through accessibility, press the copy
// shortcut in it, take the text it puts on the clipboard, and put the user's clipboard back.
//
// A copy that lands after the wait gave up would leave the user's clipboard replaced with nothing
// to restore it: for a short grace period afterwards the clipboard is still watched, and when it
// changes once, by the app in front at the press and with no press of a key or button since our
// keystroke, the saved content goes back. Any other change (a copy of the user's, in that app or
// another) stays, and so does a later one.

#include "common/clock.h"
#include "common/task_scope.h"
#include "platform/defaults.h"
#include "platform/key_poster.h"
#include "platform/pasteboard.h"
#include "platform/secure_event_input.h"
#include "platform/workspace.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <stop_token>

class PasteboardLoan;

class CopyToRead {
public:
    static constexpr std::chrono::milliseconds modifierWait{500};
    static constexpr std::chrono::milliseconds copyWait{500};
    static constexpr std::chrono::milliseconds pollInterval{15};
    static constexpr std::chrono::milliseconds settleTime{40};
    static constexpr std::chrono::milliseconds lateCopyGrace{2000};

    CopyToRead(Pasteboard& pasteboard, KeyPoster& keys, Workspace& workspace, SecureEventInput& secureInput, Clock& clock,
               qint64 ownProcessId);
    ~CopyToRead();

    // Whether Copy to Read may run in the app in front now.
    bool canCopyToRead();
    // The copied text; none when nothing usable was copied or the clipboard could not be put
    // back. No copy step given: the marked copy keystroke.
    QCoro::Task<std::optional<QString>> copyToRead(std::stop_token token, std::function<void()> copyStep = {},
                                                   bool waitForModifiers = true);
    // Returns when no modifier is held, after at most 0.5 s, or when stopped.
    QCoro::Task<> waitForModifierRelease(std::stop_token token);

    static std::optional<QString> readCopiedText(Pasteboard& pasteboard);
    // The note the first time it is asked for, none every later time.
    static std::optional<QString> copyReadNote(Defaults& defaults);

private:
    struct LateCopyWatch {
        std::shared_ptr<PasteboardLoan> loan;
        qint64 before;  // the change count before our keystroke
        quint64 target;  // the window in front at the press
        std::shared_ptr<PressCount> presses;  // since our keystroke
    };
    QCoro::Task<> watchForLateCopy(LateCopyWatch watch, std::stop_token token);

    Pasteboard& m_pasteboard;
    KeyPoster& m_keys;
    Workspace& m_workspace;
    SecureEventInput& m_secureInput;
    Clock& m_clock;
    qint64 m_ownProcessId;
    TaskScope m_lateCopies;
};
