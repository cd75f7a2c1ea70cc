/*
 * Feeds the About pane from the services in its inputs. The updater's status is held as a copy, so
 * that each change signal can be compared with what the pane last showed. Copying the support text
 * runs as a coroutine in the task scope, which is declared last and so ends before the state the
 * coroutine uses.
 */
#include "app/about_view_model.h"

#include "app/support_info.h"
#include "app/web_links.h"
#include "common/logging.h"
#include "platform/pasteboard.h"
#include "review/announcer.h"

#include <QLocale>

PARLAVENT_LOGGER(lcAbout, "About")

AboutViewModel::AboutViewModel(AboutInputs inputs, QObject* parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_status(m_inputs.updater.status()), m_tasks(lcAbout)
{
    connect(&m_inputs.updater, &AppUpdater::changed, this, &AboutViewModel::updaterChanged);
    connect(&m_inputs.appResults, &AppResultsReporter::isOnChanged, this, &AboutViewModel::appResultsOnChanged);
}

QString AboutViewModel::versionLine() const
{
    // An empty string counts as absent, so a build of "" reaches the updater's text as none while
    // "57" passes unchanged.
    const auto present = [](const std::optional<QString>& value) {
        return value && !value->isEmpty() ? value : std::nullopt;
    };
    return AppUpdater::versionLine(present(m_inputs.version), present(m_inputs.build), m_inputs.releaseDate, QLocale());
}

QString AboutViewModel::minimumSystem()
{
    return tr("Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.");
}

QString AboutViewModel::statusLine() const
{
    return m_status ? AppUpdater::statusText(*m_status) : QString();
}

// Every new outcome is announced; the one the pane found when it opened is not.
void AboutViewModel::updaterChanged()
{
    const auto status = m_inputs.updater.status();
    // A change signal that leaves the status as it was stops here, so neither the serial nor the
    // announcement repeats.
    if (status == m_status)
        return;
    m_status = status;
    // The serial goes up before the signal that both properties share, and also when the status
    // becomes none, which is not announced.
    ++m_statusSerial;
    Q_EMIT statusChanged();
    if (m_status)
        m_inputs.announcer.post(AppUpdater::statusText(*m_status));
}

void AboutViewModel::openChangelog()
{
    m_inputs.links.open(web_links::changelogURL(m_inputs.version));
}

void AboutViewModel::openHelp()
{
    m_inputs.links.open(web_links::docsLink(QStringLiteral("help")));
}

void AboutViewModel::copySupportInfo()
{
    // Presses during a copy start further copies; each ends by taking the confirmation away.
    m_tasks.start([this](std::stop_token token) { return copy(std::move(token)); });
}

QCoro::Task<> AboutViewModel::copy(std::stop_token token)
{
    const auto snapshot = co_await m_inputs.cloud.catalogSnapshot();
    // The wait for the snapshot may outlast the pane; a cancelled copy leaves here, before the
    // clipboard is touched.
    throwIfCancelled(token);
    const auto fields = FeedbackLink::Fields::gather(snapshot, m_inputs.version, m_inputs.os);
    const QString text = supportInfoText(fields, m_inputs.cloud.recentCheckIDs());
    m_inputs.pasteboard.write({PasteboardItem{{PasteboardType::plainText, text.toUtf8()}}});
    if (!m_copied) {
        m_copied = true;
        Q_EMIT copiedChanged();
    }
    m_inputs.announcer.post(tr("Copied"));
    co_await m_inputs.clock.sleep(std::chrono::seconds(2), token);
    // Copies can overlap: with confirmations at 0 s and 1 s, the first clears the flag at 2 s and
    // the second finds it cleared at 3 s and emits nothing.
    if (m_copied) {
        m_copied = false;
        Q_EMIT copiedChanged();
    }
}
