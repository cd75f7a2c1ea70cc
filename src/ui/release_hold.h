#pragma once
// Holds back the work that blocks the event loop for a while (a hidden window's release, the
// return of freed memory, the QML engine's renewal) while another app waits on that loop: an app
// fetches a pasted fix from our clipboard and gives up after about a second without an answer,
// and a release in a busy moment takes longer than that.
//   ReleaseHold::instance().hold();   ... ReleaseHold::instance().letGo();
//   ReleaseHold::runWhenFree(this, [this] { release(); });

#include <QObject>

#include <functional>

class ReleaseHold final : public QObject {
    Q_OBJECT
public:
    // The app's hold, a child of the application object.
    static ReleaseHold& instance();

    void hold();
    void letGo();
    bool isHeld() const { return m_holds > 0; }

    // Runs `work` now when nothing holds, or at a turn of the event loop after the last hold ends,
    // as long as `context` lives.
    static void runWhenFree(QObject* context, std::function<void()> work);

Q_SIGNALS:
    // The last hold ended.
    void ended();

private:
    using QObject::QObject;

    int m_holds = 0;
};
