/*
 * Checks the recogniser on real prose in two languages, on texts too short to be trusted and on
 * text with no words. The result is an optional guess holding a language code and a probability,
 * so presence is tested before either field is read.
 */
#include "platform/linux/cld2_language_recognizer.h"

#include <gtest/gtest.h>

namespace {

TEST(Cld2LanguageRecognizerTest, NamesTheLanguageOfPlainProse)
{
    const Cld2LanguageRecognizer recognizer;
    const auto german = recognizer.dominantLanguage(
        "Wir haben uns nach der Besprechung am Montag darauf geeinigt, den Start auf Mai zu verschieben, "
        "damit die Qualitätssicherung ihre Arbeit abschließen kann.");
    ASSERT_TRUE(german);
    EXPECT_EQ(german->language, "de");
    EXPECT_GE(german->probability, 0.5);
    const auto french = recognizer.dominantLanguage(
        "Nous avons décidé après la réunion de lundi de repousser le lancement au mois de mai afin que "
        "l'équipe puisse terminer les essais.");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->language, "fr");
}

// A sentence or two is too little to be sure of: misspelt English reads to CLD2 as Sundanese.
TEST(Cld2LanguageRecognizerTest, IsNotSureOfASentenceOrTwo)
{
    const Cld2LanguageRecognizer recognizer;
    for (const char* text : {"I recieve teh letter.", "I recieve teh letter. See teh cat."}) {
        const auto guess = recognizer.dominantLanguage(text);
        // Both outcomes pass: no guess at all, or one below 0.95. Testing for no guess first keeps
        // an empty optional from being dereferenced.
        EXPECT_TRUE(!guess || guess->probability < 0.95) << text;
    }
}

TEST(Cld2LanguageRecognizerTest, HasNoGuessForTextWithoutWords)
{
    const Cld2LanguageRecognizer recognizer;
    EXPECT_FALSE(recognizer.dominantLanguage(""));
    EXPECT_FALSE(recognizer.dominantLanguage("12345 %%% !!!"));
}

}  // namespace
