/*
 * Backs the General tab: it turns the stored language choice into menu rows, an index and a
 * relaunch note, and passes start at login and update checks on to the services it was given. The
 * functions in language_row hold the language rules; the model adds the current choice, whether it
 * is asking, and a flag shared by the whole process. A pick goes through chooseLanguage, which
 * stores it, sets that flag and then works out what is pending.
 */
#include "settings/general_panel_model.h"
#include "settings/general_panel_environment.h"

#include "model/language_names.h"
#include "model/language_tags.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"
#include "settings/launch_at_login_view_model.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Lives outside the model: pending() reads it, so a model built later in the same run still
// reports a choice made through an earlier one.
bool s_languageChangedThisRun = false;

// Gives free functions a tr() in the translation context "general", which the model's members
// share. Renaming the context would cut these strings off from their translations.
struct GeneralPanelModelTexts {
    Q_DECLARE_TR_FUNCTIONS(general)
};

}  // namespace

namespace language_row {

const QStringList& interfaceLanguages()
{
    return interfaceLocalizations();
}

// The order of `languages` decides, not the menu's order. The result is a base code, so it can be
// compared with the menu's entries.
QString matchInterfaceLanguage(const QStringList& languages)
{
    for (const QString& language : languages) {
        const QString base = baseLanguageCode(language);
        if (interfaceLanguages().contains(base))
            return base;
    }
    return QStringLiteral("en");
}

std::optional<QString> storedAppLanguage(const Defaults& defaults)
{
    if (!defaults.contains(SettingKeys::interfaceLanguage.name))
        return std::nullopt;
    const QStringList stored = defaults.read(SettingKeys::interfaceLanguage);
    // An empty list counts as no choice; matching it would return "en" and pin the app to English.
    if (stored.isEmpty())
        return std::nullopt;
    return matchInterfaceLanguage(stored);
}

void storeAppLanguage(Defaults& defaults, const std::optional<QString>& code)
{
    if (code)
        defaults.write(SettingKeys::interfaceLanguage, QStringList{*code});
    else
        defaults.remove(SettingKeys::interfaceLanguage);
}

QString optionLabel(const std::optional<QString>& code, const QString& desktopLanguage)
{
    if (!code)
        return GeneralPanelModelTexts::tr("Same as your desktop (%1)").arg(languageDisplayName(desktopLanguage));
    static const QHash<QString, QString> englishNames{{"ja", "Japanese"}, {"ko", "Korean"}, {"th", "Thai"}};
    const QString english = englishNames.value(*code);
    return (english.isEmpty() ? QString() : english + QLatin1Char(' ')) + languageDisplayName(*code);
}

// With "de" running, choosing "fr" makes "fr" pending; going back to "de" makes nothing pending,
// although `changed` stays true. No choice is compared through the desktop's language.
std::optional<QString> pendingLanguage(bool changed, const std::optional<QString>& chosen, const QString& desktopLanguage,
                                       const QString& runningLanguage)
{
    if (!changed)
        return std::nullopt;
    const QString target = chosen.value_or(desktopLanguage);
    if (target == runningLanguage)
        return std::nullopt;
    return target;
}

}  // namespace language_row

namespace general_panel {

QString launchAtLoginDetail(bool changeFailed)
{
    // An autostart entry never waits for approval; only writing it can fail.
    if (changeFailed)
        return GeneralPanelModelTexts::tr("Your desktop wouldn\u2019t change the autostart entry. You can set it by hand in your desktop\u2019s "
                  "startup settings.");
    return GeneralPanelModelTexts::tr("Automatically start Parlavent when you log in.");
}

}  // namespace general_panel

// Needs a non-null `defaults`, read while constructing, and an environment that outlives the
// model; `launchAtLogin` may be null. m_chosen reads m_services, so m_services must stay declared
// before it.
GeneralPanelModel::GeneralPanelModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_chosen(language_row::storedAppLanguage(*m_services.defaults))
{
    if (m_services.launchAtLogin) {
        connect(m_services.launchAtLogin, &LaunchAtLoginViewModel::statusChanged, this, &GeneralPanelModel::launchAtLoginChanged);
        connect(m_services.launchAtLogin, &LaunchAtLoginViewModel::changeFailedChanged, this,
                &GeneralPanelModel::launchAtLoginChanged);
    }
}

bool GeneralPanelModel::languageChangedThisRun()
{
    return s_languageChangedThisRun;
}

