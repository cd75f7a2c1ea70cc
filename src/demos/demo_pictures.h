#pragma once
// What the demo pictures show that is more than layout: the sample pronouncing dictionary of the
// pronounce demo, its words, the review cards of a demo review or translation, and the counted
// and language texts of their headers.

#include "model/suggestion.h"
#include "translate/pronouncing_dictionary.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The eight-line dictionary of "record", "the" and "schedule", parsed once for the process (safe
// from any thread).
const PronouncingDictionary& samplePronouncingDictionary();
// The words of a text with their IPA from the sample dictionary, as PronouncedWordView reads
// them: { text, location, hasIpa, ipa }.
QVariantList demoPronouncedWords(const QString& text);
// One review card per replacement, each replacing the whole `original`, the first focused.
QVariantList demoCards(const QString& original, const QStringList& replacements, ReplacementScope scope);

class QmlDemoPictures final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // `scope`: "sentence" or "wholeSelection".
    Q_INVOKABLE QVariantList cards(const QString& original, const QStringList& replacements, const QString& scope) const;
    // "3 proposals" or "1 suggestion".
    Q_INVOKABLE QString countLabel(int count, bool proposals) const;
    // "4 words".
    Q_INVOKABLE QString wordCount(int count) const;
    // The interface's name of a language code, first letter capitalised ("Spanish"; the code
    // itself when the locale has no name for it).
    Q_INVOKABLE QString languageName(const QString& code) const;
};
