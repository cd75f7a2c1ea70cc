/*
 * Parses JSON in one forward pass by recursive descent: value() looks at the next character and
 * hands over to the reader for an object, array, string, word or number, which moves the shared
 * position m_at past what it took. Text is copied in runs up to the next byte that needs care. A
 * failure, an empty optional or false, travels straight up to document(). read() then has the
 * general reader parse the same bytes from the start, so the fast reader may refuse too much but
 * must not accept too much.
 */
#include "drafts/draft_json.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace draft_json {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The first byte in [at, end) that a string cannot copy as it is: a quote, a backslash, a control
// character or a byte of a multi-byte character.
const char* plainRunEnd(const char* at, const char* end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    // Runs only while sixteen bytes are left, so the load stays inside the text; the loop below
    // takes the rest, and the whole text on machines without SSE2.
    for (; end - at >= 16; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Signed bytes: those from 0x80 on compare below a space, as control characters do.
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                                           _mm_cmplt_epi8(block, space));
        // Bit i of the mask stands for byte i, so the count of trailing zeros is the offset of the
        // first stop: with a quote at byte 3 and a backslash at byte 9 the mask is 0x208 and the
        // offset is 3.
        if (const unsigned mask = unsigned(_mm_movemask_epi8(stops)))
            return at + __builtin_ctz(mask);
    }
#endif
    for (; at < end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80)
            return at;
    }
    return end;
}

