#include "drafts/draft_json.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The general reader's answer: the value, or a discarded value when it is not JSON.
Json general(const std::string& text)
{
    return json::parseOrDiscarded(QByteArrayView(text.data(), qsizetype(text.size())));
}

// Same value, and the same kinds of numbers (unsigned, signed, floating) all the way down.
void expectSame(const Json& read, const Json& expected, const std::string& text)
{
    ASSERT_EQ(read.is_discarded(), expected.is_discarded()) << text;
    if (expected.is_discarded())
        return;
    EXPECT_EQ(read.dump(), expected.dump()) << text;
    EXPECT_EQ(read.type(), expected.type()) << text;
    if (expected.is_structured()) {
        ASSERT_EQ(read.size(), expected.size()) << text;
        auto got = read.begin();
        for (auto want = expected.begin(); want != expected.end(); ++want, ++got) {
            if (expected.is_object()) {
                EXPECT_EQ(got.key(), want.key()) << text;
            }
            expectSame(*got, *want, text);
        }
    }
}

TEST(DraftJson, readsAsTheGeneralReaderDoes)
{
    const std::string cases[] = {
        // Values the draft files hold.
        R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","text":"## Notes\nA line with **marks**.\n","format":"markdown","created":788918400.5,"images":{}})",
        R"( { "a" : [ 1 , -2 , 3.5e2 , true , false , null , "x" ] , "b" : { } , "c" : [ ] } )",
        // Strings: escapes, surrogate pairs, multi-byte characters, a control character escaped.
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "caf\u00E9 \u0000 end", "naïve 𝄞 €"])",
        "[\"a long run of plain characters that crosses several blocks of sixteen bytes each\"]",
        // Numbers of every kind, at and past the edges of the integer types.
        "[0, -0, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[1.0, 1e400, -1e-400, 0.1, 2.5E+3, 123456789012345678901234567890]",
        // Repeated keys keep the first place and the last value.
        R"({"k":1,"m":2,"k":3})",
        // Not JSON.
        "",
        " ",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{a:1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "[+1]",
        "tru",
        "nul",
        "[\"unclosed]",
        "[\"bad \\x escape\"]",
        "[\"\\ud83d alone\"]",
        "[\"\\ude00 alone\"]",
        "[\"\\u12\"]",
        "[\"raw\ttab\"]",
        "[\"raw\nline\"]",
        "[1] 2",
        "{} x",
        "[\"\xC0\xAF\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xE2\x82\"]",
        "[\"\x80\"]",
        "\xEF\xBB\xBF[1]",
        // Nesting up to the limit, and past it: refused, even deep inside a member.
        std::string(json::maxNesting, '[') + std::string(json::maxNesting, ']'),
        std::string(json::maxNesting, '[') + "[]" + std::string(json::maxNesting, ']'),
        "{\"text\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : cases)
        expectSame(draft_json::read(QByteArrayView(text.data(), qsizetype(text.size()))), general(text), text);
    // The files drafts are written as take the fast way, not the general reader's.
    for (const std::string& text : {cases[0], cases[1], cases[2], cases[3]}) {
        const std::optional<Json> plain = draft_json::readPlain(QByteArrayView(text.data(), qsizetype(text.size())));
        ASSERT_TRUE(plain) << text;
        expectSame(*plain, general(text), text);
    }
}

// A changed byte anywhere in a draft's file: both readers agree on whether it is JSON and on its value.
TEST(DraftJson, agreesWithTheGeneralReaderOnDamagedFiles)
{
    const std::string file = R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","text":"Caf\u00e9 \"quoted\"\n)"
                             R"(naïve 𝄞 — a line of a draft.\tEnd","format":"markdown","created":788918400.25,)"
                             R"("modified":788918500,"profileID":null,"images":{"1":[true,false,-3]}})";
    const char replacements[] = {'"', '\\', '{', '}',  '[',    ']', ',',    ':',    '0',    '-',   '.',
                                 'e', 'u',  ' ', '\n', '\x01', 'x', '\x80', '\xC3', '\xE2', '\xF0'};
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        std::string damaged = file;
        for (int change = 0; change <= round % 3; ++change)
            damaged[random() % damaged.size()] = replacements[random() % sizeof replacements];
        expectSame(draft_json::read(QByteArrayView(damaged.data(), qsizetype(damaged.size()))), general(damaged), damaged);
    }
}

}  // namespace
