/*
 * Splits a fixed sentence at one counter, m_taken: the words before it join the typed run, the
 * rest stay ghost words, and reaching the end reports the demo done.
 */
#include "setup/demos/predict_demo_model.h"

QString PredictDemoModel::typed()
{
    return QStringLiteral("Thanks for all your help with the launch, ");
}

const QStringList& PredictDemoModel::ghostWords()
{
    static const QStringList words{QStringLiteral("I "), QStringLiteral("really "), QStringLiteral("appreciate "),
                                   QStringLiteral("it.")};
    return words;
}

QString PredictDemoModel::typedRun() const
{
    return typed() + ghostWords().mid(0, m_taken).join(QString());
}

QString PredictDemoModel::ghostRun() const
{
    return ghostWords().mid(m_taken).join(QString());
}

void PredictDemoModel::take(bool all)
{
    if (finished())
        return;
    m_taken = all ? int(ghostWords().size()) : m_taken + 1;
    Q_EMIT changed();
    if (finished())
        markDone(SetupDemo::predict);
}

bool PredictDemoModel::handleKey(int key, int modifiers, const QString& text)
{
    const bool backTab = key == Qt::Key_Backtab || text == QChar(0x19);
    // Once the last word is taken Tab is refused too, so the focus can leave the field.
    if (finished() || (key != Qt::Key_Tab && !backTab))
        return false;
    take(backTab || (modifiers & Qt::ShiftModifier));
    return true;
}
