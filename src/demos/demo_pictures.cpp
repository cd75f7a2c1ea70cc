/*
 * Produces the data that demo pictures show: words with their sounds, review cards and counted
 * labels. The free functions build variant lists from the same model code that real texts pass
 * through, and QmlDemoPictures is a thin layer that makes the cards and labels callable from QML.
 */
#include "demos/demo_pictures.h"

#include "model/language_names.h"
#include "review/review_view_texts.h"
#include "review/suggestions_view_model.h"
#include "translate/phonetic_transcription.h"
#include "translate/pronounce_model.h"
#include "ui/typography.h"

#include <QCoreApplication>
#include <QUuid>

namespace {
// A number in brackets marks a further pronunciation of the same word, so these eight lines cover
// three words.
const char* const sampleDictionaryText = "record R AH0 K AO1 R D\n"
                                         "record(2) R EH1 K ER0 D\n"
                                         "record(3) R IH0 K AO1 R D\n"
                                         "the DH AH0\n"
                                         "the(2) DH AH1\n"
                                         "the(3) DH IY0\n"
                                         "schedule S K EH1 JH UH0 L\n"
                                         "schedule(2) S K EH1 JH UW0 L";
// Every demo card says the hosted service made it.
const QString hostedProvider = QStringLiteral("parlavent");
}  // namespace

const PronouncingDictionary& samplePronouncingDictionary()
{
    // The dictionary is built on the first call and lives until the process ends, so the returned
    // reference may be kept.
    static const PronouncingDictionary dictionary = parsePronouncingDictionary(QString::fromLatin1(sampleDictionaryText));
    return dictionary;
}

QVariantList demoPronouncedWords(const QString& text)
{
    QVariantList list;
    for (const PronouncedWord& word : pronouncedWords(text, &samplePronouncingDictionary())) {
        // A word without a transcription gets hasIpa false and an empty ipa, so a reader has to
        // test hasIpa first.
        list << QVariantMap{{QStringLiteral("text"), word.text},
                            {QStringLiteral("location"), word.location},
                            {QStringLiteral("hasIpa"), word.ipa.has_value()},
                            {QStringLiteral("ipa"), word.ipa ? ipaLine(*word.ipa) : QString()}};
    }
    return list;
}

QVariantList demoCards(const QString& original, const QStringList& replacements, ReplacementScope scope)
{
    const bool proposals = scope == ReplacementScope::wholeSelection;
    QVariantList cards;
    for (qsizetype index = 0; index < replacements.size(); ++index) {
        Suggestion suggestion;
        // The range spans the whole original, counted in UTF-16 units, so each replacement stands
        // for the full text.
        suggestion.range = SuggestionRange{0, original.size()};
        suggestion.original = original;
        suggestion.replacement = replacements[index];
        suggestion.confidence = 1.0;
        suggestion.sourceModel = hostedProvider;
        // The id is new on every call, so building the same cards twice gives rows with different
        // ids.
        const SuggestionRow row{QUuid::createUuid(), index, suggestion};
        cards << suggestionCardMap(row, proposals, replacements.size(), std::nullopt, QString(), QString());
    }
    return cards;
}

QVariantList QmlDemoPictures::cards(const QString& original, const QStringList& replacements, const QString& scope) const
{
    // Any string other than "wholeSelection" counts as a sentence, a misspelt one included.
    return demoCards(original, replacements,
                     scope == QLatin1String("wholeSelection") ? ReplacementScope::wholeSelection : ReplacementScope::sentence);
}

QString QmlDemoPictures::countLabel(int count, bool proposals) const
{
    return suggestionCountLabel(count, proposals);
}

QString QmlDemoPictures::wordCount(int count) const
{
    // The count is used twice: translate() picks the plural form by it, and arg() writes it in
    // place of %L1 with the locale's digit grouping.
    return inflectedText(QCoreApplication::translate("FeatureDemos", "^[%L1 word](inflect: true)", nullptr, count).arg(count));
}

QString QmlDemoPictures::languageName(const QString& code) const
{
    return capitalizedLanguageName(code);
}
