/*
 * Checks the Unicode text helpers: regular expressions, character boundaries, trimming,
 * normalisation, case and search folding. A Span is a location and a length in UTF-16 units, the
 * units of QString, so an emoji outside the basic plane takes two and shifts all later offsets.
 * The inputs therefore mix surrogate pairs, combining marks and unusual spaces with plain letters.
 */
#include "common/icu_text.h"

#include <gtest/gtest.h>

using icu_text::Span;

TEST(IcuText, RegexMatchesAsUtf16Spans)
{
    static const icu_text::Regex word(u"\\w+");
    const QString text = QString::fromUtf8("\U0001F600 caf\u00E9 ok");
    // The emoji fills units 0 and 1 and the space unit 2, so the word starts at 3. It is four
    // units long because its é is a single precomposed one.
    EXPECT_EQ(word.firstMatch(text), (Span{3, 4}));
    EXPECT_EQ(word.allMatches(text), (std::vector<Span>{{3, 4}, {8, 2}}));
    EXPECT_FALSE(word.firstMatch(u"  "));
    // Inside a region the expression still sees the text around it.
    static const icu_text::Regex mention(u"(?<![\\w@])@[a-z]+");
    // The region {1, 3} holds exactly "@bc", which would match by itself. The lookbehind sees the
    // "a" before the region and rejects it; in the next line a space stands there instead.
    EXPECT_TRUE(mention.allMatches(u"a@bc @de", {1, 3}).empty());
    EXPECT_EQ(mention.allMatches(u"a@bc @de", {5, 3}), (std::vector<Span>{{5, 3}}));
    // Anchored at the start, and over the whole text.
    EXPECT_EQ(word.matchAtStart(u"ab cd"), (Span{0, 2}));
    // There is a word at offset 1, but matchAtStart must not search ahead for it.
    EXPECT_FALSE(word.matchAtStart(u" ab"));
    EXPECT_TRUE(word.matchesWhole(u"abc"));
    EXPECT_FALSE(word.matchesWhole(u"abc "));
    // The expression was last used for a whole-text match; an ordinary search on the same object
    // must not inherit that.
    EXPECT_EQ(word.firstMatch(u"ab cd"), (Span{0, 2}));
}

TEST(IcuText, RegexGroupsLinesAndReplacement)
{
    // "^" at every line start, a group that takes no part is none.
    static const icu_text::Regex item(u"^(?:(-)|(\\d+)\\.) (\\w+)", icu_text::Regex::Option::multiline);
    // Line two begins at unit 4, so its number is {4, 1} and, after the dot and space, its word is
    // {7, 2}. The line "x" has no marker and gives no match.
    const auto matches = item.allGroupMatches(u"- a\n2. bc\nx");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].span, (Span{0, 3}));
    EXPECT_EQ(matches[0].group(1), (Span{0, 1}));
    EXPECT_EQ(matches[0].group(2), std::nullopt);
    EXPECT_EQ(matches[1].group(2), (Span{4, 1}));
    EXPECT_EQ(matches[1].group(3), (Span{7, 2}));
    // A group number beyond the three in the pattern gives none rather than an error.
    EXPECT_EQ(matches[1].group(9), std::nullopt);
    static const icu_text::Regex startOnly(u"^x");
    // Without the multiline option "^" holds only at the start of the text, not after a line feed.
    EXPECT_FALSE(startOnly.firstGroupMatch(u"a\nx"));
    EXPECT_EQ(item.firstGroupMatch(u"z\n- q")->span, (Span{2, 3}));
    const QString text = QStringLiteral("- a\n2. bc");
    // Each match is replaced by its third group, and the line feed between the matches stays.
    EXPECT_EQ(item.replacingMatches(
                  text, [&](const icu_text::Regex::Match& m) { return text.mid(m.group(3)->location, m.group(3)->length); }),
              QStringLiteral("a\nbc"));
}

