/*
 * Maps key events to the four prediction actions and decides whether the app in front gets them.
 * start() registers handle() with the tap for Tab and Esc; handle() sorts each event with keyFor()
 * and puts a first press to onKey.
 */
#include "overlays/prediction_key_tap.h"

#include "common/logging.h"

PARLAVENT_LOGGER(lcPredictionKeys, "InlineAssistant")

std::optional<PredictionKeyTap::Key> PredictionKeyTap::keyFor(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Modifiers are compared whole, so Ctrl+Shift+Tab matches nothing and passes.
    if (key == Qt::Key_Escape)
        return modifiers == Qt::NoModifier ? std::optional(Key::drop) : std::nullopt;
    if (key != Qt::Key_Tab)
        return std::nullopt;
    if (modifiers == Qt::NoModifier)
        return Key::word;
    if (modifiers == Qt::ShiftModifier)
        return Key::all;
    if (modifiers == Qt::AltModifier)
        return Key::pass;
    return std::nullopt;
}

bool PredictionKeyTap::start()
{
    if (m_tap.isRunning())
        return true;
    if (m_tap.start({Qt::Key_Tab, Qt::Key_Escape}, [this](const TappedKey& event) { return handle(event); }))
        return true;
    qCInfo(lcPredictionKeys) << "Prediction key tap unavailable: no predictions shown";
    return false;
}

void PredictionKeyTap::stop()
{
    m_tap.stop();
}

KeyTapVerdict PredictionKeyTap::handle(const TappedKey& event)
{
    const auto key = keyFor(event.key, event.modifiers);
    if (!key)
        return KeyTapVerdict::pass;
    // onKey is asked last, so holding Tab takes one word, not one per repeat.
    if (event.pressed && !event.autoRepeat && !onKey(*key))
        return KeyTapVerdict::pass;
    return KeyTapVerdict::swallow;
}
