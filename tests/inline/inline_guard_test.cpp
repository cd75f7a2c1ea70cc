#include "inline/inline_guard.h"

#include <gtest/gtest.h>

namespace {

using InlineGuard::Mark;

// The mark of `original` at its first place in `text`.
Mark markOf(QStringView text, const QString& original, const QString& replacement)
{
    return {text.indexOf(original), original.size(), original, replacement};
}

bool passes(QStringView text, const QString& original, const QString& replacement, bool englishRules = true)
{
    return !InlineGuard::vet({markOf(text, original, replacement)}, text, englishRules).empty();
}

}  // namespace

TEST(InlineGuard, MarksThatDoNotFitOrOverlapAreDroppedAndPositionsComeBackAscending)
{
    const QString text = u"abcdefghij klm"_qs;
    EXPECT_TRUE(InlineGuard::vet({}, text, true).empty());
    EXPECT_TRUE(InlineGuard::vet({{0, 0, QString(), u"x"_qs}}, text, true).empty());
    EXPECT_TRUE(InlineGuard::vet({{12, 5, u"lm"_qs, u"x"_qs}}, text, true).empty());  // past the end
    EXPECT_TRUE(InlineGuard::vet({{0, 3, u"abd"_qs, u"x"_qs}}, text, true).empty());  // text differs
    EXPECT_TRUE(InlineGuard::vet({{0, 3, u"abc"_qs, u"abc"_qs}}, text, true).empty());  // no change
    // Visited by location, earlier wins; touching marks both pass; input positions ascending.
    const std::vector<Mark> marks = {{5, 2, u"fg"_qs, u"FG"_qs}, {3, 4, u"defg"_qs, u"x"_qs}, {0, 5, u"abcde"_qs, u"y"_qs}};
    EXPECT_EQ(InlineGuard::vet(marks, text, false), (std::vector<std::size_t>{0, 2}));
}

TEST(InlineGuard, ProtectedSpansDigitsLineBreaksAndProportion)
{
    const struct {
        QString text, original, replacement;
        bool passes;
    } cases[] = {
        {u"run `make al` now"_qs, u"al"_qs, u"all"_qs, false},
        {u"see www.exmaple.com today"_qs, u"exmaple"_qs, u"example"_qs, false},
        {u"see https://a.b/teh today"_qs, u"teh"_qs, u"the"_qs, false},
        {u"mail jon@exmaple.org now"_qs, u"jon"_qs, u"John"_qs, false},
        {u"thanks @jonh and #teh"_qs, u"teh"_qs, u"the"_qs, false},
        {u"thanks to@jonh now"_qs, u"thanks to"_qs, u"thanks, to"_qs, true},  // ends where the mention begins
        {u"on 5 May we met."_qs, u"5 May"_qs, u"May 5"_qs, true},
        {u"we had 3 cats."_qs, u"3"_qs, u"three"_qs, false},
        {u"we had 1,000 cats."_qs, u"1,000"_qs, u"1000"_qs, false},
        {u"we saw teh cat."_qs, u"teh"_qs, QString(26, u'a'), true},
        {u"we saw teh cat."_qs, u"teh"_qs, QString(27, u'a'), false},
        {u"we saw teh cat."_qs, u"teh"_qs, u"the\ncat"_qs, false},
        {u"we saw teh cat."_qs, u"teh"_qs, u"the\u2028cat"_qs, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passes(c.text, c.original, c.replacement), c.passes) << c.text.toStdString();
}

TEST(InlineGuard, CapitalsOnFragmentsNamesAndNonASCIIWords)
{
    const struct {
        QString text, original, replacement;
        bool english, passes;
    } cases[] = {
        {u"hello there"_qs, u"hello"_qs, u"Hello"_qs, true, false},  // a fragment keeps its small letter
        {u"hello there. how are you?"_qs, u"hello"_qs, u"Hello"_qs, true, true},
        {u"hello there"_qs, u"hello"_qs, u"Hi"_qs, true, true},
        {u"We met John today."_qs, u"met John"_qs, u"met john"_qs, true, false},
        {u"We met John today."_qs, u"met John"_qs, u"met john"_qs, false, true},
        {u"The cat sat."_qs, u"The cat"_qs, u"A cat"_qs, true, true},  // opens its sentence
        {u"so i think I'm right."_qs, u"I'm"_qs, u"I am"_qs, true, true},
        {u"so i think."_qs, u"i"_qs, u"I"_qs, true, true},
        {u"a cafe here."_qs, u"cafe"_qs, u"caf\u00e9"_qs, true, false},
        {u"a cafe here."_qs, u"cafe"_qs, u"caf\u00e9"_qs, false, true},
        {u"a na\u00efve plan."_qs, u"na\u00efve"_qs, u"naive"_qs, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passes(c.text, c.original, c.replacement, c.english), c.passes)
            << c.text.toStdString() << " / " << c.original.toStdString();
    EXPECT_EQ(InlineGuard::nonASCIIWords(u"the cafe\u0301 and Stra\u00dfe or don't"), u"caf\u00e9 Stra\u00dfe"_qs);
}
