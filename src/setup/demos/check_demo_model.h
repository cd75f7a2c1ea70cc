#pragma once
// The Check demo: a note whose one sentence, full of mistakes, looks selected. The user's check
// shortcut (taken by the Setup window while this demo shows, counted in the setup model) or a
// click on its keycaps brings up the review card with a whole-selection proposal; Accept puts the
// corrected sentence in and completes the demo. A press after Accept brings the sentence and the
// card back. The proposal is a fixed sample: nothing is checked. Main thread only.

#include "model/suggestion.h"
#include "setup/demos/setup_demo_state.h"

#include <QStringList>
#include <QVariantMap>

class CheckDemoModel : public SetupDemoState {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool fixed READ fixed NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QVariantMap card READ card CONSTANT)
    Q_PROPERTY(QStringList keycaps READ keycaps NOTIFY setupChanged)
    Q_PROPERTY(QString keysLabel READ keysLabel NOTIFY setupChanged)
public:
    explicit CheckDemoModel(QObject* parent = nullptr) : SetupDemoState(parent) {}

    static QString written();
    static QString corrected();
    static Suggestion proposal();
    // The keycaps of the check shortcut, or one "Check" without one; read on every call, so a
    // shortcut changed in Settings shows the next time the demo is drawn.
    static QStringList keycaps(std::optional<QKeyCombination> shortcut);
    static QString keysLabel(std::optional<QKeyCombination> shortcut);

    bool shown() const { return m_shown; }
    bool fixed() const { return m_fixed; }
    // What the note shows.
    QString text() const { return m_fixed ? corrected() : written(); }
    // The review card's entry for the proposal.
    QVariantMap card() const;
    QStringList keycaps() const;
    QString keysLabel() const;

    // The keys, and every shortcut press counted while this demo exists.
    Q_INVOKABLE void showProposal();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void changed();

protected:
    void attach(SetupModel& setup) override;

private:
    bool m_shown = false;
    bool m_fixed = false;
};
