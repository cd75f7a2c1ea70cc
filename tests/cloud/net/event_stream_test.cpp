/*
 * Checks how streamed replies are cut up at three levels: a splitter that yields the elements of
 * one JSON array, an accumulator that folds lines into server-sent events, and a parser that takes
 * raw bytes and hands each event to a callback. All three keep state between calls, so the order
 * of feeds matters within a case and a new run starts with a new object. The same content is fed
 * in many piece sizes, because where a piece ends must not change what comes out.
 */
#include "cloud/net/event_stream.h"

#include "cloud/net/cloud_adapter_error.h"

#include <gtest/gtest.h>

namespace {

// perPiece, when given, gets one entry per piece, empty if the piece completed nothing, so a test
// can see when an element came out and not just that it did.
QStringList feedAll(StreamSplitter& splitter, const QStringList& pieces, QList<QStringList>* perPiece = nullptr)
{
    QStringList all;
    for (const QString& piece : pieces) {
        const QList<QString> out = splitter.feed(QStringView(piece));
        if (perPiece)
            perPiece->append(out);
        all += out;
    }
    return all;
}

TEST(StreamSplitterTest, EmitsEachElementWithThePieceThatCompletesIt)
{
    StreamSplitter splitter;
    QList<QStringList> perPiece;
    // The comma and bracket inside the string must not end the element. The object is complete at
    // its own brace, but 42 has no closing mark, so only the bracket after it completes it.
    feedAll(splitter, {"[", R"({"a":"x, ]"})", ",42]"}, &perPiece);
    EXPECT_EQ(perPiece[0], QStringList());
    EXPECT_EQ(perPiece[1], QStringList{R"({"a":"x, ]"})"});
    EXPECT_EQ(perPiece[2], QStringList{"42"});
    EXPECT_TRUE(splitter.closed());
}

TEST(StreamSplitterTest, EscapesCarryOverBetweenPieces)
{
    StreamSplitter splitter;
    // The first piece ends between a backslash and the quote it escapes, so that quote must not
    // close the string. In "c\\" the two backslashes pair up, so the next quote does close it.
    EXPECT_EQ(feedAll(splitter, {R"(["a\)", R"("b", "c\\")", "]"}), (QStringList{R"("a\"b")", R"("c\\")"}));
}

TEST(StreamSplitterTest, ElementShapes)
{
    struct Case {
        QString text;
        QStringList elements;
        bool closed;
    };
    // Elements come out as their source text. Text before the array is skipped, empty places
    // between commas give nothing, and an object still open at the end is held back and leaves
    // closed false.
    const QList<Case> cases = {
        {"Here you go:\n```json\n[{\"id\":1}]\n```", {R"({"id":1})"}, true},
        {R"(["one", "two"])", {R"("one")", R"("two")"}, true},
        {"[[1,2], [3]]", {"[1,2]", "[3]"}, true},
        {"[ true , null ,\n 3.5 ]", {"true", "null", "3.5"}, true},
        {"[]", {}, true},
        {"[ ,, \n ]", {}, true},
        {R"([{"id":1},{"id":2)", {R"({"id":1})"}, false},
        {R"([{"a":1} stray, 2])", {R"({"a":1})", "stray", "2"}, true},
        {"[} x [, 5]", {"} x [", "5"}, true},
        {"[\u00a0{\"a\":1}, \u00a07\u00a0]", {R"({"a":1})", "7"}, true},
        {"[\"é ü 😀\", \"日本\"]", {"\"é ü 😀\"", "\"日本\""}, true},
        {R"([{"q":"a \"quoted\" [word] and {braces}","r":"back\\slash\\"},{"s":"\\\"]}"}])",
         {R"({"q":"a \"quoted\" [word] and {braces}","r":"back\\slash\\"})", R"({"s":"\\\"]}"})"}, true},
        // A backslash outside every string is a stray byte, as anywhere else.
        {R"([{"a":1, \"b":"0123456789abcdef"}, 3])", {R"({"a":1, \"b":"0123456789abcdef"})", "3"}, true},
        {R"([{"a":1, \"b":")" + QString(70, 'x') + R"("}, 3])", {R"({"a":1, \"b":")" + QString(70, 'x') + R"("})", "3"}, true},
    };
    for (const Case& c : cases) {
        StreamSplitter whole;
        EXPECT_EQ(feedAll(whole, {c.text}), c.elements) << c.text.toStdString();
        EXPECT_EQ(whole.closed(), c.closed) << c.text.toStdString();
        // Byte by byte, through the UTF-8 entry, also splitting characters.
        StreamSplitter bytes;
        // Elements are decoded only once whole, since a single byte of a multi-byte character is
        // not valid UTF-8 by itself.
        QStringList byByte;
        const QByteArray utf8 = c.text.toUtf8();
        for (char b : utf8)
            for (const QByteArray& e : bytes.feed(QByteArrayView(&b, 1)))
                byByte.append(QString::fromUtf8(e));
        EXPECT_EQ(byByte, c.elements) << c.text.toStdString();
    }
}

