#pragma once
// Next-word predictions: what is sent and what comes back, and the pure text rules around them
// (where to ask, how the text before the caret is cut, how a continuation is shortened, what one
// Tab takes). Lengths are UTF-16 units.

#include "model/suggestion_request.h"

#include <QString>
#include <QStringList>

#include <optional>

struct PredictRequest {
    QString text;  // the caret's line up to the caret, at most its last 1000 units
    QString before;  // the text before that line (predictionBeforeText)
    SuggestionSteeringContext steering;
    std::optional<QStringList> languages;
    bool hostedOn = false;
    bool ownKeyOn = false;

    friend bool operator==(const PredictRequest&, const PredictRequest&) = default;
};

struct PredictReply {
    enum class Kind { words, off, failed };
    Kind kind = Kind::off;
    QString words;  // with words: the continuation, already cut by cutAtSentenceEnd

    static PredictReply wordsReply(const QString& words) { return {Kind::words, words}; }
    // What one Tab takes: leading white space, one word and at most one white-space character.
    static QString firstWord(const QString& text);

    friend bool operator==(const PredictReply&, const PredictReply&) = default;
};

// The end of a text, at most `limit` units, without starting on the low half of a surrogate pair.
QString suffixUTF16(const QString& text, qsizetype limit);
// The last 500 units, or empty when they are only white space.
QString predictionBeforeText(const QString& text);
// The last line of the text before the caret: what follows its last line break.
QString predictionLine(const QString& before);
// Only at the end of a line, after a space, on a line of at least three words.
bool wantsPrediction(const QString& before, const QString& after);
// At most eight words, ending after the first one that ends a sentence, joined by single spaces.
QString cutAtSentenceEnd(const QString& text);
