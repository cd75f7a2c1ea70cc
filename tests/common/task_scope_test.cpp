/*
 * Drives coroutine tasks through a TaskScope with a hand-moved clock, and checks when they run,
 * when they stop and what is logged. A task gets a stop token and runs inside start up to its
 * first suspension; a task that sleeps goes on when the test advances the clock. Cancelling,
 * restarting or destroying the scope stops the token, which ends the wait. A failure leaves a log
 * line, a cancellation leaves none.
 */
#include "common/task_scope.h"

#include "common/logging.h"
#include "support/common/log_capture.h"
#include "support/common/manual_clock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

using namespace std::chrono_literals;

PARLAVENT_LOGGER(lcScopeOwner, "ScopeOwner")

namespace {

// Several rounds, since handling one event may post another.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// An owner whose task waits a second, then records that it finished (and, when asked, fails
// with a message that must not reach the log). The scope is its last member, so it ends first.
struct Owner {
    // Both references point outside the owner, so the test can read the flag and the sleeper count
    // after the owner is gone.
    ManualClock& clock;
    bool& finished;
    bool failsAtTheEnd = false;
    TaskScope scope{lcScopeOwner};

    QCoro::Task<> work(std::stop_token token)
    {
        co_await clock.sleep(1000ms, token);
        // A stop request made during the wait ends the work here at the latest, before finished is
        // set.
        throwIfCancelled(token);
        finished = true;
        if (failsAtTheEnd)
            throw std::runtime_error("quoted user text");
    }
    void start()
    {
        scope.start([this](std::stop_token token) { return work(token); });
    }
};

}  // namespace

TEST(TaskScope, EndsItsTasksAsTheOwnerSays)
{
    struct Case {
        const char* name;
        bool failsAtTheEnd;
        // Takes the optional itself, so that a case can destroy the owner while its task is still
        // waiting.
        std::function<void(std::optional<Owner>&)> then;
        bool finished;
        bool logsAFailure;
    };
    const Case cases[] = {
        {"runs to its end", false, [](auto&) {}, true, false},
        {"the owner ends", false, [](auto& owner) { owner.reset(); }, false, false},
        {"cancelAll", false, [](auto& owner) { owner->scope.cancelAll(); }, false, false},
        {"restart with another task", false,
         [](auto& owner) { owner->scope.restart([](std::stop_token) -> QCoro::Task<> { co_return; }); }, false, false},
        {"fails after its last await", true, [](auto&) {}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ManualClock clock;
        bool finished = false;
        // Declared after the log, clock and flag, so it is destroyed before them; it holds
        // references to the last two.
        std::optional<Owner> owner(std::in_place, clock, finished);
        owner->failsAtTheEnd = c.failsAtTheEnd;
        owner->start();
        c.then(owner);
        settle();
        clock.advance(1000ms);
        settle();
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(clock.sleeperCount(), 0u);  // a cancelled wait has unwound
        if (c.logsAFailure) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].type, QtWarningMsg);
            EXPECT_EQ(log.lines[0].category, "com.tessivan.parlavent.ScopeOwner");
            EXPECT_TRUE(log.lines[0].message.contains("std::runtime_error")) << log.lines[0].message.toStdString();
            EXPECT_FALSE(log.lines[0].message.contains("quoted user text"));
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST(TaskScope, RestartLetsOnlyTheLatestRequestFinish)
{
    ManualClock clock;
    TaskScope scope(lcScopeOwner);
    std::vector<int> finished;
    auto request = [&](int id, std::chrono::milliseconds wait) {
        // id and wait are copied because the coroutine goes on after request has returned.
        scope.restart([&finished, &clock, id, wait](std::stop_token token) -> QCoro::Task<> {
            co_await clock.sleep(wait, token);
            finished.push_back(id);
        });
    };
    request(1, 100ms);
    request(2, 300ms);
    request(3, 200ms);
    settle();
    // One jump passes all three waits, 100, 300 and 200 ms, so only the restarts can keep 1 and 2
    // from finishing.
    clock.advance(1000ms);
    EXPECT_EQ(finished, std::vector<int>{3});
}

TEST(TaskScope, KeepsTheClosureForTheWholeRunAndReleasesItAfter)
{
    ManualClock clock;
    TaskScope scope(lcScopeOwner);
    auto marker = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = marker;
    QString seen;
    // A coroutine lambda reads its captures from the closure object, not from its own frame, so
    // the scope must keep that object alive during the run. The marker, moved into the closure,
    // shows when it is released.
    scope.start(
        [marker = std::move(marker), text = QStringLiteral("captured"), &clock, &seen](std::stop_token token) -> QCoro::Task<> {
            co_await clock.sleep(10ms, token);
            seen = text;  // read from the closure after the suspension
        });
    EXPECT_FALSE(watched.expired());
    clock.advance(10ms);
    EXPECT_EQ(seen, "captured");
    EXPECT_TRUE(watched.expired());
}

TEST(TaskScope, AFailureBeforeTheFirstAwaitIsLoggedAndTheScopeGoesOn)
{
    LogCapture log;
    TaskScope scope(lcScopeOwner);
    struct Refusal {};  // not a std::exception
    scope.start([](std::stop_token) -> QCoro::Task<> { throw Refusal(); });
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].message.contains("Refusal")) << log.lines[0].message.toStdString();

    bool ran = false;
    scope.start([&ran](std::stop_token) -> QCoro::Task<> {
        ran = true;
        co_return;
    });
    // True without settling: the task ran inside start.
    EXPECT_TRUE(ran);
}

TEST(TaskScope, TokensStopWithWhatTheyCover)
{
    std::optional<TaskScope> scope(std::in_place, lcScopeOwner);
    const auto first = scope->token();
    const auto lifetime = scope->lifetime();
    scope->cancelAll();
    EXPECT_TRUE(first.stop_requested());
    EXPECT_FALSE(lifetime.stop_requested());  // cancelling tasks does not end the owner
    const auto second = scope->token();
    EXPECT_FALSE(second.stop_requested());
    scope.reset();
    // A stop token shares ownership of its state, so it can still be asked after the scope is
    // gone.
    EXPECT_TRUE(second.stop_requested());
    EXPECT_TRUE(lifetime.stop_requested());
}
