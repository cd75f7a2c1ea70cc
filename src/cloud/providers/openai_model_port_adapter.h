#pragma once
// Checks and free prompts with the user's own key on a chat-completions endpoint: OpenAI itself
// or a user-defined service that speaks its format. Learns per endpoint which token-limit field
// and whether the "thinking" switch a custom service accepts (TokenFields).

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/transport_types.h"
#include "cloud/providers/prompt_port.h"
#include "cloud/providers/token_fields.h"
#include "common/clock.h"
#include "common/json.h"
#include "model/custom_provider.h"

#include <QMap>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

// Checks a destination before anything is sent; its failure passes through unchanged.
using ValidateDestination = std::function<QCoro::Task<>(QUrl)>;

class OpenAIModelPortAdapter : public PromptPort {
public:
    using TokenFields = ::TokenFields;

    struct Configuration {
        QString apiKey;
        QString model;
        QString providerID;  // "openai" for OpenAI itself
        QUrl baseURL;  // only used to compute the endpoint
        QMap<QString, QString> headers;  // extra headers of a custom provider
        CustomAuthStyle auth = CustomAuthStyle::bearer;
        ValidateDestination validateDestination;
        TokenFields* tokenFields = &TokenFields::shared();
        DataTransport transport;
        std::optional<StreamTransport> streamTransport;
        Clock* clock = nullptr;  // the time a Retry-After date is read against
    };

    explicit OpenAIModelPortAdapter(Configuration configuration);

    // OpenAI's public API base ("https://api.openai.com/v1").
    static const QUrl& openAIBaseURL();
    // The base with "/chat/completions" cut off its path and `word` appended; query kept,
    // fragment dropped.
    static QUrl endpointURL(const QUrl& base, const QString& word);

    const QUrl& endpoint() const { return m_endpoint; }
    Json requestBody(const ModelPrompt& prompt, const QString& tokenField, bool thinking) const;
    HttpRequest makeRequest(const ModelPrompt& prompt, const QString& tokenField, bool thinking) const;

    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers = {},
                                                std::stop_token token = {}) override;
    QCoro::Task<QString> complete(ModelPrompt prompt, std::stop_token token = {}) override;
    QCoro::Task<QString> stream(ModelPrompt prompt, OnDelta onDelta, std::stop_token token = {}) override;

    // The text of a whole reply, or the error its status or body means.
    QString evaluateReply(const QByteArray& body, const HttpResponse& response) const;
    std::optional<CloudAdapterError> classifyError(const QByteArray& body, const HttpResponse& response) const;

    // The next token-limit field to try after `field` was refused, if the body refuses it.
    static std::optional<QString> refusesTokenField(const QString& field, const QByteArray& body);
    static bool refusesThinking(const HttpResponse& response, const QByteArray& body);

    // "OpenAI" or "Custom provider", for log lines.
    QString providerLabel() const;

private:
    bool isOpenAI() const;
    // The token-limit field and whether to disable thinking for a first ask: what a custom
    // provider's endpoint was last found to take, else max_tokens with thinking disabled.
    std::pair<QString, bool> firstAsk() const;
    QCoro::Task<std::pair<QByteArray, HttpResponse>> perform(HttpRequest request, std::stop_token token);

    Configuration m_config;
    QUrl m_endpoint;
};

// The key of a chat-completions reply envelope and what a whole reply's body reads as.
namespace chat_completion {
enum class Outcome { declined, tokenLimit, unreadable, errorBody };
std::variant<QString, Outcome> replyText(const QByteArray& body);
}  // namespace chat_completion
