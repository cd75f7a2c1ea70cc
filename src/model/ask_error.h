/*
 * Defines one exception type for all these failures: a case, plus details for three of them.
 * creditsExhausted, paused and ownKey have static functions that fill in the details; the other
 * cases need only the constructor. A handler reads kind() first, since it tells which of the other
 * getters has a meaning.
 */
#pragma once
// How an Ask fails, on the hosted path and through the user's own key alike.

#include "model/account_values.h"
#include "model/cloud_check_error.h"

#include <QString>

#include <exception>
#include <optional>

class AskError : public std::exception {
public:
    enum class Case {
        creditsExhausted,
        paused,
        ownKey,
        signedOut,
        signInEnded,
        nothingToAsk,
        tooLong,
        clientOutdated,
        rateLimited,
        busy,
        offTopic,
        declined,
        network,
        failed,
    };

    // Sets no payload: AskError(Case::paused) would report a retryAfter() of 0.
    explicit AskError(Case kind) : m_case(kind) {}
    static AskError creditsExhausted(const CreditsSpent& spent);
    static AskError paused(qint64 retryAfterSeconds);
    static AskError ownKey(const CloudCheckError& error, const QString& provider);

    Case kind() const { return m_case; }
    const CreditsSpent& creditsSpent() const { return m_creditsSpent; }  // creditsExhausted
    qint64 retryAfter() const { return m_retryAfter; }  // paused, in seconds
    const std::optional<CloudCheckError>& cloudError() const { return m_cloudError; }  // ownKey
    const QString& provider() const { return m_provider; }  // ownKey

    const char* what() const noexcept override;

    // Compares payloads too, so two paused errors of 30 and 60 seconds differ.
    friend bool operator==(const AskError& a, const AskError& b)
    {
        return a.m_case == b.m_case && a.m_creditsSpent == b.m_creditsSpent && a.m_retryAfter == b.m_retryAfter
            && a.m_cloudError == b.m_cloudError && a.m_provider == b.m_provider;
    }

private:
    Case m_case;
    // Only the payload of the value's case is set.
    CreditsSpent m_creditsSpent;
    qint64 m_retryAfter = 0;
    std::optional<CloudCheckError> m_cloudError;
    QString m_provider;
};
