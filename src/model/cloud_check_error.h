#pragma once
// The error of every cloud operation as the features see it. Thrown by asynchronous operations
// and passed on unchanged; the feature boundary turns it into a title and a detail.

#include "model/account_values.h"

#include <QDateTime>

#include <chrono>
#include <exception>
#include <optional>

class CloudCheckError : public std::exception {
public:
    // In declaration order; the first five carry payloads.
    enum class Case {
        rateLimited,
        busy,
        ownKeySignedOut,
        creditsExhausted,
        inlinePaused,
        noKey,
        invalidKey,
        billing,
        modelNotFound,
        network,
        signedOut,
        signInEnded,
        tooLong,
        alreadyAnswered,
        declined,
        providersUnreadable,
        clientOutdated,
        unsafeAddress,  // the service's address is not one we may send text to
        adapterFailure,
    };
    using Duration = std::chrono::milliseconds;

    // A case without payload (rateLimited and busy with no retry time).
    explicit CloudCheckError(Case kind) : m_case(kind) {}

    static CloudCheckError rateLimited(std::optional<Duration> retryAfter);
    static CloudCheckError busy(std::optional<Duration> retryAfter);
    static CloudCheckError ownKeySignedOut(bool ended);
    static CloudCheckError creditsExhausted(const CreditsSpent& spent);
    static CloudCheckError inlinePaused(std::optional<QDateTime> resetsAt);

    Case kind() const { return m_case; }
    std::optional<Duration> retryAfter() const { return m_retryAfter; }  // rateLimited, busy
    bool ended() const { return m_ended; }  // ownKeySignedOut
    const CreditsSpent& creditsSpent() const { return m_creditsSpent; }  // creditsExhausted
    std::optional<QDateTime> resetsAt() const { return m_resetsAt; }  // inlinePaused

    // The case's name, such as "rateLimited".
    const char* what() const noexcept override;

    friend bool operator==(const CloudCheckError& a, const CloudCheckError& b)
    {
        return a.m_case == b.m_case && a.m_retryAfter == b.m_retryAfter && a.m_ended == b.m_ended
            && a.m_creditsSpent == b.m_creditsSpent && a.m_resetsAt == b.m_resetsAt;
    }

private:
    Case m_case;
    // Only the payload of the value's case is ever set; the others keep their defaults, so
    // comparing every field compares the case's payload.
    std::optional<Duration> m_retryAfter;
    bool m_ended = false;
    CreditsSpent m_creditsSpent;
    std::optional<QDateTime> m_resetsAt;
};
