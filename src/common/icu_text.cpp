#include "common/icu_text.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace icu_text {

namespace {

// A read-only ICU view of UTF-16 text; nothing is copied.
icu::UnicodeString alias(QStringView text)
{
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Break iterators are costly to make (they load their rules): one of each kind per thread.
icu::BreakIterator* sentenceIterator()
{
    // The plain rules, without ICU's list of abbreviations ("ss=standard"): that list holds words
    // that often are whole sentences ("Ok.", "Go.") and lacks titles such as "St." and "Dr.".
    // Abbreviations are judged afterwards, by endsInAbbreviation.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createSentenceInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

icu::BreakIterator* characterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// Runs f(iterator) with the iterator set on the text, and detaches the text afterwards so that
// the iterator never keeps a view of a text that has gone.
template <typename F> auto withText(icu::BreakIterator& iterator, QStringView text, F&& f)
{
    const icu::UnicodeString view = alias(text);
    iterator.setText(view);
    struct Detach {
        icu::BreakIterator& iterator;
        ~Detach() { iterator.setText(icu::UnicodeString()); }
    } detach{iterator};
    return f(iterator);
}

bool isUnpairedOrUnit(char16_t unit)
{
    return QChar::isSurrogate(unit);
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
    quint64 id = 0;
};

namespace {

// A text that lives for the whole process, for matchers between uses.
const icu::UnicodeString& emptyText()
{
    static const icu::UnicodeString empty;
    return empty;
}

// Making a matcher costs more than most matches: each thread keeps one per expression, keyed by
// an id that is never reused (so a matcher of a destroyed expression is never picked up again).
std::atomic<quint64> nextRegexId{1};

icu::RegexMatcher* threadMatcher(const icu::RegexPattern& pattern, quint64 id, const icu::UnicodeString& input)
{
    thread_local std::unordered_map<quint64, std::unique_ptr<icu::RegexMatcher>> matchers;
    std::unique_ptr<icu::RegexMatcher>& matcher = matchers[id];
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher) {
        matcher.reset(pattern.matcher(input, status));
        if (U_FAILURE(status)) {
            matcher.reset();
            return nullptr;
        }
        return matcher.get();
    }
    matcher->reset(input);
    return matcher.get();
}

enum class MatchFrom { anywhere, start };

// The first match of the thread's matcher: anywhere in the text, or only one that begins at its start.
std::optional<Span> singleMatch(const icu::RegexPattern& pattern, quint64 id, QStringView text, MatchFrom from)
{
    const icu::UnicodeString input = alias(text);
    icu::RegexMatcher* matcher = threadMatcher(pattern, id, input);
    if (!matcher)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::optional<Span> found;
    const bool matched = from == MatchFrom::start ? matcher->lookingAt(status) : matcher->find(status);
    if (matched && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        found = Span{start, matcher->end(status) - start};
    }
    // The matcher must not keep a view of a text that may go.
    matcher->reset(emptyText());
    return found;
}

}  // namespace

Regex::Regex(QStringView pattern, Option option) : m_compiled(std::make_unique<Compiled>())
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    m_compiled->id = nextRegexId++;
    const uint32_t flags = option == Option::multiline ? UREGEX_MULTILINE : 0;
    m_compiled->pattern.reset(icu::RegexPattern::compile(alias(pattern), flags, parseError, status));
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "invalid regular expression at offset %d: %s\n", parseError.offset, u_errorName(status));
        std::abort();
    }
}

Regex::~Regex() = default;

std::optional<Span> Regex::firstMatch(QStringView text) const
{
    return singleMatch(*m_compiled->pattern, m_compiled->id, text, MatchFrom::anywhere);
}

std::optional<Span> Regex::matchAtStart(QStringView text) const
{
    return singleMatch(*m_compiled->pattern, m_compiled->id, text, MatchFrom::start);
}

bool Regex::matchesWhole(QStringView text) const
{
    const icu::UnicodeString input = alias(text);
    icu::RegexMatcher* matcher = threadMatcher(*m_compiled->pattern, m_compiled->id, input);
    if (!matcher)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const bool whole = matcher->matches(status) && U_SUCCESS(status);
    matcher->reset(emptyText());
    return whole;
}

