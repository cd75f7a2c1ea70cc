#pragma once
// Checks and free prompts with the user's own key on Anthropic's Messages API, or on a
// user-defined service that speaks its format. A custom service that refuses the "thinking"
// switch is asked again without it, and remembered (TokenFields).

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/transport_types.h"
#include "cloud/providers/openai_model_port_adapter.h"
#include "cloud/providers/prompt_port.h"
#include "cloud/providers/token_fields.h"
#include "common/clock.h"
#include "model/custom_provider.h"

#include <QMap>

#include <optional>

class AnthropicModelPortAdapter : public PromptPort {
public:
    struct Custom {
        QUrl baseURL;
        QMap<QString, QString> headers;
        CustomAuthStyle auth = CustomAuthStyle::xAPIKey;
        friend bool operator==(const Custom&, const Custom&) = default;
    };

    struct Configuration {
        QString apiKey;
        QString model;
        std::optional<Custom> custom;  // absent for Anthropic itself
        ValidateDestination validateDestination;
        DataTransport transport;
        std::optional<StreamTransport> streamTransport;
        TokenFields* tokenFields = &TokenFields::shared();
        Clock* clock = nullptr;  // the time a Retry-After date is read against
    };

    explicit AnthropicModelPortAdapter(Configuration configuration);

    static const QUrl& anthropicMessagesURL();
    static const QUrl& anthropicModelsURL();
    // The base with "/messages" cut off, "/v1" added when missing, and `word` appended.
    static QUrl endpointURL(const QUrl& base, const QString& word);
    // The models listing of the key check.
    static HttpRequest modelsRequest(const QString& key, const std::optional<Custom>& custom);
    // The "max_tokens" sent for a budget: 1.3 times it, rounded up.
    static qint64 maxTokensFor(int budget);

    QUrl messagesURL() const;
    bool disablesThinking() const;
    bool shouldRetryWithoutThinking(const HttpResponse& response, const QByteArray& body, bool sent) const;
    HttpRequest messagesRequest(const ModelPrompt& prompt, bool thinking) const;

    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers = {},
                                                std::stop_token token = {}) override;
    QCoro::Task<QString> complete(ModelPrompt prompt, std::stop_token token = {}) override;
    QCoro::Task<QString> stream(ModelPrompt prompt, OnDelta onDelta, std::stop_token token = {}) override;

    QString evaluateReply(const QByteArray& body, const HttpResponse& response) const;
    std::optional<CloudAdapterError> statusError(const HttpResponse& response, const QByteArray& body) const;

private:
    QCoro::Task<std::pair<QByteArray, HttpResponse>> perform(HttpRequest request, std::stop_token token);

    Configuration m_config;
};
