#pragma once
// The Predict demo: a reply being typed with the rest of the sentence as ghost words after it.
// Tab takes one word, Shift-Tab (or the back-tab character) takes them all, from the keyboard or
// the two keycap buttons; taking the last word completes the demo. Main thread only.

#include "setup/demos/setup_demo_state.h"

#include <QStringList>

class PredictDemoModel : public SetupDemoState {
    Q_OBJECT
    Q_PROPERTY(int taken READ taken NOTIFY changed)
    Q_PROPERTY(QString typedRun READ typedRun NOTIFY changed)
    Q_PROPERTY(QString ghostRun READ ghostRun NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
public:
    explicit PredictDemoModel(QObject* parent = nullptr) : SetupDemoState(parent) {}

    static QString typed();
    static const QStringList& ghostWords();

    int taken() const { return m_taken; }
    bool finished() const { return m_taken >= ghostWords().size(); }
    // The typed part and the words taken so far; the words still offered.
    QString typedRun() const;
    QString ghostRun() const;

    // One word, or all that remain.
    Q_INVOKABLE void take(bool all);
    // A key press on the field: true when the demo took it (Tab or back-tab while words remain),
    // false to let the window move the focus.
    Q_INVOKABLE bool handleKey(int key, int modifiers, const QString& text);

Q_SIGNALS:
    void changed();

private:
    int m_taken = 0;
};
