/*
 * Keeps the desktop's grabs in step with the stored shortcuts of the names in use. m_states holds,
 * per name, whether it was taken and which combination it holds; m_grabs holds one entry per
 * combination with a count of its users, so names with the same keys share one grab. Taking,
 * enabling and changing a shortcut all end in sync(), which compares the wanted combination with
 * the held one and moves the name's use from one entry to the other. grab() and ungrab() do the
 * desktop's part.
 */
#include "platform/hotkey_center.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QKeySequence>

PARLAVENT_LOGGER(lcHotkeys, "HotkeyCenter")

namespace {
// The stored shortcut of a name; none for names other than the three.
const SettingKey<QString>* storedShortcutKey(const QString& name)
{
    for (const auto* key : {&SettingKeys::readSelectionShortcut, &SettingKeys::translateSelectionShortcut,
                            &SettingKeys::pronounceSelectionShortcut}) {
        if (key->name == name)
            return key;
    }
    return nullptr;
}

// One combination in portable text ("Ctrl+Shift+Meta+D"), or none.
std::optional<QKeyCombination> fromPortableText(const QString& text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // Text with several steps, such as "Ctrl+K, Ctrl+C", is refused, and empty text gives a count
    // of 0, so the count must be tested before sequence[0] is read.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    return sequence[0];
}
}  // namespace

HotkeyCenter::HotkeyCenter(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    connect(&m_defaults, &Defaults::changed, this, [this](const QString& key) {
        // Other settings report their changes here too; without this test sync() would add a state
        // for each of their keys.
        if (m_states.contains(key))
            sync(key);
    });
}

HotkeyCenter::~HotkeyCenter() = default;

QStringList HotkeyCenter::allShortcutNames()
{
    return {ShortcutName::readSelection, ShortcutName::translateSelection, ShortcutName::pronounceSelection};
}

std::optional<QKeyCombination> HotkeyCenter::defaultShortcut(const QString& name)
{
    const auto* key = storedShortcutKey(name);
    return key ? fromPortableText(key->defaultValue) : std::nullopt;
}

QString HotkeyCenter::displayText(QKeyCombination shortcut)
{
    // The names the desktop's own shortcut settings show, in the interface language as that
    // desktop writes them (German "Strg"); the key itself is named by Qt's translations.
    QString text;
    // The modifiers come in the fixed order of modifierNames(), so Ctrl+Shift+Meta+D shows as
    // "Ctrl+Shift+Super+D" in English.
    for (const QString& name : modifierNames(shortcut.keyboardModifiers()))
        text += name + u'+';
    return text + QKeySequence(shortcut.key()).toString(QKeySequence::NativeText);
}

QStringList HotkeyCenter::modifierNames(Qt::KeyboardModifiers modifiers)
{
    QStringList names;
    if (modifiers & Qt::ControlModifier)
        names << QCoreApplication::translate("KeyNames", "Ctrl");
    if (modifiers & Qt::AltModifier)
        names << QCoreApplication::translate("KeyNames", "Alt");
    if (modifiers & Qt::ShiftModifier)
        names << QCoreApplication::translate("KeyNames", "Shift");
    if (modifiers & Qt::MetaModifier)
        names << QCoreApplication::translate("KeyNames", "Super");
    return names;
}

QString HotkeyCenter::keyCharacter(QKeyCombination shortcut)
{
    const QString key = QKeySequence(shortcut.key()).toString(QKeySequence::PortableText);
    // Only keys whose portable name is a single character have one: D gives "d", while F5 and
    // Space give an empty string.
    return key.size() == 1 ? key.toLower() : QString();
}

// Stored as the combination's portable text; the empty text is a cleared shortcut, and a missing
// or unreadable value stands for the default.
std::optional<QKeyCombination> HotkeyCenter::shortcut(const QString& name) const
{
    const auto* key = storedShortcutKey(name);
    if (!key)
        return std::nullopt;
    const QString stored = m_defaults.read(*key);
    // Tested before parsing, since unreadable text falls back to the default and a cleared
    // shortcut would come back to life.
    if (stored.isEmpty())
        return std::nullopt;
    if (const auto combination = fromPortableText(stored))
        return combination;
    qCWarning(lcHotkeys) << "shortcut: unreadable stored shortcut for" << name;
    return defaultShortcut(name);
}

void HotkeyCenter::setShortcut(const QString& name, std::optional<QKeyCombination> shortcut)
{
    // No shortcut is written as empty text, which shortcut() reads as cleared; removing the key,
    // as resetToDefault() does, brings the default back instead.
    if (const auto* key = storedShortcutKey(name))
        m_defaults.write(*key, shortcut ? QKeySequence(*shortcut).toString(QKeySequence::PortableText) : QString());
    sync(name);
}