// The length of the well-formed UTF-8 character at `at` (one that starts with a byte from 0x80
// on), or 0 when it is not one: overlong forms, surrogates and code points past U+10FFFF are not.
int multiByteLength(const char* at, const char* end)
{
    const auto byte = [&](int i) { return static_cast<unsigned char>(at[i]); };
    // The bound is checked before the byte is read, so a character cut off at the end of the text
    // yields 0.
    const auto continuation = [&](int i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return at + i < end && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    // C0 and C1 could only spell code points below 0x80, which take one byte, and 80 to BF cannot
    // start a character.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // Only the second byte has narrower bounds. E0 9F BF would be U+07FF, which fits in two
        // bytes, and ED A0 80 would be U+D800, a surrogate.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 8F BF BF would be U+FFFF, which fits in three bytes, and F4 90 80 80 would be
        // U+110000, past the last code point.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// The lead byte carries the top bits and each further byte six more: U+00E9 becomes C3 A9, as 0xE9
// >> 6 is 3 and 0xE9 & 0x3F is 0x29. There is no check for surrogates here; escape() keeps them
// out.
void appendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

// Reads one text once: the position is not set back after a failure, so a Reader cannot be used
// for a second try. It points into the caller's bytes, which must outlive it.
class Reader {
public:
    Reader(const char* begin, const char* end) : m_at(begin), m_end(end) {}

    std::optional<Json> document()
    {
        std::optional<Json> value = this->value(0);
        // Only space may follow the value: 1 2 is refused although its first number reads well.
        skipSpace();
        if (!value || m_at != m_end)
            return std::nullopt;
        return value;
    }

private:
    void skipSpace()
    {
        while (m_at < m_end && isSpace(*m_at))
            ++m_at;
    }

    bool take(char c)
    {
        if (m_at < m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool takeWord(std::string_view word)
    {
        // substr stops at the end of the text, so a text that ends in tru compares unequal and is
        // not read past its end. What follows the word is left to the caller, which refuses the x
        // in truex.
        if (std::string_view(m_at, size_t(m_end - m_at)).substr(0, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    std::optional<Json> value(int depth)
    {
        skipSpace();
        if (m_at == m_end)
            return std::nullopt;
        // `depth` arrays and objects hold this value: one more may not pass the general limit.
        const bool mayOpen = depth < json::maxNesting;
        switch (*m_at) {
        case '{': return mayOpen ? object(depth) : std::nullopt;
        case '[': return mayOpen ? array(depth) : std::nullopt;
        case '"': {
            std::string text;
            if (!string(text))
                return std::nullopt;
            return Json(std::move(text));
        }
        case 't': return takeWord("true") ? std::optional<Json>(true) : std::nullopt;
        case 'f': return takeWord("false") ? std::optional<Json>(false) : std::nullopt;
        case 'n': return takeWord("null") ? std::optional<Json>(nullptr) : std::nullopt;
        // Also reached by characters that start no value: number() finds no digit there and gives
        // none, which is how [1,] is refused.
        default: return number();
        }
    }

    std::optional<Json> object(int depth)
    {
        ++m_at;  // {
        Json object = Json::object();
        skipSpace();
        if (take('}'))
            return object;
        for (;;) {
            skipSpace();
            std::string key;
            // A key must follow a comma too, so {"a":1,} is refused. The quote is checked first
            // because string() skips one character without looking at it.
            if (m_at == m_end || *m_at != '"' || !string(key))
                return std::nullopt;
            skipSpace();
            if (!take(':'))
                return std::nullopt;
            std::optional<Json> member = value(depth + 1);
            if (!member)
                return std::nullopt;
            object[key] = std::move(*member);  // a repeated key keeps its place and takes the last value
            skipSpace();
            if (take('}'))
                return object;
            if (!take(','))
                return std::nullopt;
        }
    }

    std::optional<Json> array(int depth)
    {
        ++m_at;  // [
        Json array = Json::array();
        skipSpace();
        if (take(']'))
            return array;
        for (;;) {
            std::optional<Json> element = value(depth + 1);
            if (!element)
                return std::nullopt;
            array.push_back(std::move(*element));
            skipSpace();
            if (take(']'))
                return array;
            if (!take(','))
                return std::nullopt;
        }
    }

    bool string(std::string& out)
    {
        ++m_at;  // "
        for (;;) {
            const char* run = plainRunEnd(m_at, m_end);
            out.append(m_at, run);
            m_at = run;
            if (m_at == m_end)
                return false;
            const auto byte = static_cast<unsigned char>(*m_at);
            if (byte == '"') {
                ++m_at;
                return true;
            }
            if (byte == '\\') {
                if (!escape(out))
                    return false;
                continue;
            }
            if (byte < 0x20)
                return false;
            const int length = multiByteLength(m_at, m_end);
            if (length == 0)
                return false;
            out.append(m_at, size_t(length));
            m_at += length;
        }
    }

    std::optional<std::uint32_t> hexUnit()
    {
        // Checked once for all four digits, so the loop need not look for the end.
        if (m_end - m_at < 4)
            return std::nullopt;
        std::uint32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_at++;
            // Each digit moves the earlier ones up four bits: 00E9 goes through 0, 0, 0xE and
            // 0xE9.
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= std::uint32_t(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return unit;
    }

    bool escape(std::string& out)
    {
        ++m_at;  // backslash
        if (m_at == m_end)
            return false;
        switch (*m_at++) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        const std::optional<std::uint32_t> unit = hexUnit();
        // A low half with no high half before it is no character.
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF))
            return false;
        if (*unit < 0xD800 || *unit > 0xDBFF) {
            appendUtf8(out, *unit);
            return true;
        }
        // A high surrogate: its low half must follow.
        if (!take('\\') || !take('u'))
            return false;
        const std::optional<std::uint32_t> low = hexUnit();
        if (!low || *low < 0xDC00 || *low > 0xDFFF)
            return false;
        // Each half carries ten bits, counted from 0x10000: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        return true;
    }

    std::optional<Json> number()
    {
        const char* start = m_at;
        const bool negative = take('-');
        const auto digits = [&] {
            const char* from = m_at;
            while (m_at < m_end && *m_at >= '0' && *m_at <= '9')
                ++m_at;
            return m_at - from;
        };
        const char* integerStart = m_at;
        const auto integerDigits = digits();
        // A single 0 passes and 01 does not. integerStart lies after the sign, so -01 is refused
        // too.
        if (integerDigits == 0 || (integerDigits > 1 && *integerStart == '0'))
            return std::nullopt;
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (digits() == 0)
                return std::nullopt;
        }
        if (take('e') || take('E')) {
            whole = false;
            if (!take('+'))
                take('-');
            if (digits() == 0)
                return std::nullopt;
        }
        // Out of range integers and doubles go to the general reader, which has its own rules.
        if (whole && negative) {
            std::int64_t integer = 0;
            const auto [end, error] = std::from_chars(start, m_at, integer);
            return error == std::errc() && end == m_at ? std::optional<Json>(Json(integer)) : std::nullopt;
        }
        // Whole numbers without a sign are kept unsigned, which takes in values up to
        // 18446744073709551615; one more is out of range and gives none.
        if (whole) {
            std::uint64_t integer = 0;
            const auto [end, error] = std::from_chars(start, m_at, integer);
            return error == std::errc() && end == m_at ? std::optional<Json>(Json(integer)) : std::nullopt;
        }
        double real = 0;
        const auto [end, error] = std::from_chars(start, m_at, real);
        return error == std::errc() && end == m_at ? std::optional<Json>(Json(real)) : std::nullopt;
    }

    const char* m_at;
    const char* m_end;
};

}  // namespace

std::optional<Json> readPlain(QByteArrayView bytes)
{
    return Reader(bytes.data(), bytes.data() + bytes.size()).document();
}

Json read(QByteArrayView bytes)
{
    // A text that fails here is parsed again from its first byte, and the general reader alone
    // decides whether it is JSON.
    if (std::optional<Json> value = readPlain(bytes))
        return std::move(*value);
    return json::parseOrDiscarded(bytes);
}

}  // namespace draft_json
