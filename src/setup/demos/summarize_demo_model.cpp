/*
 * Supplies the fixed chat texts, sets the badge up once in the constructor and opens the summary
 * card on reveal.
 */
#include "setup/demos/summarize_demo_model.h"

SummarizeDemoModel::SummarizeDemoModel(QObject* parent) : SetupDemoState(parent)
{
    m_badge.setState({InlineBadgeModel::Kind::focused});
    m_badge.setAppName(QStringLiteral("Slack"));  // the chat the field imitates
}

QStringList SummarizeDemoModel::chatLines()
{
    return {QStringLiteral("Engineer: the 14th works if we drop the import step."),
            QStringLiteral("Product lead: OK, import goes in the next release.")};
}

QString SummarizeDemoModel::placeholder()
{
    return QStringLiteral("Message #launch");
}

QString SummarizeDemoModel::summary()
{
    return QStringLiteral("Launch on the 14th without the import step; import moves to the next release.");
}

void SummarizeDemoModel::reveal()
{
    if (!m_shown) {
        m_shown = true;
        Q_EMIT changed();
    }
    // Runs on repeated calls too: only the first one changes the view, and the setup model keeps
    // the mark once.
    markDone(SetupDemo::summarize);
}
