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

QSet<QString> Onboarding::visitedTabs() const
{
    const auto tabs = m_defaults.read(SettingKeys::onboardingVisitedTabs);
    return QSet<QString>(tabs.begin(), tabs.end());
}

bool Onboarding::trayMet() const
{
    return m_defaults.read(SettingKeys::onboardingTrayMet);
}

void Onboarding::markTabVisited(SettingsTab tab)
{
    auto tabs = m_defaults.read(SettingKeys::onboardingVisitedTabs);
    if (tabs.contains(settings::tabId(tab)))
        return;
    tabs.append(settings::tabId(tab));
    m_defaults.write(SettingKeys::onboardingVisitedTabs, tabs);
    Q_EMIT changed();
}

bool Onboarding::hasSeenSuggestion() const
{
    return m_defaults.read(SettingKeys::onboardingSawSuggestion);
}

void Onboarding::markTrayMet()
{
    markOnce(SettingKeys::onboardingTrayMet);
}

void Onboarding::markSawSuggestion()
{
    markOnce(SettingKeys::onboardingSawSuggestion);
}

// A flag already set is neither written nor announced again.
void Onboarding::markOnce(const SettingKey<bool>& flag)
{
    if (m_defaults.read(flag))
        return;
    m_defaults.write(flag, true);
    Q_EMIT changed();
}

void Setup::show(SetupStep step)
{
    qCInfo(lcStandin) << "setup: no Setup window yet, step" << int(step);
    if (m_showGuide)
        m_showGuide();
}

void Write::show()
{
    qCInfo(lcStandin) << "write: no Write window yet";
}

}  // namespace standin
