#pragma once
// Byte scanning for the stream readers: the first of some given bytes, a copy that stops at a line
// feed, and which bytes of a 16-byte block are given ones (or brackets). Each comes in two forms
// with the same
// results: `sse2` compares 16 bytes at once (x86 processors), `plain` loops byte by byte (any
// processor). The unqualified functions pick one at compile time; on x86 both stay callable, so
// tests compare them.
//
// Everything here is inline: the readers call it for each piece of a stream, often a few bytes
// long, where a call would cost as much as the scan.

#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace byte_scan {

namespace plain {

template <char... targets>
inline __attribute__((always_inline)) const char* findAny(const char* /*readable*/, const char* at, const char* end)
{
    for (; at < end; ++at)
        if (((*at == targets) || ...))
            return at;
    return end;
}

inline std::ptrdiff_t copyUnlessLineFeed(char* to, const char* from, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (from[i] == '\n')
            return std::ptrdiff_t(i);
        to[i] = from[i];
    }
    return -1;
}

template <char... targets> inline __attribute__((always_inline)) unsigned blockMask(const char* from)
{
    unsigned mask = 0;
    for (unsigned i = 0; i < 16; ++i)
        if (((from[i] == targets) || ...))
            mask |= 1u << i;
    return mask;
}

inline __attribute__((always_inline)) unsigned bracketMask(const char* from)
{
    return blockMask<'[', ']', '{', '}'>(from);
}

}  // namespace plain

#if defined(__SSE2__)
namespace sse2 {

template <char... targets> inline __attribute__((always_inline)) unsigned blockMask(const char* from)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    return unsigned(_mm_movemask_epi8((_mm_cmpeq_epi8(block, _mm_set1_epi8(targets)) | ...)));
}

// A bracket and its curly kin differ in one bit (0x20): with it set in every byte, two compares
// find all four.
inline __attribute__((always_inline)) unsigned bracketMask(const char* from)
{
    const __m128i folded = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), _mm_set1_epi8(0x20));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8('{')),
                                                   _mm_cmpeq_epi8(folded, _mm_set1_epi8('}')))));
}

template <char... targets>
inline __attribute__((always_inline)) const char* findAny(const char* readable, const char* at, const char* end)
{
    for (; end - at >= 16; at += 16)
        if (const unsigned mask = blockMask<targets...>(at))
            return at + __builtin_ctz(mask);
    if (at < end && end - readable >= 16) {
        const unsigned mask = blockMask<targets...>(end - 16) >> (16 - (end - at));  // bit 0 is now `at`
        return mask ? at + __builtin_ctz(mask) : end;
    }
    return plain::findAny<targets...>(readable, at, end);
}

inline std::ptrdiff_t copyUnlessLineFeed(char* to, const char* from, std::size_t size)
{
    // The last block is the 16 bytes that end the bytes, overlapping the one before it.
    const std::ptrdiff_t last = std::ptrdiff_t(size) - 16;
    for (std::ptrdiff_t at = 0;; at = at + 16 < last ? at + 16 : last) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        if (const unsigned lineFeeds = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')))))
            return at + __builtin_ctz(lineFeeds);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), block);
        if (at == last)
            return -1;
    }
}

}  // namespace sse2
#endif

#if defined(__x86_64__) || defined(__i386__)
// 32-byte blocks, for code built for AVX2 (a function marked target("avx2"), entered only when
// hasAvx2()); the app as a whole is built for processors without it.
namespace avx2 {

inline bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Bit i is set when byte i of the 32 at `from` is one of `targets`.
template <char... targets> inline __attribute__((target("avx2"), always_inline)) unsigned blockMask(const char* from)
{
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    return unsigned(_mm256_movemask_epi8((_mm256_cmpeq_epi8(block, _mm256_set1_epi8(targets)) | ...)));
}

// blockMask<'[', ']', '{', '}'>, as sse2::bracketMask finds them.
inline __attribute__((target("avx2"), always_inline)) unsigned bracketMask(const char* from)
{
    const __m256i folded =
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)), _mm256_set1_epi8(0x20));
    return unsigned(_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('{')),
                                                         _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('}')))));
}

}  // namespace avx2
#endif

// Whether the unqualified functions compare whole blocks at once (else a block costs 16 steps).
#if defined(__SSE2__)
inline constexpr bool comparesBlocks = true;
namespace chosen = sse2;
#else
inline constexpr bool comparesBlocks = false;
namespace chosen = plain;
#endif

// The first byte in [at, end) that is one of `targets`, or `end`. Bytes from `readable` (at or
// before `at`) on may be read: when there are 16 of them, the last block is the 16 bytes that end
// at `end`, with no byte-by-byte tail.
template <char... targets>
inline __attribute__((always_inline)) const char* findAny(const char* readable, const char* at, const char* end)
{
    return chosen::findAny<targets...>(readable, at, end);
}

// When the `size` bytes at `from` hold no line feed, copies them to `to` and returns -1; otherwise
// returns where the first line feed is, and what was written to `to` is not part of the result.
// Needs size >= 16 (the bytes are copied in blocks of 16 while they are searched).
inline __attribute__((always_inline)) std::ptrdiff_t copyUnlessLineFeed(char* to, const char* from, std::size_t size)
{
    return chosen::copyUnlessLineFeed(to, from, size);
}

// Bit i is set when byte i of the 16 at `from` is one of `targets`.
template <char... targets> inline __attribute__((always_inline)) unsigned blockMask(const char* from)
{
    return chosen::blockMask<targets...>(from);
}

// The same as blockMask<'[', ']', '{', '}'>, in fewer steps.
inline __attribute__((always_inline)) unsigned bracketMask(const char* from)
{
    return chosen::bracketMask(from);
}

// Code built for AVX that ends without clearing the upper halves of the vector registers (some
// libraries' start-up code does) leaves them "dirty", and every SSE instruction after that pays
// for merging them: the stream readers ran about a quarter slower in a process that had loaded Qt
// Qml. Clearing them costs a cycle, so the readers do it on entry. Nothing to do elsewhere.
#if defined(__x86_64__) || defined(__i386__)
void clearUpperVectorHalvesWithAvx();

inline void clearUpperVectorHalves()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorHalvesWithAvx();
}
#else
inline void clearUpperVectorHalves() {}
#endif

}  // namespace byte_scan
