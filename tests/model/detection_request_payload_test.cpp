/*
 * Checks the prompts built for a detection request: the system part, the user part in JSON, the
 * reply contract and the language rule. Whole prompts are compared with stored golden files, so a
 * change in wording shows up as a byte difference. The smaller tests then state the single rules
 * directly, so that a failure names the rule that moved. The last test covers the JSON form of the
 * payload itself.
 */
#include "model/detection_request_payload.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Golden prompts live in tests/data/model/prompts; PARLAVENT_UPDATE_GOLDEN=1 rewrites them.
QString goldenPath(const QString& name)
{
    // PARLAVENT_TEST_DATA must name the data directory. Unset, it reads as an empty string and the
    // path starts at /model.
    return qEnvironmentVariable("PARLAVENT_TEST_DATA") + u"/model/prompts/"_qs + name;
}

void expectGolden(const QString& name, const QString& actual)
{
    const QByteArray bytes = actual.toUtf8();
    QFile file(goldenPath(name));
    // Being set is what counts, so a value of 0 also rewrites the file. The return below skips the
    // comparison, so a run in this mode checks no prompt against its golden file.
    if (qEnvironmentVariableIsSet("PARLAVENT_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing golden " << name.toStdString();
    EXPECT_EQ(file.readAll(), bytes) << "golden " << name.toStdString();
}

const QString paragraph =
    QStringLiteral("Their going to the store tomorow. We has three items to buy, and the list is at docs/list.txt.");
const QString tableText = QStringLiteral("| Item | Price |\n|---|---|\n| aples | 3 |\n\nWe need them by friday.");

// The name is also the stem of two golden files, so renaming a case means renaming those or
// writing them again. asksTone stands apart from the steering because prompt() takes it as its own
// argument.
struct PromptCase {
    const char* name;
    QString text;
    SuggestionSteeringContext steering;
    bool asksTone;
};

TEST(DetectionRequestPayload, PromptsMatchTheirGoldenFilesByteForByte)
{
    using enum ReplacementScope;
    // Rows vary the scope, count, mode, instructions and language, so a change to one branch of
    // the prompt should touch just the files of the rows that take it.
    const PromptCase cases[] = {
        {"check-sentence", paragraph, SuggestionSteeringContext(DomainProfile::businessFinance, {}, sentence, 3), false},
        {"check-whole", paragraph, SuggestionSteeringContext(DomainProfile::legal, {}, wholeSelection, 3), false},
        {"rewrite-whole-3", paragraph,
         SuggestionSteeringContext(DomainProfile::marketingCreative, u"Sound warm", wholeSelection, 3, SuggestionMode::rewrite),
         false},
        {"rewrite-whole-1-tone-ignored", paragraph,
         SuggestionSteeringContext(DomainProfile::casualPersonal, {}, wholeSelection, 1, SuggestionMode::rewrite), true},
        {"rewrite-sentence", paragraph,
         SuggestionSteeringContext(DomainProfile::academicResearch, {}, sentence, 3, SuggestionMode::rewrite), false},
        {"check-items-markdown-tone-en", tableText,
         SuggestionSteeringContext(DomainProfile::technologyEngineering, u"Keep it short / plain", sentence, 3,
                                   SuggestionMode::check, true, QStringLiteral("en")),
         true},
        {"check-sentence-tone-de", u"Das ist ein Satz. Noch einer."_qs,
         SuggestionSteeringContext(DomainProfile::medicalHealthcare, u"  ", sentence, 3, SuggestionMode::check, false,
                                   QStringLiteral("de-AT")),
         true},
        {"check-whole-empty-unknown-language", u"   "_qs,
         SuggestionSteeringContext(DomainProfile::consulting, {}, wholeSelection, 2, SuggestionMode::check, true,
                                   QStringLiteral("qqq")),
         false},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prompt = DetectionRequestPayload::prompt({c.text, c.steering}, c.asksTone);
        // The two parts have separate files. A missing system file ends just that helper call, and
        // the user part is still compared.
        expectGolden(QString::fromLatin1(c.name) + u".system.txt"_qs, prompt.system);
        expectGolden(QString::fromLatin1(c.name) + u".user.json"_qs, prompt.user);
    }
}

TEST(DetectionRequestPayload, FillsTextSentencesOrItems)
{
    // Fixes the profile and asks for no tone, so what differs between the calls below is the text,
    // the scope and the instructions.
    const auto user = [](QString text, ReplacementScope scope, QString instructions = {}) {
        return DetectionRequestPayload::prompt({text, SuggestionSteeringContext(DomainProfile::legal, instructions, scope)},
                                               false)
            .user;
    };
    // Sentence scope sends a list of sentences, and the slash in "C/d." is not escaped.
    EXPECT_EQ(user(u"A b. C/d."_qs, ReplacementScope::sentence), uR"({"sentences":["A b.","C/d."]})");
    // Blank text still sends its key, with an empty list.
    EXPECT_EQ(user(u"  "_qs, ReplacementScope::sentence), uR"({"sentences":[]})");
    // Blank text is sent unchanged in whole scope, while the next case shows that text with
    // content loses its outer blanks. Its instructions are not trimmed: two blanks go out as two
    // blanks.
    EXPECT_EQ(user(u"  "_qs, ReplacementScope::wholeSelection), uR"({"text":"  "})");
    EXPECT_EQ(user(u" Ünï \"q\" "_qs, ReplacementScope::wholeSelection, u"  "_qs),
              uR"({"text":"Ünï \"q\"","customInstructions":"  "})");
    // Structured blocks are sent as items even in whole scope. Ids count from 0 in text order, and
    // the text comes without its list marker.
    EXPECT_EQ(user(u"- a\n- b"_qs, ReplacementScope::wholeSelection),
              uR"({"items":[{"id":0,"kind":"listItem","text":"a"},{"id":1,"kind":"listItem","text":"b"}]})");
}

TEST(DetectionRequestPayload, ReplyContractsAndLanguageRule)
{
    const QString rewrite3 = DetectionRequestPayload::replyContract(ReplacementScope::wholeSelection, 3, SuggestionMode::rewrite);
    EXPECT_TRUE(rewrite3.contains(u"\"label\": "));
    EXPECT_TRUE(rewrite3.contains(u"Never return more than 3. Give each a different angle"));
    EXPECT_TRUE(rewrite3.endsWith(u"Respond with exactly [] only if the text is too short to say any other way."));
    // With the same count of 3, a check demands exactly that many elements and mentions no label,
    // whereas a rewrite describes a label.
    const QString check3 = DetectionRequestPayload::replyContract(ReplacementScope::wholeSelection, 3, SuggestionMode::check);
    EXPECT_TRUE(check3.contains(u"When the text needs changing, return exactly 3 elements."));
    EXPECT_FALSE(check3.contains(u"label"));
    EXPECT_TRUE(check3.endsWith(u"If the text needs no change at all, respond with exactly: []"));
    // A rewrite with a count of 1 states the exact number as well as the upper limit.
    const QString rewrite1 = DetectionRequestPayload::replyContract(ReplacementScope::wholeSelection, 1, SuggestionMode::rewrite);
    EXPECT_TRUE(rewrite1.contains(u"Return exactly 1 elements."));
    EXPECT_TRUE(rewrite1.contains(u"Never return more than 1."));
    // In sentence scope the contract depends on neither count nor mode: 3 with check and 7 with
    // rewrite give the same text.
    EXPECT_EQ(DetectionRequestPayload::replyContract(ReplacementScope::sentence, 3, SuggestionMode::check),
              DetectionRequestPayload::replyContract(ReplacementScope::sentence, 7, SuggestionMode::rewrite));

    const QString base = u"Answer in the language the text is written in. Never translate it. Leave words in other "
                         u"languages, names and terms as they are."_qs;
    EXPECT_EQ(DetectionRequestPayload::languageRule(std::nullopt), base);
    EXPECT_EQ(DetectionRequestPayload::languageRule(QStringLiteral("en")),
              base + u" The text is in English. Follow its conventions."_qs);
    // The region is dropped: "pt_BR" gives plain Portuguese. A code without a known name, such as
    // "qqq" below, is put into the sentence as it stands.
    EXPECT_EQ(DetectionRequestPayload::languageRule(QStringLiteral("pt_BR")),
              base + u" The text is in Portuguese. Follow its conventions."_qs);
    EXPECT_EQ(DetectionRequestPayload::languageRule(QStringLiteral("qqq")),
              base + u" The text is in qqq. Follow its conventions."_qs);
}

TEST(DetectionRequestPayload, Json)
{
    DetectionRequestPayload payload;
    payload.sentences = std::vector<QString>{"a"};
    payload.customInstructions = QStringLiteral("x");
    // Null reads like a missing key and unknown keys are ignored, so this equals a payload whose
    // text was never set.
    EXPECT_EQ(Json::parse(R"({"sentences":["a"],"customInstructions":"x","text":null,"other":1})").get<DetectionRequestPayload>(),
              payload);
    // Unlike null, a value of the wrong type is an error and is not dropped.
    EXPECT_THROW(Json::parse(R"({"text":3})").get<DetectionRequestPayload>(), JsonDecodeError);
    // Unset fields are left out, not written as null, so an empty payload is an empty object.
    EXPECT_EQ(Json(DetectionRequestPayload{}).dump(), "{}");
}

}  // namespace
