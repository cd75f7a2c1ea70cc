/*
 * Covers the values that pass through an inline check: the skip reasons, the flags for new drafts,
 * the request, and the replies. Most tests pin parsing or equality, so that a changed field is
 * noticed. The last one follows a hosted answer from its listed edits to the reply the app uses,
 * including which edits are dropped and what an unknown skip reason does.
 */
#include "model/inline_check.h"

#include <gtest/gtest.h>

namespace {

TEST(InlineCheck, SkipRawValues)
{
    EXPECT_EQ(json::fromRawValue<InlineSkip>(u"not_english"), InlineSkip::notEnglish);
    EXPECT_EQ(json::fromRawValue<InlineSkip>(u"Not_english"), std::nullopt);
    EXPECT_EQ(json::fromRawValue<InlineSkip>(u"not-english"), std::nullopt);
    EXPECT_EQ(json::rawValue(InlineSkip::unsupportedLanguage), QStringLiteral("unsupported_language"));
}

// Flags are read leniently: a missing value, or one that isn't an object, leaves both flags unset.
TEST(InlineCheck, NewDraftsFlags)
{
    using JV = JSONValue;
    EXPECT_EQ(newDraftsFlags(std::nullopt), NewDraftsFlags{});
    EXPECT_EQ(newDraftsFlags(JV::array()), NewDraftsFlags{});
    EXPECT_EQ(newDraftsFlags(JV("text")), NewDraftsFlags{});
    EXPECT_EQ(newDraftsFlags(JV::object()), NewDraftsFlags{});
    // The number 1 is no boolean, so predict stays unset while underlines is still read.
    EXPECT_EQ(newDraftsFlags(JV::fromJson(Json::parse(R"({"underlines":true,"predict":1})"))), (NewDraftsFlags{true, {}}));
    // Null also means unset, which differs from an explicit false.
    EXPECT_EQ(newDraftsFlags(JV::fromJson(Json::parse(R"({"underlines":null,"predict":false})"))), (NewDraftsFlags{{}, false}));
}

TEST(InlineCheck, ReplyEquality)
{
    const InlineEdit edit{.range = {.location = 0, .length = 3},
                          .original = "teh",
                          .replacement = "the",
                          .category = SuggestionCategory::grammar,
                          .item = 0,
                          .spelling = true};
    EXPECT_NE(InlineCheckReply(InlineEditsReply{{edit}, QStringLiteral("a"), {}}),
              InlineCheckReply(InlineEditsReply{{edit}, QStringLiteral("b"), {}}));
    EXPECT_EQ(InlineCheckReply(InlineEditsReply{{edit}, QStringLiteral("a"), {}}),
              InlineCheckReply(InlineEditsReply{{edit}, QStringLiteral("a"), {}}));
    // The same language in both, but different kinds of reply, so they must differ.
    EXPECT_NE(InlineCheckReply(InlineEditsReply{{}, {}, QStringLiteral("en")}),
              InlineCheckReply(InlineSkippedReply{InlineSkip::notChecked, QStringLiteral("en")}));
    EXPECT_NE(InlineCheckReply(InlineSuggestionsReply{{}, {}}),
              InlineCheckReply(InlineSuggestionsReply{{}, SuggestionReport::OwnKeyAnswer{"openai", "gpt"}}));
}

TEST(InlineCheck, RequestEquality)
{
    InlineCheckRequest request;
    request.text = QStringLiteral("para");
    request.idempotencyKey = QUuid::createUuid();
    auto noLanguages = request;
    noLanguages.languages = std::vector<QString>{};
    // A list that is present but empty isn't the same as the default of a new request.
    EXPECT_NE(noLanguages, request);
    auto superseding = request;
    superseding.supersedes.push_back(QUuid::createUuid());
    EXPECT_NE(superseding, request);
    EXPECT_EQ(InlineCheckRequest(request), request);
}

TEST(InlineCheck, HostedReply)
{
    // The first two numbers are start and end. The first entry ends before it starts and the
    // second starts below zero, so both are dropped.
    const std::vector<ListedInlineEdit> listed{
        {5, 3, "x", "y", {}, {}},
        {-1, 2, "x", "y", {}, {}},
        {4, 9, "their", "there", QStringLiteral("tone"), true},
        {10, 10, "", ",", QStringLiteral("grammar"), false},
    };
    const auto reply = hostedInlineReply(listed, std::nullopt, QStringLiteral("en"), QStringLiteral("req"));
    // Start and end become location and length: 4 to 9 gives {4, 5}, and 10 to 10 gives {10, 0},
    // an insertion. The item number is the position in the list as received, so the survivors are
    // 2 and 3, not 0 and 1.
    const InlineEditsReply expected{{{{4, 5}, "their", "there", SuggestionCategory::tone, 2, true},
                                     {{10, 0}, "", ",", SuggestionCategory::grammar, 3, false}},
                                    QStringLiteral("req"),
                                    QStringLiteral("en")};
    EXPECT_EQ(reply, InlineCheckReply(expected));

    // A known skip reason wins over the listed edits.
    EXPECT_EQ(hostedInlineReply(listed, QStringLiteral("not_english"), QStringLiteral("de"), QStringLiteral("req")),
              InlineCheckReply(InlineSkippedReply{InlineSkip::notEnglish, QStringLiteral("de")}));
    // An unknown reason still suppresses the edits: the reply is an empty edit list that keeps the
    // request's identifier but no language.
    EXPECT_EQ(hostedInlineReply(listed, QStringLiteral("later"), QStringLiteral("de"), QStringLiteral("req")),
              InlineCheckReply(InlineEditsReply{{}, QStringLiteral("req"), std::nullopt}));
}

}  // namespace
