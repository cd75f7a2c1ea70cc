#pragma once
// The road tests' answer to an ask, in the hosted service's event stream: a chat summary answers
// "Summary of N messages."; any other ask answers "Answer: " and the question (or the preset), as
// an edit of the text asked about when there is one, else as a reply; streamed in two pieces.

#include "support/cloud/hosted/fake_hosted_service.h"

namespace fake_hosted {

inline FakeReply askAnswer(const Json& body)
{
    std::string answer;
    std::string kind = "reply";
    if (body.value("preset", std::string()) == "summarize_chat" && body.contains("conversation")
        && body["conversation"].is_object() && body["conversation"].value("messages", Json::array()).is_array()) {
        answer = "Summary of " + std::to_string(body["conversation"]["messages"].size()) + " messages.";
    } else {
        std::string question = body.value("preset", std::string());
        const Json messages = body.value("messages", Json::array());
        if (messages.is_array() && !messages.empty() && messages[0].is_object()
            && messages[0].value("content", Json()).is_string())
            question = messages[0]["content"].get<std::string>();
        answer = "Answer: " + question;
        if (body.value("purpose", std::string()) != "read" && !body.value("text", std::string()).empty())
            kind = "edit";
    }
    // Two pieces, split at a space so that no character is cut.
    const std::size_t middle = answer.find(' ', answer.size() / 2);
    const std::string first = answer.substr(0, middle == std::string::npos ? answer.size() : middle);
    const std::string rest = middle == std::string::npos ? std::string() : answer.substr(middle);
    QList<QByteArray> events{FakeHostedService::event("kind", QByteArray::fromStdString(Json{{"kind", kind}}.dump())),
                             FakeHostedService::event("delta", QByteArray::fromStdString(Json{{"text", first}}.dump()))};
    if (!rest.empty())
        events << FakeHostedService::event("delta", QByteArray::fromStdString(Json{{"text", rest}}.dump()));
    events << FakeHostedService::event("done", QByteArray("{}"));
    return FakeHostedService::events(events);
}

}  // namespace fake_hosted
