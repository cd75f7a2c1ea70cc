#pragma once
// Placing a model's answers on the checked text: the reader of one answer array (whole or element
// by element as it streams) and the whole-reply parse built on it. Answers name the check item
// they fix; the reader restores masked spans, makes one suggestion per target of that item, and
// counts whatever it cannot use.

#include "cloud/net/suggestion_output_parser.h"
#include "common/json.h"
#include "model/check_targets.h"
#include "model/suggestion.h"
#include "model/suggestion_request.h"
#include "model/tone_reading.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace SuggestionOutputParser {

struct ParseReport {
    std::vector<Suggestion> suggestions;
    qint64 rawElementCount = 0;
    qint64 decodedElementCount = 0;
    qint64 droppedElementCount = 0;  // raw elements minus kept ones
    bool hadJSONArray = false;  // a bracketed span was found
    bool jsonWasArray = false;  // and it parsed as an array
    QStringList droppedElementShapes;
    qint64 leftOutCount = 0;
    std::optional<ToneReading> tone;

    friend bool operator==(const ParseReport&, const ParseReport&) = default;
};

// The reading state of one answer array. Never fails: what it cannot use is counted.
struct Reader {
    Reader(const SuggestionRequest& request, QString sourceModel);

    // The suggestions this element adds (in the plan's target order), or none. `elementIndex` is
    // the element's position in the array: pass `elementCount`.
    std::vector<Suggestion> read(const Json& element, qint64 elementIndex);

    CheckTargets plan;
    QString sourceModel;
    bool isAlternatives = false;  // whole-selection scope over plain prose: every variation counts
    qint64 decodedElementCount = 0;
    QStringList droppedElementShapes;
    qint64 leftOutCount = 0;  // replacements that cannot be put back around masked spans
    qint64 keptElementCount = 0;
    QSet<qint64> claimedTargets;
    QString text;
    std::optional<ToneReading> tone;
    QSet<QString> seenRevisions;
    qint64 elementCount = 0;

private:
    std::optional<qint64> chooseItem(const RawSuggestion& raw) const;
};

// The whole reply read without logging or failing; a reply without an array gives an empty report
// whose flags say why.
ParseReport parse(const QString& reply, const SuggestionRequest& request, const QString& sourceModel);
// The same for a whole reply of a check: logs what was dropped; a reply without a usable array
// is CloudAdapterError::malformedResponse.
ParseReport suggestions(const QString& reply, const SuggestionRequest& request, const QString& sourceModel);
void logDropped(const ParseReport& report);

}  // namespace SuggestionOutputParser
