#pragma once
// Runs a coroutine to its end in a nested event loop and returns its result or rethrows its
// failure (QCoro::waitFor never returns when the coroutine throws). A task still running at the
// deadline fails the test, at the caller's line, and ends it with TaskDeadlinePassed instead of
// hanging:
//   runTask(client.send(request));        // 30 s
//   runTask(client.send(request), 2s);    // a deadline of its own

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>

// Thrown by runTask when its deadline passes; the test has already been marked failed.
struct TaskDeadlinePassed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace test_support {

inline constexpr std::chrono::milliseconds defaultTaskDeadline{30'000};

// Shared with the runner, which outlives runTask when the deadline passes.
template <typename T> struct TaskRun {
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop* loop = nullptr;  // none once runTask has given up
};

template <> struct TaskRun<void> {
    std::exception_ptr error;
    bool done = false;
    QEventLoop* loop = nullptr;
};

template <typename T> QCoro::Task<> runInto(QCoro::Task<T> task, std::shared_ptr<TaskRun<T>> run)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            run->result.emplace(co_await std::move(task));
    } catch (...) {
        run->error = std::current_exception();
    }
    run->done = true;
    if (run->loop)
        run->loop->quit();
}

template <typename T>
void awaitRun(QCoro::Task<T> task, const std::shared_ptr<TaskRun<T>>& run, std::chrono::milliseconds deadline,
              const std::source_location& where)
{
    QEventLoop loop;
    run->loop = &loop;
    auto runner = runInto(std::move(task), run);
    bool passed = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        passed = true;
        loop.quit();
    });
    timer.start(deadline);
    while (!run->done && !passed)
        loop.exec();
    run->loop = nullptr;
    if (run->done)
        return;
    // The task goes on, detached: its runner writes only into `run`, which it keeps.
    const std::string message = "runTask: the task did not finish within " + std::to_string(deadline.count()) + " ms";
    ADD_FAILURE_AT(where.file_name(), int(where.line())) << message;
    throw TaskDeadlinePassed(message);
}

}  // namespace test_support

template <typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds deadline = test_support::defaultTaskDeadline,
          std::source_location where = std::source_location::current())
{
    const auto run = std::make_shared<test_support::TaskRun<T>>();
    test_support::awaitRun(std::move(task), run, deadline, where);
    if (run->error)
        std::rethrow_exception(run->error);
    if constexpr (std::is_void_v<T>)
        return;
    else
        return std::move(*run->result);
}
