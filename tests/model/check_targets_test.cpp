/*
 * Pins down how a text is cut into sentences or structured items for checking, how protected spans
 * are hidden and put back, and where an oversized text must be cut. A CheckTargets holds targets
 * with ranges in the original text and, for structured texts, items with their masks;
 * unmaskReplacement uses these to accept or reject a reply. The size tests lead from single
 * estimates up to sizeLimit, which gives nothing for a text that fits and otherwise the length of
 * its longest fitting prefix. Of the flags after the text, the first keeps sentences together and
 * the second ignores structure.
 */
#include "model/check_targets.h"

#include "model/check_size_limits.h"

#include <gtest/gtest.h>

using Kind = ContentBlocks::Block::Kind;

namespace {

// Joins kind and text so that one comparison checks both. The items must be present, so callers
// assert that first unless the text is known to be structured.
std::vector<QString> itemTexts(const CheckTargets& targets)
{
    std::vector<QString> texts;
    for (const auto& item : *targets.items)
        texts.push_back(item.kind + u':' + item.text);
    return texts;
}

TEST(CheckTargets, PlainParagraphsAreCheckedAsSentences)
{
    const CheckTargets targets(u"One here. Two there.\n\nThree.", false, false);
    EXPECT_FALSE(targets.items);
    EXPECT_TRUE(targets.masks.empty());
    ASSERT_EQ(targets.targets.size(), 3u);
    for (qint64 i = 0; i < 3; ++i) {
        EXPECT_EQ(targets.targets[size_t(i)].item, i);
        EXPECT_EQ(targets.targets[size_t(i)].kind, Kind::prose);
    }
    EXPECT_EQ(targets.targets[1].text, u"Two there.");
    // Ranges are location and length: "One here. " takes units 0 to 9, so the second sentence
    // starts at 10 and is 10 long.
    EXPECT_EQ(targets.targets[1].range, (SuggestionRange{10, 10}));

    const CheckTargets whole(u"  Both. Sentences.\n", true, false);
    ASSERT_EQ(whole.targets.size(), 1u);
    EXPECT_EQ(whole.targets[0].text, u"Both. Sentences.");
    // The range leaves out the white space at both ends: it skips the two leading spaces and
    // covers the 16 units of the trimmed text.
    EXPECT_EQ(whole.targets[0].range, (SuggestionRange{2, 16}));
    EXPECT_TRUE(CheckTargets(u" \n\t ", true, false).targets.empty());
}

TEST(CheckTargets, StructuredTextsAreCheckedByItems)
{
    const QString text = u"- first item\n- second item\n\nOne sentence. Another one."_qs;
    const CheckTargets targets(text, false, false);
    ASSERT_TRUE(targets.items);
    EXPECT_EQ(itemTexts(targets),
              (std::vector<QString>{"listItem:first item", "listItem:second item", "prose:One sentence.", "prose:Another one."}));
    // There is one mask per item, even where an item has nothing to hide, so both can be looked up
    // by the same index.
    EXPECT_EQ(targets.masks.size(), 4u);
    EXPECT_EQ(targets.targets[3].range.location, text.indexOf(u"Another"));

    // Checking the whole text joins the sentences of a paragraph, but list items still stay
    // separate.
    const CheckTargets whole(text, true, false);
    EXPECT_EQ(itemTexts(whole),
              (std::vector<QString>{"listItem:first item", "listItem:second item", "prose:One sentence. Another one."}));

    // Plain (rewrites): no blocks, sentences only.
    const CheckTargets plain(text, false, true);
    EXPECT_TRUE(plain.blocks.empty());
    EXPECT_FALSE(plain.items);
}

TEST(CheckTargets, RepeatedCellsShareOneItemAndNumbersAreLeftAlone)
{
    const CheckTargets targets(u"| Fruit | Qty |\n|---|---|\n| pear | 2 |\n| pear | 3 |", false, false);
    // The second "pear" adds no item, and the quantities 2 and 3 give neither an item nor a
    // target.
    EXPECT_EQ(itemTexts(targets), (std::vector<QString>{"cell:Fruit", "cell:Qty", "cell:pear"}));
    EXPECT_EQ((*targets.items)[2].column, u"Fruit");
    ASSERT_EQ(targets.targets.size(), 4u);
    // Both cells point to item 2 but keep their own ranges, so one reply can serve two places in
    // the text.
    EXPECT_EQ(targets.targets[2].item, 2);
    EXPECT_EQ(targets.targets[3].item, 2);
    EXPECT_NE(targets.targets[2].range, targets.targets[3].range);
}

TEST(CheckTargets, MaskHidesProtectedSpansBehindNumberedPlaceholders)
{
    struct Case {
        QString text;
        QString masked;
        std::vector<QString> spans;
    } cases[] = {
        {"See https://example.com/a. Mail ann@example.org now",
         "See ⟦1⟧. Mail ⟦2⟧ now",
         {"https://example.com/a", "ann@example.org"}},
        {"Run `make all` in ~/src/app, ping @sam", "Run ⟦1⟧ in ⟦2⟧, ping ⟦3⟧", {"`make all`", "~/src/app", "@sam"}},
        {"Open docs/guide.md or www.example.org)", "Open ⟦1⟧ or ⟦2⟧)", {"docs/guide.md", "www.example.org"}},
        {"Nothing here", "Nothing here", {}},
        // Each mark alone, with none of the others in the text.
        {"Visit www.example.org today", "Visit ⟦1⟧ today", {"www.example.org"}},
        {"Type `ls` and `pwd`.", "Type ⟦1⟧ and ⟦2⟧.", {"`ls`", "`pwd`"}},
        {"Ask @ann.", "Ask ⟦1⟧.", {"@ann"}},
    };
    // Placeholders are numbered from 1 in the order of the text, whatever kind of span they hide.
    // Punctuation after a span, such as the full stop, comma or closing bracket here, stays
    // outside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Masked masked = CheckTargets::mask(c.text);
        EXPECT_EQ(masked.text.toStdString(), c.masked.toStdString());
        EXPECT_EQ(masked.spans, c.spans);
        EXPECT_TRUE(masked.usesPlaceholders);
    }
    // A text that already holds such brackets could be confused with its placeholders. It is left
    // unmasked, but its spans are still collected so that a reply can be checked for them.
    const Masked bracket = CheckTargets::mask(u"Keep ⟦this⟧ and https://a.org");
    EXPECT_FALSE(bracket.usesPlaceholders);
    EXPECT_EQ(bracket.text, u"Keep ⟦this⟧ and https://a.org");
    EXPECT_EQ(bracket.spans, std::vector<QString>{"https://a.org"});
}

