#pragma once
// What the Setup window's done page shows and does: the check shortcut as keycaps, start at login
// with its detail line, and the two ways out ("Done", "Try It in Write"). Seeing the shortcut here
// counts as the getting-started checklist's shortcut item. The texts are pure functions
// (`setup_done::`). Main thread only.

#include "platform/login_item.h"

#include <QKeyCombination>
#include <QObject>
#include <QStringList>

#include <optional>

class AccountViewModel;
class LaunchAtLoginViewModel;
class OnboardingProgress;
class SetupPageServices;

namespace setup_done {

// One keycap per modifier (Ctrl, Alt, Shift, Super, in that order) and one for the key; none
// without a shortcut.
QStringList keycaps(std::optional<QKeyCombination> shortcut);
// What assistive software reads for the keycaps: the shortcut's display text, empty for none.
QString shortcutLabel(std::optional<QKeyCombination> shortcut);
// The line under "Run on startup".
QString launchDetail(LoginItemStatus status, bool changeFailed);
// The page's title and the line under it: while signed out, that checks still need a sign-in or
// a key of the user's own.
QString title(bool signedIn);
QString body(bool signedIn);
// Announced when the page appears: the title and the body.
QString announcement(bool signedIn);

}  // namespace setup_done

class SetupDonePageModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList keycaps READ keycaps NOTIFY shortcutChanged)
    Q_PROPERTY(QString shortcutLabel READ shortcutLabel NOTIFY shortcutChanged)
    Q_PROPERTY(bool launchEnabled READ launchEnabled NOTIFY launchChanged)
    Q_PROPERTY(QString launchDetail READ launchDetail NOTIFY launchChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString title READ title NOTIFY signedInChanged)
    Q_PROPERTY(QString body READ body NOTIFY signedInChanged)
public:
    struct Services {
        OnboardingProgress& onboarding;
        // The check shortcut and the page's announcement.
        SetupPageServices& pages;
        // Whether checks can start: an account is signed in (none: taken as signed in).
        const AccountViewModel* account = nullptr;
        // None until the app has wired it.
        LaunchAtLoginViewModel* launchAtLogin = nullptr;
    };

    explicit SetupDonePageModel(Services services, QObject* parent = nullptr);

    QStringList keycaps() const { return setup_done::keycaps(shortcut()); }
    QString shortcutLabel() const { return setup_done::shortcutLabel(shortcut()); }
    bool launchEnabled() const;
    QString launchDetail() const;
    bool signedIn() const;
    QString title() const { return setup_done::title(signedIn()); }
    QString body() const { return setup_done::body(signedIn()); }

    // The page came on screen: the shortcut item is checked off, the page announced, and start at
    // login followed (re-read every second) until it leaves.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void setLaunchEnabled(bool enabled);
    // "Try in Write": Write is to open at its first sample draft.
    Q_INVOKABLE void openWriteSample() { Q_EMIT writeSampleRequested(); }

Q_SIGNALS:
    void writeSampleRequested();
    void shortcutChanged();
    void launchChanged();
    void signedInChanged();

private:
    std::optional<QKeyCombination> shortcut() const;

    Services m_services;
    bool m_observing = false;
};
