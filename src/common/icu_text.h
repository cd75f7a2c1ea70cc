#pragma once
// ICU on Qt text: regular expressions in ICU syntax and character (grapheme cluster) boundaries,
// both working on UTF-16 so that every offset is a QString offset.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace icu_text {

// One match of a pattern: UTF-16 offsets into the searched text.
struct Match {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype length() const { return end - start; }
};

// A compiled ICU regular expression. A pattern that does not compile matches nothing.
class Regex {
public:
    explicit Regex(QStringView pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool isValid() const;
    // The whole text matches.
    bool matchesWhole(QStringView text) const;
    // The first match at or after `from`.
    std::optional<Match> find(QStringView text, qsizetype from = 0) const;
    // The match that starts at the start of the text, if any (lookingAt).
    std::optional<Match> matchAtStart(QStringView text) const;
    // Every match, left to right.
    std::vector<Match> findAll(QStringView text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
};

// Offsets at which characters (extended grapheme clusters) start, followed by the text's length.
// An empty text gives {0}.
std::vector<qsizetype> characterBoundaries(QStringView text);
// The number of characters of a text.
qsizetype characterCount(QStringView text);

// Unicode properties of the code point that starts at `index` (a whole surrogate pair).
char32_t codePointAt(QStringView text, qsizetype index);
bool isWhiteSpace(char32_t codePoint);      // the White_Space property
bool isLetterOrNumber(char32_t codePoint);  // general categories L* and N*

// The text without white space (the White_Space property: spaces, tabs and line breaks) at
// either end.
QString trimmedWhiteSpace(QStringView text);
// The text without horizontal white space (space separators and the tab) at either end; line
// breaks stay.
QString trimmedHorizontalWhiteSpace(QStringView text);
bool isHorizontalWhiteSpace(char32_t codePoint);

// Locale-independent full lower-casing (the root locale's rules).
QString lowercased(QStringView text);
// Canonical composition (NFC).
QString composed(QStringView text);

// Equal as Unicode canonical equivalents (the same NFC form).
bool canonicallyEqual(QStringView a, QStringView b);
bool canonicallyEqualOptional(const std::optional<QString>& a, const std::optional<QString>& b);

// A form for case- and diacritic-insensitive containment: decomposed, without combining marks,
// case-folded.
QString searchFolded(QStringView text);
bool isControl(char32_t codePoint);  // general category Cc

// The text split at runs of white space (the White_Space property), without empty pieces.
QStringList splitAtWhiteSpace(QStringView text);

} // namespace icu_text
