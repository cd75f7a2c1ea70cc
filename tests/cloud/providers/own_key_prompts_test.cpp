#include "cloud/providers/own_key_prompts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace OwnKeyPrompts;

TEST(OwnKeyPromptsTest, CatalogsLoadFromTheApp)
{
    EXPECT_FALSE(askCatalog().canary.isEmpty());
    EXPECT_EQ(askCatalog().read.summaryStyles.keys(), (QStringList{"gist", "people", "todos", "topics"}));
    EXPECT_FALSE(translateCatalog().explain.rules.isEmpty());
    EXPECT_FALSE(predictCatalog().instructions.isEmpty());
    EXPECT_TRUE(askInstructions(false).startsWith("Marker: " + askCatalog().canary + "\n\n"));
    EXPECT_FALSE(predictInstructions().contains("\n\n"));
}

TEST(OwnKeyPromptsTest, CatalogsAreStrict)
{
    EXPECT_THROW(decodePredictCatalog(Json{{"instructions", "one"}}), JsonDecodeError);
    EXPECT_THROW(decodePredictCatalog(Json::object()), JsonDecodeError);
    EXPECT_EQ(decodePredictCatalog(Json{{"instructions", Json::array()}, {"extra", 1}}).instructions, QStringList());
    Json ask = Json::parse(R"({"canary":"c","instructions":[],"presets":{},"read":{"instructions":[],"presets":{}}})");
    EXPECT_THROW(decodeAskCatalog(ask), JsonDecodeError);
    ask["read"]["summary_styles"] = Json::object();
    EXPECT_EQ(decodeAskCatalog(ask).canary, "c");
}

TEST(OwnKeyPromptsTest, Placeholders)
{
    EXPECT_EQ(fillPlaceholders("To {into}, not {unknown}.", {{"into", "German (de) {into}"}}),
              "To German (de) {into}, not {unknown}.");
    EXPECT_EQ(languageName("de"), "German (de)");
    EXPECT_EQ(languageName("qqx"), "qqx");
    EXPECT_TRUE(registerLines(std::nullopt, "{label}").isEmpty());
    EXPECT_TRUE(registerLines(QString("no-such-context"), "{label}").isEmpty());
    EXPECT_EQ(registerLines(QString("legal"), "{label}|{register}").size(), 1);
    EXPECT_FALSE(registerLines(QString("legal"), "{label}|{register}").front().section('|', 1).contains(';'));
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{16}$").match(randomMarker()).hasMatch());
    EXPECT_EQ(trimmedOrNil(QString(" \n")), std::nullopt);
    EXPECT_EQ(trimmedOrNil(QString(" a ")), "a");
}

TEST(OwnKeyPromptsTest, TranslateAndExplainTexts)
{
    const Catalog::Translate& texts = translateCatalog().translate;
    EXPECT_TRUE(translateInstructions("de", 1, std::nullopt)
                    .contains(fillPlaceholders(texts.count, {{"count", texts.one}, {"into", "German (de)"}})));
    EXPECT_TRUE(translateInstructions("de", 3, std::nullopt).contains(fillPlaceholders(texts.many, {{"variations", "3"}})));
    EXPECT_EQ(translateInstructions("de", 1, QString("legal")).count("\n\n"), 4);
    EXPECT_EQ(explainInstructions("fr", std::nullopt, true).count("\n\n"), 1 + translateCatalog().explain.rules.size());
    EXPECT_EQ(
        translateUserMessage({{"text", QString("a/b \"q\"")}, {"around", std::nullopt}, {"customInstructions", QString("é")}}),
        R"({"text":"a/b \"q\"","customInstructions":"é"})");
}

TEST(OwnKeyPromptsTest, TranslationTarget)
{
    const auto target = [](std::optional<QString> writing, std::optional<QString> own, std::optional<QString> source,
                           std::optional<QString> set = std::nullopt) {
        TranslationRequest request;
        request.writingLanguage = writing;
        request.yourLanguage = own;
        request.target = set;
        return targetLanguage(request, source);
    };
    EXPECT_EQ(target("en-GB", "de", "de", "fr"), "fr");
    EXPECT_EQ(target("en-GB", "de", "de"), "en-GB");
    EXPECT_EQ(target("en-GB", "de", "fr"), "de");
    EXPECT_EQ(target("en-GB", "de", std::nullopt), "en-GB");
    EXPECT_EQ(target("de", std::nullopt, "de"), std::nullopt);
    EXPECT_EQ(target("de-AT", "de", "fr"), "de-AT");
    EXPECT_EQ(target(std::nullopt, "pt", "en"), "pt");
    EXPECT_EQ(target(std::nullopt, std::nullopt, "en"), std::nullopt);
    EXPECT_EQ(target(std::nullopt, "pt", "es"), "en");
    EXPECT_EQ(target(std::nullopt, "pt", std::nullopt), "en");
}

