/*
 * Feeds made-up server-sent event lines to readProviderEventStream and checks the answer text, the
 * pieces handed to the delta callback and the kind of error that ends a bad stream. linesOf turns
 * a list into a line stream that can fail at its end, and read runs the reader to completion and
 * gathers the outcome. The events come in two JSON formats, chat completion chunks and typed
 * message events, and cut-off or refused answers must give the same errors in both. The last test
 * covers turning a request into a streaming one and joining lines into a body.
 */
#include "cloud/providers/provider_stream.h"

#include "cloud/net/cloud_adapter_error.h"
#include "common/json.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The list is taken by value so that it lives in the coroutine frame: a reference to the caller's
// temporary could dangle by the time a later line is asked for.
LineStream linesOf(QStringList lines, bool failAtEnd = false)
{
    for (QString line : lines)
        co_yield line;
    // Thrown only after every line was yielded, and not as a CloudAdapterError, so the code under
    // test has to translate it.
    if (failAtEnd)
        throw std::runtime_error("connection reset");
}

// SSE lines for a list of data payloads, one event each.
QStringList events(const QStringList& payloads)
{
    QStringList lines;
    // The empty string after each payload is the blank line that ends an event, so one payload
    // makes two lines.
    for (const QString& payload : payloads)
        lines << "data: " + payload << "";
    return lines;
}

// finish is pasted in as raw JSON: a reason must bring its own quotes, as in R"("stop")", while
// the default null stays bare.
QString chunk(const QString& delta, const QString& finish = "null")
{
    return QString(R"({"id":"c1","object":"chat.completion.chunk","choices":[{"index":0,"delta":%1,"finish_reason":%2}]})")
        .arg(delta, finish);
}

// On an error text stays empty, but deltas keeps the pieces that arrived before it.
struct Read {
    QString text;
    QStringList deltas;
    std::optional<CloudAdapterError::Kind> error;
};

Read read(QStringList lines, bool failAtEnd = false)
{
    Read result;
    // Captures result by reference, which holds because runTask has finished the reader before
    // this function returns.
    OnDelta onDelta = [&](QString piece) -> QCoro::Task<> {
        result.deltas.append(piece);
        co_return;
    };
    // Only CloudAdapterError is turned into a result. Another exception type escapes and fails the
    // test, which shows that the reader let a raw error through.
    try {
        result.text = runTask(readProviderEventStream(linesOf(lines, failAtEnd), onDelta));
    } catch (const CloudAdapterError& error) {
        result.error = error.kind();
    }
    return result;
}

TEST(ProviderStreamTest, ChatCompletionChunks)
{
    // Five chunks but three deltas: null content and an empty string must not reach the callback.
    const QStringList base = {chunk(R"({"role":"assistant","content":null})"), chunk(R"({"content":""})"),
                              chunk(R"({"content":"Hel"})"), chunk(R"({"content":"lo, "})"), chunk(R"({"content":"wörld"})")};
    Read ok = read(events(base + QStringList{chunk("{}", R"("stop")"), "[DONE]"}));
    EXPECT_FALSE(ok.error);
    EXPECT_EQ(ok.text, "Hello, wörld");
    EXPECT_EQ(ok.deltas, (QStringList{"Hel", "lo, ", "wörld"}));

    using K = CloudAdapterError::Kind;
    // An answer cut off by the length limit is an error, even though its text so far is readable.
    // A filtered one counts as declined.
    EXPECT_EQ(read(events(base + QStringList{chunk("{}", R"("length")"), "[DONE]"})).error, K::malformedResponse);
    EXPECT_EQ(read(events(base + QStringList{chunk("{}", R"("content_filter")"), "[DONE]"})).error, K::declined);
    // Ends after a finish reason but without [DONE]: the text stands.
    EXPECT_EQ(read(events(base + QStringList{chunk("{}", R"("stop")")})).text, "Hello, wörld");
    // Breaks off with no reason at all, or the line stream fails.
    EXPECT_EQ(read(events(base)).error, K::network);
    // The finish reason has already arrived here, yet a failing line stream still wins. Only a
    // stream that ends normally may go without [DONE].
    EXPECT_EQ(read(events(base + QStringList{chunk("{}", R"("stop")")}), true).error, K::network);
    // An event whose empty line never came is not read.
    EXPECT_EQ(read(QStringList{"data: " + chunk("{}", R"("stop")")}).error, K::network);
}

