#pragma once
// Asks that go through a cloud operations value (over the fake services), signed out, in the
// system's languages.

#include "ask/ask_service.h"
#include "cloud/cloud_operations.h"
#include "model/language_tags.h"

class CloudAsks final : public AskService {
public:
    explicit CloudAsks(const CloudOperations& cloud) : m_cloud(cloud) {}

    QCoro::Task<AskAnswer> send(AskRequest request, AskClient::OnEvent onEvent, std::stop_token token) override
    {
        return m_cloud.ask(std::move(request), std::move(onEvent), std::move(token));
    }
    std::optional<AccountTier> accountTier() override { return std::nullopt; }
    QStringList preferredLanguages() override { return ::preferredLanguages(); }

private:
    const CloudOperations& m_cloud;
};
