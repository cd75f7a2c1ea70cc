/*
 * Tests the data that goes into and comes out of a translation: the JSON body of a request, the
 * key that ties retries together, the decoding of an explanation, the equality of errors, and the
 * sentence picked from the text around a selection. Bodies are compared as dumped text, so key
 * order and left-out keys count as well as values. Decoding is expected to drop or replace bad
 * parts and to throw just when the meaning cannot be used. The tests share no state.
 */
#include "model/translation.h"

#include <gtest/gtest.h>

namespace {

Explanation explain(const char* text)
{
    return Json::parse(text).get<Explanation>();
}

TEST(TranslationRequest, HostedBody)
{
    TranslationRequest request;
    request.text = QStringLiteral("Bonjour");
    request.target = QStringLiteral("en");
    request.variations = 3;
    request.around = QStringLiteral("ignored when not explaining");
    // The surrounding text is set but stays out of the body until an explanation is asked for.
    // Purpose and receipt are unset here and leave no key behind.
    EXPECT_EQ(Json(request).dump(), R"({"text":"Bonjour","target":"en","variations":3,"stream":true})");

    request.explain = true;
    request.receipt = QStringLiteral("r1");
    request.purpose = QStringLiteral("read");
    // Asking for an explanation adds the surrounding text and removes the stream key.
    EXPECT_EQ(Json(request).dump(),
              R"({"text":"Bonjour","target":"en","variations":3,"purpose":"read","explain":true,)"
              R"("around":"ignored when not explaining","receipt":"r1"})");
}

TEST(TranslationKeys, RetriesShareAKeyAndChangesGetNewOnes)
{
    // The keys object remembers the latest request alone. Asking twice for the same one repeats
    // the key, while going back to the first after a changed one yields a third key, not the old
    // one.
    TranslationKeys keys;
    TranslationRequest first;
    first.text = QStringLiteral("Hallo");
    const QUuid key = keys.key(first);
    EXPECT_FALSE(key.isNull());
    EXPECT_EQ(keys.key(first), key);
    auto changed = first;
    changed.variations = 2;
    const QUuid changedKey = keys.key(changed);
    EXPECT_NE(changedKey, key);
    const QUuid again = keys.key(first);
    EXPECT_NE(again, key);
    EXPECT_NE(again, changedKey);
}

TEST(Explanation, LenientDecoding)
{
    // Turns the outcome into a string so that one comparison covers both success and the error's
    // message. An exception of another type would escape and fail the test.
    const auto failure = [](const char* text) -> std::string {
        try {
            explain(text);
        } catch (const JsonDecodeError& error) {
            return error.what();
        }
        return "decoded";
    };
    // A blank meaning and one of the wrong type are reported alike. For an array in place of the
    // object, the test asks for a failure but not for a particular message.
    EXPECT_EQ(failure(R"({"meaning":"  "})"), "meaning: no meaning");
    EXPECT_EQ(failure(R"({"meaning":3})"), "meaning: no meaning");
    EXPECT_NE(failure(R"(["meaning"])"), "decoded");

    // Kinds match by exact case after trimming: "Idiom" falls back to word, " idiom " is
    // recognised. A reading is dropped for a sentence and kept, trimmed, where the kind is left
    // out.
    EXPECT_EQ(explain(R"({"meaning":"m","kind":"Idiom"})").kind, Explanation::Kind::word);
    EXPECT_EQ(explain(R"({"meaning":"m","kind":" idiom "})").kind, Explanation::Kind::idiom);
    EXPECT_EQ(explain(R"({"meaning":"m","kind":"sentence","reading":"r"})").reading, std::nullopt);
    EXPECT_EQ(explain(R"({"meaning":"m","reading":" r "})").reading, QStringLiteral("r"));

    // Of the examples, the number and the blank string go and " b " is trimmed, leaving a and b.
    // Of the terms, the bare string and the one without a meaning go. The last stays, but its kind
    // "sentence" becomes word.
    const auto decoded = explain(R"({"meaning":" The meaning\n","examples":["a",3," "," b "],"expansion":" ",
        "terms":["x",{"text":"no meaning"},{"text":" ETA ","kind":"sentence","meaning":"arrival","expansion":"Estimated"}]})");
    EXPECT_EQ(decoded.meaning, QStringLiteral("The meaning"));
    EXPECT_EQ(decoded.examples, (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(decoded.expansion, std::nullopt);
    ASSERT_EQ(decoded.terms.size(), 1u);
    EXPECT_EQ(
        decoded.terms[0],
        (Explanation::Term{
            .text = "ETA", .kind = Explanation::Kind::word, .expansion = QStringLiteral("Estimated"), .meaning = "arrival"}));
    // A string or an object where a list belongs counts as no entries and does not fail the
    // decoding.
    EXPECT_TRUE(explain(R"({"meaning":"m","examples":"one string","terms":{}})").examples.empty());
}

TEST(TranslateError, EqualityByCaseAndPayload)
{
    EXPECT_EQ(TranslateError::tooLong(1000), TranslateError::tooLong(1000));
    EXPECT_NE(TranslateError::tooLong(1000), TranslateError::tooLong(std::nullopt));
    EXPECT_NE(TranslateError::alreadyInTarget("en"), TranslateError::alreadyInTarget("fr"));
    // This case carries two values, the underlying error and a name. Changing either one makes the
    // errors unequal.
    const auto ownKey = TranslateError::ownKey(CloudCheckError(CloudCheckError::Case::invalidKey), "OpenAI");
    EXPECT_EQ(ownKey, TranslateError::ownKey(CloudCheckError(CloudCheckError::Case::invalidKey), "OpenAI"));
    EXPECT_NE(ownKey, TranslateError::ownKey(CloudCheckError(CloudCheckError::Case::billing), "OpenAI"));
    EXPECT_NE(ownKey, TranslateError::ownKey(CloudCheckError(CloudCheckError::Case::invalidKey), "Anthropic"));
    EXPECT_NE(TranslateError(TranslateError::Case::busy), TranslateError(TranslateError::Case::rateLimited));
    EXPECT_EQ(TranslateError::creditsExhausted({{}, AccountTier::free, 20}).creditsSpent().limit, 20);
}

TEST(SentenceAround, Cases)
{
    struct Case {
        QString text;
        QString selection;
        std::optional<QString> expected;
    };
    // White space is collapsed before matching, so "quick brown" is found across a line break. A
    // stop ends a sentence when white space follows it, or a closing quote that then belongs to
    // the sentence: "3.5" and "dollars.Really" run on, but "e.g. " cuts. A selection that includes
    // its own stop, like "world.", brings in the next sentence too. Nothing comes back when the
    // sentence adds nothing to the selection, or when the selection is empty or not found.
    const Case cases[] = {
        {"First one. Second one here. Third.", "one here", QStringLiteral("Second one here.")},
        {"Hello world. Next one.", "world.", QStringLiteral("Hello world. Next one.")},
        {"Hi there. Bye.", "Bye.", std::nullopt},
        {"One.\nThe   quick\nbrown fox.  Two.", "quick brown", QStringLiteral("The quick brown fox.")},
        {"It cost 3.5 dollars.Really. Yes it did.", "cost", QStringLiteral("It cost 3.5 dollars.Really.")},
        {"Use e.g. this one. Done.", "this", QStringLiteral("this one.")},
        {"Say \"hi.\" Then go.", "hi", QStringLiteral("Say \"hi.\"")},
        {"a b a b", "b", QStringLiteral("a b a b")},
        {"word", "word", std::nullopt},
        {"text", "", std::nullopt},
        {"text", "absent", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentenceAround(c.text, c.selection), c.expected) << c.text.toStdString();
}

TEST(SentenceAround, LongSentencesKeepAWindowOfFiveHundredUnits)
{
    // 6 + 788 + 5 = 799 units, well over the window of 500. At either end of the text the window
    // shifts to keep its full size, giving the first or the last 500 units.
    const QString sentence = QStringLiteral("Start ") + QString(788, QLatin1Char('x')) + QStringLiteral(" end.");
    ASSERT_EQ(sentence.size(), 799);
    EXPECT_EQ(sentenceAround(sentence, QStringLiteral("Start")), sentence.left(500));
    EXPECT_EQ(sentenceAround(sentence, QStringLiteral("end.")), sentence.right(500));

    // A window edge that falls inside an emoji moves inwards instead of cutting it.
    const QString emoji = QStringLiteral("\U0001F600");
    // 494 + 5 = 499 units. With the emoji's two units in front, the last 500 units begin with its
    // second half, so the window starts one unit later.
    const QString tail = QString(494, QLatin1Char('z')) + QStringLiteral(" end.");
    const QString lowHalfFirst = QStringLiteral("Start ") + QString(300, QLatin1Char('y')) + emoji + tail;
    ASSERT_TRUE(lowHalfFirst[lowHalfFirst.size() - 500].isLowSurrogate());
    EXPECT_EQ(sentenceAround(lowHalfFirst, QStringLiteral("end.")), tail);  // 499 units

    // 6 + 493 = 499 units, so the emoji's first half is unit 499, the last one inside a window of
    // 500. The window ends before it.
    const QString head = QStringLiteral("Start ") + QString(493, QLatin1Char('y'));
    const QString highHalfLast = head + emoji + QString(300, QLatin1Char('z')) + QStringLiteral(" end.");
    ASSERT_TRUE(highHalfLast[499].isHighSurrogate());
    EXPECT_EQ(sentenceAround(highHalfLast, QStringLiteral("Start")), head);  // 499 units
}

}  // namespace
