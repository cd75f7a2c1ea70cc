#pragma once
// Replies a fake service holds back until the test lets them go, oldest first:
//   co_await held.wait(token);   // at once unless `holds`; throws Cancelled on stop
//   held.release();              // lets the oldest held reply go on

#include "common/async.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <stop_token>
#include <vector>

namespace test_support {

class HeldReplies {
public:
    bool holds = false;

    QCoro::Task<> wait(std::stop_token token)
    {
        if (!holds)
            co_return;
        auto gate = std::make_shared<AsyncEvent>();
        m_gates.push_back(gate);
        co_await gate->wait(token);
    }
    void release()
    {
        auto gate = m_gates.front();
        m_gates.erase(m_gates.begin());
        gate->set();
    }

private:
    std::vector<std::shared_ptr<AsyncEvent>> m_gates;
};

}  // namespace test_support
