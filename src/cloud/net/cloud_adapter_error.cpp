#include "cloud/net/cloud_adapter_error.h"

#include "common/json.h"

std::optional<ProviderErrorDetail> CloudAdapterError::providerDetail(QByteArrayView body)
{
    Json document;
    try {
        document = json::parse(body);
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
    if (!document.is_object())
        return std::nullopt;
    const auto error = document.find("error");
    if (error == document.end() || !error->is_object())
        return std::nullopt;
    const auto text = [&](const char* key) -> std::optional<QString> {
        const auto found = error->find(key);
        if (found == error->end() || !found->is_string())
            return std::nullopt;
        return QString::fromStdString(found->get<std::string>());
    };
    return ProviderErrorDetail{.type = text("type"), .code = text("code"), .param = text("param"), .message = text("message")};
}

CloudAdapterError CloudAdapterError::rateLimited(std::optional<std::chrono::milliseconds> retryAfter)
{
    CloudAdapterError error(Kind::rateLimited);
    error.m_retryAfter = retryAfter;
    return error;
}

CloudAdapterError CloudAdapterError::creditsExhausted(CreditsSpent spent)
{
    CloudAdapterError error(Kind::creditsExhausted);
    error.m_creditsSpent = std::move(spent);
    return error;
}

CloudAdapterError CloudAdapterError::busy(std::optional<std::chrono::milliseconds> retryAfter)
{
    CloudAdapterError error(Kind::busy);
    error.m_retryAfter = retryAfter;
    return error;
}

CloudAdapterError CloudAdapterError::clientOutdated(std::optional<QString> message)
{
    CloudAdapterError error(Kind::clientOutdated);
    error.m_message = std::move(message);
    return error;
}

const char* CloudAdapterError::what() const noexcept
{
    switch (m_kind) {
    case Kind::rateLimited: return "rateLimited";
    case Kind::busy: return "busy";
    case Kind::creditsExhausted: return "creditsExhausted";
    case Kind::clientOutdated: return "clientOutdated";
    case Kind::invalidKey: return "invalidKey";
    case Kind::network: return "network";
    case Kind::billing: return "billing";
    case Kind::modelNotFound: return "modelNotFound";
    case Kind::requestTooLong: return "requestTooLong";
    case Kind::alreadyAnswered: return "alreadyAnswered";
    case Kind::declined: return "declined";
    case Kind::unexpectedStatus: return "unexpectedStatus";
    case Kind::malformedResponse: return "malformedResponse";
    }
    return "unknown";
}
