/*
 * Checks the HTTP/1.1 codec on plain bytes, without a socket: writing a request, parsing a
 * response head, and decoding a body whole or in pieces. readBody gets everything received so far
 * and returns nothing until the reply is complete. The streaming path runs from parseResponseHead
 * through bodyFraming to streamBody, with a BodyDecoder carrying the position from piece to piece.
 * The closed flag says that the peer has ended the connection: it completes a body of no stated
 * length, but makes a sized or chunked one that is cut short a network error.
 */
#include "cloud/net/http1_codec.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/hosted_endpoint.h"
#include "cloud/net/provider_registry_error.h"

#include <gtest/gtest.h>

namespace {

// The method goes in exactly as given, so tests can pass an empty or lower-case one.
HttpRequest request(const char* url, const char* method = "GET")
{
    HttpRequest r{QUrl(QString::fromUtf8(url))};
    r.method = QString::fromUtf8(method);
    return r;
}

QString text(const HttpRequest& r)
{
    return QString::fromUtf8(HTTP1::serializeRequest(r));
}

// Returning normally is a failure too. An exception of another type is not caught here and fails
// the test by itself.
template <typename F> void expectNetwork(F&& f)
{
    try {
        f();
        ADD_FAILURE() << "expected a network error";
    } catch (const CloudAdapterError& error) {
        EXPECT_EQ(error.kind(), CloudAdapterError::Kind::network);
    }
}

}  // namespace

TEST(Http1Request, WritesTheHeadInOrderWithTheBody)
{
    HttpRequest r = request("https://api.example.com:8443/v1/chat?x=1#frag", "POST");
    r.headers.set("Authorization", "Bearer k");
    r.body = QByteArray("hello world!");
    // The full text is compared, so order counts: Host, the caller's fields, then the codec's own.
    // The fragment is not sent, and 12 is the byte count of the body.
    EXPECT_EQ(text(r),
              QStringLiteral("POST /v1/chat?x=1 HTTP/1.1\r\nHost: api.example.com:8443\r\n"
                             "Authorization: Bearer k\r\nUser-Agent: ")
                  + userAgentProduct()
                  + QStringLiteral("\r\nContent-Length: 12\r\nAccept-Encoding: identity\r\n"
                                   "Connection: close\r\n\r\nhello world!"));
}

TEST(Http1Request, ContentLengthOnlyForBodiesAndExactPost)
{
    // A request without a body states a length only for POST, where it is 0. The match is
    // case-sensitive, so "post" gets none.
    EXPECT_FALSE(text(request("https://h/", "GET")).contains("Content-Length"));
    EXPECT_TRUE(text(request("https://h/", "POST")).contains("Content-Length: 0\r\n"));
    EXPECT_FALSE(text(request("https://h/", "post")).contains("Content-Length"));
    // An empty method is written as GET.
    EXPECT_TRUE(text(request("https://h/", "")).startsWith("GET / HTTP/1.1\r\n"));
}

TEST(Http1Request, TargetAndHostForms)
{
    // The target keeps a bare question mark, and an empty path becomes a slash. A port written in
    // the URL stays in Host even when it is the scheme's default.
    EXPECT_TRUE(text(request("https://h/p?")).startsWith("GET /p? HTTP/1.1\r\nHost: h\r\n"));
    EXPECT_TRUE(text(request("https://h")).startsWith("GET / HTTP/1.1\r\nHost: h\r\n"));
    EXPECT_TRUE(text(request("https://h:443/")).contains("Host: h:443\r\n"));
    EXPECT_TRUE(text(request("http://[::1]:8080/v1")).contains("Host: [::1]:8080\r\n"));
    EXPECT_TRUE(text(request("https://h/a%20b")).startsWith("GET /a%20b HTTP"));
}

TEST(Http1Request, ReservedFieldsDroppedAndCallerUserAgentWins)
{
    HttpRequest r = request("https://h/");
    // These names are matched in any case and the field is dropped with its value, so the line
    // break inside it is neither written nor a reason to throw, unlike one in a field that is
    // kept.
    for (const char* name : {"Host", "content-length", "CONNECTION", "Transfer-Encoding", "accept-encoding"})
        r.headers.append(QString::fromUtf8(name), "x\r\nInjected: 1");
    r.headers.append("user-agent", "Mine/1");
    const QString written = text(r);
    EXPECT_FALSE(written.contains("Injected"));
    EXPECT_FALSE(written.contains("Host: x"));
    // The caller's field keeps its own spelling and replaces the default one, so only one user
    // agent is sent.
    EXPECT_TRUE(written.contains("user-agent: Mine/1\r\n"));
    EXPECT_FALSE(written.contains("User-Agent: Parlavent"));
}

