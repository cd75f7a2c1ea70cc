/*
 * Tests the diff between an original text and its replacement, from the matching of tokens up to
 * the runs and spans a card shows. The token matcher is compared with a plain full-table version
 * on random lists, then held to limits on band width, cells and work. Above it, the diff cuts
 * texts into tokens, groups the unmatched ones into runs and gives up when too little matches. The
 * last test covers labels that turn counted positions into words.
 */
#include "review/suggestion_diff.h"

#include "review/token_matching.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using EditKind = EditRun::Kind;
using SuggestionDiff::cardChangedRanges;
using SuggestionDiff::cardDiffRuns;
using SuggestionDiff::diffTokens;
using SuggestionDiff::suggestionDiffRuns;

namespace {

// The matching as written: the whole (n + 1) × (m + 1) table of suffix matches, then the walk.
InlineIssueSplitter::TokenPairs fullTablePairs(const std::vector<QString>& a, const std::vector<QString>& b)
{
    // Serves as the reference for commonTokens: slow and large, but simple enough to check by eye.
    // cell[i][j] holds the length of the longest match between the tokens of a from i on and those
    // of b from j on.
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // The extra row and column stay 0, for an empty rest of a or b, so the lookups at i + 1 and j
    // + 1 need no bounds check.
    std::vector<std::vector<int>> cell(n + 1, std::vector<int>(m + 1, 0));
    // Runs backwards because a cell needs its neighbours below, to the right and on the diagonal
    // filled first.
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            cell[i][j] = a[i] == b[j] ? cell[i + 1][j + 1] + 1 : std::max(cell[i + 1][j], cell[i][j + 1]);
    InlineIssueSplitter::TokenPairs pairs;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            pairs.emplace_back(i, j);
            ++i;
            ++j;
        } else if (cell[i + 1][j] >= cell[i][j + 1]) {
            // Reached on a tie too, since the comparison is >=: the token of a is skipped first.
            // The real matcher must break ties the same way, or its pairs would differ at equal
            // length.
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

std::vector<QStringView> viewsOf(const std::vector<QString>& texts)
{
    // The views point into texts and copy nothing, so the vector passed in must outlive them.
    return {texts.begin(), texts.end()};
}

QStringList tokenTextsOf(const QString& text)
{
    QStringList texts;
    for (const auto& token : diffTokens(text))
        texts << text.mid(token.location, token.length);
    return texts;
}

EditRun kept(const QString& text)
{
    return {text, EditKind::kept};
}
EditRun out(const QString& text)
{
    return {text, EditKind::takenOut};
}
EditRun in(const QString& text)
{
    return {text, EditKind::putIn};
}

QStringList spanTexts(const QString& text, const std::vector<icu_text::Span>& spans)
{
    QStringList texts;
    for (const auto& span : spans)
        texts << text.mid(span.location, span.length);
    return texts;
}

}  // namespace

TEST(TokenMatching, PairsEqualThoseOfTheFullTableOnRandomLists)
{
    // Small alphabets make many ties, so the walk's choice among equally long matches is tested;
    // long lists with a few edits take the banded path with its kept rows and rebuilt blocks.
    QRandomGenerator random(20261216);
    // Draws single letters starting at a; an alphabet of 3 gives a, b and c. The bound must be at
    // least 1, which the 1 + in the alphabet below ensures.
    const auto randomTokens = [&](int length, int alphabet) {
        std::vector<QString> tokens;
        for (int t = 0; t < length; ++t)
            tokens.push_back(QString(QChar(u'a' + random.bounded(alphabet))));
        return tokens;
    };
    for (int round = 0; round < 600; ++round) {
        // Every third round has 1 to 3 letters, the others 1 to 12, so lists with many repeats and
        // lists with few are both covered.
        const int alphabet = 1 + random.bounded(round % 3 == 0 ? 3 : 12);
        // bounded leaves out its upper end: the first 400 rounds use 0 to 39 tokens, empty lists
        // included, and the last 200 up to 399.
        std::vector<QString> a = randomTokens(random.bounded(round < 400 ? 40 : 400), alphabet);
        std::vector<QString> b;
        if (round % 2 == 0) {
            b = randomTokens(random.bounded(round < 400 ? 40 : 400), alphabet);
        } else {
            b = a;  // a few edits of a
            // At most five edits, and possibly none, which leaves two equal lists.
            for (int edit = random.bounded(6); edit > 0; --edit) {
                const int at = b.empty() ? 0 : random.bounded(int(b.size()));
                switch (random.bounded(3)) {
                // The length is at least 1, so front() has a token to return. The wider alphabet
                // can bring in letters that a does not have.
                case 0: b.insert(b.begin() + at, randomTokens(1 + random.bounded(3), alphabet + 2).front()); break;
                case 1:
                    if (!b.empty())
                        b.erase(b.begin() + at);
                    break;
                default:
                    // The letters of a end at l, so z matches nothing there and is a true
                    // replacement.
                    if (!b.empty())
                        b[std::size_t(at)] = QStringLiteral("z");
                    break;
                }
            }
        }
        // The seed is fixed, so a failing round number points to the same lists on the next run.
        ASSERT_EQ(InlineIssueSplitter::commonTokens(viewsOf(a), viewsOf(b)), fullTablePairs(a, b)) << "round " << round;
    }
}

TEST(TokenMatching, TiesSkipTheOldTokenAndEqualTokensPairAtOnce)
{
    const auto pairs = [](std::vector<QString> a, std::vector<QString> b) {
        return InlineIssueSplitter::commonTokens(viewsOf(a), viewsOf(b));
    };
    using Pairs = InlineIssueSplitter::TokenPairs;
    // Matching a or matching b gives length 1 either way. The tie skips the old a, so the old b at
    // 1 pairs with the new b at 0.
    EXPECT_EQ(pairs({"a", "b"}, {"b", "a"}), (Pairs{{1, 0}}));
    EXPECT_EQ(pairs({"a"}, {"a", "a"}), (Pairs{{0, 0}}));  // not the common suffix's token
    EXPECT_EQ(pairs({"a", "a"}, {"a"}), (Pairs{{0, 0}}));
    EXPECT_EQ(pairs({}, {"a"}), Pairs{});
}

TEST(TokenMatching, CanonicallyEqualTokensMatchAndCaseMatters)
{
    // The first words are the same é written as one code point and as e with a combining accent.
    // They pair although their code units differ, while The and the do not.
    const std::vector<QString> a{QStringLiteral("caf\u00e9"), QStringLiteral("The")};
    const std::vector<QString> b{QStringLiteral("cafe\u0301"), QStringLiteral("the")};
    EXPECT_EQ(InlineIssueSplitter::commonTokens(viewsOf(a), viewsOf(b)), (InlineIssueSplitter::TokenPairs{{0, 0}}));
}

TEST(TokenMatching, LongTextsWithFewEditsUseANarrowBand)
{
    std::vector<QString> a;
    // The same number returns every 97 tokens, so there are many equal tokens far apart that could
    // be paired wrongly.
    for (int t = 0; t < 5000; ++t)
        a.push_back(QString::number(t % 97));
    std::vector<QString> b = a;
    b[100] = QStringLiteral("x");
    b.erase(b.begin() + 2500);
    b.insert(b.begin() + 4000, QStringLiteral("y"));
    InlineIssueSplitter::MatchingCost cost;
    const auto pairs = InlineIssueSplitter::commonTokens(viewsOf(a), viewsOf(b), &cost);
    // The replaced token and the erased one lose a pair each, and the inserted y costs none: 5000
    // - 2 = 4998.
    EXPECT_EQ(pairs.size(), 4998u);
    EXPECT_LE(cost.bandWidth, 40);
    // The whole table would have about 25,000,000 cells; the limit is a hundredth of that,
    // 250,000.
    EXPECT_LT(cost.peakCells, std::size_t(5000) * 5000 / 100);
}

TEST(SuggestionDiff, Tokens)
{
    // An apostrophe between letters belongs to the word, but at a word's edge it is a token of its
    // own. Whitespace gives no token. A thumb with its skin tone and a letter with its combining
    // accent stay whole.
    const std::vector<std::pair<QString, QStringList>> cases{
        {QStringLiteral("don\u2019t"), {QStringLiteral("don\u2019t")}},
        {QStringLiteral("'tis"), {"'", "tis"}},
        {QStringLiteral("dogs'"), {"dogs", "'"}},
        {QStringLiteral("Hello, world!"), {"Hello", ",", "world", "!"}},
        {QStringLiteral("e-mail"), {"e", "-", "mail"}},
        {QStringLiteral("  \n\t"), {}},
        {QStringLiteral("x2 \U0001F44D\U0001F3FD!"), {"x2", QStringLiteral("\U0001F44D\U0001F3FD"), "!"}},
        {QStringLiteral("cafe\u0301s"), {QStringLiteral("cafe\u0301s")}},
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(tokenTextsOf(text), tokens) << text.toStdString();
}

TEST(SuggestionDiff, RunsOfTheWorkedExamplesAndEdges)
{
    // In the second example 2 of the original's 3 tokens match, about 0.67, which is enough;
    // measured against the replacement's 4 it would be 0.5. A changed stretch is one run with its
    // inner blanks, as in "are now", and blanks at its edges stay in the kept runs.
    const std::vector<std::tuple<QString, QString, std::vector<EditRun>>> cases{
        {"She dont like apples.",
         "She doesn't like apples.",
         {kept("She "), out("dont"), kept(" "), in("doesn't"), kept(" like apples.")}},
        {"We is here", "We are now here", {kept("We "), out("is"), kept(" "), in("are now"), kept(" here")}},
        {"a b c", "a c", {kept("a "), out("b"), kept(" c")}},
        {"cat sat", "the cat sat", {in("the"), kept(" cat sat")}},
        {" same  text ", " same  text ", {kept(" same  text ")}},
        {"", " new words ", {kept(" "), in("new words"), kept(" ")}},
        {"  ", "new", {in("new")}},
        {"one two three four five", "one two three 4 5", {kept("one two three "), out("four five"), kept(" "), in("4 5")}},
    };
    for (const auto& [original, replacement, runs] : cases) {
        const auto result = suggestionDiffRuns(original, replacement);
        // Stops here when the diff gave up, as the next check dereferences the result.
        ASSERT_TRUE(result) << original.toStdString();
        EXPECT_EQ(*result, runs) << original.toStdString() << " → " << replacement.toStdString();
    }
}

TEST(SuggestionDiff, GivesUpBelowSixtyPercentOrForAnEmptyReplacement)
{
    EXPECT_FALSE(suggestionDiffRuns(QStringLiteral("anything"), QString()));
    EXPECT_TRUE(suggestionDiffRuns(QStringLiteral("a b c d e"), QStringLiteral("a b c x y")));  // 3 of 5
    EXPECT_FALSE(suggestionDiffRuns(QStringLiteral("a b c d e"), QStringLiteral("a b x y z")));  // 2 of 5
    EXPECT_FALSE(suggestionDiffRuns(QStringLiteral("The cat"), QStringLiteral("the dog")));  // case matters
    // The curly and the straight apostrophe make two different tokens, and as the word is the
    // whole text, 0 of 1 match.
    EXPECT_FALSE(suggestionDiffRuns(QStringLiteral("don\u2019t"), QStringLiteral("don't")));
}

TEST(SuggestionDiff, ChangedSpansOfTheCard)
{
    const QString shorter = QStringLiteral("We is here");
    const QString longer = QStringLiteral("We are now here");
    // The changed spans are positions in the second text, while firstTokenCount counts the first:
    // We, is and here make 3, of which We and here match.
    const auto forward = cardDiffRuns(shorter, longer);
    EXPECT_EQ(spanTexts(longer, forward.changed), QStringList{"are now"});
    EXPECT_EQ(forward.matched, 2);
    EXPECT_EQ(forward.firstTokenCount, 3);
    EXPECT_EQ(spanTexts(longer, cardChangedRanges(shorter, longer)), QStringList{"are now"});
    // With the arguments swapped the spans lie in the shorter text, which is how the taken-out
    // side is found.
    EXPECT_EQ(spanTexts(shorter, cardDiffRuns(longer, shorter).changed), QStringList{"is"});

    // A word and its comma make one span; an unchanged word between makes two.
    const QString fixed = QStringLiteral("one twice, three four five six");
    EXPECT_EQ(spanTexts(fixed, cardDiffRuns(QStringLiteral("one two three four five six"), fixed).changed),
              QStringList{"twice,"});
    const QString two = QStringLiteral("a X b Y c");
    EXPECT_EQ(spanTexts(two, cardDiffRuns(QStringLiteral("a b c"), two).changed), (QStringList{"X", "Y"}));

    EXPECT_TRUE(cardChangedRanges(QStringLiteral("same"), QStringLiteral("same")).empty());
    EXPECT_TRUE(cardChangedRanges(QStringLiteral("a b"), QString()).empty());
    // Differs from suggestionDiffRuns, which answers the same pair with a put-in run: a text of
    // blanks has no tokens to compare, so nothing is marked.
    EXPECT_TRUE(cardChangedRanges(QStringLiteral("  "), QStringLiteral("new")).empty());
    EXPECT_FALSE(cardChangedRanges(QStringLiteral("a b c d e"), QStringLiteral("a b c x y")).empty());  // 0.6
    EXPECT_TRUE(cardChangedRanges(QStringLiteral("a b c d e"), QStringLiteral("a b x y z")).empty());
}

TEST(SuggestionDiff, AReplyFarLargerThanItsTextIsNotMatched)
{
    using InlineIssueSplitter::commonTokensWithinBudget;
    // The budget bounds the work done, not a guess from the lengths: a long paragraph against its
    // fix is matched, two unlike lists of the same length are not (they would fill the whole table).
    std::vector<QString> paragraph;
    std::vector<QString> fixed;
    std::vector<QString> unlike;
    for (int i = 0; i < 10'000; ++i) {
        paragraph.push_back(QStringLiteral("w%1").arg(i));
        // One token in a hundred is changed, 100 of the 10,000, so the best match stays close to
        // the diagonal.
        fixed.push_back(i % 100 == 7 ? QStringLiteral("fix%1").arg(i) : paragraph.back());
        unlike.push_back(QStringLiteral("u%1").arg(i));
    }
    EXPECT_TRUE(commonTokensWithinBudget(viewsOf(paragraph), viewsOf(fixed)));
    EXPECT_FALSE(commonTokensWithinBudget(viewsOf(paragraph), viewsOf(unlike)));
    // The same pair that passed above fails under a budget of 1'000, so the limit and not the
    // texts decides.
    EXPECT_FALSE(commonTokensWithinBudget(viewsOf(paragraph), viewsOf(fixed), 1'000));
    // A short text against a reply of a million tokens: the diff gives up as for a rewrite.
    QString flood;
    for (int i = 0; i < 1'000'000; ++i)
        flood += u"w ";
    // The repeated w far outnumbers the twenty number words, so well over sixty percent of this
    // text could be matched in the flood. The share of matches alone would not turn this pair
    // down.
    const QString original = QStringLiteral("one two three four five six seven eight nine ten eleven twelve "
                                            "thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty "
                                            "w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w "
                                            "w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w w");
    EXPECT_FALSE(suggestionDiffRuns(original, flood));
    EXPECT_TRUE(cardChangedRanges(original, flood).empty());
}

TEST(StreamingCopy, CountedLabelsCountFromOne)
{
    // The index counts from 0 and the label from 1, so index 1 reads as 2. A total is printed as
    // given, even 0, and std::nullopt leaves out the "of" part.
    EXPECT_EQ(StreamingCopy::optionLabel(1, 3), QStringLiteral("Option 2 of 3"));
    EXPECT_EQ(StreamingCopy::sentenceWord(3, std::nullopt), QStringLiteral("Sentence 4"));
    EXPECT_EQ(StreamingCopy::sentenceWord(0, 0), QStringLiteral("Sentence 1 of 0"));
    EXPECT_EQ(StreamingCopy::wholeSelectionProposalWord(0, std::nullopt), QStringLiteral("Whole-selection proposal 1"));
}
