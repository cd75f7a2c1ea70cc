#pragma once
// Waiting in a coroutine for the next of several signals of one object. The coroutine resumes
// through the event loop, never inside the signal itself, so the step it runs may delete the
// sender. Ends with Cancelled when the token is stopped.

#include "common/async.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <memory>
#include <stop_token>

template <typename Sender, typename... Signals> QCoro::Task<> anySignal(Sender* sender, std::stop_token token, Signals... signals)
{
    auto event = std::make_shared<AsyncEvent>();
    const auto wake = [event] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [event] {
                if (!event->isSet())
                    event->set();
            },
            Qt::QueuedConnection);
    };
    const QList<QMetaObject::Connection> connections{QObject::connect(sender, signals, sender, wake)...};
    std::exception_ptr failure;
    try {
        co_await event->wait(token);
    } catch (...) {
        failure = std::current_exception();
    }
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    if (failure)
        std::rethrow_exception(failure);
}
