/*
 * Turns raw key events into card actions. The desktop tap calls handle for an event; handle maps
 * it with keyFor, asks takes whether the open card wants it, and either passes it on or swallows
 * it and emits keyTaken. The owner steers this through public members: takes reads keys and state
 * anew at each event, while watched is read by start, so a change to watched needs a stop and a
 * new start.
 */
#include "cards/inline_key_tap.h"

#include "common/logging.h"

PARLAVENT_LOGGER(lcInlineKeys, "InlineAssistant")

namespace {

bool isRepeatable(InlineKeyTap::Key key)
{
    using Key = InlineKeyTap::Key;
    // Moves and button changes may repeat while a key is held. Accepting and skipping are left out
    // because one long press would otherwise act on several suggestions in a row.
    return key == Key::up || key == Key::down || key == Key::close || key == Key::markUp || key == Key::markDown
           || key == Key::nextAction || key == Key::previousAction;
}

}  // namespace

InlineKeyTap::InlineKeyTap(MakeTap makeTap, QObject* parent) : QObject(parent), m_makeTap(std::move(makeTap)) {}

InlineKeyTap::~InlineKeyTap()
{
    stop();
}

const std::vector<Qt::Key>& InlineKeyTap::cardMapKeys()
{
    // With any modifiers.
    static const std::vector<Qt::Key> keys = {Qt::Key_Up,    Qt::Key_Down,      Qt::Key_Return,
                                              Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Escape};
    return keys;
}

const std::set<InlineKeyTap::Key>& InlineKeyTap::anyCardKeys()
{
    static const std::set<Key> keys = {Key::up, Key::down, Key::accept, Key::skip, Key::close};
    return keys;
}

void InlineKeyTap::start()
{
    if (m_running)
        return;
    // A tap that was made but refused to start is kept, so the next start tries the same object
    // instead of making another.
    if (!m_tap && m_makeTap)
        m_tap = m_makeTap();
    if (!m_tap || !m_tap->start(watched, [this](const TappedKey& event) { return handle(event); })) {
        qCInfo(lcInlineKeys) << "Key tap unavailable: cards take the mouse only";
        return;
    }
    m_running = true;
}

void InlineKeyTap::stop()
{
    if (!m_running)
        return;
    // The flag drops before the tap stops, so an event that still reaches handle in between is
    // passed to the app. m_tap is set here, because m_running becomes true only after a successful
    // start on it.
    m_running = false;
    m_tap->stop();
}

bool InlineKeyTap::isRunning() const
{
    return m_running;
}

std::optional<InlineKeyTap::Key> InlineKeyTap::keyFor(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Other modifier bits are dropped first: Enter on the number pad carries Qt's keypad modifier
    // and would otherwise match nothing. Control is kept, so Control+Up equals no combination
    // below and goes to the app.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (held == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Up: return Key::up;
        case Qt::Key_Down: return Key::down;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::accept;
        case Qt::Key_Backspace: return Key::skip;
        case Qt::Key_Escape: return Key::close;
        case Qt::Key_Tab: return Key::nextAction;
        default: return std::nullopt;
        }
    }
    // Qt usually reports Shift+Tab as Key_Backtab, so both spellings are accepted.
    if (held == Qt::ShiftModifier && (key == Qt::Key_Tab || key == Qt::Key_Backtab))
        return Key::previousAction;
    if (held == Qt::MetaModifier && isReturn)
        return Key::markAccept;
    if (held == (Qt::MetaModifier | Qt::AltModifier)) {
        if (key == Qt::Key_Up)
            return Key::markUp;
        if (key == Qt::Key_Down)
            return Key::markDown;
        if (isReturn)
            return Key::turnOnAutoCheck;
    }
    if (held == (Qt::MetaModifier | Qt::ShiftModifier) && isReturn)
        return Key::acceptAll;
    return std::nullopt;
}

bool InlineKeyTap::takes(Key key) const
{
    // The set decides first. By default it holds neither the chords nor the Tab keys, so these
    // stay with the app until the owner adds them.
    if (!keys.contains(key))
        return false;
    switch (key) {
    case Key::up:
    case Key::down:
    case Key::accept:
    case Key::skip:
    case Key::close:
    case Key::nextAction:
    case Key::previousAction: return true;
    case Key::markAccept:
    case Key::markUp:
    case Key::markDown:
    case Key::acceptAll: return !composing();
    case Key::turnOnAutoCheck: return state != nullptr && state->asksAutoCheck() && !composing();
    }
    return false;
}

KeyTapVerdict InlineKeyTap::handle(const TappedKey& event)
{
    const std::optional<Key> key = keyFor(event.key, event.modifiers);
    if (!key || !m_running || !takes(*key))
        return KeyTapVerdict::pass;
    // A release is judged on its own: when the press closed the card, its release reaches the app.
    if (!event.pressed)
        return KeyTapVerdict::swallow;
    // Holding Return or Backspace acts once; held arrows keep moving.
    if (event.autoRepeat && !isRepeatable(*key))
        return KeyTapVerdict::swallow;
    // Slots connected directly run inside this call and may close the card or stop the tap;
    // nothing after it reads a member.
    Q_EMIT keyTaken(*key);
    return KeyTapVerdict::swallow;
}