TEST(Http1Request, LineBreaksInCallerFieldsAreRefused)
{
    // Refusal goes beyond CR and LF to U+2028, U+0085 and the vertical tab. The last literal is in
    // two parts because \x0b would otherwise take the following b as another hex digit.
    for (const QString& value :
         {QStringLiteral("a\r\nb"), QStringLiteral("a\nb"), QStringLiteral("a\u2028b"), QStringLiteral("a\u0085b"),
          QStringLiteral("a\x0b"
                         "b")}) {
        HttpRequest r = request("https://h/");
        r.headers.append("X-Team", value);
        EXPECT_THROW(HTTP1::serializeRequest(r), ProviderRegistryError);
    }
    HttpRequest named = request("https://h/");
    named.headers.append("X-A\nB", "v");
    EXPECT_THROW(HTTP1::serializeRequest(named), ProviderRegistryError);
    // A request with no URL fails as a network error, not as a registry error.
    expectNetwork([] { HTTP1::serializeRequest(HttpRequest{}); });
}

TEST(Http1Head, FoundOnlyWhenTheBlankLineIsComplete)
{
    const QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nbody";
    // The 4 covers the blank line itself, so the first headEnd bytes hold the whole head and
    // nothing of the body.
    const qsizetype headEnd = response.indexOf("\r\n\r\n") + 4;
    for (qsizetype n = 1; n < headEnd; ++n)
        EXPECT_FALSE(HTTP1::parseResponseHead(QByteArrayView(response).first(n), false)) << n;
    const auto head = HTTP1::parseResponseHead(QByteArrayView(response).first(headEnd), false);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->headers.value(u"content-type"), QStringLiteral("text/plain"));
    EXPECT_TRUE(head->rest.isEmpty());
    // One byte short is only a wait while the connection is open; once it is closed, the missing
    // byte can never come.
    expectNetwork([&] { HTTP1::parseResponseHead(QByteArrayView(response).first(headEnd - 1), true); });
    // Bare line feeds do not end a head, so this one is still unfinished at the close.
    expectNetwork([] { HTTP1::parseResponseHead("HTTP/1.1 200 OK\n\nbody", true); });
}

TEST(Http1Head, StatusLineForms)
{
    // Runs of spaces between the parts are accepted, and so is a plus sign before the status.
    EXPECT_EQ(HTTP1::parseResponseHead("HTTP/1.0   404  Not   Found\r\n\r\n", false)->status, 404);
    EXPECT_EQ(HTTP1::parseResponseHead("HTTP/1.1 +201\r\n\r\n", false)->status, 201);
    // In turn: another version, another protocol, no status, a status that is not a number, and
    // one too large to hold.
    for (const char* bad : {"HTTP/2 200 OK\r\n\r\n", "ICY 200 OK\r\n\r\n", "HTTP/1.1\r\n\r\n", "HTTP/1.1 2x0\r\n\r\n",
                            "HTTP/1.1 99999999999999999999\r\n\r\n"})
        expectNetwork([&] { HTTP1::parseResponseHead(bad, false); });
}

TEST(Http1Head, FieldsKeepCaseTrimValuesAndSkipInterimHeads)
{
    // Interim heads are skipped along with their fields. A repeated name in the same spelling
    // keeps its first place and takes the last value, so X-A is "three", while x-a counts as a
    // second field. The line without a colon is ignored.
    const auto head =
        HTTP1::parseResponseHead("HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\nHTTP/1.1 103 Early\r\n\r\n"
                                 "HTTP/1.1 200 OK\r\nX-A: \t one \r\nx-a: two\r\nno colon line\r\nX-A: three\r\n\r\nab",
                                 false);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->headers.size(), 2);
    EXPECT_EQ(head->headers.fields()[0], (HttpHeaders::Field{"X-A", "three"}));
    EXPECT_EQ(head->headers.fields()[1], (HttpHeaders::Field{"x-a", "two"}));
    EXPECT_FALSE(head->headers.contains(u"X-Interim"));
    EXPECT_EQ(head->rest, QByteArray("ab"));
}