std::vector<Span> Regex::allMatches(QStringView text) const
{
    std::vector<Span> spans;
    const icu::UnicodeString input = alias(text);
    icu::RegexMatcher* matcher = threadMatcher(*m_compiled->pattern, m_compiled->id, input);
    if (!matcher)
        return spans;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        spans.push_back({start, end - start});
    }
    // The matcher must not keep a view of a text that may go.
    matcher->reset(emptyText());
    return spans;
}

namespace {

// The matcher's current match with every group (a group that took no part is none).
Regex::Match currentGroupMatch(const icu::RegexMatcher& matcher)
{
    Regex::Match match;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t groupCount = matcher.groupCount();
    match.groups.reserve(size_t(groupCount) + 1);
    for (int32_t group = 0; group <= groupCount; ++group) {
        status = U_ZERO_ERROR;
        const int32_t start = matcher.start(group, status);
        if (start < 0 || U_FAILURE(status)) {
            match.groups.push_back(std::nullopt);
            continue;
        }
        match.groups.push_back(Span{start, matcher.end(group, status) - start});
    }
    match.span = match.groups.front().value_or(Span{});
    return match;
}

}  // namespace

std::vector<Regex::Match> Regex::allGroupMatches(QStringView text) const
{
    std::vector<Match> found;
    const icu::UnicodeString input = alias(text);
    icu::RegexMatcher* matcher = threadMatcher(*m_compiled->pattern, m_compiled->id, input);
    if (!matcher)
        return found;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) && U_SUCCESS(status)) {
        found.push_back(currentGroupMatch(*matcher));
    }
    // The matcher must not keep a view of a text that may go.
    matcher->reset(emptyText());
    return found;
}

std::optional<Regex::Match> Regex::firstGroupMatch(QStringView text) const
{
    const icu::UnicodeString input = alias(text);
    icu::RegexMatcher* matcher = threadMatcher(*m_compiled->pattern, m_compiled->id, input);
    if (!matcher)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::optional<Match> found;
    if (matcher->find(status) && U_SUCCESS(status)) {
        found = currentGroupMatch(*matcher);
    }
    matcher->reset(emptyText());
    return found;
}

std::vector<Span> Regex::allMatches(QStringView text, Span region) const
{
    std::vector<Span> spans;
    const icu::UnicodeString input = alias(text);
    icu::RegexMatcher* matcher = threadMatcher(*m_compiled->pattern, m_compiled->id, input);
    if (!matcher)
        return spans;
    UErrorCode status = U_ZERO_ERROR;
    matcher->region(int32_t(region.location), int32_t(region.end()), status);
    matcher->useTransparentBounds(true);
    matcher->useAnchoringBounds(false);
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        spans.push_back({start, end - start});
    }
    matcher->useTransparentBounds(false);
    matcher->useAnchoringBounds(true);
    matcher->reset(emptyText());
    return spans;
}

namespace {

// Words that end in a full stop without ending a sentence: titles before a name, "St.", "Mt." and
// "Ft." before a place, and Latin abbreviations.
bool isAbbreviation(QStringView word)
{
    static constexpr std::u16string_view abbreviations[] = {
        u"Mr.",  u"Mrs.", u"Ms.",  u"Mx.",  u"Dr.",  u"Prof.", u"Rev.", u"Fr.",   u"Hon.", u"Capt.",
        u"Col.", u"Gen.", u"Lt.",  u"Sgt.", u"Gov.", u"Sen.",  u"Rep.", u"Pres.", u"St.",  u"Mt.",
        u"Ft.",  u"e.g.", u"E.g.", u"i.e.", u"I.e.", u"cf.",   u"Cf.",  u"viz.",  u"vs.",
    };
    const std::u16string_view view(word.utf16(), size_t(word.size()));
    return std::find(std::begin(abbreviations), std::end(abbreviations), view) != std::end(abbreviations);
}

bool isOpeningMark(QChar c)
{
    return c == u'(' || c == u'[' || c == u'"' || c == u'\'' || c == u'\u201C' || c == u'\u2018';
}

// Whether the sentence text[start, end) ends in an abbreviation and the next one goes on in the
// same line: then the two are one sentence. A line break after it always ends a sentence.
bool endsInAbbreviation(QStringView text, qsizetype start, qsizetype end)
{
    qsizetype wordEnd = end;
    while (wordEnd > start && !text[wordEnd - 1].isSurrogate() && isWhiteSpace(text[wordEnd - 1].unicode())) {
        if (isLineTerminator(text[wordEnd - 1].unicode()))
            return false;
        --wordEnd;
    }
    if (wordEnd == start || text[wordEnd - 1] != u'.')
        return false;
    qsizetype wordStart = wordEnd;
    while (wordStart > start && (text[wordStart - 1].isSurrogate() || !isWhiteSpace(text[wordStart - 1].unicode())))
        --wordStart;
    while (wordStart < wordEnd && isOpeningMark(text[wordStart]))
        ++wordStart;
    return isAbbreviation(text.mid(wordStart, wordEnd - wordStart));
}

}  // namespace

