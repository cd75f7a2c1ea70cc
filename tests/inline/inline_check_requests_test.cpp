// The type-level rules of inline checks: which paragraphs a pass sends, the paragraph at a place,
// one request with every failure as an outcome, and a reply turned into issues.

#include "inline/editor_session.h"
#include "model/cloud_check_error.h"
#include "platform/language_recognizer.h"
#include "support/common/run_task.h"
#include "support/inline/inline_fakes.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QStringList textsOf(const std::vector<Paragraph>& paragraphs)
{
    QStringList texts;
    for (const Paragraph& paragraph : paragraphs)
        texts << paragraph.text;
    return texts;
}

// Throws `error` from every check (none: answers with no issues), with an own key selected or not.
void failEachCheckWith(SettableInlineChecks& checks, std::exception_ptr error, bool ownKeySelected)
{
    checks.answers = {[error](const InlineCheckRequest&) -> InlineCheckReply {
        if (error)
            std::rethrow_exception(error);
        return InlineEditsReply{};
    }};
    if (ownKeySelected) {
        ProviderConnectionView view;
        view.provider.id = u"openai"_qs;
        view.provider.name = u"OpenAI"_qs;
        view.selected = true;
        checks.catalog.providers.push_back(view);
    }
}

}  // namespace

TEST(InlineCheckRequests, PassesPickTheirParagraphsByTheirSets)
{
    const QString text = u"New.\nBase.\nFailed.\nDone.\nGerman.\nChinese."_qs;
    const QSet<QString> checked{u"Done."_qs, u"German."_qs, u"Chinese."_qs};
    const QHash<QString, ParagraphLanguage> languages{
        {u"German."_qs, {u"de"_qs, InlineSkip::notEnglish}},
        {u"Chinese."_qs, {u"zh"_qs, InlineSkip::unsupportedLanguage}},
    };
    EXPECT_EQ(textsOf(EditorSession::pickParagraphs(text, checked, {u"Base."_qs}, {u"Failed."_qs}, languages, false)),
              QStringList{u"New."_qs});
    EXPECT_EQ(textsOf(EditorSession::pickParagraphs(text, checked, {u"Base."_qs}, {u"Failed."_qs}, languages, true)),
              (QStringList{u"New."_qs, u"Base."_qs, u"Failed."_qs, u"German."_qs}));
}

TEST(InlineCheckRequests, ALocationAtTheEndOfAParagraphBelongsToIt)
{
    const QString text = u"One.\nTwo."_qs;
    EXPECT_EQ(EditorSession::paragraphAt(4, text)->text, u"One."_qs);
    EXPECT_EQ(EditorSession::paragraphAt(5, text)->text, u"Two."_qs);
    EXPECT_EQ(EditorSession::paragraphAt(10, text), std::nullopt);
}

TEST(InlineCheckRequests, EveryFailureBecomesAnOutcome)
{
    using CE = CloudCheckError;
    using Outcome = EditorSession::InlineCheckOutcome;
    const QString general = u"Couldn’t finish this check"_qs;
    const struct {
        std::exception_ptr error;
        bool ownKey;
        Outcome expected;
    } cases[] = {
        {nullptr, false, EditorSession::Answered{InlineEditsReply{}}},
        {std::make_exception_ptr(CE::rateLimited(120s)), false, EditorSession::RateLimited{general, 120s}},
        {std::make_exception_ptr(CE::busy(std::nullopt)), false, EditorSession::Busy{general, std::nullopt}},
        {std::make_exception_ptr(CE(CE::Case::tooLong)), false, EditorSession::TooLong{}},
        {std::make_exception_ptr(CE(CE::Case::alreadyAnswered)), false, EditorSession::Dropped{}},
        {std::make_exception_ptr(std::runtime_error("boom")), false, EditorSession::Failed{general}},
        {std::make_exception_ptr(CE(CE::Case::invalidKey)), true,
         EditorSession::Failed{u"OpenAI didn’t accept your key. Add it again in Settings › Models."_qs}},
    };
    for (const auto& each : cases) {
        SettableInlineChecks checks;
        failEachCheckWith(checks, each.error, each.ownKey);
        InlineCheckRequest request;
        request.text = u"Some text."_qs;
        EXPECT_EQ(runTask(EditorSession::requestCheck(request, checks, nullptr, {u"en"_qs})), each.expected)
            << each.expected.index();
        EXPECT_EQ(checks.sent.size(), 1u);
    }
}