TEST(Http1Head, ReadWholeUpToTheCapAndRefusedPastIt)
{
    // Each name is distinct, because fields repeated under one spelling are merged and would not
    // raise the count.
    const auto headOf = [](int fields) {
        QByteArray head = "HTTP/1.1 200 OK\r\n";
        for (int i = 0; i < fields; ++i)
            head += "X-Field-" + QByteArray::number(i) + ": v\r\n";
        return head + "\r\n";
    };
    // That the time grows with the fields no faster than they do is bench_http1_head's.
    const QByteArray full = headOf(HTTP1::mostHeaderFields);
    EXPECT_EQ(HTTP1::parseResponseHead(full, false)->headers.size(), HTTP1::mostHeaderFields);

    expectNetwork([&] { HTTP1::parseResponseHead(headOf(HTTP1::mostHeaderFields + 1), false); });
    // About 690,000 bytes with no blank line among them: refused, although more could still
    // arrive.
    expectNetwork([&] { HTTP1::parseResponseHead(QByteArray("HTTP/1.1 200 OK\r\nX: y\r\n").repeated(30'000), false); });
    expectNetwork([&] {
        // A single field can break the size cap without coming near the field count.
        HTTP1::parseResponseHead("HTTP/1.1 200 OK\r\nX: " + QByteArray(HTTP1::largestHeadSize, 'v') + "\r\n\r\n", false);
    });
    // Interim heads cannot be sent without end: 500,000 bytes of them with no final head are
    // refused.
    expectNetwork([&] { HTTP1::parseResponseHead(QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(20'000), false); });
    // An unfinished head is refused as soon as it is too long to be one.
    expectNetwork([&] { HTTP1::parseResponseHead("HTTP/1.1 200 OK\r\nX: " + QByteArray(HTTP1::largestHeadSize, 'v'), false); });
    // Below the cap an unfinished head is still awaited, so the result is empty and nothing is
    // thrown.
    EXPECT_FALSE(HTTP1::parseResponseHead("HTTP/1.1 200 OK\r\nX: " + QByteArray(HTTP1::largestHeadSize / 2, 'v'), false));
}

TEST(Http1ReadBody, Framings)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool closed;
        std::optional<QByteArray> body;  // none: incomplete
    };
    // Bytes past the stated length are left out of the body. A length that is no number counts as
    // absent, so the close ends the body. A chunked reply is complete at its "0" line, without the
    // blank line after it. Statuses 204 and 304 have no body whatever their fields say. Only chunk
    // framing is undone: the data under "gzip, chunked" comes back as sent. A chunk of FFFFFF,
    // 16,777,215 bytes, is a believable size and is awaited.
    const Case cases[] = {
        {"interim then sized", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA", false, "ok"},
        {"sized, short", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab", false, std::nullopt},
        {"no length until close", "HTTP/1.1 200 OK\r\n\r\nabc", false, std::nullopt},
        {"no length closed", "HTTP/1.1 200 OK\r\n\r\nabc", true, "abc"},
        {"unreadable length", "HTTP/1.1 200 OK\r\nContent-Length: ten\r\n\r\nabc", true, "abc"},
        {"empty length", "HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\nabc", true, "abc"},
        {"identity until close", "HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\n\r\nabc", true, "abc"},
        {"gzip, chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", false, "abc"},
        {"chunk extensions", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n 2 ;a;b\r\nde\r\n0\r\n", false,
         "abcde"},
        {"chunked wins over a negative length",
         "HTTP/1.1 200 OK\r\nContent-Length: -1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n", false, "a"},
        {"204 chunked", "HTTP/1.1 204 No Content\r\nTransfer-Encoding: chunked\r\n\r\n", false, ""},
        {"304 with length", "HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n", false, ""},
        {"huge chunk waits", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFF\r\nab", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = HTTP1::readBody(c.bytes, c.closed);
        // An incomplete reply must come back as no result, which is different from a complete one
        // with an empty body.
        ASSERT_EQ(result.has_value(), c.body.has_value()) << c.name;
        if (result) {
            EXPECT_EQ(result->body, *c.body) << c.name;
        }
    }
}

TEST(Http1ReadBody, Refusals)
{
    // All of these fail with the connection still open, since no further bytes could mend them.
    // 7FFFFFFFFFFFFFFE is 2 below 2^63, so adding the two bytes of CR LF after the data would
    // already overflow a signed 64-bit count.
    for (const QByteArray& bytes : {
             QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\n"),
             // Sizes near the top of the range must neither overflow nor be awaited.
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7FFFFFFFFFFFFFFF\r\nab"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7FFFFFFFFFFFFFFE\r\nab"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFFFF\r\nab"),
             // A size line must start with its size: an extension alone is no size of 10.
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n;a\r\n0123456789\r\n0\r\n\r\n"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n\r\n0\r\n\r\n"),
             // Chunk data must end with CR LF exactly where the size says.
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcXX2\r\nde\r\n0\r\n\r\n"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n"),
         })
        expectNetwork([&] { HTTP1::readBody(bytes, false); });
    // Three bytes of the stated five are missing at the close; in the next case the last chunk
    // never came.
    expectNetwork([] { HTTP1::readBody("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab", true); });
    expectNetwork([] { HTTP1::readBody("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", true); });
}

TEST(Http1ReadBody, LengthsThatCannotBeTrusted)
{
    // A length beyond 64 bits, or lengths that disagree, cannot say where the body ends: the
    // reply fails rather than being read until the close and passing as complete.
    struct Case {
        const char* name;
        QByteArray lengthFields;
        std::optional<QByteArray> body;  // none: network
    };
    // Fields are compared across spellings and within comma lists, and values that agree count as
    // one. The last case fits 64 bits, so it is valid but can never be filled by three bytes.
    const Case cases[] = {
        {"beyond 64 bits", "Content-Length: 99999999999999999999\r\n", std::nullopt},
        {"negative beyond 64 bits", "Content-Length: -99999999999999999999\r\n", std::nullopt},
        {"two that differ", "Content-Length: 3\r\nContent-Length: 5\r\n", std::nullopt},
        {"two spellings that differ", "content-length: 5\r\nContent-Length: 3\r\n", std::nullopt},
        {"a list that differs", "Content-Length: 3, 5\r\n", std::nullopt},
        {"a number and a word", "Content-Length: 3\r\nContent-Length: ten\r\n", std::nullopt},
        {"two that agree", "Content-Length: 3\r\ncontent-length: 3\r\n", "abc"},
        {"a list that agrees", "Content-Length: 3 , 3\r\n", "abc"},
        {"largest that fits waits", "Content-Length: 9223372036854775807\r\n", QByteArray()},
    };
    for (const auto& c : cases) {
        const QByteArray head = "HTTP/1.1 200 OK\r\n" + c.lengthFields + "\r\n";
        for (const bool closed : {false, true}) {
            // An empty expected body stands for waiting: with the connection open there is no
            // result yet, and once it is closed the short body is a network error.
            if (!c.body || (closed && c.body->isEmpty())) {
                expectNetwork([&] { HTTP1::readBody(head + "abc", closed); });
                continue;
            }
            const auto read = HTTP1::readBody(head + "abc", closed);
            EXPECT_EQ(read ? read->body : QByteArray(), *c.body) << c.name;
        }
        // The head itself parses; the refusal comes from bodyFraming, so a streaming caller fails
        // before it has passed on a single body byte.
        const auto parsed = HTTP1::parseResponseHead(head + "abc", false);
        if (!c.body)
            expectNetwork([&] { HTTP1::bodyFraming(parsed->status, parsed->headers); });
    }
}

TEST(Http1StreamBody, ChunkedPiecesYieldBytesAsTheyArrive)
{
    HttpHeaders headers{{"Transfer-Encoding", "chunked"}};
    BodyDecoder decoder = HTTP1::bodyFraming(200, headers);
    // Data is handed out before its chunk is whole: four of the eight bytes come now, and the
    // decoder remembers that four are still due.
    auto [first, done1] = HTTP1::streamBody("8\r\nabcd", false, decoder);
    EXPECT_EQ(first, QByteArray("abcd"));
    EXPECT_FALSE(done1);
    // The "0" has no line end yet and could be the start of a longer size, so it is held. The CR
    // LF in the next piece completes it and ends the body.
    auto [second, done2] = HTTP1::streamBody("efgh\r\n0", false, decoder);
    EXPECT_EQ(second, QByteArray("efgh"));
    EXPECT_FALSE(done2);
    auto [third, done3] = HTTP1::streamBody("\r\n", false, decoder);
    EXPECT_TRUE(third.isEmpty());
    EXPECT_TRUE(done3);
}

TEST(Http1StreamBody, SizedUntilCloseAndEmpty)
{
    BodyDecoder sized = HTTP1::bodyFraming(200, {{"Content-Length", "4"}});
    EXPECT_EQ(HTTP1::streamBody("ab", false, sized), std::make_pair(QByteArray("ab"), false));
    // Only the two bytes still due are taken; the rest of the piece is ignored.
    EXPECT_EQ(HTTP1::streamBody("cdEXTRA", false, sized), std::make_pair(QByteArray("cd"), true));

    BodyDecoder short_ = HTTP1::bodyFraming(200, {{"Content-Length", "4"}});
    expectNetwork([&] { HTTP1::streamBody("ab", true, short_); });

    // With neither a length nor chunks, only the close can finish the body, even when it brings no
    // bytes.
    BodyDecoder untilClose = HTTP1::bodyFraming(200, {});
    EXPECT_EQ(HTTP1::streamBody("ab", false, untilClose), std::make_pair(QByteArray("ab"), false));
    EXPECT_EQ(HTTP1::streamBody("", true, untilClose), std::make_pair(QByteArray(), true));

    // Status 204 overrides the chunked field, so the body is finished at the first call with no
    // input.
    BodyDecoder noContent = HTTP1::bodyFraming(204, {{"Transfer-Encoding", "chunked"}});
    EXPECT_EQ(HTTP1::streamBody("", false, noContent), std::make_pair(QByteArray(), true));

    expectNetwork([] { HTTP1::bodyFraming(200, {{"Content-Length", "-3"}}); });

    BodyDecoder cut = HTTP1::bodyFraming(200, {{"Transfer-Encoding", "chunked"}});
    expectNetwork([&] { HTTP1::streamBody("5\r\nab", true, cut); });
    // The size is refused as soon as its line is complete, before any data arrives.
    BodyDecoder absurd = HTTP1::bodyFraming(200, {{"Transfer-Encoding", "chunked"}});
    expectNetwork([&] { HTTP1::streamBody("7FFFFFFFFFFFFFFF\r\n", false, absurd); });
}

TEST(Http1StreamBody, ChunkEndCheckedWhenItArrivesInPieces)
{
    BodyDecoder decoder = HTTP1::bodyFraming(200, {{"Transfer-Encoding", "chunked"}});
    // The CR after the data is held as half of the chunk's end. The X in the next piece, where LF
    // is due, is what fails.
    EXPECT_EQ(HTTP1::streamBody("3\r\nabc\r", false, decoder), std::make_pair(QByteArray("abc"), false));
    expectNetwork([&] { HTTP1::streamBody("X2\r\nde\r\n", false, decoder); });

    BodyDecoder emptySize = HTTP1::bodyFraming(200, {{"Transfer-Encoding", "chunked"}});
    // An unfinished size line is not judged yet, so this returns nothing. Ten digits follow
    // because an "a" wrongly read as hex would be a size of 10 and would fit them exactly.
    EXPECT_EQ(HTTP1::streamBody(";a", false, emptySize), std::make_pair(QByteArray(), false));
    expectNetwork([&] { HTTP1::streamBody("\r\n0123456789\r\n", false, emptySize); });
}

TEST(Http1StreamBody, OneByteAtATimeMatchesTheWholeDecoder)
{
    // The chunk of size E holds 14 bytes: "in ", two CR LF pairs and "chunks." The line breaks
    // inside it are data, and a decoder searching for CR LF instead of counting would cut it
    // short.
    const QByteArray body = "4\r\nWiki\r\n6;ext\r\npedia \r\nE\r\nin \r\n\r\nchunks.\r\n0\r\nTrailer: x\r\n\r\n";
    // Neither the field's name nor the word "Chunked" depends on case.
    BodyDecoder decoder = HTTP1::bodyFraming(200, {{"transfer-encoding", "Chunked"}});
    QByteArray streamed;
    bool done = false;
    // The loop ends once the "0" line is complete, so the trailer is never fed, while
    // decodeChunked below is given it and must return the same data.
    for (qsizetype i = 0; i < body.size() && !done; ++i) {
        auto [bytes, finished] = HTTP1::streamBody(QByteArrayView(body).sliced(i, 1), false, decoder);
        streamed += bytes;
        done = finished;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(streamed, *HTTP1::decodeChunked(body, false));
    EXPECT_EQ(streamed, QByteArray("Wikipedia in \r\n\r\nchunks."));
}
