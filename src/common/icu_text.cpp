#include "common/icu_text.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace icu_text {

namespace {

// A read-only ICU view of Qt's UTF-16 (no copy).
icu::UnicodeString view(QStringView text)
{
    return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(QStringView pattern) : m_compiled(std::make_unique<Compiled>())
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    m_compiled->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString(view(pattern)), 0, parseError, status));
    if (U_FAILURE(status))
        m_compiled->pattern.reset();
}

Regex::~Regex() = default;

bool Regex::isValid() const { return m_compiled->pattern != nullptr; }

bool Regex::matchesWhole(QStringView text) const
{
    if (!isValid())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = view(text);
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->pattern->matcher(input, status));
    if (U_FAILURE(status))
        return false;
    const bool result = matcher->matches(status);
    return U_SUCCESS(status) && result;
}

namespace {

// Runs `attempt` (find, lookingAt, …) on a matcher of the text and returns its match.
template <typename Attempt>
std::optional<Match> firstMatch(const icu::RegexPattern& pattern, QStringView text, Attempt attempt)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = view(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(input, status));
    if (U_FAILURE(status) || !attempt(*matcher, status) || U_FAILURE(status))
        return std::nullopt;
    const auto start = matcher->start(status);
    const auto end = matcher->end(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Match{start, end};
}

} // namespace

std::optional<Match> Regex::find(QStringView text, qsizetype from) const
{
    if (!isValid() || from > text.size())
        return std::nullopt;
    return firstMatch(*m_compiled->pattern, text, [from](icu::RegexMatcher& matcher, UErrorCode& status) {
        return bool(matcher.find(int64_t(from), status));
    });
}

std::optional<Match> Regex::matchAtStart(QStringView text) const
{
    if (!isValid())
        return std::nullopt;
    return firstMatch(*m_compiled->pattern, text, [](icu::RegexMatcher& matcher, UErrorCode& status) {
        return bool(matcher.lookingAt(status));
    });
}

std::vector<Match> Regex::findAll(QStringView text) const
{
    std::vector<Match> matches;
    if (!isValid())
        return matches;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = view(text);
    std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->pattern->matcher(input, status));
    if (U_FAILURE(status))
        return matches;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const auto start = matcher->start(status);
        const auto end = matcher->end(status);
        if (U_FAILURE(status))
            break;
        matches.push_back({start, end});
    }
    return matches;
}

std::vector<qsizetype> characterBoundaries(QStringView text)
{
    std::vector<qsizetype> boundaries{0};
    if (text.isEmpty())
        return boundaries;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        // Without break rules, fall back to code points so that no surrogate pair is split.
        for (qsizetype i = 0; i < text.size();) {
            i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
            boundaries.push_back(i);
        }
        return boundaries;
    }
    const icu::UnicodeString input = view(text);
    iterator->setText(input);
    for (int32_t next = iterator->next(); next != icu::BreakIterator::DONE; next = iterator->next())
        boundaries.push_back(next);
    return boundaries;
}

qsizetype characterCount(QStringView text)
{
    return qsizetype(characterBoundaries(text).size()) - 1;
}

char32_t codePointAt(QStringView text, qsizetype index)
{
    const QChar unit = text[index];
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[index + 1]);
    return unit.unicode();
}

bool isWhiteSpace(char32_t codePoint) { return u_hasBinaryProperty(UChar32(codePoint), UCHAR_WHITE_SPACE); }

bool isLetterOrNumber(char32_t codePoint)
{
    const auto mask = U_GET_GC_MASK(UChar32(codePoint));
    return (mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool isHorizontalWhiteSpace(char32_t codePoint)
{
    return codePoint == U'\t' || u_charType(UChar32(codePoint)) == U_SPACE_SEPARATOR;
}

namespace {

template <typename Predicate>
QString trimmedBy(QStringView text, Predicate drop)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end) {
        const char32_t codePoint = codePointAt(text, start);
        if (!drop(codePoint))
            break;
        start += codePoint > 0xFFFF ? 2 : 1;
    }
    while (end > start) {
        const qsizetype last = (end - 2 >= start && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate())
            ? end - 2 : end - 1;
        if (!drop(codePointAt(text, last)))
            break;
        end = last;
    }
    return text.mid(start, end - start).toString();
}

} // namespace

QString trimmedWhiteSpace(QStringView text) { return trimmedBy(text, isWhiteSpace); }

QString trimmedHorizontalWhiteSpace(QStringView text) { return trimmedBy(text, isHorizontalWhiteSpace); }

namespace {
QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
} // namespace

QString lowercased(QStringView text)
{
    icu::UnicodeString copy(view(text));
    copy.toLower(icu::Locale::getRoot());
    return fromIcu(copy);
}

QString composed(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text.toString();
    const icu::UnicodeString result = nfc->normalize(view(text), status);
    return U_FAILURE(status) ? text.toString() : fromIcu(result);
}

bool canonicallyEqual(QStringView a, QStringView b)
{
    return a == b || composed(a) == composed(b);
}

bool canonicallyEqualOptional(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a.has_value() == b.has_value() && (!a || canonicallyEqual(*a, *b));
}

QString searchFolded(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(view(text), status) : icu::UnicodeString(view(text));
    if (U_FAILURE(status))
        decomposed = icu::UnicodeString(view(text));
    icu::UnicodeString stripped;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 codePoint = decomposed.char32At(i);
        if (u_charType(codePoint) != U_NON_SPACING_MARK)
            stripped.append(codePoint);
        i += U16_LENGTH(codePoint);
    }
    stripped.foldCase();
    return fromIcu(stripped);
}

bool isControl(char32_t codePoint) { return u_charType(UChar32(codePoint)) == U_CONTROL_CHAR; }

QStringList splitAtWhiteSpace(QStringView text)
{
    QStringList pieces;
    qsizetype pieceStart = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        const char32_t codePoint = codePointAt(text, i);
        const qsizetype width = codePoint > 0xFFFF ? 2 : 1;
        if (isWhiteSpace(codePoint)) {
            if (pieceStart >= 0)
                pieces.append(text.mid(pieceStart, i - pieceStart).toString());
            pieceStart = -1;
        } else if (pieceStart < 0) {
            pieceStart = i;
        }
        i += width;
    }
    if (pieceStart >= 0)
        pieces.append(text.mid(pieceStart).toString());
    return pieces;
}

} // namespace icu_text
