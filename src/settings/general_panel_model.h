#pragma once
// The General tab: the interface-language row (the choice is stored and applies at the next
// launch, with an offer to relaunch now), start at login, and automatic updates when the build
// names an update feed. The appearance choice and the Accessibility row have models of their own.

#include <QObject>
#include <QStringList>

#include <optional>

class Defaults;
class GeneralPanelEnvironment;
class LaunchAtLoginViewModel;

namespace language_row {

// The interface languages offered (English and every shipped translation), in the menu's order.
const QStringList& interfaceLanguages();
// The first of `languages` (identifiers such as "de-AT") that we offer, by its language; "en"
// when none is.
QString matchInterfaceLanguage(const QStringList& languages);
// The stored choice: none for the desktop's own language.
std::optional<QString> storedAppLanguage(const Defaults& defaults);
void storeAppLanguage(Defaults& defaults, const std::optional<QString>& code);
// A menu item: the language's own name (with its English name first for ja, ko and th), or
// "Same as your desktop (<name>)" for none.
QString optionLabel(const std::optional<QString>& code, const QString& desktopLanguage);
// The language a relaunch would switch to: none unless the choice changed during this run and
// names another language than the running one.
std::optional<QString> pendingLanguage(bool changed, const std::optional<QString>& chosen, const QString& desktopLanguage,
                                       const QString& runningLanguage);

}  // namespace language_row

namespace general_panel {
// The start-at-login row's detail line.
QString launchAtLoginDetail(bool changeFailed);
}  // namespace general_panel

class GeneralPanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList languageOptions READ languageOptions CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageChanged)
    Q_PROPERTY(bool askingRelaunch READ askingRelaunch NOTIFY languageChanged)
    Q_PROPERTY(QString languageNote READ languageNote NOTIFY languageChanged)
    Q_PROPERTY(QString launchAtLoginDetail READ launchAtLoginDetail NOTIFY launchAtLoginChanged)
    Q_PROPERTY(bool launchesAtLogin READ launchesAtLogin WRITE setLaunchesAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(bool showsUpdates READ showsUpdates CONSTANT)
    Q_PROPERTY(bool automaticUpdates READ automaticUpdates WRITE setAutomaticUpdates NOTIFY updatesChanged)
    Q_PROPERTY(QObject* accessibilityRow READ accessibilityRow CONSTANT)
public:
    struct Services {
        Defaults* defaults = nullptr;
        LaunchAtLoginViewModel* launchAtLogin = nullptr;
        // The language the app runs in (read at start).
        QString runningLanguage;
        GeneralPanelEnvironment& environment;
        // The build names an update feed: the automatic updates row shows.
        bool showsUpdates = false;
    };

    explicit GeneralPanelModel(Services services, QObject* parent = nullptr);

    QStringList languageOptions() const;
    // 0 for the desktop's language, then the offered languages in order.
    int languageIndex() const;
    bool askingRelaunch() const;
    // "Relaunch Parlavent to switch to …" while asking, else "Parlavent switches to … when it next
    // opens."; empty when nothing is pending.
    QString languageNote() const;
    QString launchAtLoginDetail() const;
    bool launchesAtLogin() const;
    void setLaunchesAtLogin(bool on);
    bool showsUpdates() const { return m_services.showsUpdates; }
    bool automaticUpdates() const;
    void setAutomaticUpdates(bool on);
    QObject* accessibilityRow() const;

    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void later();
    Q_INVOKABLE void relaunchNow();
    // The start-at-login row came on screen or left it: the status is polled while it shows.
    Q_INVOKABLE void launchAtLoginShown();
    Q_INVOKABLE void launchAtLoginHidden();

    // A change of the choice during this run survives the row (a new row starts from it).
    static bool languageChangedThisRun();
    static void resetLanguageChangedThisRun();

Q_SIGNALS:
    void languageChanged();
    void launchAtLoginChanged();
    void updatesChanged();

private:
    QString desktopLanguage() const;
    std::optional<QString> pending() const;

    Services m_services;
    std::optional<QString> m_chosen;
    bool m_asking = false;
};