std::vector<Span> sentenceSpans(QStringView text)
{
    std::vector<Span> spans;
    if (text.isEmpty())
        return spans;
    icu::BreakIterator* iterator = sentenceIterator();
    if (!iterator) {
        spans.push_back({0, text.size()});
        return spans;
    }
    withText(*iterator, text, [&](icu::BreakIterator& sentences) {
        int32_t start = sentences.first();
        for (int32_t end = sentences.next(); end != icu::BreakIterator::DONE; end = sentences.next()) {
            if (end < text.size() && endsInAbbreviation(text, start, end))
                continue;
            spans.push_back({start, end - start});
            start = end;
        }
        return 0;
    });
    return spans;
}

std::vector<qsizetype> graphemeBoundaries(QStringView text)
{
    std::vector<qsizetype> boundaries{0};
    if (text.isEmpty())
        return boundaries;
    icu::BreakIterator* iterator = characterIterator();
    if (!iterator) {
        // Without break rules, at least keep surrogate pairs whole.
        for (qsizetype i = 1; i <= text.size(); ++i)
            if (i == text.size() || !text[i].isLowSurrogate())
                boundaries.push_back(i);
        return boundaries;
    }
    withText(*iterator, text, [&](icu::BreakIterator& characters) {
        characters.first();
        for (int32_t end = characters.next(); end != icu::BreakIterator::DONE; end = characters.next())
            boundaries.push_back(end);
        return 0;
    });
    return boundaries;
}

qsizetype graphemeCount(QStringView text)
{
    return qsizetype(graphemeBoundaries(text).size()) - 1;
}

bool hasMoreGraphemesThan(QStringView text, qsizetype count)
{
    // Every character holds at least one UTF-16 unit.
    if (text.size() <= count)
        return false;
    icu::BreakIterator* iterator = characterIterator();
    if (!iterator)
        return graphemeCount(text) > count;
    return withText(*iterator, text, [&](icu::BreakIterator& characters) {
        characters.first();
        qsizetype seen = 0;
        while (characters.next() != icu::BreakIterator::DONE)
            if (++seen > count)
                return true;
        return false;
    });
}

qsizetype graphemeBoundaryAtOrBefore(QStringView text, qsizetype offset)
{
    if (offset <= 0)
        return 0;
    if (offset >= text.size())
        return text.size();
    icu::BreakIterator* iterator = characterIterator();
    if (!iterator)
        return text[offset].isLowSurrogate() ? offset - 1 : offset;
    // Asked from past the whole code point at the offset: ICU moves a position inside a surrogate
    // pair back to its start, which would skip a character that starts at the offset.
    const bool pair = text[offset].isHighSurrogate() && offset + 1 < text.size() && text[offset + 1].isLowSurrogate();
    const qsizetype past = offset + (pair ? 2 : 1);
    return withText(*iterator, text, [&](icu::BreakIterator& characters) {
        return qsizetype(qMax(characters.preceding(int32_t(past)), 0));
    });
}

char32_t codePointAt(QStringView text, qsizetype index)
{
    const QChar unit = text[index];
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[index + 1]);
    return unit.unicode();
}

bool isWhiteSpaceBeyondAscii(char32_t scalar)
{
    return u_isUWhiteSpace(UChar32(scalar));
}

bool isHorizontalWhiteSpace(char32_t scalar)
{
    if (scalar < 0x80)
        return scalar == U' ' || scalar == U'\t';
    return scalar == U'\t' || u_charType(UChar32(scalar)) == U_SPACE_SEPARATOR;
}

bool isLetter(char32_t scalar)
{
    if (scalar < 0x80)
        return (scalar >= U'a' && scalar <= U'z') || (scalar >= U'A' && scalar <= U'Z');
    return u_isalpha(UChar32(scalar));
}

