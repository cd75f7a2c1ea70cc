#include "inline/auto_check_offer.h"

#include "platform/settings_keys.h"

namespace {
constexpr qint64 autoCheckAsksBeforeSecondOffer = 5;
}

bool askAutoCheckOffer(Defaults& defaults, bool isOn)
{
    if (isOn || defaults.read(SettingKeys::autoCheckChosen))
        return false;
    switch (defaults.read(SettingKeys::autoCheckStripShown)) {
    case 0: defaults.write(SettingKeys::autoCheckStripShown, 1); return true;
    case 1: {
        const qint64 since = defaults.read(SettingKeys::autoCheckStripResultsSince) + 1;
        defaults.write(SettingKeys::autoCheckStripResultsSince, since);
        if (since < autoCheckAsksBeforeSecondOffer)
            return false;
        defaults.write(SettingKeys::autoCheckStripShown, 2);
        return true;
    }
    default: return false;
    }
}

void recordAutoCheckChoice(Defaults& defaults)
{
    defaults.write(SettingKeys::autoCheckChosen, true);
}
