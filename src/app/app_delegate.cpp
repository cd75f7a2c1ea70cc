/*
 * Carries out the app's launch, reopen, link and quit duties on the targets it was given. Both
 * ways of ending, terminate() and commitData(), ask shouldTerminate(), which first settles the
 * Write draft and then looks for pending uploads. When uploads remain, a coroutine finishes them
 * and emits terminationReplied; terminate() waits for that signal by connection, commitData() in a
 * local event loop.
 */
#include "app/app_delegate.h"

#include "app/settings_opener.h"
#include "cloud/account/account_model.h"
#include "common/logging.h"
#include "platform/accessibility.h"
#include "platform/settings_keys.h"
#include "profiles/profile_sync.h"
#include "write/write_services.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QEventLoop>
#include <QTimer>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

PARLAVENT_LOGGER(lcDelegate, "MenuBarAppDelegate")

MenuBarAppDelegate::MenuBarAppDelegate(AppDelegateTargets targets, QObject* parent)
    : QObject(parent), m_targets(std::move(targets))
{
}

void MenuBarAppDelegate::didFinishLaunching()
{
    if (auto* accessibility = m_targets.accessibility)
        accessibility->setMessagingTimeout(accessibility->systemWideElement(), accessibilityMessagingTimeout);
    // The key is removed before Settings opens, so one language change reopens the window once.
    if (m_targets.defaults.read(SettingKeys::appLanguageReopenSettings)) {
        m_targets.defaults.remove(SettingKeys::appLanguageReopenSettings);
        qCInfo(lcDelegate) << "didFinishLaunching: reopening Settings after a language change";
        m_targets.settings.openSettings(SettingsTab::general);
    }
}

void MenuBarAppDelegate::handleReopen(bool hasVisibleWindows)
{
    if (hasVisibleWindows)
        return;
    m_targets.settings.showSettingsWindowLater();
}

void MenuBarAppDelegate::openUrls(const QStringList& urls)
{
    for (const auto& url : urls) {
        // The whole string has to match. Other links are logged by length alone, which keeps their
        // content out of the log.
        if (url != QLatin1String(signedInLink)) {
            qCInfo(lcDelegate) << "openURLs: ignored a link of length" << url.size();
            continue;
        }
        qCInfo(lcDelegate) << "openURLs: signed-in link";
        // The handling waits for the next turn of the event loop, after the whole list has been
        // read; with this object as context it is dropped if the delegate goes first.
        QTimer::singleShot(0, this, [this] { m_targets.account.handleSignedInLink(); });
    }
}

MenuBarAppDelegate::TerminateReply MenuBarAppDelegate::shouldTerminate(bool allowInteraction)
{
    auto& write = m_targets.write;
    // Without a model there is no draft to save, and a successful save needs no question. Only a
    // failed save goes on to ask.
    if (write.hasModel() && !write.saveDraft()) {
        // Without a way to ask, keep the app (and the text) rather than lose it silently.
        if (!allowInteraction || !write.confirmClose(QCoreApplication::translate("MenuBarAppDelegate", "Quit Anyway"))) {
            qCInfo(lcDelegate) << "shouldTerminate: cancelled, a draft is not saved";
            return TerminateReply::cancel;
        }
    }
    if (!m_targets.profileSync.hasPendingPush() && !m_targets.draftSync.hasPendingPush())
        return TerminateReply::now;
    qCInfo(lcDelegate) << "shouldTerminate: finishing pending uploads";
    finishPushesThenReply();
    return TerminateReply::later;
}

QCoro::Task<> MenuBarAppDelegate::finishPushesThenReply()
{
    // Both waits run at once; each gives up after 3 seconds.
    auto profiles = m_targets.profileSync.finishPending();
    auto drafts = m_targets.draftSync.pushBeforeQuit();
    // QCoro tasks start running when called, so both are under way before this first wait.
    // Awaiting each call directly would run them in a row, up to 6 seconds instead of 3, which is
    // longer than commitData() waits.
    co_await profiles;
    co_await drafts;
    Q_EMIT terminationReplied(true);
}

bool MenuBarAppDelegate::terminate()
{
    // A second quit during the uploads reports true at once and does not ask about the draft
    // again.
    if (m_terminationPending)
        return true;
    switch (shouldTerminate()) {
    case TerminateReply::cancel: return false;
    case TerminateReply::now:
        qCInfo(lcDelegate) << "terminate: quitting";
        Q_EMIT quitApproved();
        return true;
    case TerminateReply::later:
        m_terminationPending = true;
        connect(
            this, &MenuBarAppDelegate::terminationReplied, this,
            [this](bool proceed) {
                m_terminationPending = false;
                if (proceed) {
                    qCInfo(lcDelegate) << "terminate: quitting after the uploads";
                    Q_EMIT quitApproved();
                }
            },
            Qt::SingleShotConnection);
        return true;
    }
    return false;
}

void MenuBarAppDelegate::commitData([[maybe_unused]] QSessionManager& manager)
{
#ifndef QT_NO_SESSIONMANAGER
    const auto reply = shouldTerminate(manager.allowsInteraction());
    if (reply == TerminateReply::cancel) {
        manager.cancel();
        return;
    }
    if (reply == TerminateReply::later) {
        // The session waits for this call: finish the uploads in place.
        QEventLoop loop;
        connect(this, &MenuBarAppDelegate::terminationReplied, &loop, &QEventLoop::quit);
        // The loop ends at the reply or after 4 seconds, whichever comes first. The limit lies
        // above the 3 seconds each upload wait may take, and keeps a missing reply from holding up
        // the logout.
        QTimer::singleShot(std::chrono::seconds(4), &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Ending the app is left to the session, so quitApproved is not emitted here.
    qCInfo(lcDelegate) << "commitData: the session may end";
#endif
}