TEST(IcuText, CharactersScalarsAndWhiteSpace)
{
    const QString text = QString::fromUtf8("e\u0301\U0001F1EB\U0001F1F7x");
    // The letter with its accent takes units 0 and 1, the flag's two surrogate pairs 2 to 5, and x
    // unit 6. Both ends are listed, so there is one boundary more than there are characters.
    EXPECT_EQ(icu_text::graphemeBoundaries(text), (std::vector<qsizetype>{0, 2, 6, 7}));
    EXPECT_EQ(icu_text::graphemeCount(text), 3);
    // Offset 4 falls between the two halves of the flag, so the answer goes back to the flag's
    // start.
    EXPECT_EQ(icu_text::graphemeBoundaryAtOrBefore(text, 4), 2);
    // A character that starts at the offset with a surrogate pair is not skipped.
    EXPECT_EQ(icu_text::graphemeBoundaryAtOrBefore(text, 2), 2);
    EXPECT_EQ(icu_text::graphemeBoundaryAtOrBefore(QString::fromUtf8("a😀b"), 1), 1);
    EXPECT_EQ(icu_text::graphemeBoundaryAtOrBefore(QString::fromUtf8("a😀b"), 2), 1);
    std::vector<char32_t> scalars;
    // The unpaired surrogate must be passed on as its own value, neither dropped nor replaced.
    icu_text::forEachScalar(QString::fromUtf8("a\U0001F600") + QChar(0xD800), [&](char32_t s) { scalars.push_back(s); });
    EXPECT_EQ(scalars, (std::vector<char32_t>{U'a', U'\U0001F600', char32_t(0xD800)}));
    EXPECT_EQ(icu_text::trimmed(u"\u00A0\u2028 a b\u3000\n"), u"a b");
    // Trimming stops at the line feed, so the space in front of it is kept.
    EXPECT_EQ(icu_text::trimmedHorizontally(u"\t a \n"), u"a \n");
    EXPECT_TRUE(icu_text::containsLetter(u"12 ж"));
    EXPECT_FALSE(icu_text::containsLetter(u"12.5 %"));
    EXPECT_EQ(icu_text::codePointAt(QString::fromUtf8("a\U0001F600"), 1), U'\U0001F600');
    EXPECT_TRUE(icu_text::isLetterOrNumber(U'\u0663'));
    EXPECT_FALSE(icu_text::isLetterOrNumber(U'-'));
    EXPECT_TRUE(icu_text::isControl(U'\u0007'));
    // U+200B is a format character, which Unicode keeps apart from the control characters.
    EXPECT_FALSE(icu_text::isControl(U'\u200B'));
    // The no-break space separates too, and white space at the ends or in runs yields no empty
    // parts.
    EXPECT_EQ(icu_text::splitAtWhiteSpace(QString::fromUtf8(" a\u00A0b\n\U0001F600  ")),
              (QStringList{u"a"_qs, u"b"_qs, QString::fromUtf8("\U0001F600")}));
}

TEST(IcuText, NormalisationCaseAndLanguageNames)
{
    EXPECT_EQ(icu_text::nfc(u"e\u0301"), u"\u00E9");
    EXPECT_EQ(icu_text::lowercasedRoot(u"İSTANBUL ÄÖ"), u"i\u0307stanbul äö");
    EXPECT_EQ(icu_text::englishLanguageName(u"de"), u"German");
    EXPECT_EQ(icu_text::englishLanguageName(u"zh_Hant"), u"Chinese");
    EXPECT_EQ(icu_text::englishLanguageName(u"qqq"), std::nullopt);
    EXPECT_TRUE(icu_text::canonicallyEqual(u"e\u0301", u"\u00E9"));
    EXPECT_FALSE(icu_text::canonicallyEqual(u"e", u"\u00E9"));
    EXPECT_TRUE(icu_text::canonicallyEqualOptional(std::nullopt, std::nullopt));
    // A string that is present but empty is not the same as no string.
    EXPECT_FALSE(icu_text::canonicallyEqualOptional(QString(), std::nullopt));
    // Folding can change the length, as ß becomes ss, so offsets in the folded text do not carry
    // over to the original.
    EXPECT_EQ(icu_text::searchFolded(u"Cr\u00C8ME Stra\u00DFe"), u"creme strasse");
}

TEST(IcuText, SearchFoldingDropsMarksAndKeepsEveryOtherUnit)
{
    // Accents go whether they are precomposed or separate marks, and text made of marks alone
    // folds to nothing.
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},
        {QStringLiteral("Cafe\u0301 \u00C5NGSTR\u00D6M"), QStringLiteral("cafe angstrom")},
        {QStringLiteral("\U0001F600 Smile"), QStringLiteral("\U0001F600 smile")},  // outside the basic plane: both units kept
        {QStringLiteral("a") + QChar(0xD800) + QChar(u'B'), QStringLiteral("a") + QChar(0xD800) + QChar(u'b')},  // a lone surrogate stays
        {QStringLiteral("\u0301\u0308"), QString()},  // marks alone
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(icu_text::searchFolded(text), folded) << text.toStdString();
}
