/*
 * Ties a demo's state to the setup model and registers the demo types for QML. A derived class
 * makes its connections in attach, which setSetup calls for each new model, and reports its end
 * through markDone.
 */
#include "setup/demos/setup_demo_state.h"

#include "setup/demos/check_demo_model.h"
#include "setup/demos/predict_demo_model.h"
#include "setup/demos/rewrite_demo_model.h"
#include "setup/demos/summarize_demo_model.h"
#include "setup/demos/translate_demo_model.h"
#include "setup/demos/underlines_demo_model.h"

#include <QQmlEngine>

void SetupDemoState::setSetup(SetupModel* setup)
{
    if (m_setup == setup)
        return;
    // Without this the old model's signals would still reach the demo after the change.
    if (m_setup)
        m_setup->disconnect(this);
    m_setup = setup;
    if (m_setup)
        attach(*m_setup);
    Q_EMIT setupChanged();
}

void SetupDemoState::markDone(SetupDemo demo) const
{
    // The QPointer turns null when the model is destroyed, so a late report is dropped.
    if (m_setup)
        m_setup->markDemoDone(demo);
}

void registerSetupDemoQmlTypes()
{
    // A function-local static runs the lambda on the first call only.
    static const bool registered = [] {
        constexpr const char* uri = "Parlavent";
        qmlRegisterType<UnderlinesDemoModel>(uri, 1, 0, "UnderlinesDemoModel");
        qmlRegisterType<CheckDemoModel>(uri, 1, 0, "CheckDemoModel");
        qmlRegisterType<RewriteDemoModel>(uri, 1, 0, "RewriteDemoModel");
        qmlRegisterType<TranslateDemoModel>(uri, 1, 0, "TranslateDemoModel");
        qmlRegisterType<PredictDemoModel>(uri, 1, 0, "PredictDemoModel");
        qmlRegisterType<SummarizeDemoModel>(uri, 1, 0, "SummarizeDemoModel");
        return true;
    }();
    Q_UNUSED(registered);
}
