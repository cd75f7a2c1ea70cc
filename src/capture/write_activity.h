#pragma once
// Whether one of our own writes into another app's text is under way. A write waits on the event
// loop (a paste's fix is fetched from it by the app), so whoever reads that app's text on its own
// (the inline assistant) holds back until the write is over: its synchronous reads would stall
// the write and read the text half written.

#include <QObject>

class WriteActivity : public QObject {
    Q_OBJECT
public:
    // Counts one write for as long as it lives.
    class Scope {
    public:
        explicit Scope(WriteActivity* activity);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WriteActivity* m_activity;
    };

    bool isBusy() const { return m_writes > 0; }

Q_SIGNALS:
    // The first write began.
    void began();
    // The last write ended.
    void settled();

private:
    int m_writes = 0;
};
