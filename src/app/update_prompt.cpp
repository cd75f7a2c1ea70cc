/*
 * Holds at most one open question about an update and suspends the asker until it is answered.
 * ask() publishes the offer and waits; answer() withdraws the offer and wakes the waiter. The
 * texts are derived from the current offer.
 */
#include "app/update_prompt.h"

#include "platform/link_opener.h"

#include <utility>

UpdatePrompt::UpdatePrompt(LinkOpener& links, QObject* parent)
    : QObject(parent), m_links(links)
{
}

UpdatePrompt::~UpdatePrompt()
{
    // Wakes a waiting asker, and marks the question so that the handler in ask() leaves this
    // object alone.
    if (m_question)
        m_question->answered.set();
}

QCoro::Task<bool> UpdatePrompt::ask(UpdateOffer offer, std::stop_token token)
{
    // A new question turns down the one still open.
    answer(false);
    auto question = std::make_shared<Question>();
    m_question = question;
    m_offer = std::move(offer);
    Q_EMIT changed();
    try {
        co_await question->answered.wait(token);
    } catch (const Cancelled&) {
        // The asker is gone: the window closes unanswered (this prompt may be gone as well).
        if (!question->answered.isSet())
            answer(false);
        throw;
    }
    co_return question->taken;
}

void UpdatePrompt::answer(bool taken)
{
    if (!m_question)
        return;
    // Detached before the signal, so a nested answer() finds nothing to do.
    const auto question = std::exchange(m_question, nullptr);
    m_offer.reset();
    Q_EMIT changed();
    // Stored before the event is set, because the woken asker reads it.
    question->taken = taken;
    question->answered.set();
}

QString UpdatePrompt::headline() const
{
    return m_offer ? tr("Parlavent %1 is available").arg(m_offer->version) : QString();
}

QString UpdatePrompt::detail() const
{
    if (!m_offer)
        return {};
    return (m_offer->installs ? tr("You have %1. Parlavent downloads the new version, checks it, and relaunches.")
                              : tr("You have %1. Get the new version from the download page."))
        .arg(m_offer->installedVersion);
}

QString UpdatePrompt::takeLabel() const
{
    return m_offer && !m_offer->installs ? tr("Open Download Page") : tr("Install and Relaunch");
}

void UpdatePrompt::openNotes()
{
    if (m_offer && m_offer->notes)
        m_links.open(*m_offer->notes);
}
