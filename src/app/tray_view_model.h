#pragma once
// What the tray panel's views show, read from the menu bar model and the models it reads, in
// the shapes QML binds to. Every property follows `changed`, which the menu bar model's change
// drives; the views only lay out and draw. Pressed controls come back through act().

#include "app/other_apps.h"
#include "app/tray_tile.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>

class MenuBarController;
class QLocale;
class QTime;
class MenuBarModel;

// The accessibility value of a toggle tile: the detail while lit, "On" while lit without one,
// "Off" while unlit.
QString trayToggleValue(bool isOn, const QString& detail);
// A shortcut's menu title, followed by " · " and its keys when it has keys and no problem.
QString trayShortcutHelp(const QString& title, const std::optional<QString>& keys, bool hasProblem);
// A time in the locale's short style, hours and minutes only ("21:05", "9:05 PM"): some locales'
// short style carries the seconds too.
QString trayClockTime(const QTime& time, const QLocale& locale);

class TrayViewModel : public QObject {
    Q_OBJECT
    // Bands and rows.
    Q_PROPERTY(bool outdated READ outdated NOTIFY changed)
    Q_PROPERTY(bool setupUnfinished READ setupUnfinished NOTIFY changed)
    Q_PROPERTY(int setupDone READ setupDone NOTIFY changed)
    Q_PROPERTY(int setupTotal READ setupTotal CONSTANT)
    Q_PROPERTY(bool showsShortcutBand READ showsShortcutBand NOTIFY changed)
    Q_PROPERTY(QString shortcutBandTitle READ shortcutBandTitle NOTIFY changed)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY changed)
    Q_PROPERTY(QString updateDetail READ updateDetail NOTIFY changed)
    Q_PROPERTY(bool showsUpdatedRow READ showsUpdatedRow NOTIFY changed)
    Q_PROPERTY(QString updatedVersion READ updatedVersion NOTIFY changed)
    // Header.
    Q_PROPERTY(bool sourcesKnown READ sourcesKnown NOTIFY changed)
    Q_PROPERTY(QString sourceTitle READ sourceTitle NOTIFY changed)
    Q_PROPERTY(QString sourceDetail READ sourceDetail NOTIFY changed)
    Q_PROPERTY(bool needsSignIn READ needsSignIn NOTIFY changed)
    Q_PROPERTY(bool hasUsedShare READ hasUsedShare NOTIFY changed)
    Q_PROPERTY(double usedShare READ usedShare NOTIFY changed)
    Q_PROPERTY(QString mascotMood READ mascotMood NOTIFY changed)
    Q_PROPERTY(int mascotNodCount READ mascotNodCount NOTIFY changed)
    // Toggles.
    Q_PROPERTY(bool autoCheckOn READ autoCheckOn NOTIFY changed)
    Q_PROPERTY(QString autoCheckDetail READ autoCheckDetail NOTIFY changed)
    Q_PROPERTY(QString pauseTitle READ pauseTitle NOTIFY changed)
    Q_PROPERTY(QString pauseDetail READ pauseDetail NOTIFY changed)
    Q_PROPERTY(bool pauseLit READ pauseLit NOTIFY changed)
    Q_PROPERTY(bool pauseEnabled READ pauseEnabled NOTIFY changed)
    // Actions.
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)
    Q_PROPERTY(bool checkRinged READ checkRinged NOTIFY changed)
    Q_PROPERTY(QString checkHelp READ checkHelp NOTIFY changed)
    Q_PROPERTY(QString translateHelp READ translateHelp NOTIFY changed)
    Q_PROPERTY(QString pronounceHelp READ pronounceHelp NOTIFY changed)
    // Other apps and footer.
    Q_PROPERTY(QVariantList otherApps READ otherApps NOTIFY changed)
    Q_PROPERTY(bool showsFeedback READ showsFeedback NOTIFY changed)
    // Keyboard focus: the focused tile's raw value, or empty.
    Q_PROPERTY(QString focused READ focused NOTIFY changed)

public:
    explicit TrayViewModel(MenuBarController& controller, QObject* parent = nullptr);

    bool outdated() const;
    bool setupUnfinished() const;
    int setupDone() const;
    static int setupTotal() { return 4; }
    bool showsShortcutBand() const;
    QString shortcutBandTitle() const;
    bool updateAvailable() const;
    QString updateDetail() const;
    bool showsUpdatedRow() const;
    QString updatedVersion() const;

    bool sourcesKnown() const;
    QString sourceTitle() const;
    QString sourceDetail() const;
    bool needsSignIn() const;
    bool hasUsedShare() const;
    double usedShare() const;
    // The mood the header's mascot shows: the one-shot mood, else the resting one.
    QString mascotMood() const;
    // Changes with every nod the model plays, so that each one plays again.
    int mascotNodCount() const;

    bool autoCheckOn() const;
    QString autoCheckDetail() const;
    QString pauseTitle() const;
    QString pauseDetail() const;
    bool pauseLit() const;
    bool pauseEnabled() const;

    bool canCheck() const;
    bool checkRinged() const;
    QString checkHelp() const;
    QString translateHelp() const;
    QString pronounceHelp() const;

    // One entry per app the card shows: tile, shortTitle, title, label, action, owned.
    QVariantList otherApps() const;
    // The apps the signed-in account already uses; the card marks them "✓ Yours".
    void setOwnedApps(const QSet<OtherApps::App>& owned);
    bool showsFeedback() const;
    QString focused() const;

    Q_INVOKABLE QString toggleValue(bool isOn, const QString& detail) const { return trayToggleValue(isOn, detail); }
    // A control was pressed: its tile's raw value goes to the tray command.
    Q_INVOKABLE void act(const QString& tile);
    // The laid-out size of the tray changed.
    Q_INVOKABLE void reportResize() { Q_EMIT resized(); }

Q_SIGNALS:
    void changed();
    void resized();

private:
    std::optional<QDateTime> pauseEnd() const;
    QString shortcutHelp(const QString& name, const QString& title) const;

    MenuBarController& m_controller;
    MenuBarModel& m_model;
    QSet<OtherApps::App> m_owned;
};
