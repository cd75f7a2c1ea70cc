/*
 * Holds a fixed sentence and its translation, shows the card on translate and leaves reading aloud
 * to the setup model.
 */
#include "setup/demos/translate_demo_model.h"

QString TranslateDemoModel::sentence()
{
    return QStringLiteral("¿Podemos mover la reunión al jueves por la tarde?");
}

QString TranslateDemoModel::translation()
{
    return QStringLiteral("Can we move the meeting to Thursday afternoon?");
}

void TranslateDemoModel::translate()
{
    // The card stays open once shown, so changed is emitted once while markDone runs on each call.
    if (!m_shown) {
        m_shown = true;
        Q_EMIT changed();
    }
    markDone(SetupDemo::translate);
}

void TranslateDemoModel::readAloud()
{
    if (setup())
        setup()->speak(sentence());
}
