/*
 * Runs the Shortcuts tab: it builds the cards and records new key combinations. toggleRecording
 * turns the global shortcuts off, takes the keyboard and installs an application-wide event
 * filter; key presses then pass from eventFilter to keyPressed, which classifies them and either
 * refuses or stores the combination. stopRecording is the common way out and undoes that set-up.
 * The filter can outlast a recording by one click, which m_clickEnded tracks, so m_filtering and
 * m_recording are separate states.
 */
#include "settings/hotkey_panel_model.h"

#include "model/language_names.h"
#include "model/language_tags.h"
#include "platform/hotkey_center.h"
#include "profiles/profile_store.h"
#include "settings/hotkey_status.h"
#include "settings/shortcut_status.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace hotkey_panel {
namespace {

// The context "shortcuts" must match the one in the QT_TRANSLATE_NOOP marks and translate() calls
// in cards(), or those texts lose their translations.
struct HotkeyPanelModelTexts {
    Q_DECLARE_TR_FUNCTIONS(shortcuts)
};

// At least one of these is needed for a candidate. Shift alone does not count, since Shift with a
// letter is ordinary typing; it is only kept as an addition.
constexpr Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
constexpr Qt::KeyboardModifiers shortcutModifiers = commandModifiers | Qt::ShiftModifier;

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock: return true;
    default: return false;
    }
}

}  // namespace

// The order of the tests matters. Pressing Alt while Ctrl is held arrives as key Alt with Ctrl
// set, and would pass as a candidate if modifier keys were not ignored first. Shift+Escape is no
// cancel and beeps; Ctrl+Escape is a candidate.
Press classify(int key, Qt::KeyboardModifiers modifiers)
{
    // Caps Lock and the keypad flag are no modifiers here: Escape with Caps Lock on still cancels.
    if (key == Qt::Key_Escape && !(modifiers & shortcutModifiers))
        return Press::cancel;
    // Holding a modifier down starts a combination; it is not one yet.
    if (isModifierKey(key))
        return Press::ignore;
    if (!(modifiers & commandModifiers) || key == 0 || key == Qt::Key_unknown)
        return Press::beep;
    return Press::candidate;
}

// Dropping the other flags lets refusal() compare by plain equality: Ctrl with 5 on the keypad
// equals Ctrl with 5 on the top row.
QKeyCombination recorded(int key, Qt::KeyboardModifiers modifiers)
{
    return QKeyCombination(modifiers & shortcutModifiers, Qt::Key(key));
}

// The desktop's claim is reported before a clash with another shortcut. An entry of `others`
// without a shortcut matches nothing, because an empty optional never equals a value.
std::optional<QString> refusal(QKeyCombination shortcut, bool reserved, const QList<Other>& others)
{
    const QString keys = HotkeyCenter::displayText(shortcut);
    if (reserved)
        return HotkeyPanelModelTexts::tr("Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop\u2019s keyboard "
                  "settings, or press another.")
            .arg(keys);
    for (const Other& other : others)
        if (other.shortcut == shortcut)
            return HotkeyPanelModelTexts::tr("%1 is already %2. Press another.").arg(keys, other.title);
    return std::nullopt;
}

QString recorderLabel(const QString& title, const std::optional<QKeyCombination>& shortcut, bool recording)
{
    if (recording)
        return HotkeyPanelModelTexts::tr("Recording the %1 shortcut. Press the new one, or Escape to cancel.").arg(title);
    return HotkeyPanelModelTexts::tr("%1 shortcut, %2. Press to record a new one.")
        .arg(title, shortcut ? shortcuts::spokenShortcut(*shortcut) : HotkeyPanelModelTexts::tr("none"));
}

QStringList translateChips(const QString& target, const std::optional<QString>& own)
{
    const QString targetName = capitalizedLanguageName(target);
    if (!own)
        return {HotkeyPanelModelTexts::tr("Into %1").arg(targetName)};
    const QString ownName = capitalizedLanguageName(*own);
    return {ownName + QStringLiteral(" \u2192 ") + targetName, HotkeyPanelModelTexts::tr("anything else \u2192 %1").arg(ownName)};
}

}  // namespace hotkey_panel

using namespace hotkey_panel;

// The center, status and store must be non-null, and the QGuiApplication must already exist.
// Leaving the app ends a recording, as the global shortcuts would otherwise stay off while the
// user works elsewhere.
HotkeyPanelModel::HotkeyPanelModel(Services services, QObject* parent) : QObject(parent), m_services(std::move(services))
{
    connect(m_services.status, &HotkeyStatus::problemsChanged, this, &HotkeyPanelModel::changed);
    connect(m_services.store, &ProfileStore::profilesChanged, this, &HotkeyPanelModel::changed);
    connect(m_services.store, &ProfileStore::defaultProfileIDChanged, this, &HotkeyPanelModel::changed);
    connect(m_services.store, &ProfileStore::languagesChanged, this, &HotkeyPanelModel::changed);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && !m_recording.isEmpty())
            stopRecording();
    });
}

