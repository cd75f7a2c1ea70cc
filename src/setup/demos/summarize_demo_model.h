#pragma once
// The Summarize demo: two chat lines over a message box with the badge in it. A click on the
// badge (or its accessibility action) shows the card with the fixed summary and completes the
// demo. The badge shows its focused state from the start. Main thread only.

#include "overlays/inline_badge_model.h"
#include "overlays/overlay_grip.h"
#include "setup/demos/setup_demo_state.h"

class SummarizeDemoModel : public SetupDemoState {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QObject* badge READ badge CONSTANT)
    Q_PROPERTY(QObject* grip READ grip CONSTANT)
    Q_PROPERTY(QStringList chatLines READ chatLines CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
public:
    explicit SummarizeDemoModel(QObject* parent = nullptr);

    static QStringList chatLines();
    static QString placeholder();
    static QString summary();

    bool shown() const { return m_shown; }
    InlineBadgeModel* badge() { return &m_badge; }
    OverlayGrip* grip() { return &m_grip; }

    Q_INVOKABLE void reveal();

Q_SIGNALS:
    void changed();

private:
    bool m_shown = false;
    InlineBadgeModel m_badge;
    OverlayGrip m_grip;
};
