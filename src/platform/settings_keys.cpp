/*
 * Looks a stored name up among the declared keys; unknown names give false.
 */
#include "platform/settings_keys.h"

namespace SettingKeys {

bool keptOnDeviceReset(QStringView name)
{
    return std::apply([name](const auto&... key) { return ((key.keptOnReset && key.name == name) || ...); }, all);
}

}  // namespace SettingKeys