// Undoes the outside effects without stopRecording, which would also refresh the status and emit
// changed. The center must still exist if a recording is under way; Qt drops the event filter
// itself.
HotkeyPanelModel::~HotkeyPanelModel()
{
    // The shortcuts never stay off, nor the keyboard held.
    if (!m_recording.isEmpty())
        m_services.center->setEnabled(true);
    if (m_keyboardWindow)
        m_keyboardWindow->setKeyboardGrabEnabled(false);
}

QVariantList HotkeyPanelModel::cards() const
{
    struct Card {
        QString name;
        // Kept as untranslated source text, marked for extraction below and translated each time
        // the cards are built.
        const char* detail;
        const char* lead;
    };
    const Card all[] = {
        {ShortcutName::readSelection, QT_TRANSLATE_NOOP("shortcuts", "Checks the text you select, in any app."),
         QT_TRANSLATE_NOOP("shortcuts", "A press checks")},
        {ShortcutName::translateSelection,
         QT_TRANSLATE_NOOP("shortcuts", "Translates the text you select. It doesn\u2019t use your checks."),
         QT_TRANSLATE_NOOP("shortcuts", "A press translates")},
        {ShortcutName::pronounceSelection, QT_TRANSLATE_NOOP("shortcuts", "Shows how each word sounds, and reads it aloud."),
         QT_TRANSLATE_NOOP("shortcuts", "A press reads with")},
    };
    const ProfileStore& store = *m_services.store;
    const auto problems = m_services.status->problems();
    QVariantList cards;
    for (const Card& card : all) {
        const auto shortcut = m_services.center->shortcut(card.name);
        const QString title = shortcuts::shortcutTitle(card.name);
        QStringList chips;
        // The last branch takes every other name, so a new card in the table would show the
        // pronounce chips unless it gets a branch here.
        if (card.name == ShortcutName::readSelection)
            chips = {HotkeyPanelModelTexts::tr("One sentence at a time"), store.defaultProfile().name};
        else if (card.name == ShortcutName::translateSelection)
            chips = translateChips(store.translateTarget(), store.yourLanguage());
        else
            chips = pronounceChips();
        // A refusal hides the registration problem until this card records again or the defaults
        // are restored.
        const QString refused = m_refusals.value(card.name);
        cards.append(QVariantMap{
            {QStringLiteral("name"), card.name},
            {QStringLiteral("title"), title},
            {QStringLiteral("detail"), QCoreApplication::translate("shortcuts", card.detail)},
            {QStringLiteral("keycaps"), shortcut ? shortcuts::shortcutKeycaps(*shortcut) : QStringList{HotkeyPanelModelTexts::tr("None")}},
            {QStringLiteral("recording"), m_recording == card.name},
            {QStringLiteral("label"), recorderLabel(title, shortcut, m_recording == card.name)},
            {QStringLiteral("message"), refused.isEmpty() ? problems.value(card.name) : refused},
            {QStringLiteral("lead"), QCoreApplication::translate("shortcuts", card.lead)},
            {QStringLiteral("chips"), chips},
            {QStringLiteral("linksToProfile"), card.name == ShortcutName::readSelection},
            // What the card's demo shows: the keys as recorded (none when not set), the profile.
            {QStringLiteral("demoKeys"), shortcut ? shortcuts::shortcutKeycaps(*shortcut) : QStringList{}},
            {QStringLiteral("profileName"), store.defaultProfile().name},
        });
    }
    return cards;
}

// The translation target comes before the user's own language. A language without a voice gets no
// chip, so the list can be empty.
QStringList HotkeyPanelModel::pronounceChips() const
{
    if (!m_services.voices)
        return {};
    const VoiceChoice choice = m_services.voices();
    QStringList languages{m_services.store->translateTarget()};
    if (const auto& own = m_services.store->yourLanguage())
        languages << *own;
    QStringList chips;
    for (const QString& language : normalizedLanguageTags(languages, 10))
        if (const auto voice = bestVoice(language, choice))
            chips << voiceTitle(*voice);
    return chips;
}

