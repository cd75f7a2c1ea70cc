#pragma once
// Reading a transport's line stream in tests.

#include "cloud/net/transport_types.h"

// Every line until the stream ends; its failure is thrown.
inline QCoro::Task<QStringList> collectLines(LineStream lines)
{
    QStringList all;
    for (auto it = co_await lines.begin(); it != lines.end(); co_await ++it)
        all.append(*it);
    co_return all;
}

// The first `count` lines, then the stream is dropped.
inline QCoro::Task<QStringList> firstLines(LineStream lines, int count)
{
    QStringList some;
    for (auto it = co_await lines.begin(); it != lines.end() && some.size() < count; co_await ++it)
        some.append(*it);
    co_return some;
}
