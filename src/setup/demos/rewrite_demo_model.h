#pragma once
// The Rewrite demo: a casual chat message, selected, with the rewrite pill on it. Rewrite opens a
// card with one of two fixed rewrites, Try another switches between them, Replace puts the chosen
// one into the message and completes the demo. The pill's Translate goes to the Translate demo;
// Read aloud reads the message as first shown. Main thread only.

#include "setup/demos/setup_demo_state.h"

#include <QStringList>

#include <optional>

class RewriteDemoModel : public SetupDemoState {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(int choice READ choice NOTIFY changed)
    Q_PROPERTY(bool replaced READ replaced NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString rewriteText READ rewriteText NOTIFY changed)
public:
    explicit RewriteDemoModel(QObject* parent = nullptr) : SetupDemoState(parent) {}

    static QString message();
    static const QStringList& rewrites();

    bool shown() const { return m_shown; }
    int choice() const { return m_choice; }
    bool replaced() const { return m_replaced.has_value(); }
    // What the message field shows: the rewrite put in, else the message.
    QString text() const { return m_replaced.value_or(message()); }
    // The rewrite the card shows.
    QString rewriteText() const { return rewrites().at(m_choice); }

    // The pill's actions.
    Q_INVOKABLE void rewrite();
    Q_INVOKABLE void translate();
    Q_INVOKABLE void readAloud();
    // The card's buttons.
    Q_INVOKABLE void replace();
    Q_INVOKABLE void tryAnother();

Q_SIGNALS:
    void changed();

private:
    bool m_shown = false;
    int m_choice = 0;
    std::optional<QString> m_replaced;
};
