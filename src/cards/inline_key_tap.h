#pragma once
// The keys of an open inline card. The card's panel never takes the focus, so the app beneath
// keeps its caret; while a card is open this tap takes the few card keys from that app (arrows,
// Return, Backspace, Escape and some Super chords), hands each to the card controller and keeps
// it from the app. Every other key, and every card key the open card does not take now, reaches
// the app unchanged. The card chords use Super and Alt, as the shortcuts do. Main thread only.

#include "platform/key_tap.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// What the open card tells its keys at the moment of a key.
class CardKeyState {
public:
    virtual ~CardKeyState() = default;
    // The app's field is composing text with an input method: its Super chords stay its own.
    virtual bool isComposing() const = 0;
    // The open card offers to turn on auto-check.
    virtual bool asksAutoCheck() const = 0;
};

class InlineKeyTap final : public QObject {
    Q_OBJECT
public:
    // nextAction and previousAction: Tab and Shift+Tab, between a card's buttons.
    enum class Key { up, down, accept, skip, close, markAccept, markUp, markDown, acceptAll, turnOnAutoCheck, nextAction, previousAction };

    using MakeTap = std::function<std::unique_ptr<KeyTap>()>;

    // The desktop's tap is made at the first start.
    explicit InlineKeyTap(MakeTap makeTap, QObject* parent = nullptr);
    ~InlineKeyTap() override;

    static const std::set<Key>& anyCardKeys();

    // Starts taking the card keys; does nothing while running. When the desktop refuses the tap
    // the card works with the mouse alone (logged; the next start tries again).
    void start();
    void stop();
    bool isRunning() const;

    // Whether the open card takes the key right now.
    bool takes(Key key) const;
    // The card key of a key and its modifiers; only Shift, Control, Alt and Super count, and
    // they must match exactly.
    static std::optional<Key> keyFor(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // What the tap decides for one key event (a taken press is emitted as `keyTaken`).
    KeyTapVerdict handle(const TappedKey& event);

    std::set<Key> keys = anyCardKeys();
    // The keys the desktop's tap holds while running: those of the card key map.
    static const std::vector<Qt::Key>& cardMapKeys();
    std::vector<Qt::Key> watched = cardMapKeys();
    // None: nothing is composing and no card offers auto-check.
    const CardKeyState* state = nullptr;

Q_SIGNALS:
    // A card key the open card takes, pressed; the app does not see it.
    void keyTaken(InlineKeyTap::Key key);

private:
    bool composing() const { return state != nullptr && state->isComposing(); }

    MakeTap m_makeTap;
    std::unique_ptr<KeyTap> m_tap;
    bool m_running = false;
};
