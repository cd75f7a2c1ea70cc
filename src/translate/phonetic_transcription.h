#pragma once
// The words of a text with their pronunciations in IPA, converted from the dictionary's ARPAbet:
// syllables split by the longest legal onset, stress marks before the stressed syllable, context
// rules for AH, ER, AO, IY and UW.

#include "translate/pronouncing_dictionary.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

struct PronouncedWord {
    QString text;  // as written, punctuation included
    qsizetype location = 0;  // UTF-16 range in the text
    qsizetype length = 0;
    // None without a dictionary or for an unknown word; otherwise one or two forms.
    std::optional<QStringList> ipa = std::nullopt;

    // Words of one text are identified by where they start.
    qsizetype id() const { return location; }
    friend bool operator==(const PronouncedWord&, const PronouncedWord&) = default;
};

// Every run of non-white-space characters, in text order.
std::vector<PronouncedWord> pronouncedWords(QStringView text, const PronouncingDictionary* dictionary);

// The IPA of a word: the main pronunciation, then the first variant that stresses another
// syllable, if any. None for an unknown word or one that is all punctuation.
std::optional<QStringList> ipaForms(QStringView word, const PronouncingDictionary& dictionary);

QString arpabetToIPA(QStringView phones);

// Steps of the conversion.
qsizetype primaryStressIndex(QStringView phones);
qsizetype legalOnsetLength(const std::vector<QStringView>& consonants);
QString vowelIPA(QStringView vowel, int stress, const std::vector<QStringView>& following);
