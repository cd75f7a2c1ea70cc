#pragma once
// Vets the fixes of one paragraph before any underline shows: a fix may not touch a code span, a
// web or e-mail address, a mention or a hashtag, change a number, capitalise a fragment, pull in
// a line break or rewrite far more than it claims; with English rules it may also not change a
// name inside a sentence nor respell words with accented or non-Latin letters. Main thread.

#include "common/icu_text.h"
#include "inline/inline_issue.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace InlineGuard {

struct Mark {
    qint64 location = 0;  // UTF-16 units in the paragraph text
    qint64 length = 0;
    QString original;
    QString replacement;
    friend bool operator==(const Mark&, const Mark&) = default;
};

// The positions (into `marks`) of the marks that pass, ascending.
std::vector<std::size_t> vet(const std::vector<Mark>& marks, QStringView text, bool englishRules);
// The texts of all matches, in order, leaving out matches that split a character.
std::vector<QString> matchedTexts(const icu_text::Regex& pattern, QStringView text);
// A capitalised word inside a sentence (not "I" or its contractions) comes through the fix as a
// whole word; `sentences` are the trimmed sentence ranges of `text`.
bool keepsCapitalisedWords(QStringView text, const std::vector<SuggestionRange>& sentences, qint64 location, QStringView original,
                           QStringView replacement);
// The words that hold a letter beyond plain ASCII, in order, joined with one space.
QString nonASCIIWords(QStringView text);

}  // namespace InlineGuard