void HotkeyCenter::resetToDefault(const QString& name)
{
    if (const auto* key = storedShortcutKey(name))
        m_defaults.remove(*key);
    sync(name);
}

void HotkeyCenter::take(const QString& name)
{
    m_states[name].taken = true;
    sync(name);
}

void HotkeyCenter::letGo(const QString& name)
{
    const auto state = m_states.find(name);
    if (state == m_states.end())
        return;
    // The use must go before the state is erased, because the state alone knows which entry of
    // m_grabs to count down.
    dropUse(name);
    m_states.erase(state);
    Q_EMIT registrationChanged();
}

void HotkeyCenter::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    syncAll();
}

void HotkeyCenter::setEnabled(const QString& name, bool enabled)
{
    if (isEnabled(name) == enabled)
        return;
    if (enabled)
        m_disabledNames.removeAll(name);
    else
        m_disabledNames.append(name);
    sync(name);
}

bool HotkeyCenter::isRegistered(const QString& name) const
{
    const auto state = m_states.find(name);
    if (state == m_states.end() || !state->second.grabbed)
        return false;
    // A name keeps its combination even when the desktop refused it, so only the shared entry
    // tells whether the grab succeeded.
    const auto grab = m_grabs.find(state->second.grabbed->toCombined());
    return grab != m_grabs.end() && grab->second.taken;
}

bool HotkeyCenter::isReservedBySystem(QKeyCombination) const
{
    return false;
}

bool HotkeyCenter::isOnKeyboard(QKeyCombination) const
{
    return true;
}

void HotkeyCenter::deliverKeyUp(QKeyCombination shortcut)
{
    // Receivers may change registrations: collect first, then tell.
    QStringList names;
    for (const auto& [name, state] : m_states) {
        if (state.grabbed == shortcut && state.taken)
            names << name;
    }
    for (const QString& name : names)
        Q_EMIT keyUp(name);
}

void HotkeyCenter::releaseAll()
{
    for (const auto& [combined, grab] : m_grabs) {
        if (grab.taken)
            ungrab(QKeyCombination::fromCombined(combined));
    }
    m_grabs.clear();
    // Both maps are emptied together: a combination left here would make sync() believe it is
    // still held and skip the grab. The taken flags stay, so a later sync() can grab again.
    for (auto& [name, state] : m_states)
        state.grabbed.reset();
}

void HotkeyCenter::grabAgain()
{
    // Repeats the grabs without touching the user counts. A combination refused earlier gets
    // another try, and one held until now may be refused.
    for (auto& [combined, entry] : m_grabs) {
        const auto combination = QKeyCombination::fromCombined(combined);
        if (entry.taken)
            ungrab(combination);
        entry.taken = grab(combination);
    }
    Q_EMIT registrationChanged();
    Q_EMIT keyboardChanged();
}

void HotkeyCenter::syncAll()
{
    // Works on a copy of the names, since sync() emits registrationChanged() and a receiver may
    // alter m_states during the loop.
    QStringList names;
    for (const auto& [name, state] : m_states)
        names.append(name);
    for (const auto& name : names)
        sync(name);
}

void HotkeyCenter::dropUse(const QString& name)
{
    auto& state = m_states[name];
    if (!state.grabbed)
        return;
    const auto grab = m_grabs.find(state.grabbed->toCombined());
    // With two names on one combination, the first to leave takes the count from 2 to 1 and the
    // grab stays; the second takes it to 0 and ends it.
    if (grab != m_grabs.end() && --grab->second.users == 0) {
        if (grab->second.taken)
            ungrab(*state.grabbed);
        m_grabs.erase(grab);
    }
    state.grabbed.reset();
}

void HotkeyCenter::sync(const QString& name)
{
    auto& state = m_states[name];
    const std::optional<QKeyCombination> wanted = m_enabled && isEnabled(name) && state.taken ? shortcut(name) : std::nullopt;
    // Also keeps a refused combination from being tried again at each sync; grabAgain() does that.
    if (state.grabbed == wanted)
        return;
    dropUse(name);
    if (wanted) {
        auto& entry = m_grabs[wanted->toCombined()];
        // Only the first user asks the desktop; later ones share its answer, even a refusal.
        if (entry.users++ == 0) {
            entry.taken = grab(*wanted);
            if (!entry.taken)
                qCWarning(lcHotkeys) << "register: the desktop refused the shortcut of" << name;
        }
        // Set after a refusal as well, so that dropUse() later takes back the use counted above.
        state.grabbed = wanted;
    }
    Q_EMIT registrationChanged();
}
