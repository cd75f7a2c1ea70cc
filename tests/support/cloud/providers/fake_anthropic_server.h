/*
 * Builds the three kinds of reply a test can queue: a whole message, an event stream and an error.
 * Each is put together as raw JSON text around fixed ids and token counts. Only message and delta
 * text passes through jsonString; stop reasons, error types and error messages are pasted in as
 * given, so they must need no JSON escaping.
 */
#pragma once
// A fake Anthropic-format Messages service on 127.0.0.1: replies in the documented shapes
// (message objects, typed message events from message_start to message_stop, error objects),
// queued on a FakeProviderServer.

#include "support/cloud/providers/fake_openai_server.h"
#include "support/cloud/providers/fake_provider_server.h"

namespace fake_anthropic {

inline FakeReply message(const QString& text, const QByteArray& stopReason = "end_turn")
{
    FakeReply reply;
    reply.headers = {{"Content-Type", "application/json"}};
    reply.pieces = {R"({"id":"msg_01","type":"message","role":"assistant","model":"claude-test",)"
                    R"("content":[{"type":"text","text":)"
                    + fake_openai::jsonString(text) + R"(}],"stop_reason":")" + stopReason
                    + R"(","stop_sequence":null,"usage":{"input_tokens":10,"output_tokens":4}})"};
    return reply;
}

// Writes a single data line, so the data must hold no line break; the blank line ends the event.
inline QByteArray event(const QByteArray& type, const QByteArray& data)
{
    return "event: " + type + "\ndata: " + data + "\n\n";
}

inline FakeReply stream(const QStringList& deltas, const QByteArray& stopReason = "end_turn", bool stop = true)
{
    QByteArray body =
        event(
            "message_start",
            R"({"type":"message_start","message":{"id":"msg_01","type":"message","role":"assistant","content":[],"model":"claude-test","stop_reason":null,"stop_sequence":null,"usage":{"input_tokens":10,"output_tokens":1}}})")
        + event("content_block_start", R"({"type":"content_block_start","index":0,"content_block":{"type":"text","text":""}})")
        + event("ping", R"({"type": "ping"})");
    // Each string becomes its own event: "Hel" and "lo" add up to "Hello", and an empty list
    // leaves the block without text.
    for (const QString& delta : deltas)
        body += event("content_block_delta",
                      R"({"type":"content_block_delta","index":0,"delta":{"type":"text_delta","text":)"
                          + fake_openai::jsonString(delta) + "}}");
    body += event("content_block_stop", R"({"type":"content_block_stop","index":0})");
    // Without this part the body ends after content_block_stop, so the client gets neither a stop
    // reason nor message_stop, as when a stream breaks off.
    if (stop)
        body += event("message_delta",
                      R"({"type":"message_delta","delta":{"stop_reason":")" + stopReason
                          + R"(","stop_sequence":null},"usage":{"output_tokens":15}})")
            + event("message_stop", R"({"type":"message_stop"})");
    FakeReply reply;
    reply.headers = {{"Content-Type", "text/event-stream; charset=utf-8"}};
    // The whole stream is one piece, however many deltas it holds.
    reply.pieces = {body};
    reply.contentLength = false;
    return reply;
}

inline FakeReply error(int status, const QByteArray& type, const QByteArray& message = "Something went wrong.")
{
    FakeReply reply;
    reply.status = status;
    reply.headers = {{"Content-Type", "application/json"}};
    reply.pieces = {R"({"type":"error","error":{"type":")" + type + R"(","message":")" + message + R"("}})"};
    return reply;
}

}  // namespace fake_anthropic
