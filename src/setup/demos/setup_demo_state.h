#pragma once
// What every demo on the Setup window's demos page shares: the setup model it reports to. Each
// demo view makes its own state object (a QML type, registered with the setup model's first
// making), so a demo made current again starts afresh while the model keeps its marks. Main
// thread only.

#include "setup/setup_model.h"

#include <QObject>
#include <QPointer>

class SetupDemoState : public QObject {
    Q_OBJECT
    // The SetupModel, set once by the view that makes the state.
    Q_PROPERTY(QObject* setup READ setupObject WRITE setSetupObject NOTIFY setupChanged)
public:
    explicit SetupDemoState(QObject* parent = nullptr) : QObject(parent) {}

    SetupModel* setup() const { return m_setup; }
    void setSetup(SetupModel* setup);
    QObject* setupObject() const { return m_setup; }
    void setSetupObject(QObject* setup) { setSetup(qobject_cast<SetupModel*>(setup)); }

Q_SIGNALS:
    void setupChanged();

protected:
    // The demo ran to its end (each time: the model keeps it once).
    void markDone(SetupDemo demo) const;
    virtual void attach(SetupModel&) {}

private:
    QPointer<SetupModel> m_setup;
};

// Registers the demos' state types with the QML module; once is enough.
void registerSetupDemoQmlTypes();
