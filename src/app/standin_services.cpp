#include "app/standin_services.h"

#include "common/logging.h"
#include "inline/auto_check_offer.h"
#include "inline/inline_pause.h"
#include "platform/settings_keys.h"

PARLAVENT_LOGGER(lcStandin, "Standin")

namespace standin {

void UpdateCard::show(std::optional<QRect>)
{
    qCInfo(lcStandin) << "updateCard: no card yet";
}

bool Inline::isOn() const
{
    return m_defaults.read(SettingKeys::inlineOn);
}

void Inline::setOn(bool on)
{
    m_defaults.write(SettingKeys::inlineOn, on);
    Q_EMIT changed();
}

void Inline::chooseAutoCheck(bool on, AutoCheckSource)
{
    setOn(on);
    recordAutoCheckChoice(m_defaults);
}

bool Inline::shouldOfferAutoCheck()
{
    return askAutoCheckOffer(m_defaults, isOn());
}

std::optional<QDateTime> Inline::pauseEnd(const QDateTime& now) const
{
    return inlinePauseEnd(m_pausedUntil, now);
}

void Inline::pauseForAnHour(const QDateTime& now)
{
    m_pausedUntil = toggledInlinePause(m_pausedUntil, now);
    Q_EMIT changed();
}

}  // namespace standin
