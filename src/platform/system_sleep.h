#pragma once
// The system's sleep, as the account syncs see it: a notice before the machine sleeps and one
// after it wakes, and a short delay of the sleep while changes are still waiting to be sent.

#include <QObject>

class SystemSleep : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // While held, the system waits (a few seconds at most, as the system allows) before it
    // sleeps, so that work started on the notice can finish. Holding twice is holding once.
    virtual void holdSleep(bool held) = 0;

Q_SIGNALS:
    void willSleep();
    void didWake();
};