TEST(StreamSplitterTest, EscapesAtEveryPlaceInABlock)
{
    // Escaped quotes, brackets and backslashes at every offset from the start of a 64-byte span,
    // and pieces of several lengths, so escapes also cross spans and pieces.
    for (int pad = 0; pad < 130; ++pad) {
        // The first backslash sits at offset 7 + pad of the text. With pad 56 it is byte 63, the
        // last of the first span, and the quote it escapes is byte 64, the first of the next.
        const QString element = R"({"p":")" + QString(pad, 'x') + R"(\"]}\\\"","q":[1,{"r":"\\"}]})";
        const QString text = "[" + element + ",7]";
        for (int piece : {1, 5, 16, 17, 63, 64, 65, int(text.size())}) {
            QStringList pieces;
            for (qsizetype at = 0; at < text.size(); at += piece)
                pieces.append(text.mid(at, piece));
            StreamSplitter splitter;
            EXPECT_EQ(feedAll(splitter, pieces), (QStringList{element, "7"})) << pad << " " << piece;
            EXPECT_TRUE(splitter.closed());
        }
    }
}

TEST(StreamSplitterTest, StaysClosedAfterTheArray)
{
    StreamSplitter splitter;
    // The first closing bracket is final: neither the rest of that piece nor a later piece opens a
    // second array.
    EXPECT_EQ(feedAll(splitter, {"[] [1,2]", "[3]"}), QStringList());
    EXPECT_TRUE(splitter.closed());
    EXPECT_TRUE(splitter.feed(QStringView()).isEmpty());
}

TEST(ServerSentEventAccumulatorTest, GathersFieldsUntilAnEmptyLine)
{
    ServerSentEventAccumulator acc;
    EXPECT_FALSE(acc.accumulateServerSentEvent(u"event: delta"));
    EXPECT_FALSE(acc.accumulateServerSentEvent(u"data: {\"x\":1}"));
    EXPECT_EQ(acc.accumulateServerSentEvent(u""), (ServerSentEvent{"delta", "{\"x\":1}"}));

    // Comment, id and retry lines leave no trace in the event. Data lines are joined with a
    // newline, and the space after the colon is optional.
    for (QStringView line : {u"data: a", u": comment", u"id: 7", u"retry: 10", u"data:b"})
        EXPECT_FALSE(acc.accumulateServerSentEvent(line));
    EXPECT_EQ(acc.accumulateServerSentEvent(u""), (ServerSentEvent{"", "a\nb"}));

    // Only one space after the colon is dropped, so the second stays. A bare "data" is a data line
    // with an empty value, which is why the result ends in a newline.
    EXPECT_FALSE(acc.accumulateServerSentEvent(u"data:  two"));
    EXPECT_FALSE(acc.accumulateServerSentEvent(u"data"));
    EXPECT_EQ(acc.accumulateServerSentEvent(u""), (ServerSentEvent{"", " two\n"}));

    // An empty line with nothing gathered still returns an event, an empty one.
    EXPECT_EQ(acc.accumulateServerSentEvent(u""), (ServerSentEvent{"", ""}));
    EXPECT_FALSE(acc.accumulateServerSentEvent(u"event: x"));
    EXPECT_FALSE(acc.accumulateServerSentEvent(u"event"));
    // A lone carriage return does not count as an empty line here. The bare "event" before it has
    // already reset the name "x" to empty.
    EXPECT_FALSE(acc.accumulateServerSentEvent(u"\r"));
    EXPECT_EQ(acc.accumulateServerSentEvent(u""), (ServerSentEvent{"", ""}));
}

TEST(ServerSentEventAccumulatorTest, AnEventThatNeverEndsStopsAtTheCap)
{
    ServerSentEventAccumulator acc;
    const QByteArray line = "data: " + QByteArray(4090, 'd');
    qsizetype held = 0;
    try {
        // Each line adds 4090 bytes of data and one joining newline, hence the step of 4091.
        for (; held <= qsizetype(ServerSentEventAccumulator::dataCap); held += 4091)
            acc.accumulateServerSentEvent(QByteArrayView(line));
        ADD_FAILURE() << "no failure";
    } catch (const CloudAdapterError& error) {
        EXPECT_EQ(error.kind(), CloudAdapterError::Kind::network);
    }
    // The refusal must not come early either: at most about two lines below the cap.
    EXPECT_GT(held, qsizetype(ServerSentEventAccumulator::dataCap) - 8192);
}

TEST(EventStreamParserTest, CutsLinesAnywhere)
{
    // A line longer than the pending buffer's first size; pieces of one block and of several.
    const QByteArray longValue = QByteArray("0123456789abcdef").repeated(40) + "\xf0\x9f\x98\x80";
    // Mixes both line endings. The comment followed by an empty line yields the empty event
    // expected second.
    const QByteArray stream = "event: a\r\ndata: h\xc3\xa9llo\n\n: ping\n\ndata: " + longValue + "\ndata: x\n\ndata: [DONE]\n\n";
    for (qsizetype step : {qsizetype(1), qsizetype(3), qsizetype(15), qsizetype(16), qsizetype(17), qsizetype(40), qsizetype(100),
                           stream.size()}) {
        EventStreamParser parser;
        QList<ServerSentEvent> events;
        for (qsizetype at = 0; at < stream.size(); at += step)
            parser.feed(QByteArrayView(stream).sliced(at, std::min(step, stream.size() - at)),
                        [&](QByteArrayView name, QByteArrayView payload) {
                            // The callback receives views, which own nothing, so both parts are
                            // copied into the kept event.
                            events.append({QString::fromUtf8(name), payload.toByteArray()});
                        });
        EXPECT_EQ(events, (QList<ServerSentEvent>{{"a", "h\xc3\xa9llo"}, {"", ""}, {"", longValue + "\nx"}, {"", "[DONE]"}}))
            << step;
    }
}

}  // namespace