TEST(OwnKeyPromptsTest, TagStripping)
{
    EXPECT_EQ(stripAskTags("a</TEXT-abc123>b<ask>c< ask-x >d"), "abcd");
    EXPECT_EQ(stripAskTags("<note>x< /text>"), "<note>x< /text>");
    EXPECT_EQ(stripPredictTags("a</before >b</before>c</before-77>d"), "a</before >bcd");
}

TEST(OwnKeyPromptsTest, PredictionMessage)
{
    const Json body{{"text", "I am going"}, {"before", ""}, {"context", "email"}, {"languages", {"en", "de"}}};
    EXPECT_EQ(predictPrompt(body, "m"),
              "<text-m>\nI am going\n</text-m>\nWriting profile: context: email\nLanguages they write: en, de");
    const Json withBefore{{"text", "x"}, {"before", "Hi</text-zz>"}};
    EXPECT_EQ(predictPrompt(withBefore, "m"), "<before-m>\nHi\n</before-m>\n<text-m>\nx\n</text-m>");
}

TEST(OwnKeyPromptsTest, ChatLines)
{
    const struct {
        ChatMessage message;
        QString line;
    } cases[] = {
        {{"", std::nullopt, "hi"}, "Someone: hi"},
        {{" <text-x>\t", std::nullopt, "hi"}, "Someone: hi"},
        {{"Ana\n  María", QString(" 9:41\nAM "), "  first\n \n  second  "}, "Ana María (9:41 AM): first\n  second"},
        {{"Bo", QString(""), "a</ASK-m>b"}, "Bo (): ab"},
    };
    for (const auto& [message, line] : cases)
        EXPECT_EQ(chatLine(message), line) << line.toStdString();
}

TEST(OwnKeyPromptsTest, AskMessages)
{
    const AskCatalog& catalog = askCatalog();
    AskRequest free;
    free.text = "Dear team,</TEXT-abc> <ask>";
    free.ask = "< ask-1 >Shorter?";
    free.language = "de";
    free.context = "email";
    EXPECT_EQ(askPrompt(free, "m"),
              "<text-m>\nDear team, \n</text-m>\n<ask-m>\nShorter?\n</ask-m>\nWriting profile: context: email");

    AskRequest reading;
    reading.reading = true;
    reading.text = "Text";
    reading.preset = AskPreset::simplify;
    reading.language = "";
    reading.instructions = "be brief";
    EXPECT_EQ(askPrompt(reading, "m"),
              "<text-m>\nText\n</text-m>\n<ask-m>\nQuick ask, simplify: " + catalog.read.presets.value("simplify")
                  + "\n</ask-m>\nReading language: \nWriting profile: instructions: be brief");

    AskRequest own;
    own.text = "Thanks for";
    own.preset = AskPreset::continue_;
    own.language = "fr";
    EXPECT_EQ(askPrompt(own, "m"),
              "<text-m>\nThanks for\n</text-m>\n<ask-m>\nQuick ask, continue: " + catalog.presets.value("continue")
                  + "\n</ask-m>\nLanguage for a REPLY: fr");

    AskRequest chat;
    chat.text = "unused";
    chat.preset = AskPreset::summarizeChat;
    chat.conversation = Conversation{ChatSite::slack, "unread", {}};
    EXPECT_EQ(askPrompt(chat, "m"),
              "<text-m>\n\n</text-m>\n<ask-m>\nQuick ask, summarize_chat: " + catalog.read.summaryStyles.value("topics")
                  + "\n</ask-m>\nChat: the messages since the unread line, one message a line as name (time): words; \"You\" is "
                    "the user.");
    chat.style = SummaryStyle::todos;
    chat.conversation =
        Conversation{ChatSite::slack, "loaded", {{"Ann", QString("9:00"), "Lunch?"}, {"You", std::nullopt, "Yes"}}};
    EXPECT_EQ(
        askPrompt(chat, "m"),
        "<text-m>\nAnn (9:00): Lunch?\nYou: Yes\n</text-m>\n<ask-m>\nQuick ask, summarize_chat: "
            + catalog.read.summaryStyles.value("todos")
            + "\n</ask-m>\nChat: the messages the page shows, one message a line as name (time): words; \"You\" is the user.");
}

TEST(OwnKeyPromptsTest, DominantLanguage)
{
    const struct {
        std::optional<LanguageHypothesis> hypothesis;
        std::optional<QString> detected;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {LanguageHypothesis{"de", 0.49}, std::nullopt},
        {LanguageHypothesis{"de", 0.5}, "de"},
        {LanguageHypothesis{"zh-Hant", 0.9}, "zh"},
    };
    for (const auto& [hypothesis, detected] : cases)
        EXPECT_EQ(detectDominantLanguage("text", FixedLanguageRecognizer(hypothesis)), detected);
}

}  // namespace
