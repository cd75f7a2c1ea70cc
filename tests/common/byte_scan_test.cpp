// The vectorised and the plain-loop scans must give the same results: each is checked against the
// standard library's search on the same inputs (on x86 both forms run here; elsewhere the plain one).
#include "common/byte_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Input {
    std::string name;
    std::string bytes;
};

// Empty, short, exactly one and two blocks, a line feed (or quote) at each position of a block,
// none at all, and bytes from 0x80 up (which compare unequal to ASCII whatever char's sign).
std::vector<Input> inputs()
{
    std::vector<Input> all{
        {"empty", ""},
        {"short", "ab\ncd"},
        {"short without", "abc"},
        {"16 without", std::string(16, 'x')},
        {"32 without", std::string(32, 'x')},
        {"16 ending in a line feed", std::string(15, 'x') + "\n"},
        {"32 ending in a line feed", std::string(31, 'x') + "\n"},
        {"long without", std::string(100, 'y')},
        {"high bytes", std::string(40, '\x8a') + "\xa2\xdc\xff\x80\n"},
        {"high bytes only", std::string(37, '\xaa')},
        {"utf-8 before a quote", "caf\xc3\xa9 na\xc3\xafve \xf0\x9f\x98\x80 \"end\"\n"},
        {"several", "a\"b\\c\nd\"e\nf" + std::string(20, 'z') + "\n\\"},
        // Brackets among the bytes that differ from them in one bit, and their high-bit twins.
        {"brackets", "[]{}[x]{y}Z[\\]^_`z{|}~\x7f\xdb\xdd\xfb\xfd\x3b\x3d{\"[\"}" + std::string(3, ']')},
    };
    for (size_t size : {16, 17, 31, 32, 45}) {
        for (size_t at = 0; at < size; ++at) {
            std::string bytes(size, 'x');
            bytes[at] = '\n';
            all.push_back({"line feed at " + std::to_string(at) + " of " + std::to_string(size), bytes});
            bytes[at] = '"';
            all.push_back({"quote at " + std::to_string(at) + " of " + std::to_string(size), bytes});
        }
    }
    return all;
}

#if defined(__x86_64__) || defined(__i386__)
// The 32-byte forms run only in code built for AVX2.
__attribute__((target("avx2"))) unsigned avx2QuoteMask(const char* from)
{
    return byte_scan::avx2::blockMask<'"'>(from);
}

__attribute__((target("avx2"))) unsigned avx2BracketMask(const char* from)
{
    return byte_scan::avx2::bracketMask(from);
}
#endif

template <char... targets> const char* reference(const char* at, const char* end)
{
    static constexpr char set[] = {targets...};
    return std::find_first_of(at, end, std::begin(set), std::end(set));
}

// Both forms of findAny against the reference, from each start, with and without bytes before
// the start that may be read (the last block then overlaps bytes before it).
template <char... targets> void expectFindAnyAgrees(const Input& input)
{
    const char* const data = input.bytes.data();
    const char* const end = data + input.bytes.size();
    for (const char* at = data; at <= end; ++at) {
        const char* const expected = reference<targets...>(at, end);
        for (const char* readable : {at, static_cast<const char*>(data)}) {
            SCOPED_TRACE(input.name + ", from " + std::to_string(at - data) + ", readable from "
                         + std::to_string(readable - data));
            EXPECT_EQ(byte_scan::plain::findAny<targets...>(readable, at, end), expected);
#if defined(__SSE2__)
            EXPECT_EQ(byte_scan::sse2::findAny<targets...>(readable, at, end), expected);
#endif
            EXPECT_EQ(byte_scan::findAny<targets...>(readable, at, end), expected);
        }
    }
}

TEST(ByteScan, FindAnyFindsTheFirstTarget)
{
    byte_scan::clearUpperVectorHalves();  // as the readers do on entry
    for (const Input& input : inputs()) {
        expectFindAnyAgrees<'\n'>(input);
        expectFindAnyAgrees<'"', '\\'>(input);
        expectFindAnyAgrees<'"', '[', ']', '{', '}'>(input);
    }
}

TEST(ByteScan, CopyUnlessLineFeedCopiesOnlyWhenThereIsNone)
{
    using Copy = std::ptrdiff_t (*)(char*, const char*, std::size_t);
    std::vector<std::pair<const char*, Copy>> forms{{"plain", byte_scan::plain::copyUnlessLineFeed}};
#if defined(__SSE2__)
    forms.push_back({"sse2", byte_scan::sse2::copyUnlessLineFeed});
#endif
    for (const Input& input : inputs()) {
        if (input.bytes.size() < 16)  // the scan copies whole blocks
            continue;
        const auto found = input.bytes.find('\n');
        const std::ptrdiff_t expected = found == std::string::npos ? -1 : std::ptrdiff_t(found);
        for (const auto& [form, copy] : forms) {
            SCOPED_TRACE(std::string(form) + ": " + input.name);
            std::string to(input.bytes.size() + 8, '.');
            EXPECT_EQ(copy(to.data() + 4, input.bytes.data(), input.bytes.size()), expected);
            if (expected < 0)
                EXPECT_EQ(to, "...." + input.bytes + "....");
            else  // nothing written outside the room the bytes would take
                EXPECT_EQ(to.substr(0, 4) + to.substr(4 + input.bytes.size()), "........");
        }
    }
}

TEST(ByteScan, BlockMaskMarksEachTargetByte)
{
    for (const Input& input : inputs()) {
        for (size_t at = 0; at + 16 <= input.bytes.size(); ++at) {
            const char* const block = input.bytes.data() + at;
            unsigned quotesOrBrackets = 0;
            for (unsigned i = 0; i < 16; ++i)
                if (block[i] == '"' || block[i] == '{' || block[i] == '[')
                    quotesOrBrackets |= 1u << i;
            SCOPED_TRACE(input.name + ", block at " + std::to_string(at));
            EXPECT_EQ((byte_scan::plain::blockMask<'"', '{', '['>(block)), quotesOrBrackets);
#if defined(__SSE2__)
            EXPECT_EQ((byte_scan::sse2::blockMask<'"', '{', '['>(block)), quotesOrBrackets);
            EXPECT_EQ(byte_scan::sse2::blockMask<'\n'>(block), byte_scan::plain::blockMask<'\n'>(block));
#endif
            unsigned brackets = 0;
            for (unsigned i = 0; i < 16; ++i)
                if (std::string_view("[]{}").find(block[i]) != std::string_view::npos)
                    brackets |= 1u << i;
            EXPECT_EQ(byte_scan::plain::bracketMask(block), brackets);
#if defined(__SSE2__)
            EXPECT_EQ(byte_scan::sse2::bracketMask(block), brackets);
#endif
        }
    }
}

#if defined(__x86_64__) || defined(__i386__)
TEST(ByteScan, WideBlockMasksAgreeWithTwoNarrowOnes)
{
    if (!byte_scan::avx2::hasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    for (const Input& input : inputs()) {
        for (size_t at = 0; at + 32 <= input.bytes.size(); ++at) {
            const char* const block = input.bytes.data() + at;
            SCOPED_TRACE(input.name + ", block at " + std::to_string(at));
            const auto both = [&](auto narrow) { return narrow(block) | narrow(block + 16) << 16; };
            EXPECT_EQ(avx2QuoteMask(block), both([](const char* from) { return byte_scan::plain::blockMask<'"'>(from); }));
            EXPECT_EQ(avx2BracketMask(block), both([](const char* from) { return byte_scan::plain::bracketMask(from); }));
        }
    }
}
#endif

}  // namespace
