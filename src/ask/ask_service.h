#pragma once
// Where an Ask goes and what it asks of the user's account and system: the cloud operations and
// the account in the app.

#include "cloud/hosted/ask_client.h"
#include "model/account_values.h"
#include "model/ask_request.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>
#include <stop_token>

class AskService {
public:
    virtual ~AskService() = default;
    // Sends one ask; every event reaches the callback before the answer returns. Throws AskError
    // (any other exception counts as failed).
    virtual QCoro::Task<AskAnswer> send(AskRequest request, AskClient::OnEvent onEvent, std::stop_token token) = 0;
    // The signed-in account's tier; none when signed out.
    virtual std::optional<AccountTier> accountTier() = 0;
    // The user's languages, most preferred first.
    virtual QStringList preferredLanguages() = 0;
};
