/*
 * Builds FakeReply values by splicing arguments into fixed JSON text; a test then enqueues the
 * result on a server. Message text and deltas are escaped by jsonString(), while the QByteArray
 * arguments go in as they are, so the caller must pass valid fragments. The builders share no
 * state.
 */
#pragma once
// A fake OpenAI-format chat-completions service on 127.0.0.1: replies in the documented shapes
// (chat.completion objects, chat.completion.chunk event streams ending with [DONE], error
// objects), queued on a FakeProviderServer.

#include "support/cloud/providers/fake_provider_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace fake_openai {

// QJsonDocument holds an array or an object, so the text is wrapped in a one-element array and the
// two brackets are cut off again: ["Hi"] becomes "Hi", quotes included.
inline QByteArray jsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A whole chat.completion with one choice.
inline FakeReply completion(const QString& content, const QByteArray& finishReason = "stop", const QByteArray& refusal = "null")
{
    FakeReply reply;
    reply.headers = {{"Content-Type", "application/json"}};
    // finishReason lands between quotes already in the literal, so it is a bare word such as stop;
    // refusal has none, so it must be null or a quoted JSON string.
    reply.pieces = {R"({"id":"chatcmpl-1","object":"chat.completion","created":1700000000,"model":"gpt-4o-mini",)"
                    R"("choices":[{"index":0,"message":{"role":"assistant","content":)"
                    + jsonString(content) + R"(,"refusal":)" + refusal + R"(},"logprobs":null,"finish_reason":")" + finishReason
                    + R"("}],"usage":{"prompt_tokens":12,"completion_tokens":5,"total_tokens":17}})"};
    return reply;
}

// Both arguments are raw JSON, so a finish reason needs its own quotes here, unlike in
// completion(). The blank line at the end closes the event.
inline QByteArray chunk(const QByteArray& delta, const QByteArray& finishReason = "null")
{
    return R"(data: {"id":"chatcmpl-1","object":"chat.completion.chunk","created":1700000000,"model":"gpt-4o-mini",)"
           R"("choices":[{"index":0,"delta":)"
        + delta + R"(,"logprobs":null,"finish_reason":)" + finishReason + "}]}\n\n";
}

// A chat.completion.chunk stream of the given text deltas.
inline FakeReply stream(const QStringList& deltas, const QByteArray& finishReason = "\"stop\"", bool done = true)
{
    // Two deltas give four chunks: this one with the role, one for each text, and an empty delta
    // with the finish reason.
    QByteArray body = chunk(R"({"role":"assistant","content":"","refusal":null})");
    for (const QString& delta : deltas)
        body += chunk(R"({"content":)" + jsonString(delta) + "}");
    body += chunk("{}", finishReason);
    if (done)
        body += "data: [DONE]\n\n";
    FakeReply reply;
    reply.headers = {{"Content-Type", "text/event-stream; charset=utf-8"}, {"Cache-Control", "no-cache"}};
    reply.pieces = {body};
    // Without a length the client can tell the end of the body only by the close.
    reply.contentLength = false;
    return reply;
}

// An error object as OpenAI sends it.
inline FakeReply error(int status, const QByteArray& type, const QByteArray& code = "null", const QByteArray& param = "null",
                       const QByteArray& message = "\"Something went wrong.\"")
{
    FakeReply reply;
    reply.status = status;
    reply.headers = {{"Content-Type", "application/json"}};
    // Only type gets its quotes from the literal; message, param and code must bring their own or
    // be null.
    reply.pieces = {R"({"error":{"message":)" + message + R"(,"type":")" + type + R"(","param":)" + param + R"(,"code":)" + code
                    + "}}"};
    return reply;
}

}  // namespace fake_openai
