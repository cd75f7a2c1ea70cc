#pragma once
// The text services every text rule uses, on ICU and on UTF-16 as QString holds it: regular
// expressions in ICU syntax, sentence and character (grapheme cluster) boundaries, Unicode scalars,
// white space, NFC and root lower-casing. Every offset and length is in UTF-16 units.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace icu_text {

// A span of a text in UTF-16 units.
struct Span {
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    friend bool operator==(const Span&, const Span&) = default;
};

// A regular expression in ICU syntax, compiled once when made (keep it in a function-local
// static). Matching is thread-safe. An invalid pattern is a programming error and aborts.
class Regex {
public:
    // Compile options: `multiline` makes "^" and "$" match at every line's start and end.
    enum class Option { none = 0, multiline = 1 };
    // A match with its capture groups (group 0 is the whole match); a group that took no part
    // is none.
    struct Match {
        Span span;
        std::vector<std::optional<Span>> groups;
        std::optional<Span> group(size_t index) const { return index < groups.size() ? groups[index] : std::nullopt; }
    };

    explicit Regex(QStringView pattern, Option option = Option::none);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // The first match anywhere in the text, or none.
    std::optional<Span> firstMatch(QStringView text) const;
    // All matches, left to right and without overlap.
    std::vector<Span> allMatches(QStringView text) const;
    // All matches that lie inside `region`; look-behind, look-ahead and \b still see the text
    // around it.
    std::vector<Span> allMatches(QStringView text, Span region) const;
    bool matches(QStringView text) const { return firstMatch(text).has_value(); }
    // The match that begins at the start of the text, if any.
    std::optional<Span> matchAtStart(QStringView text) const;
    // Whether the whole text matches.
    bool matchesWhole(QStringView text) const;
    // All matches with their groups, left to right and without overlap.
    std::vector<Match> allGroupMatches(QStringView text) const;
    // The first match with its groups, or none.
    std::optional<Match> firstGroupMatch(QStringView text) const;
    // Every match replaced by `replace(match)`, in one pass.
    template <typename F> QString replacingMatches(QStringView text, F&& replace) const
    {
        QString result;
        qsizetype done = 0;
        for (const Match& match : allGroupMatches(text)) {
            result += text.mid(done, match.span.location - done);
            result += replace(match);
            done = match.span.end();
        }
        result += text.mid(done);
        return result;
    }

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
};

// The sentences of a text as ICU's sentence rules find them, untrimmed, in order and covering the
// whole text. Short sentences end where they end ("Ok. Ok."); titles, "St." and Latin
// abbreviations such as "e.g." do not end one unless a line break follows.
std::vector<Span> sentenceSpans(QStringView text);

// Offsets of the character (extended grapheme cluster) boundaries of a text: 0, …, text.size().
std::vector<qsizetype> graphemeBoundaries(QStringView text);
qsizetype graphemeCount(QStringView text);
// Whether the text has more than `count` characters; stops counting there.
bool hasMoreGraphemesThan(QStringView text, qsizetype count);
// The last character boundary at or before `offset` (0 ≤ offset ≤ text.size()).
qsizetype graphemeBoundaryAtOrBefore(QStringView text, qsizetype offset);

// Calls f(scalar) for each Unicode scalar of the text; a lone surrogate is passed as it stands.
template <typename F> void forEachScalar(QStringView text, F&& f)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            f(char32_t(QChar::surrogateToUcs4(unit, text[i + 1].unicode())));
            ++i;
        } else {
            f(char32_t(unit));
        }
    }
}

// The Unicode scalar that starts at `index` (a whole surrogate pair; a lone surrogate as it stands).
char32_t codePointAt(QStringView text, qsizetype index);

bool isWhiteSpaceBeyondAscii(char32_t scalar);

// Unicode White_Space, line breaks included (the same set as space separators, tab, LF, VT, FF,
// CR, NEL, LS and PS). A UTF-16 unit of a surrogate pair is never white space. Inline for the
// ASCII case: every text rule asks it for each unit.
inline bool isWhiteSpace(char32_t scalar)
{
    if (scalar < 0x80)
        return scalar == U' ' || (scalar >= U'\t' && scalar <= U'\r');
    return isWhiteSpaceBeyondAscii(scalar);
}
// The characters that end a line, as the platform's line enumeration ends lines: LF, CR (CR LF
// counts as one), NEL, LS and PS. Every rule that cuts a text into lines, or asks whether a text
// holds a line break, uses this one set.
constexpr bool isLineTerminator(char32_t scalar)
{
    return scalar == U'\n' || scalar == U'\r' || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}
// Space separators and the tab: white space that does not break a line.
bool isHorizontalWhiteSpace(char32_t scalar);
// Unicode general category L (any letter).
bool isLetter(char32_t scalar);
// Whether any scalar of the text is a letter.
bool containsLetter(QStringView text);
// Unicode general category Nd (what \d matches in a regular expression).
bool isDecimalDigit(char32_t scalar);
// Unicode general categories L and N.
bool isLetterOrNumber(char32_t scalar);
// Unicode general category Cc.
bool isControl(char32_t scalar);

// The span of `span` within `text` without white space (line breaks included) at either end.
Span trimmedSpan(QStringView text, Span span);
// The text without white space (line breaks included) at either end.
QStringView trimmed(QStringView text);
// The text without horizontal white space at either end.
QStringView trimmedHorizontally(QStringView text);

// Canonical composition (NFC).
QString nfc(QStringView text);
// Lower case by the root locale's rules (no language-specific mappings).
QString lowercasedRoot(QStringView text);
// Equal as Unicode canonical equivalents (the same NFC form).
bool canonicallyEqual(QStringView a, QStringView b);
bool canonicallyEqualOptional(const std::optional<QString>& a, const std::optional<QString>& b);
// A form for case- and diacritic-insensitive containment: decomposed, without combining marks,
// case-folded.
QString searchFolded(QStringView text);
// The text split at runs of white space, without empty pieces.
QStringList splitAtWhiteSpace(QStringView text);
// The English name of the language of a code ("de" → "German"), or none when ICU knows none.
std::optional<QString> englishLanguageName(QStringView code);

}  // namespace icu_text
