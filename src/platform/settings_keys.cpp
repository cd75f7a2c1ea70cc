#include "platform/settings_keys.h"

namespace SettingKeys {

bool keptOnDeviceReset(QStringView name)
{
    // The getting-started flags, the start-at-login default flag, the updater's settings (every
    // key of the updater begins with "updater"), the interface language chosen in Settings and
    // the inline auto-check default flag.
    static constexpr std::u16string_view keptPrefixes[] = {u"onboarding", u"launchAtLogin", u"updater", u"interfaceLanguage",
                                                           u"autoCheckDefaultSettled"};
    return std::any_of(std::begin(keptPrefixes), std::end(keptPrefixes), [name](std::u16string_view prefix) {
        return name.startsWith(QStringView(prefix.data(), qsizetype(prefix.size())));
    });
}

}  // namespace SettingKeys
