#pragma once
// The Translate demo: a Spanish sentence, selected on a page, with the pill on it. Translate shows
// the card with the fixed English translation and completes the demo; Read aloud reads the Spanish
// sentence. The selection and the pill stay. Main thread only.

#include "setup/demos/setup_demo_state.h"

class TranslateDemoModel : public SetupDemoState {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence CONSTANT)
    Q_PROPERTY(QString translation READ translation CONSTANT)
public:
    explicit TranslateDemoModel(QObject* parent = nullptr) : SetupDemoState(parent) {}

    static QString sentence();
    static QString translation();

    bool shown() const { return m_shown; }

    // The pill's actions.
    Q_INVOKABLE void translate();
    Q_INVOKABLE void readAloud();

Q_SIGNALS:
    void changed();

private:
    bool m_shown = false;
};
