#include "capture/copy_to_read.h"

#include "capture/marked_keystroke.h"
#include "capture/pasteboard_loan.h"
#include "common/async.h"
#include "common/logging.h"
#include "model/inline_block.h"
#include "platform/settings_keys.h"

#include <QCoreApplication>

PARLAVENT_LOGGER(lcCopyRead, "CopyRead")

using namespace std::chrono_literals;

CopyToRead::CopyToRead(Pasteboard& pasteboard, KeyPoster& keys, Workspace& workspace, SecureEventInput& secureInput,
                       Clock& clock, qint64 ownProcessId)
    : m_pasteboard(pasteboard), m_keys(keys), m_workspace(workspace), m_secureInput(secureInput), m_clock(clock),
      m_ownProcessId(ownProcessId), m_lateCopies(lcCopyRead)
{
}

CopyToRead::~CopyToRead() = default;

bool CopyToRead::canCopyToRead()
{
    const auto front = m_workspace.frontmostApplication();
    if (!front || front->bundleIdentifier.isEmpty() || front->processIdentifier == m_ownProcessId)
        return false;
    const auto kind = classifyApp(*front);
    if (kind && *kind != InlineBlock::browser)
        return false;
    return !m_secureInput.isEnabled();
}

QCoro::Task<> CopyToRead::waitForModifierRelease(std::stop_token token)
{
    constexpr auto modifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const auto deadline = m_clock.uptime() + modifierWait;
    try {
        while ((m_keys.heldModifiers() & modifiers) && m_clock.uptime() < deadline)
            co_await m_clock.sleep(pollInterval, token);
    } catch (const Cancelled&) {
    }
}

QCoro::Task<std::optional<QString>> CopyToRead::copyToRead(std::stop_token token, std::function<void()> copyStep,
                                                           bool waitForModifiers)
{
    // A watch for an earlier late copy would take this copy for it.
    m_lateCopies.cancelAll();
    auto made = PasteboardLoan::make(m_pasteboard);
    if (!made)
        co_return std::nullopt;
    auto loan = std::make_shared<PasteboardLoan>(std::move(*made));
    if (waitForModifiers)
        co_await waitForModifierRelease(token);

    const qint64 before = m_pasteboard.changeCount();
    const std::optional<quint64> target = m_workspace.activeWindow();
    if (copyStep)
        copyStep();
    else
        postMarkedKeystroke(m_keys, QStringLiteral("c"), FallbackKeyCode::c);
    // Counted from after our keystroke: any press from here on is the user's (or another app's).
    std::shared_ptr<PressCount> presses = m_keys.countPresses();

    const auto deadline = m_clock.uptime() + copyWait;
    bool copied = false;
    bool cancelled = false;
    try {
        while (!(copied = m_pasteboard.changeCount() != before) && m_clock.uptime() < deadline)
            co_await m_clock.sleep(pollInterval, token);
    } catch (const Cancelled&) {
        cancelled = true;
    }
    if (!copied) {
        qCInfo(lcCopyRead) << "Copy to Read: the app copied nothing";
        // A newer press owns the clipboard now; only a copy that gave up waiting keeps watching,
        // and only when it can tell the app's late copy from the user's.
        if (!cancelled && target && presses) {
            LateCopyWatch watch{loan, before, *target, presses};
            m_lateCopies.start([this, watch](std::stop_token token) { return watchForLateCopy(watch, token); });
        }
        co_return std::nullopt;
    }

    try {
        co_await m_clock.sleep(settleTime, token);
    } catch (const Cancelled&) {
    }
    loan->setLent(m_pasteboard.changeCount());
    const auto text = readCopiedText(m_pasteboard);
    if (loan->giveBack()) {
        qCInfo(lcCopyRead).noquote()
            << QStringLiteral("Copy to Read: %1 UTF-16 units copied, clipboard put back").arg(text ? text->size() : 0);
        co_return text;
    }
    qCInfo(lcCopyRead) << "Copy to Read: something else was copied meanwhile; it stays, and nothing is read";
    co_return std::nullopt;
}

QCoro::Task<> CopyToRead::watchForLateCopy(LateCopyWatch watch, std::stop_token token)
{
    const auto end = m_clock.uptime() + lateCopyGrace;
    while (m_pasteboard.changeCount() == watch.before) {
        if (m_clock.uptime() >= end)
            co_return;
        co_await m_clock.sleep(pollInterval, token);
    }
    // Only the app's own copy is put right: a change another client made, or one that followed a
    // press of the user's (a copy of their own, maybe from the same app), stays.
    if (!m_pasteboard.isOwnedByClientOf(watch.target) || watch.presses->presses() > 0) {
        qCInfo(lcCopyRead) << "Copy to Read: the clipboard changed after the wait, not by the app's late copy; it stays";
        co_return;
    }
    // The late copy. Given back only while it is the clipboard's last change: a second change
    // (a copy of the user's) stays.
    const qint64 landed = m_pasteboard.changeCount();
    co_await m_clock.sleep(settleTime, token);
    watch.loan->setLent(landed);
    if (watch.loan->giveBack())
        qCInfo(lcCopyRead) << "Copy to Read: a late copy landed; clipboard put back";
}

std::optional<QString> CopyToRead::readCopiedText(Pasteboard& pasteboard)
{
    if (pasteboard.offers(PasteboardType::fileUrls))
        return std::nullopt;
    auto text = pasteboard.string();
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> CopyToRead::copyReadNote(Defaults& defaults)
{
    if (defaults.read(SettingKeys::copyReadNoteShown))
        return std::nullopt;
    defaults.write(SettingKeys::copyReadNoteShown, true);
    return QCoreApplication::translate("CopyRead", "Parlavent copies the selection on each press, then puts your clipboard back.");
}
