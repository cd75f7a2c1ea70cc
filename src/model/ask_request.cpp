#include "model/ask_request.h"

namespace {

bool isEmpty(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

bool isOffered(AskPreset preset, bool reading)
{
    if (reading)
        return preset == AskPreset::summarize || preset == AskPreset::simplify || preset == AskPreset::example;
    return preset == AskPreset::reply || preset == AskPreset::continue_ || preset == AskPreset::summarize;
}

constexpr qsizetype questionLimit = 500;

}  // namespace

std::optional<AskError> AskRequest::validate() const
{
    const bool questionTooLong = ask && ask->size() > questionLimit;
    if (conversation) {
        if (conversation->messages.isEmpty() || !text.isEmpty())
            return AskError(AskError::Case::nothingToAsk);
        if (!preset) {
            if (isEmpty(ask))
                return AskError(AskError::Case::nothingToAsk);
            return questionTooLong ? std::optional(AskError(AskError::Case::tooLong)) : std::nullopt;
        }
        if (*preset == AskPreset::summarizeChat)
            return questionTooLong ? std::optional(AskError(AskError::Case::tooLong)) : std::nullopt;
        return AskError(AskError::Case::nothingToAsk);
    }
    if (!preset && isEmpty(ask))
        return AskError(AskError::Case::nothingToAsk);
    if ((preset && text.isEmpty()) || (reading && text.isEmpty()))
        return AskError(AskError::Case::nothingToAsk);
    if (preset && !isOffered(*preset, reading))
        return AskError(AskError::Case::nothingToAsk);
    const qsizetype textLimit = (reading && preset == AskPreset::summarize) ? 20000 : 4000;
    if (text.size() > textLimit || questionTooLong)
        return AskError(AskError::Case::tooLong);
    return std::nullopt;
}

void to_json(Json& out, const ChatMessage& message)
{
    out = Json{{"from", message.from}, {"text", message.text}};
    if (message.at)
        out["at"] = *message.at;
}

void to_json(Json& out, const Conversation& conversation)
{
    out = Json{{"site", json::rawValue(conversation.site)}, {"scope", conversation.scope}, {"messages", Json::array()}};
    for (const ChatMessage& message : conversation.messages)
        out["messages"].push_back(message);
}
