#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a clean quit of the event loop: the signal handler only
// writes to a socket pair, and the main thread reads it and calls QCoreApplication::quit().

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    QSocketNotifier* m_notifier = nullptr;
};
