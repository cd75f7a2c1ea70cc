/*
 * Turns a model's reply into suggestions placed on the checked text. parse() cuts the first
 * bracketed array out of the reply and feeds its elements, in order, to one Reader, whose claims
 * and counts decide what later elements may still add. suggestions() runs parse() and turns an
 * unusable reply into an error. Nothing resets a Reader, so each array needs a new one.
 */
#include "cloud/net/suggestion_reader.h"

#include "cloud/net/cloud_adapter_error.h"
#include "common/icu_text.h"
#include "common/logging.h"

#include <algorithm>

PARLAVENT_LOGGER(lcSuggestionOutputParser, "SuggestionOutputParser")

namespace SuggestionOutputParser {

namespace {

bool wholeScope(const SuggestionRequest& request)
{
    return request.steering.replacementScope() == ReplacementScope::wholeSelection;
}

bool plainPlan(const SuggestionRequest& request)
{
    return request.steering.mode() == SuggestionMode::rewrite;
}

}  // namespace

// plan must be initialised before isAlternatives, which reads plan.items; the class declares them
// in that order.
Reader::Reader(const SuggestionRequest& request, QString sourceModel)
    : plan(request.text, wholeScope(request), plainPlan(request)), sourceModel(std::move(sourceModel)),
      isAlternatives(wholeScope(request) && !plan.items), text(request.text)
{
}

// Alternatives share item 0 and their ids are ignored. Otherwise the id must lie in 0 to count - 1
// and be unclaimed: with three items, id 2 can be taken and id 3 can't.
std::optional<qint64> Reader::chooseItem(const RawSuggestion& raw) const
{
    if (isAlternatives)
        return plan.targets.empty() ? std::nullopt : std::optional<qint64>(0);
    const qint64 count = plan.items ? qint64(plan.items->size()) : qint64(plan.targets.size());
    if (!raw.id || *raw.id < 0 || *raw.id >= count || claimedTargets.contains(*raw.id))
        return std::nullopt;
    return raw.id;
}

std::vector<Suggestion> Reader::read(const Json& element, qint64 elementIndex)
{
    ++elementCount;
    // The first readable tone object is kept and adds no suggestion. A later or unreadable one is
    // recorded as dropped and doesn't reach the suggestion decoder.
    if (element.is_object() && !element.empty() && element.contains("tone")) {
        if (!tone) {
            if (std::optional<ToneReading> reading = ToneReading::fromJson(element, text)) {
                tone = std::move(reading);
                ++keptElementCount;
                return {};
            }
        }
        droppedElementShapes.append(QStringLiteral("object(tone)"));
        return {};
    }
    const std::optional<RawSuggestion> raw = decodeRawSuggestion(element);
    if (!raw) {
        droppedElementShapes.append(describeShape(element));
        return {};
    }
    ++decodedElementCount;
    const std::optional<qint64> item = chooseItem(*raw);
    // An answer refused here counts as decoded but leaves no shape, so it shows up in
    // droppedElementCount and not in the logged number.
    if (!item)
        return {};
    const std::optional<QString> restored = plan.unmaskReplacement(raw->replacement, *item);
    if (!restored) {
        ++leftOutCount;
        return {};
    }
    // Trimmed before the comparison below, so "cat " for the target "cat" counts as no change.
    const QString replacement = icu_text::trimmed(*restored).toString();
    std::vector<Suggestion> made;
    for (const CheckTargets::Target& target : plan.targets) {
        if (target.item != *item || replacement.isEmpty() || replacement == target.text)
            continue;
        Suggestion suggestion;
        suggestion.range = target.range;
        suggestion.original = target.text;
        suggestion.replacement = replacement;
        suggestion.confidence = suggestionConfidence(raw->confidence);
        suggestion.sourceModel = sourceModel;
        suggestion.category = raw->category == QLatin1String("tone") ? SuggestionCategory::tone : SuggestionCategory::grammar;
        suggestion.item = elementIndex;
        if (raw->label && !raw->label->isEmpty())
            suggestion.label = raw->label;
        suggestion.misspelt = raw->misspelt;
        made.push_back(std::move(suggestion));
    }
    // The item is still unclaimed here, so after an answer that changes nothing a later element
    // may answer the same item.
    if (made.empty())
        return {};
    // The null character keeps number and text apart: without it, item 1 with "2a" and item 12
    // with "a" would both read "12a". The test matters for alternatives, which skip the claim
    // test.
    const QString revision = QString::number(*item) + QChar(u'\0') + made.front().replacement;
    if (seenRevisions.contains(revision))
        return {};
    seenRevisions.insert(revision);
    claimedTargets.insert(*item);
    ++keptElementCount;
    return made;
}

ParseReport parse(const QString& reply, const SuggestionRequest& request, const QString& sourceModel)
{
    ParseReport report;
    const QString stripped = stripThinking(reply);
    const qsizetype open = stripped.indexOf(u'[');
    if (open < 0)
        return report;
    const std::optional<qsizetype> close = jsonArraySpan(QStringView(stripped).sliced(open));
    if (!close)
        return report;
    report.hadJSONArray = true;
    // The closing position is counted from the opening bracket, hence the + 1 for a length. In
    // "Ok: [{}]", open is 4, close is 3 and the span is the 4 characters "[{}]".
    const QByteArray span = QStringView(stripped).sliced(open, *close + 1).toUtf8();
    const Json array = json::parseOrDiscarded(span);
    if (array.is_discarded() || !array.is_array())
        return report;
    report.jsonWasArray = true;

    Reader reader(request, sourceModel);
    for (const Json& element : array) {
        // The index argument is taken before read() raises elementCount, so the first element gets
        // 0.
        std::vector<Suggestion> added = reader.read(element, reader.elementCount);
        report.suggestions.insert(report.suggestions.end(), std::make_move_iterator(added.begin()),
                                  std::make_move_iterator(added.end()));
    }
    // A stable sort keeps suggestions for the same place in the model's order.
    std::stable_sort(report.suggestions.begin(), report.suggestions.end(),
                     [](const Suggestion& a, const Suggestion& b) { return a.range.location < b.range.location; });
    report.rawElementCount = qint64(array.size());
    report.decodedElementCount = reader.decodedElementCount;
    report.droppedElementCount = report.rawElementCount - reader.keptElementCount;
    report.droppedElementShapes = reader.droppedElementShapes;
    report.leftOutCount = reader.leftOutCount;
    report.tone = reader.tone;
    return report;
}

ParseReport suggestions(const QString& reply, const SuggestionRequest& request, const QString& sourceModel)
{
    ParseReport report = parse(reply, request, sourceModel);
    // An empty array passes as an answer without suggestions; a reply with no array, or with one
    // that doesn't parse, is an error.
    if (report.hadJSONArray && report.jsonWasArray) {
        logDropped(report);
        return report;
    }
    qCCritical(lcSuggestionOutputParser, "The reply held %s: no answer",
               report.hadJSONArray ? "JSON that isn't an array" : "no JSON array");
    throw CloudAdapterError(CloudAdapterError::Kind::malformedResponse);
}

void logDropped(const ParseReport& report)
{
    if (report.droppedElementShapes.isEmpty())
        return;
    qCInfo(lcSuggestionOutputParser, "Dropped %lld of %lld answers: %s", qint64(report.droppedElementShapes.size()),
           report.rawElementCount, qUtf8Printable(report.droppedElementShapes.join(u' ')));
}

}  // namespace SuggestionOutputParser