// Only the first shortcut is looked up; T and P are part of the translated text and must be
// changed by hand if those defaults change.
QString HotkeyPanelModel::restoreHint() const
{
    return HotkeyPanelModelTexts::tr("Restores the Check, Translate and Pronounce shortcuts to %1, T and P.")
        .arg(shortcuts::spokenCheckDefault(HotkeyCenter::defaultShortcut(ShortcutName::readSelection)));
}

// Starts, stops or moves the recording. Clicking the recording card again ends it on the mouse
// press; the release then calls this with m_recording already empty, and only m_clickEnded keeps
// it from starting anew.
void HotkeyPanelModel::toggleRecording(const QString& name)
{
    if (m_recording == name) {
        stopRecording();
        return;
    }
    if (m_clickEnded == name)
        return;  // the click that ended this card's recording
    // Has to come before the shortcuts are turned off below, because stopRecording turns them on.
    if (!m_recording.isEmpty())
        stopRecording();
    m_refusals.remove(name);
    m_recording = name;
    m_services.center->setEnabled(false);
    // The window takes the whole keyboard: a combination that another program holds on the
    // desktop would otherwise go to that program, and the recorder would wait without a sign.
    m_keyboardWindow = QGuiApplication::focusWindow();
    if (m_keyboardWindow)
        m_keyboardWindow->setKeyboardGrabEnabled(true);
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
    Q_EMIT changed();
}

void HotkeyPanelModel::stopRecording()
{
    m_recording.clear();
    if (m_keyboardWindow)
        m_keyboardWindow->setKeyboardGrabEnabled(false);
    m_keyboardWindow.clear();
    // While a click is pending the filter stays, as it must still see the release that clears
    // m_clickEnded.
    if (m_filtering && m_clickEnded.isEmpty()) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    m_services.center->setEnabled(true);
    // Runs after setShortcut and after the shortcuts are back on, so the problems are worked out
    // for the new state.
    m_services.status->refresh();
    // Every card reads its keys again.
    Q_EMIT changed();
}

void HotkeyPanelModel::restoreDefaults()
{
    for (const QString& name : HotkeyCenter::allShortcutNames())
        m_services.center->resetToDefault(name);
    m_services.status->refresh();
    m_refusals.clear();
    Q_EMIT changed();
}

void HotkeyPanelModel::openProfileTab()
{
    Q_EMIT profileTabRequested();
}

void HotkeyPanelModel::panelShown()
{
    Q_EMIT visited();
}

// Also runs with no recording under way; it then still turns the shortcuts on, refreshes the
// status and emits changed.
void HotkeyPanelModel::panelHidden()
{
    stopRecording();
}

bool HotkeyPanelModel::eventFilter(QObject* watched, QEvent* event)
{
    // Each event reaches the filter once per object on its way (the window, then its items):
    // only the window's delivery counts.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_recording.isEmpty())
            return false;
        {
            const auto* key = static_cast<QKeyEvent*>(event);
            keyPressed(key->key(), key->modifiers());
        }
        // Swallowed, so the keys being recorded do not also act on the focused control.
        return true;
    case QEvent::KeyRelease: return !m_recording.isEmpty();
    case QEvent::MouseButtonPress:
        if (!m_recording.isEmpty()) {
            // Noted before stopRecording, which clears m_recording and checks m_clickEnded to
            // decide whether the filter stays.
            m_clickEnded = m_recording;
            stopRecording();
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (!m_clickEnded.isEmpty()) {
            // After the release has been delivered: the button it lands on acts first.
            QTimer::singleShot(0, this, [this] {
                m_clickEnded.clear();
                // The release may have started another card: ending A by clicking B leaves
                // m_recording at B here, and the filter must stay for it.
                if (m_recording.isEmpty() && m_filtering) {
                    qApp->removeEventFilter(this);
                    m_filtering = false;
                }
            });
        }
        return false;
    default: return false;
    }
}

// A beep or a lone modifier leaves the recording running; cancel ends it with the old shortcut
// kept.
void HotkeyPanelModel::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    switch (classify(key, modifiers)) {
    case Press::cancel: stopRecording(); return;
    case Press::ignore: return;
    case Press::beep: Q_EMIT keyRefused(); return;
    case Press::candidate: break;
    }
    const QString name = m_recording;
    const QKeyCombination shortcut = recorded(key, modifiers);
    // The card's own shortcut is left out, so recording the same keys again is accepted.
    QList<Other> others;
    for (const QString& other : HotkeyCenter::allShortcutNames())
        if (other != name)
            others.append({shortcuts::shortcutTitle(other), m_services.center->shortcut(other)});
    if (const auto refused = refusal(shortcut, m_services.center->isReservedBySystem(shortcut), others))
        m_refusals.insert(name, *refused);
    else
        m_services.center->setShortcut(name, shortcut);
    stopRecording();
}
