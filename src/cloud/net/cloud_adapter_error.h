#pragma once
// The one error vocabulary of the adapters and hosted clients. Cloud operations maps each case
// onto what the features show; logs name the case only.

#include "model/account_values.h"

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>
#include <stop_token>

// The error object of a provider's error reply: {"error": {"type", "code", "param", "message"}};
// a member of another type than text reads as absent.
struct ProviderErrorDetail {
    std::optional<QString> type;
    std::optional<QString> code;
    std::optional<QString> param;
    std::optional<QString> message;
    friend bool operator==(const ProviderErrorDetail&, const ProviderErrorDetail&) = default;
};

class CloudAdapterError : public std::exception {
public:
    enum class Kind {
        rateLimited,
        busy,
        creditsExhausted,
        clientOutdated,
        invalidKey,
        network,
        billing,
        modelNotFound,
        requestTooLong,
        alreadyAnswered,
        declined,
        unexpectedStatus,
        malformedResponse,
    };

    explicit CloudAdapterError(Kind kind) : m_kind(kind) {}

    static CloudAdapterError network() { return CloudAdapterError(Kind::network); }
    static CloudAdapterError rateLimited(std::optional<std::chrono::milliseconds> retryAfter);
    static CloudAdapterError busy(std::optional<std::chrono::milliseconds> retryAfter);
    static CloudAdapterError clientOutdated(std::optional<QString> message);
    static CloudAdapterError creditsExhausted(CreditsSpent spent);

    // Status 400 with {"error": "client_outdated", "message": …}: clientOutdated with the message's
    // first non-empty line, trimmed, at most 140 characters; nothing for any other reply.
    static std::optional<CloudAdapterError> fromHTTPStatus(int status, QByteArrayView body);
    // Whether a failure means that the work was cancelled: the token was stopped, or the failure
    // is Cancelled.
    static bool isCancellation(const std::exception_ptr& error, const std::stop_token& token);
    // The provider error object of a reply body, when it has one.
    static std::optional<ProviderErrorDetail> providerDetail(QByteArrayView body);

    Kind kind() const { return m_kind; }
    // The payload of rateLimited and busy.
    const std::optional<std::chrono::milliseconds>& retryAfter() const { return m_retryAfter; }
    // The payload of clientOutdated.
    const std::optional<QString>& message() const { return m_message; }
    // The payload of creditsExhausted.
    const CreditsSpent& creditsSpent() const { return m_creditsSpent; }

    // The case name, as log lines print it.
    const char* what() const noexcept override;

    friend bool operator==(const CloudAdapterError& a, const CloudAdapterError& b)
    {
        return a.m_kind == b.m_kind && a.m_retryAfter == b.m_retryAfter && a.m_message == b.m_message
            && a.m_creditsSpent == b.m_creditsSpent;
    }

private:
    Kind m_kind;
    std::optional<std::chrono::milliseconds> m_retryAfter;
    std::optional<QString> m_message;
    CreditsSpent m_creditsSpent;
};