bool containsLetter(QStringView text)
{
    bool found = false;
    forEachScalar(text, [&](char32_t scalar) { found = found || isLetter(scalar); });
    return found;
}

bool isDecimalDigit(char32_t scalar)
{
    if (scalar < 0x80)
        return scalar >= U'0' && scalar <= U'9';
    return u_charType(UChar32(scalar)) == U_DECIMAL_DIGIT_NUMBER;
}

bool isLetterOrNumber(char32_t scalar)
{
    return (U_GET_GC_MASK(UChar32(scalar)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool isControl(char32_t scalar)
{
    return u_charType(UChar32(scalar)) == U_CONTROL_CHAR;
}

Span trimmedSpan(QStringView text, Span span)
{
    qsizetype start = span.location;
    qsizetype end = span.end();
    const auto blank = [&](qsizetype i) {
        const char16_t unit = text[i].unicode();
        return !isUnpairedOrUnit(unit) && isWhiteSpace(unit);
    };
    while (start < end && blank(start))
        ++start;
    while (end > start && blank(end - 1))
        --end;
    return {start, end - start};
}

QStringView trimmed(QStringView text)
{
    const Span span = trimmedSpan(text, {0, text.size()});
    return text.mid(span.location, span.length);
}

QStringView trimmedHorizontally(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && !text[start].isSurrogate() && isHorizontalWhiteSpace(text[start].unicode()))
        ++start;
    while (end > start && !text[end - 1].isSurrogate() && isHorizontalWhiteSpace(text[end - 1].unicode()))
        --end;
    return text.mid(start, end - start);
}

QString nfc(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text.toString();
    const icu::UnicodeString normalized = normalizer->normalize(alias(text), status);
    return U_SUCCESS(status) ? fromIcu(normalized) : text.toString();
}

QString lowercasedRoot(QStringView text)
{
    icu::UnicodeString copy(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    copy.toLower(icu::Locale::getRoot());
    return fromIcu(copy);
}

bool canonicallyEqual(QStringView a, QStringView b)
{
    return a == b || nfc(a) == nfc(b);
}

bool canonicallyEqualOptional(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a.has_value() == b.has_value() && (!a || canonicallyEqual(*a, *b));
}

QString searchFolded(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(alias(text), status) : icu::UnicodeString();
    if (U_FAILURE(status))
        decomposed = icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    // The marks go in one pass over the buffer: the sidebar folds every draft at each search.
    const UChar* source = decomposed.getBuffer();
    const int32_t length = decomposed.length();
    icu::UnicodeString stripped;
    UChar* kept = stripped.getBuffer(std::max(length, int32_t(1)));
    if (!kept) {
        decomposed.foldCase();
        return fromIcu(decomposed);
    }
    int32_t keptLength = 0;
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 scalar = 0;
        U16_NEXT(source, i, length, scalar);
        if (scalar < 0x80 || u_charType(scalar) != U_NON_SPACING_MARK)
            for (int32_t unit = start; unit < i; ++unit)
                kept[keptLength++] = source[unit];
    }
    stripped.releaseBuffer(keptLength);
    stripped.foldCase();
    return fromIcu(stripped);
}

QStringList splitAtWhiteSpace(QStringView text)
{
    QStringList pieces;
    qsizetype pieceStart = -1;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t scalar = codePointAt(text, i);
        if (isWhiteSpace(scalar)) {
            if (pieceStart >= 0)
                pieces.append(text.mid(pieceStart, i - pieceStart).toString());
            pieceStart = -1;
        } else if (pieceStart < 0) {
            pieceStart = i;
        }
        i += scalar > 0xFFFF ? 2 : 1;
    }
    if (pieceStart >= 0)
        pieces.append(text.mid(pieceStart).toString());
    return pieces;
}

std::optional<QString> englishLanguageName(QStringView code)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        icu::Locale::forLanguageTag(code.toString().replace(QLatin1Char('_'), QLatin1Char('-')).toStdString(), status);
    if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0')
        return std::nullopt;
    icu::UnicodeString name;
    locale.getDisplayLanguage(icu::Locale::getEnglish(), name);
    const QString result = fromIcu(name);
    // ICU gives the code back when it has no name for it.
    if (result.isEmpty() || result == QString::fromLatin1(locale.getLanguage()))
        return std::nullopt;
    return result;
}

}  // namespace icu_text
