/*
 * Holds a list of language tags, read from the defaults at construction and replaced when a fetch
 * answers. A refresh passes three gates in turn: the stored date of the last answer, an ask
 * already under way, and the wait after a failure.
 */
#include "cloud/account/offered_languages.h"

#include "model/language_tags.h"
#include "platform/settings_keys.h"

#include <limits>

OfferedLanguages::OfferedLanguages(Defaults& defaults, Fetch fetch, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_fetch(std::move(fetch))
{
    m_check = normalizedLanguageTags(m_defaults.read(SettingKeys::offeredCheckLanguages), std::numeric_limits<qsizetype>::max());
    if (m_check.isEmpty())
        m_check = {QStringLiteral("en")};
}

void OfferedLanguages::setCheck(const QStringList& check)
{
    if (check == m_check)
        return;
    m_check = check;
    Q_EMIT checkChanged();
}

QCoro::Task<> OfferedLanguages::refreshIfDue(QDateTime now)
{
    // A date after now (the clock was set back) counts as fresh.
    if (const auto askedAt = m_defaults.stored(SettingKeys::offeredCheckLanguagesAskedAt);
        askedAt && askedAt->isValid() && askedAt->msecsTo(now) < freshFor * 1000)
        co_return;
    if (m_isAsking)
        co_return;
    // Held back after a failure; a clock set back before the failure ends the wait.
    if (m_failedAt.isValid() && now >= m_failedAt && m_failedAt.msecsTo(now) < retryAfterFailure * 1000)
        co_return;
    // Raised before the fetch starts, because other calls can run while this one is suspended and
    // must find an ask under way.
    m_isAsking = true;
    auto asking = m_fetch();
    const std::optional<QStringList> answer = co_await std::move(asking);
    m_isAsking = false;
    if (!answer || answer->isEmpty()) {
        m_failedAt = now;
        co_return;
    }
    m_failedAt = QDateTime();
    // Only a non-empty list gets this far, so a failed ask leaves the stored list and its date as
    // they were.
    setCheck(*answer);
    m_defaults.write(SettingKeys::offeredCheckLanguages, *answer);
    m_defaults.write(SettingKeys::offeredCheckLanguagesAskedAt, now);
}
