#pragma once
// The AI source as the inline engine asks about it, to know whether checks can run and which
// prediction switch applies. The app answers from the cloud operations.

#include <QCoro/QCoroTask>

#include <optional>

class AISourceState {
public:
    virtual ~AISourceState() = default;
    // Whether an AI source exists: an own-key provider is selected or an account session is stored.
    virtual QCoro::Task<bool> hasSource() = 0;
    // Whether the selected AI source is an own-key provider; none when the selection cannot be read.
    virtual std::optional<bool> ownKeySelected() = 0;
};
