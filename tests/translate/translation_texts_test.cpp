// The shared translation rules: menu rows, direction names, error texts, the other target and
// the short-selection rule.
#include "translate/translation_texts.h"

#include <gtest/gtest.h>

using Role = TranslateChoice::Role;

TEST(TranslationTexts, LanguageMenuRowsDropRepeatsByBaseLanguage)
{
    // "en-GB" and the writing language "en" share their base with "en-US", which comes first and
    // stays. "it" repeats nothing and is still left out, so the recent languages are also cut in
    // number.
    EXPECT_EQ(translationTargetChoices(QStringLiteral("en-US"), {"de", "en-GB", "fr", "it"}, QStringLiteral("en")),
              (std::vector<TranslateChoice>{{"en-US", Role::yourLanguage}, {"de", Role::recent}, {"fr", Role::recent}}));
    // With no language of your own and no recent ones, the writing language remains as the only
    // row and keeps its region.
    EXPECT_EQ(translationTargetChoices(std::nullopt, {}, QStringLiteral("pt-BR")),
              (std::vector<TranslateChoice>{{"pt-BR", Role::writingLanguage}}));
    // "es-MX" falls away behind the detected "es". The check after it shows the order of the other
    // two: the writing language comes before your own.
    EXPECT_EQ(translationSourceChoices(QStringLiteral("es"), QStringLiteral("es-MX"), QStringLiteral("en")),
              (std::vector<TranslateChoice>{{"es", Role::detected}, {"en", Role::writingLanguage}}));
    EXPECT_EQ(translationSourceChoices(std::nullopt, QStringLiteral("de"), QStringLiteral("en")),
              (std::vector<TranslateChoice>{{"en", Role::writingLanguage}, {"de", Role::yourLanguage}}));
    // Script, region, case and the underscore form are ignored when comparing: "zh-Hant" repeats
    // "zh-Hans", and "en_GB" repeats "EN". The first entry wins and keeps its spelling and its
    // role.
    EXPECT_EQ(uniqueLanguageChoices(
                  {{"zh-Hans", Role::recent}, {"zh-Hant", Role::reading}, {"EN", Role::recent}, {"en_GB", Role::recent}}),
              (std::vector<TranslateChoice>{{"zh-Hans", Role::recent}, {"EN", Role::recent}}));
}

namespace {

// Fills in only the two languages, which is all that the direction names are checked against.
TranslationResult directionResult(const char* source, const char* target)
{
    TranslationResult result;
    result.source = QString::fromUtf8(source);
    result.target = QString::fromUtf8(target);
    return result;
}

}  // namespace

TEST(TranslationTexts, DirectionNames)
{
    // "und" is the standard tag for an undetermined language. It has no name to show, so the label
    // names the target alone.
    EXPECT_EQ(translationSourceName(directionResult("und", "en")), std::nullopt);
    EXPECT_EQ(translationDirectionLabel(directionResult("und", "en")), "Translate to English");
    EXPECT_EQ(translationSourceName(directionResult("fr", "en")), "French");
    EXPECT_EQ(translationDirectionLabel(directionResult("fr", "de")), "French \u2192 German");
}

TEST(TranslationTexts, ErrorMessages)
{
    using Case = TranslateError::Case;
    // The expected title ends with the ellipsis right after the 38th "a": neither the space nor a
    // part of "bcdefg" is left at the cut.
    const QString longText = QString(38, u'a') + QStringLiteral(" bcdefg");  // 45 characters
    struct Row {
        const char* name;
        TranslateError error;
        QString text;
        // True once the direction was picked by hand. That alone removes the "Too short to be
        // sure" detail: the two "Hello" rows differ in nothing else.
        bool directionChosen;
        TranslateErrorMessage expected;
    };
    // The detail about a short text needs all of its conditions: the target is the default "en"
    // and no direction was chosen. "Hallo" in German fails the first and has no detail.
    const std::vector<Row> rows{
        {"too long, no limit", TranslateError::tooLong(std::nullopt), "x", false, {"Too long to translate", "Select less text."}},
        {"already, short, default target",
         TranslateError::alreadyInTarget("en"),
         "Hello",
         false,
         {"\u201CHello\u201D is already English", "Too short to be sure of its language."}},
        {"already, chosen direction",
         TranslateError::alreadyInTarget("en"),
         "Hello",
         true,
         {"\u201CHello\u201D is already English", std::nullopt}},
        {"already, other than default",
         TranslateError::alreadyInTarget("de"),
         "Hallo",
         false,
         {"\u201CHallo\u201D is already German", std::nullopt}},
        {"already, long text cut",
         TranslateError::alreadyInTarget("de"),
         longText,
         true,
         {"\u201C" + QString(38, u'a') + "\u2026\u201D is already German", std::nullopt}},
        {"your language needed",
         TranslateError(Case::yourLanguageNeeded),
         "x",
         false,
         {"Which language should English go into?", "Choose it once. After that, other languages go into English."}},
        {"network",
         TranslateError(Case::network),
         "x",
         false,
         {"Couldn\u2019t reach Parlavent", "Check your connection, then try again."}},
        {"failed", TranslateError(Case::failed), "x", false, {"Couldn\u2019t finish this translation", std::nullopt}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last argument is the default target and stays "en" for all rows, so only the error,
        // the text and the choice vary.
        EXPECT_EQ(translateErrorMessage(row.error, row.text, row.directionChosen, QStringLiteral("en")), row.expected);
    }
    // Kept out of the table because only the number matters here: the limit of 2000 has to appear
    // with its thousands separator.
    EXPECT_TRUE(translateErrorMessage(TranslateError::tooLong(2000), "x", false, "en").detail->contains("2,000"));
}

TEST(TranslationTexts, OtherTargetAndShortSelections)
{
    // The third language is preferred unless it shares its base with the first: "en-GB" does, so
    // "de" is given; in the last check "en" differs from "fr" and wins over "de". In the middle
    // check "en-US" shares the base too, and nothing is left.
    EXPECT_EQ(otherTranslateTarget("en", "de", QStringLiteral("en-GB")), "de");
    EXPECT_EQ(otherTranslateTarget("en", "en-US", std::nullopt), std::nullopt);
    EXPECT_EQ(otherTranslateTarget("fr", "de", QStringLiteral("en")), "en");

    struct Row {
        QString text;
        bool isShort;
    };
    // Each limit is tried from both sides. Five words fail with only 23 units, so the word count
    // alone decides; 31 units fail with only three words, so the length alone decides. Blanks at
    // the ends don't count.
    const std::vector<Row> rows{
        {"one two three four", true},
        {"one two three four five", false},
        {"  abcdefghij abcdefghij abcdefgh \n", true},  // 30 units once trimmed
        {"abcdefghij abcdefghij abcdefghi", false},  // 31 units
    };
    for (const Row& row : rows)
        EXPECT_EQ(isShortSelection(row.text), row.isShort) << row.text.toStdString();
}
