#pragma once
// The Shortcuts tab: a card per global shortcut (its keys, the recorder, the refusal or
// registration problem, what one press does with the current settings) and Restore Defaults.
//
// The recorder is our own: while it records, every global shortcut is off (so pressing one is
// recorded rather than run) and an application-wide event filter takes each key press. A key
// with Ctrl, Alt or Super forms a candidate; Escape without modifiers cancels; other keys beep. A
// combination the desktop keeps, or another shortcut's, is refused with a line on the card. A
// click anywhere ends recording and still does what it was aimed at.

#include "speech/voice_choice.h"

#include <QKeyCombination>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QWindow>

#include <functional>

class HotkeyCenter;
class HotkeyStatus;
class ProfileStore;

namespace hotkey_panel {

// What a key press means to the recorder.
enum class Press { cancel, ignore, beep, candidate };
Press classify(int key, Qt::KeyboardModifiers modifiers);
// The combination a candidate press records (the keypad flag dropped).
QKeyCombination recorded(int key, Qt::KeyboardModifiers modifiers);
// Why a recorded combination is refused, or none. `others`: the other names' titles and shortcuts
// in the order of the names.
struct Other {
    QString title;
    std::optional<QKeyCombination> shortcut;
};
std::optional<QString> refusal(QKeyCombination shortcut, bool reserved, const QList<Other>& others);
// The recorder's accessible name.
QString recorderLabel(const QString& title, const std::optional<QKeyCombination>& shortcut, bool recording);
// The translate footer's chips: "<own> → <target>" and "anything else → <own>", or "Into <target>".
QStringList translateChips(const QString& target, const std::optional<QString>& own);

}  // namespace hotkey_panel

class HotkeyPanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(QString recordingName READ recordingName NOTIFY changed)
    Q_PROPERTY(QString restoreHint READ restoreHint CONSTANT)
public:
    struct Services {
        HotkeyCenter* center = nullptr;
        HotkeyStatus* status = nullptr;
        ProfileStore* store = nullptr;
        // The installed voices and the user's languages, for the pronounce footer.
        std::function<VoiceChoice()> voices = [] { return VoiceChoice{}; };
    };

    explicit HotkeyPanelModel(Services services, QObject* parent = nullptr);
    ~HotkeyPanelModel() override;

    // Per card: name, title, detail, keycaps, label (accessible), message (the refusal, else the
    // registration problem), lead and chips of the footer, and whether it links to the Profile tab.
    QVariantList cards() const;
    QString recordingName() const { return m_recording; }
    QString restoreHint() const;

    Q_INVOKABLE void toggleRecording(const QString& name);
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void restoreDefaults();
    Q_INVOKABLE void openProfileTab();
    // The panel came on screen, or left it (which ends any recording).
    Q_INVOKABLE void panelShown();
    Q_INVOKABLE void panelHidden();

Q_SIGNALS:
    void changed();
    // "Change in Profile ›": Settings shows the Profile tab.
    void profileTabRequested();
    // The panel came on screen (the getting-started checklist counts it).
    void visited();
    // The recorder refused a key it cannot use (the desktop beeps).
    void keyRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    QStringList pronounceChips() const;

    Services m_services;
    QString m_recording;
    // The card whose recording the last click ended: that click's release must not restart it.
    QString m_clickEnded;
    bool m_filtering = false;
    QMap<QString, QString> m_refusals;
    // The window that holds the whole keyboard while a recorder records.
    QPointer<QWindow> m_keyboardWindow;
};