TEST(InlineCheckRequests, TheLocalLanguageTestAnswersSureSkipsWithoutCallingTheService)
{
    const FixedLanguageRecognizer chinese(LanguageHypothesis{u"zh-Hant"_qs, 0.99});
    const QString longText = u"abcdefghijklmnopqrst"_qs;  // 20 letters
    const QString shortText = u"abcdefghijklmnopqrs"_qs;  // 19
    const struct {
        QString text;
        QStringList accepted;
        QStringList offered;
        bool force;
        std::optional<InlineSkippedReply> skipped;  // none: sent
        bool ownKey = false;  // the hosted service's languages do not bind a provider of the user's own
    } cases[] = {
        {shortText, {u"en"_qs}, {u"en"_qs}, false, std::nullopt},
        {longText, {u"en"_qs}, {u"en"_qs}, false, InlineSkippedReply{InlineSkip::unsupportedLanguage, u"zh-Hant"_qs}},
        {longText, {u"en"_qs, u"zh-Hans"_qs}, {u"en"_qs}, false, std::nullopt},
        {longText, {u"en"_qs}, {u"en"_qs, u"zh"_qs}, false, InlineSkippedReply{InlineSkip::notChecked, u"zh-Hant"_qs}},
        {longText, {u"en"_qs}, {u"en"_qs}, true, std::nullopt},
        {longText, {u"en"_qs}, {u"en"_qs}, false, std::nullopt, true},
    };
    for (const auto& each : cases) {
        SettableInlineChecks checks;
        failEachCheckWith(checks, nullptr, each.ownKey);
        InlineCheckRequest request;
        request.text = each.text;
        request.force = each.force;
        request.languages = std::vector<QString>(each.accepted.begin(), each.accepted.end());
        const auto outcome = runTask(EditorSession::requestCheck(request, checks, &chinese, each.offered));
        if (each.skipped) {
            EXPECT_EQ(outcome, EditorSession::InlineCheckOutcome(EditorSession::Answered{*each.skipped}));
            EXPECT_TRUE(checks.sent.empty());
        } else {
            EXPECT_EQ(checks.sent.size(), 1u);
        }
    }
}

TEST(InlineCheckRequests, EditsThatDoNotFitTheParagraphAreDroppedAndTheRestSorted)
{
    InlineEditsReply reply;
    const auto edit = [](qint64 location, const QString& original, const QString& replacement, qint64 item) {
        InlineEdit made;
        made.range = {location, original.size()};
        made.original = original;
        made.replacement = replacement;
        made.item = item;
        return made;
    };
    reply.edits = {edit(8, u"si"_qs, u"is"_qs, 0), edit(0, u"Xyz"_qs, u"The"_qs, 1), edit(0, u"Teh"_qs, u"The"_qs, 2),
                   edit(40, u"far"_qs, u"near"_qs, 3)};
    reply.requestID = u"req"_qs;
    reply.language = u"en"_qs;
    const auto issues = EditorSession::takeAnswer(reply, u"Teh cat si here."_qs, nullptr);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].original, u"Teh"_qs);
    EXPECT_EQ(issues[0].item, 2);
    EXPECT_EQ(issues[1].original, u"si"_qs);
    EXPECT_EQ(issues[1].language, u"en"_qs);
    EXPECT_EQ(issues[1].answer,
              (SuggestionReport::Answer{SuggestionReport::ParlaventAnswer{u"req"_qs, SuggestionReport::Endpoint::inline_}}));
    EXPECT_TRUE(EditorSession::takeAnswer(InlineSkippedReply{}, u"Teh."_qs, nullptr).empty());
}

TEST(InlineCheckRequests, SuggestionsAreSplitIntoWordsAndVetted)
{
    Suggestion suggestion;
    suggestion.range = {0, 33};
    suggestion.original = u"Teh big cat sat on the mat si now"_qs;
    suggestion.replacement = u"The big cat sat on the mat is now"_qs;
    suggestion.item = 4;
    Suggestion number;
    number.range = {34, 6};
    number.original = u"3 dogs"_qs;
    number.replacement = u"4 dogs"_qs;  // changes a number: the guard drops it
    const SuggestionReport::Answer answer = SuggestionReport::OwnKeyAnswer{u"openai"_qs, u"gpt"_qs};
    const auto issues = EditorSession::takeAnswer(InlineSuggestionsReply{{suggestion, number}, answer},
                                                  u"Teh big cat sat on the mat si now 3 dogs."_qs, nullptr);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].original, u"Teh"_qs);
    EXPECT_EQ(issues[1].original, u"si"_qs);
    EXPECT_EQ(issues[1].item, 4);
    EXPECT_EQ(issues[1].answer, answer);
}
