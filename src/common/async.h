#pragma once
// Conventions for asynchronous work (see src/common/README.md):
// - Asynchronous operations are QCoro::Task<T> coroutines on the main thread's event loop.
// - An operation that can be cancelled takes a std::stop_token. Awaiting through
//   AsyncEvent::wait or Clock::sleep ends with Cancelled once stop is requested; code that awaits
//   anything else calls throwIfCancelled(token) after the await.
// - Cancelled is an outcome, not a failure: callers catch it and show nothing.

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <coroutine>
#include <exception>
#include <memory>
#include <stop_token>
#include <vector>

// Thrown when a cancellable operation stops because its stop token was triggered.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

inline void throwIfCancelled(const std::stop_token& token)
{
    if (token.stop_requested())
        throw Cancelled();
}

// co_await resumeOnMainThread(): continues the coroutine on the main thread (at once when it
// already runs there, otherwise through the main event loop).
struct MainThreadAwaiter {
    bool await_ready() const noexcept
    {
        return QCoreApplication::instance() == nullptr || QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};
inline MainThreadAwaiter resumeOnMainThread()
{
    return {};
}

// Runs f() on the main thread and returns once it has returned: at once when called there (or
// before the application exists), otherwise through the main event loop while the calling thread
// waits. The caller then goes on in its own thread. The main thread must never wait for a thread
// that calls this (it would wait forever).
template <typename F> void callOnMainThread(F&& f)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(
        application, [&f] { f(); }, Qt::BlockingQueuedConnection);
}

// A one-shot event on the main thread that coroutines can wait for, cancellably.
//   co_await event.wait(token);   // returns once set(); throws Cancelled on stop
class AsyncEvent {
public:
    AsyncEvent() = default;
    AsyncEvent(const AsyncEvent&) = delete;
    AsyncEvent& operator=(const AsyncEvent&) = delete;

    bool isSet() const { return m_set; }
    // Marks the event set and resumes every waiter, in the order they began to wait.
    void set();

    struct Waiter {
        std::coroutine_handle<> handle;
        bool resumed = false;
        bool cancelled = false;
    };

    class Awaiter {
    public:
        Awaiter(AsyncEvent& event, std::stop_token token) : m_event(event), m_token(std::move(token)) {}
        bool await_ready() const { return m_event.m_set || m_token.stop_requested(); }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume();

    private:
        struct ResumeCancelled {
            std::shared_ptr<Waiter> waiter;
            void operator()() const;
        };
        AsyncEvent& m_event;
        std::stop_token m_token;
        std::shared_ptr<Waiter> m_waiter;
        std::unique_ptr<std::stop_callback<ResumeCancelled>> m_onStop;
    };

    Awaiter wait(std::stop_token token = {}) { return Awaiter(*this, std::move(token)); }

private:
    bool m_set = false;
    std::vector<std::shared_ptr<Waiter>> m_waiters;
};