TEST(ProviderStreamTest, ARefusalStaysARefusal)
{
    // The finish reason is an ordinary "stop", so the refusal field alone must decide the outcome.
    const QStringList lines =
        events({chunk(R"({"content":null,"refusal":"I can't help with that."})"), chunk("{}", R"("stop")"), "[DONE]"});
    EXPECT_EQ(read(lines).error, CloudAdapterError::Kind::declined);
}

TEST(ProviderStreamTest, MessageEvents)
{
    // Builds the same full exchange each time and varies only the stop reason, so a differing
    // result can come from nothing else.
    auto stream = [](const QString& stop) {
        return QStringList{
            "event: message_start",
            R"(data: {"type":"message_start","message":{"id":"msg_1","type":"message","role":"assistant","content":[],"stop_reason":null}})",
            "",
            "event: ping",
            R"(data: {"type": "ping"})",
            "",
            "event: content_block_start",
            R"(data: {"type":"content_block_start","index":0,"content_block":{"type":"text","text":""}})",
            "",
            "event: content_block_delta",
            R"(data: {"type":"content_block_delta","index":0,"delta":{"type":"text_delta","text":"[{\"id\":"}})",
            "",
            "event: content_block_delta",
            R"(data: {"type":"content_block_delta","index":0,"delta":{"type":"text_delta","text":"0}]"}})",
            "",
            "event: content_block_stop",
            R"(data: {"type":"content_block_stop","index":0})",
            "",
            "event: message_delta",
            QString(
                R"(data: {"type":"message_delta","delta":{"stop_reason":"%1","stop_sequence":null},"usage":{"output_tokens":15}})")
                .arg(stop),
            "",
            "event: message_stop",
            R"(data: {"type":"message_stop"})",
            "",
            "data: never read",
            ""};
    };
    Read ok = read(stream("end_turn"));
    // The two text deltas, [{"id": and 0}], are each invalid JSON alone and make the answer only
    // when joined in order.
    EXPECT_EQ(ok.text, R"([{"id":0}])");
    EXPECT_EQ(ok.deltas.size(), 2);
    // max_tokens plays the part that "length" plays in the chat format: the answer is cut off and
    // so is not accepted.
    EXPECT_EQ(read(stream("max_tokens")).error, CloudAdapterError::Kind::malformedResponse);
    EXPECT_EQ(read(stream("refusal")).error, CloudAdapterError::Kind::declined);
}

TEST(ProviderStreamTest, OnlyTextDeltasAreAnswerText)
{
    // A compatible server streams a summary and reasoning beside the answer, in both formats.
    const QStringList chat =
        events({chunk(R"({"type":"summary","content":"The user asked for a check."})"), chunk(R"({"content":"[1"})"),
                chunk(R"({"type":"text","content":",2"})"), chunk(R"({"type":"reasoning_delta","content":"thinking"})"),
                chunk(R"({"content":"]"})", R"("stop")"), "[DONE]"});
    // A delta with no type or with type "text" counts as answer. The summary and reasoning deltas
    // are dropped although they use the same content field.
    const Read fromChat = read(chat);
    EXPECT_EQ(fromChat.text, "[1,2]");
    EXPECT_EQ(fromChat.deltas, (QStringList{"[1", ",2", "]"}));

    const QStringList messages =
        events({R"({"type":"content_block_delta","index":0,"delta":{"type":"summary_delta","content":"Summary."}})",
                R"({"type":"content_block_delta","index":0,"delta":{"type":"thinking_delta","thinking":"hmm","text":"hmm"}})",
                R"({"type":"content_block_delta","index":1,"delta":{"type":"text_delta","text":"[]"}})",
                R"({"type":"message_delta","delta":{"stop_reason":"end_turn"}})", R"({"type":"message_stop"})"});
    // The thinking delta carries a text field too, so the reader must go by the delta's type and
    // not by which fields are present.
    EXPECT_EQ(read(messages).text, "[]");
}

TEST(ProviderStreamTest, ErrorEventsFail)
{
    using K = CloudAdapterError::Kind;
    // The text "a" that arrived before the error object does not rescue the stream.
    EXPECT_EQ(read(events({chunk(R"({"content":"a"})"), R"({"error":{"message":"overloaded"}})"})).error, K::unexpectedStatus);
    // The same error kind is expected when the message format names the event and the payload's
    // type "error".
    EXPECT_EQ(read({"event: error", R"(data: {"type":"error","error":{"type":"overloaded_error"}})", ""}).error,
              K::unexpectedStatus);
    // Payloads that are not objects are skipped.
    EXPECT_EQ(read(events({"not json", "[1]", chunk(R"({"content":"x"})", R"("stop")")})).text, "x");
}

TEST(ProviderStreamTest, StreamingRequestAndCollectedBody)
{
    HttpRequest request(QUrl("http://127.0.0.1/v1/chat/completions"));
    request.body = R"({"model":"m","messages":[]})";
    const HttpRequest streaming = streamingRequest(request);
    const Json body = json::parse(*streaming.body);
    // The flag is added to the parsed body, and the members already there, such as model, must
    // survive.
    EXPECT_EQ(body["stream"], true);
    EXPECT_EQ(body["model"], "m");
    EXPECT_EQ(streaming.headers.value(u"accept"), "text/event-stream");
    HttpRequest bare(QUrl("http://127.0.0.1/"));
    // With no body there is nowhere to put the flag, so none is invented, but the header is still
    // set. The value is found under both spellings, accept and Accept.
    EXPECT_FALSE(streamingRequest(bare).body);
    EXPECT_EQ(streamingRequest(bare).headers.value(u"Accept"), "text/event-stream");

    // Line feeds go between the lines, not after each one: the last, empty line is what yields the
    // closing "\n".
    EXPECT_EQ(runTask(collectLineStream(linesOf({"a", "b", ""}))), "a\nb\n");
    // The plain runtime_error from linesOf must come out as a CloudAdapterError here as well.
    EXPECT_THROW(runTask(collectLineStream(linesOf({"a"}, true))), CloudAdapterError);
}

}  // namespace
