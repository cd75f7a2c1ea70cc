/*
 * Checks a bounded store of answers per paragraph text, which holds for one steering context and
 * one language list at a time. recall compares text, context and languages and gives nothing on a
 * mismatch, without changing the store. remember adds or replaces an answer, drops the oldest text
 * beyond 300, and first forgets everything if the context or languages differ from those held.
 */
#include "inline/paragraph_memory.h"

#include <gtest/gtest.h>

namespace {

const QStringList english{u"en"_qs};
const SuggestionSteeringContext steering(defaultDomainProfile, {}, ReplacementScope::sentence, 1);

InlineIssue issueNamed(const QString& original)
{
    InlineIssue issue;
    issue.id = QUuid::createUuid();
    issue.range = {0, original.size()};
    issue.original = original;
    return issue;
}

}  // namespace

TEST(ParagraphMemory, KeepsThreeHundredAnswersOldestFirstRememberedGoesFirst)
{
    ParagraphMemory memory;
    EXPECT_FALSE(memory.recall(u"p0"_qs, steering, english));
    for (int i = 0; i < 300; ++i)
        memory.remember({}, std::nullopt, u"p%1"_qs.arg(i), steering, english);
    // Remembering again replaces the answer but keeps its place.
    memory.remember({issueNamed(u"x"_qs)}, ParagraphLanguage{u"en"_qs, std::nullopt}, u"p0"_qs, steering, english);
    EXPECT_EQ(memory.recall(u"p0"_qs, steering, english)->issues.size(), 1u);
    // This is the 301st text, so one has to go: p0, although its answer was replaced last, because
    // age counts from when the text was first remembered.
    memory.remember({}, std::nullopt, u"p300"_qs, steering, english);
    EXPECT_FALSE(memory.recall(u"p0"_qs, steering, english));
    for (int i = 1; i <= 300; ++i)
        ASSERT_TRUE(memory.recall(u"p%1"_qs.arg(i), steering, english)) << i;
    // An answer without issues is an answer.
    EXPECT_EQ(memory.recall(u"p5"_qs, steering, english), (ParagraphMemory::Answer{}));
}

TEST(ParagraphMemory, AnotherContextOrLanguageListAnswersNothingAndTheNextRememberForgets)
{
    ParagraphMemory memory;
    memory.remember({issueNamed(u"a"_qs)}, std::nullopt, u"text"_qs, steering, english);
    const SuggestionSteeringContext markdown(defaultDomainProfile, {}, ReplacementScope::sentence, 1, SuggestionMode::check,
                                             true);
    const SuggestionSteeringContext instructed(defaultDomainProfile, u"Be brief", ReplacementScope::sentence, 1);
    for (const auto& other : {std::optional(markdown), std::optional(instructed), std::optional<SuggestionSteeringContext>()})
        EXPECT_FALSE(memory.recall(u"text"_qs, other, english));
    EXPECT_FALSE(memory.recall(u"text"_qs, steering, {u"en"_qs, u"de"_qs}));
    EXPECT_FALSE(memory.recall(u"text"_qs, steering, {}));
    // The mismatched recalls above must leave the stored answer in place.
    EXPECT_TRUE(memory.recall(u"text"_qs, steering, english));

    // Remembering under another language list forgets the answer for "text" for good: it is found
    // neither under the new list nor by going back to the old one.
    memory.remember({}, std::nullopt, u"other"_qs, steering, {u"de"_qs, u"en"_qs});
    EXPECT_FALSE(memory.recall(u"text"_qs, steering, english));
    EXPECT_FALSE(memory.recall(u"text"_qs, steering, {u"de"_qs, u"en"_qs}));
    EXPECT_TRUE(memory.recall(u"other"_qs, steering, {u"de"_qs, u"en"_qs}));
}