void GeneralPanelModel::resetLanguageChangedThisRun()
{
    s_languageChangedThisRun = false;
}

QString GeneralPanelModel::desktopLanguage() const
{
    return language_row::matchInterfaceLanguage(m_services.environment.preferredLanguages());
}

QStringList GeneralPanelModel::languageOptions() const
{
    QStringList options{language_row::optionLabel(std::nullopt, desktopLanguage())};
    for (const QString& code : language_row::interfaceLanguages())
        options << language_row::optionLabel(code, desktopLanguage());
    return options;
}

int GeneralPanelModel::languageIndex() const
{
    // Row 0 is the desktop's entry, so offered languages are shifted by one: the second has
    // indexOf 1 and row 2. A code not in the list gives -1 + 1 = 0.
    return m_chosen ? int(language_row::interfaceLanguages().indexOf(*m_chosen)) + 1 : 0;
}

std::optional<QString> GeneralPanelModel::pending() const
{
    return language_row::pendingLanguage(s_languageChangedThisRun, m_chosen, desktopLanguage(), m_services.runningLanguage);
}

bool GeneralPanelModel::askingRelaunch() const
{
    return m_asking && pending().has_value();
}

QString GeneralPanelModel::languageNote() const
{
    const auto code = pending();
    if (!code)
        return {};
    const QString name = languageDisplayName(*code);
    return m_asking ? GeneralPanelModelTexts::tr("Relaunch Parlavent to switch to %1.").arg(name)
                    : GeneralPanelModelTexts::tr("Parlavent switches to %1 when it next opens.").arg(name);
}

void GeneralPanelModel::chooseLanguage(int index)
{
    // Equal to size() is still valid because of the extra row 0: with 5 languages, rows 0 to 5
    // exist and row 5 reads entry 4.
    if (index < 0 || index > language_row::interfaceLanguages().size())
        return;
    const std::optional<QString> chosen =
        index == 0 ? std::nullopt : std::optional(language_row::interfaceLanguages().at(index - 1));
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    language_row::storeAppLanguage(*m_services.defaults, chosen);
    // Must be set, like m_chosen, before pending() is asked below, which returns none while the
    // flag is false.
    s_languageChangedThisRun = true;
    m_asking = pending().has_value();
    Q_EMIT languageChanged();
}

// Only the question goes away: the choice stays stored, and languageNote switches to its "when it
// next opens" wording.
void GeneralPanelModel::later()
{
    m_asking = false;
    Q_EMIT languageChanged();
}

void GeneralPanelModel::relaunchNow()
{
    m_services.environment.relaunch();
    // Unsaved work can keep the app open: Settings reopens only after a relaunch that goes ahead.
    if (m_services.environment.relaunchUnderWay())
        m_services.defaults->write(SettingKeys::appLanguageReopenSettings, true);
}

QString GeneralPanelModel::launchAtLoginDetail() const
{
    return general_panel::launchAtLoginDetail(m_services.launchAtLogin && m_services.launchAtLogin->changeFailed());
}

bool GeneralPanelModel::launchesAtLogin() const
{
    return m_services.launchAtLogin && m_services.launchAtLogin->isEnabled();
}

void GeneralPanelModel::setLaunchesAtLogin(bool on)
{
    if (m_services.launchAtLogin)
        m_services.launchAtLogin->setEnabled(on);
    // Sent whatever the outcome. A second refusal in a row changes neither the status nor the
    // failure flag, so the view model stays silent and a bound switch would not read the real
    // state again.
    Q_EMIT launchAtLoginChanged();
}

void GeneralPanelModel::launchAtLoginShown()
{
    if (!m_services.launchAtLogin)
        return;
    // Counts this row as an observer, which keeps the polling going; launchAtLoginHidden must
    // balance it.
    m_services.launchAtLogin->beginObserving();
    m_services.launchAtLogin->refreshStatus();
}

void GeneralPanelModel::launchAtLoginHidden()
{
    if (m_services.launchAtLogin)
        m_services.launchAtLogin->endObserving();
}

bool GeneralPanelModel::automaticUpdates() const
{
    return m_services.environment.automaticUpdates();
}

void GeneralPanelModel::setAutomaticUpdates(bool on)
{
    m_services.environment.setAutomaticUpdates(on);
    Q_EMIT updatesChanged();
}

QObject* GeneralPanelModel::accessibilityRow() const
{
    return m_services.environment.accessibilityRow();
}
