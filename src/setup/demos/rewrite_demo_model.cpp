/*
 * Moves a fixed message from selected to card shown to replaced; rewrite, replace and tryAnother
 * check those states first, so a call out of turn changes nothing. translate and readAloud go to
 * the setup model and do nothing without one.
 */
#include "setup/demos/rewrite_demo_model.h"

QString RewriteDemoModel::message()
{
    return QStringLiteral("can u send me the file asap, need it for the call");
}

const QStringList& RewriteDemoModel::rewrites()
{
    static const QStringList texts{QStringLiteral("Could you send me the file soon? I need it for the call."),
                                   QStringLiteral("Can you send me the file before the call? I need it there.")};
    return texts;
}

void RewriteDemoModel::rewrite()
{
    if (m_shown || m_replaced)
        return;
    m_shown = true;
    Q_EMIT changed();
}

void RewriteDemoModel::translate()
{
    if (!setup())
        return;
    setup()->stopSpeech();
    setup()->setDemo(SetupDemo::translate);
}

void RewriteDemoModel::readAloud()
{
    if (setup())
        setup()->speak(message());
}

void RewriteDemoModel::replace()
{
    if (!m_shown || m_replaced)
        return;
    // Stores the text itself, not the choice; its presence is also what marks the message as
    // replaced.
    m_replaced = rewriteText();
    Q_EMIT changed();
    markDone(SetupDemo::rewrite);
}

void RewriteDemoModel::tryAnother()
{
    if (!m_shown || m_replaced)
        return;
    // Wraps round: with two rewrites the choice goes 0, 1, 0.
    m_choice = (m_choice + 1) % int(rewrites().size());
    Q_EMIT changed();
}