TEST(CheckTargets, UnmaskRestoresOnlyIntactPlaceholders)
{
    // Each placeholder must come back exactly once, in order and spelled as it was sent: swapped,
    // missing, additional and zero-padded ones all reject the reply.
    const std::vector<QString> spans{"https://a.org", "b@c.io"};
    struct Case {
        QString reply;
        std::optional<QString> restored;
    } cases[] = {
        {"Visit ⟦1⟧ or write ⟦2⟧.", "Visit https://a.org or write b@c.io."},
        {"Write ⟦2⟧ or visit ⟦1⟧.", std::nullopt},
        {"Visit ⟦1⟧.", std::nullopt},
        {"Visit ⟦1⟧, ⟦2⟧, ⟦3⟧.", std::nullopt},
        {"Visit ⟦01⟧ or ⟦2⟧.", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTargets::unmask(c.reply, spans, true), c.restored) << c.reply.toStdString();
    EXPECT_EQ(CheckTargets::unmask(u"No spans", {}, true), u"No spans");
    // Without placeholders every original must still be there, in order.
    EXPECT_EQ(CheckTargets::unmask(u"b https://a.org b@c.io", spans, false), u"b https://a.org b@c.io");
    EXPECT_EQ(CheckTargets::unmask(u"b@c.io https://a.org", spans, false), std::nullopt);
}

TEST(CheckTargets, UnmaskReplacementKeepsTheShapeOfEachItem)
{
    const QString text = u"# Heading here\n\n- item with a\ttab\n\nProse sentence one. See https://x.org now."_qs;
    const CheckTargets targets(text, false, false);
    ASSERT_TRUE(targets.items);
    // items: 0 heading, 1 listItem, 2 prose, 3 prose (masked)
    ASSERT_EQ(targets.items->size(), 4u);
    // This item is the one with a protected span, so its replies must bring the placeholder back.
    EXPECT_EQ((*targets.items)[3].text, u"See ⟦1⟧ now.");
    struct Case {
        const char* name;
        QString reply;
        qint64 item;
        bool accepted;
    } cases[] = {
        {"heading as is", "Heading Here", 0, true},
        {"line break in a heading", "Heading\nHere", 0, false},
        {"line break in a list item", "item with a\ttab\nmore", 1, false},
        {"tab removed", "item with a tab", 1, false},
        {"tab added", "item\twith\ta tab", 1, false},
        {"line break in prose", "Prose sentence\none.", 2, true},
        {"attachment added", "Prose \uFFFC one.", 2, false},
        {"placeholder kept", " See ⟦1⟧ right now. ", 3, true},
        {"placeholder dropped", "See it now.", 3, false},
        {"unknown item", "Whatever", 4, false},
        {"negative item", "Whatever", -1, false},
    };
    // The item's kind decides what a reply may change. A line break would split a heading or list
    // item but is accepted in prose, and the list item's single tab must stay single. An object
    // replacement character (U+FFFC) that the original lacks is rejected, as is an item number
    // outside 0 to 3.
    for (const Case& c : cases)
        EXPECT_EQ(targets.unmaskReplacement(c.reply, c.item).has_value(), c.accepted) << c.name;
    // The untrimmed restored text is what comes back.
    EXPECT_EQ(targets.unmaskReplacement(u" See ⟦1⟧ right now. ", 3), u" See https://x.org right now. ");
    // Without items the reply comes back as it came.
    const CheckTargets plain(u"One. Two.", false, false);
    // There is nothing to compare with here, so neither the unknown placeholder nor the item
    // number 7 leads to a rejection.
    EXPECT_EQ(plain.unmaskReplacement(u"⟦9⟧\t\n\uFFFC", 7), u"⟦9⟧\t\n\uFFFC");
}

TEST(CheckTargets, ItemJson)
{
    const CheckTargets::Item cell{.id = 3, .kind = "cell", .column = "Name", .text = "Ann"};
    EXPECT_EQ(json::serialize(Json(cell)), R"({"id":3,"kind":"cell","column":"Name","text":"Ann"})");
    const CheckTargets::Item prose{.id = 0, .kind = "prose", .column = std::nullopt, .text = "Hi."};
    EXPECT_EQ(json::serialize(Json(prose)), R"({"id":0,"kind":"prose","text":"Hi."})");
    // A null column reads as absent and the unknown key is ignored; the id, however, must be a
    // number, and the text is required.
    EXPECT_EQ(Json::parse(R"({"id":0,"kind":"prose","column":null,"text":"Hi.","x":1})").get<CheckTargets::Item>(), prose);
    EXPECT_THROW(Json::parse(R"({"id":"0","kind":"prose","text":"Hi."})").get<CheckTargets::Item>(), JsonDecodeError);
    EXPECT_THROW(Json::parse(R"({"id":0,"kind":"prose"})").get<CheckTargets::Item>(), JsonDecodeError);
}

TEST(CheckTargets, ItemsAndUnmaskingShareOneSetOfLineBreaks)
{
    // Whatever ends a line cuts the text into items and rejects a reply that holds it; anything
    // else may stand in an item, and its unchanged reply is accepted.
    for (const char16_t lineEnd : {u'\n', u'\r', u'\u0085', u'\u2028', u'\u2029'}) {
        SCOPED_TRACE(int(lineEnd));
        const QString text = u"- one"_qs + QChar(lineEnd) + u"- two"_qs;
        const CheckTargets targets(text, false, false);
        ASSERT_TRUE(targets.items);
        ASSERT_EQ(itemTexts(targets), (std::vector<QString>{"listItem:one", "listItem:two"}));
        EXPECT_TRUE(targets.unmaskReplacement(u"One", 0));
        EXPECT_FALSE(targets.unmaskReplacement(u"one"_qs + QChar(lineEnd) + u"two"_qs, 0));
    }
    // Vertical tab and form feed do not end a line here, so the text gives two items and not
    // three.
    for (const char16_t inLine : {u'\u000B', u'\u000C'}) {
        SCOPED_TRACE(int(inLine));
        const QString item = u"one"_qs + QChar(inLine) + u"two"_qs;
        const CheckTargets targets(u"- "_qs + item + u"\n- three"_qs, false, false);
        ASSERT_TRUE(targets.items);
        ASSERT_EQ(targets.items->size(), 2u);
        EXPECT_EQ(targets.unmaskReplacement(item, 0), item);
    }
}

// ---- Size limits ----

TEST(CheckSizeLimits, CharactersPerTokenByLanguage)
{
    EXPECT_EQ(charsPerToken(std::nullopt), 3.0);
    EXPECT_EQ(charsPerToken(QStringLiteral("en-GB")), 3.0);
    // Just the language part counts, in either case and with either separator before the region.
    EXPECT_EQ(charsPerToken(QStringLiteral("de_AT")), 2.6);
    EXPECT_EQ(charsPerToken(QStringLiteral("FR")), 2.6);
    EXPECT_EQ(charsPerToken(QStringLiteral("vi")), 2.3);
    EXPECT_EQ(charsPerToken(QStringLiteral("ja")), 2.2);
}

TEST(CheckSizeLimits, TokenEstimatesWeighScalars)
{
    EXPECT_EQ(estimatedTokenCount(u"abc"), 3);
    EXPECT_EQ(estimatedTokenCount(u"漢字語"), 9);
    // Weights go by code point, not by UTF-16 unit: this emoji and the ideograph below both take
    // two units but weigh 2 and 3.
    EXPECT_EQ(estimatedTokenCount(QString::fromUtf8("\U0001F600")), 2);
    EXPECT_EQ(estimatedTokenCount(QString::fromUtf8("\U00020001")), 3);
    EXPECT_EQ(estimatedTokenCount(u"한"), 3);
    // At 3 tokens each, 1666 ideographs weigh 4998 and one more would make 5001, over the budget
    // of 5000.
    EXPECT_EQ(tokenBudgetPrefixLength(QString(2000, QChar(0x6F22))), 1666);
    EXPECT_EQ(tokenBudgetPrefixLength(u"short"), 5);
    // A text of any length: the prefix its start gives.
    const QString wide = QString::fromUtf8("\U0001F600e\u0301").repeated(300'000);
    // The emoji in the first 12000 units alone weigh 3000 × 2 = 6000, so the budget ends within
    // that part and the rest cannot change the result.
    EXPECT_EQ(tokenBudgetPrefixLength(wide), tokenBudgetPrefixLength(wide.left(12'000)));
}

TEST(CheckSizeLimits, ReplyBudgetTextLimits)
{
    EXPECT_EQ(replyBudgetTextLimit(false, 1, QStringLiteral("en")), 11700);
    for (const char* code : {"es", "fr", "de"})
        EXPECT_EQ(replyBudgetTextLimit(false, 1, QString::fromLatin1(code)), 10800) << code;
    EXPECT_EQ(replyBudgetTextLimit(false, 1, QStringLiteral("ja")), 9700);
    EXPECT_EQ(replyBudgetTextLimit(true, 3, QStringLiteral("en")), 7000);
    // For a whole text in English, 21300 units are 7100 tokens: 7100 × 1.15 + 25 + 1 = 8191, just
    // inside 8192. More variations have to share that one budget, which is why three leave 7000
    // and ten far less.
    EXPECT_EQ(replyBudgetTextLimit(true, 1, QStringLiteral("en")), 21300);
    EXPECT_EQ(replyBudgetTextLimit(true, 10, QStringLiteral("ko")), 1500);
}

TEST(CheckSizeLimits, TokenBudgetStep)
{
    // 5001 CJK-weighted tokens: 1667 ideographs (5001 tokens), as plain sentences.
    const QString over(1667, QChar(0x6F22));
    EXPECT_TRUE(CheckTargets::isOverTokenBudget(over, false, false));
    // The token budget applies to structured checks by sentence; neither whole texts nor plain
    // ones are held to it.
    EXPECT_FALSE(CheckTargets::isOverTokenBudget(over, true, false));
    EXPECT_FALSE(CheckTargets::isOverTokenBudget(over, false, true));
    // The longest prefix within the budget: 1666 ideographs weigh 4998.
    EXPECT_EQ(CheckTargets::sizeLimit(over, false, 1, false, std::nullopt), 1666);
    const QString exactly = QString(1666, QChar(0x6F22)) + QStringLiteral("ab");
    // 1666 × 3 + 2 is exactly 5000, which is still allowed.
    EXPECT_FALSE(CheckTargets::isOverTokenBudget(exactly, false, false));
    // Masked item texts are what is weighed: a placeholder weighs less than the address it hides.
    EXPECT_EQ(CheckTargets::plainText(u"- see https://example.com/long/path\n- b", false, false), u"see ⟦1⟧b");
}

TEST(CheckSizeLimits, ReplyMarginsDifferBetweenToneAndLimit)
{
    // Whole text, one variation: (ceil(L / 2.2) × 1.15 + 25) + 1 against 8192 with and without 120.
    // L = 15400: ceil(7000) × 1.15 = 8050 → 8076 > 8071 (no tone), ≤ 8191 (fits the limit at 2.2).
    const QString text(15400, QLatin1Char('a'));
    EXPECT_FALSE(fitsReplyTokenBudget(text, true, 1));
    // The same text is refused by the check above yet gets no limit here, because the limit does
    // not hold back the 120 tokens.
    EXPECT_EQ(CheckTargets::sizeLimit(text, true, 1, false, QStringLiteral("ja")), std::nullopt);
    const QString shorter(15000, QLatin1Char('a'));  // 6819 × 1.15 + 25 = 7866.85
    // With the final 1 added this makes 7867.85, under the 8071 that remain when 120 are held
    // back.
    EXPECT_TRUE(fitsReplyTokenBudget(shorter, true, 1));
}

// With the prefix "- word" and a count of 2 this gives "- word0" and "- word1", each ended by a
// line break.
QString numberedLines(const char* prefix, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf8(prefix) + QString::number(i) + QLatin1Char('\n');
    return text;
}

TEST(CheckSizeLimits, EveryRefusedTextGetsItsLongestFittingPrefix)
{
    // The budgets alone would give a length at which these are refused again (for a list of
    // addresses, masked to placeholders, even 11700 units hold too many items).
    struct Case {
        const char* name;
        QString text;
        bool whole = false;
        qint64 variations = 1;
        bool plain = false;
        std::optional<QString> language = QStringLiteral("en");
    };
    const Case cases[] = {
        {"short items", QStringLiteral("- ok\n").repeated(3000)},
        {"short sentences", QStringLiteral("Yes. ").repeated(4000)},
        {"items that are web addresses", numberedLines("- https://example.com/articles/", 500)},
        {"numbered words", numberedLines("- word", 400)},
        {"short sentences, rewritten", QStringLiteral("Yes. ").repeated(4000), false, 1, true},
        {"one whole text in three variations", QString(30000, QLatin1Char('a')), true, 3, true},
        {"sentences over the token budget", QStringLiteral("漢字語。").repeated(2000), false, 1, false, QStringLiteral("ja")},
    };
    // The limit has to be exact from both sides: the prefix of that length passes without a limit
    // of its own, and a single unit more is refused again. The assertions before it make sure that
    // there is a value and that limit + 1 still lies within the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto limit = CheckTargets::sizeLimit(c.text, c.whole, c.variations, c.plain, c.language);
        ASSERT_TRUE(limit);
        ASSERT_GT(*limit, 0);
        ASSERT_LT(*limit, c.text.size());
        EXPECT_FALSE(CheckTargets::sizeLimit(c.text.left(*limit), c.whole, c.variations, c.plain, c.language));
        EXPECT_TRUE(CheckTargets::sizeLimit(c.text.left(*limit + 1), c.whole, c.variations, c.plain, c.language));
    }
    // 317 items of "ok": 317 × 25 + ceil(634 / 3) × 1.15 + 1 = 8169.8; a 318th gives 8194.8.
    EXPECT_EQ(CheckTargets::sizeLimit(QStringLiteral("- ok\n").repeated(3000), false, 1, false, QStringLiteral("en")), 317 * 5);
}

TEST(CheckSizeLimits, LongPromptOfAStructuredTextGetsALimit)
{
    // Every cell carries its column's header in the prompt, but only its own text counts toward
    // the reply: a long header over many short rows passes 30000 units of prompt.
    QString text = QStringLiteral("| ") + QString(250, QLatin1Char('h')) + QStringLiteral(" |\n|---|\n");
    // The number makes every cell different, as equal cells would share one item and carry the
    // header just once. 130 cells × 250 units of header make 32500, over the 30000, while the
    // cells' own texts stay tiny.
    for (int i = 0; i < 130; ++i)
        text += QStringLiteral("| w") + QString::number(i) + QStringLiteral(" |\n");
    const auto limit = CheckTargets::sizeLimit(text, false, 1, false, std::nullopt);
    ASSERT_TRUE(limit);
    EXPECT_LT(*limit, text.size());
    EXPECT_FALSE(CheckTargets::sizeLimit(text.left(*limit), false, 1, false, std::nullopt));
}

TEST(CheckSizeLimits, FittingTextsHaveNoLimit)
{
    // A text that fits gives no value at all, not its own length, so callers can tell "no cut
    // needed" from a cut.
    EXPECT_EQ(CheckTargets::sizeLimit(u"A short text. Fine.", false, 3, false, std::nullopt), std::nullopt);
    EXPECT_EQ(CheckTargets::sizeLimit(u"- a\n- b", true, 3, true, std::nullopt), std::nullopt);
}

}  // namespace
