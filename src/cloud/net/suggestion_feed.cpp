/*
 * Turns streamed reply text into suggestions as it arrives. Each piece goes through the splitter,
 * completed elements are parsed and read, and the resulting groups are delivered in order. The
 * shared state carries an unfinished element and the running counts from one piece to the next,
 * and the final report is built from it.
 */
#include "cloud/net/suggestion_feed.h"

QCoro::Task<> feedStreamedSuggestionText(std::shared_ptr<SuggestionFeedState> state, QString piece, FeedGroups groups)
{
    std::vector<std::vector<Suggestion>> found(1);
    if (!piece.isEmpty()) {
        state->splitter.feed(QByteArrayView(piece.toUtf8()), [&](QByteArrayView elementText) {
            Json element = json::parseOrDiscarded(elementText);
            if (element.is_discarded())
                element = nullptr;
            std::vector<Suggestion> added = state->reader.read(element, state->reader.elementCount);
            if (added.empty())
                return;
            // If three elements give 2, 0 and 1 suggestions, perElement makes groups of 2 and 1,
            // while perPiece makes one group of 3.
            if (groups == FeedGroups::perElement && !found.back().empty())
                found.emplace_back();
            found.back().insert(found.back().end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        });
    }
    // Delivery waits until the splitter returns, because its plain callback cannot co_await.
    for (std::vector<Suggestion>& group : found)
        if (!group.empty())
            co_await state->delivery.deliver(std::move(group));
}

SuggestionOutputParser::ParseReport streamedReport(const SuggestionFeedState& state)
{
    SuggestionOutputParser::ParseReport report;
    report.suggestions = state.delivery.delivered();
    report.rawElementCount = state.reader.elementCount;
    report.decodedElementCount = state.reader.decodedElementCount;
    report.droppedElementCount = state.reader.elementCount - state.reader.keptElementCount;
    report.hadJSONArray = true;
    report.jsonWasArray = true;
    report.droppedElementShapes = state.reader.droppedElementShapes;
    report.leftOutCount = state.reader.leftOutCount;
    report.tone = state.reader.tone;
    return report;
}
