#pragma once
// Where hosted calls get the account's access token. The account session implements it; the
// hosted clients only take the token text. A call that the service refuses with 401 is run once
// more with a renewed token; whether the session then ends is the session's decision.

#include "cloud/net/cloud_adapter_error.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <stop_token>

class AccountTokens {
public:
    virtual ~AccountTokens() = default;
    // The current access token (renewed first when it has expired).
    virtual QCoro::Task<QString> accessToken(std::stop_token token) = 0;
    // A new access token after the service refused the current one; throws when the session
    // cannot be renewed.
    virtual QCoro::Task<QString> renewedAccessToken(std::stop_token token) = 0;
};

// Runs `call` with the current token; when it fails with CloudAdapterError::invalidKey, runs it
// once more with a renewed token. A second refusal passes to the caller.
template <typename T>
QCoro::Task<T> withAccountToken(AccountTokens& tokens, std::function<QCoro::Task<T>(QString accessToken)> call,
                                std::stop_token token = {})
{
    try {
        QString current = co_await tokens.accessToken(token);
        co_return co_await call(std::move(current));
    } catch (const CloudAdapterError& error) {
        if (error.kind() != CloudAdapterError::Kind::invalidKey)
            throw;
    }
    QString renewed = co_await tokens.renewedAccessToken(token);
    co_return co_await call(std::move(renewed));
}
