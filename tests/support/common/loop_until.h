#pragma once
// Runs the event loop until `done` holds or the deadline has passed; gives `done` at the end.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace test_support {

inline bool loopUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(10))
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < deadline.count()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

}  // namespace test_support
