#include "setup/demos/setup_demo_state.h"

void SetupDemoState::setSetup(SetupModel* setup)
{
    if (m_setup == setup)
        return;
    if (m_setup)
        m_setup->disconnect(this);
    m_setup = setup;
    if (m_setup)
        attach(*m_setup);
    Q_EMIT setupChanged();
}

void SetupDemoState::markDone(SetupDemo demo) const
{
    if (m_setup)
        m_setup->markDemoDone(demo);
}
