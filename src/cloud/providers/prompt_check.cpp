#include "cloud/providers/prompt_check.h"

#include "cloud/providers/adapter_support.h"
#include "model/detection_request_payload.h"

std::optional<ModelPrompt> checkPrompt(const SuggestionRequest& request, const CheckObservers& observers)
{
    if (adapter_support::isBlank(request.text))
        return std::nullopt;
    const CheckTargets plan(request.text, request.steering.replacementScope() == ReplacementScope::wholeSelection,
                            request.steering.mode() == SuggestionMode::rewrite);
    if (plan.items && plan.items->empty())
        return std::nullopt;
    const bool toneWanted = request.wantsToneReading(observers.hasToneObserver());
    DetectionRequestPayload::Prompt prompt = DetectionRequestPayload::prompt(request, toneWanted);
    return ModelPrompt{std::move(prompt.system), std::move(prompt.user), checkTokenBudget};
}

QCoro::Task<> feedStreamedSuggestionText(std::shared_ptr<SuggestionFeedState> state, QString piece)
{
    std::vector<Suggestion> group;
    if (!piece.isEmpty()) {
        state->splitter.feed(QByteArrayView(piece.toUtf8()), [&](QByteArrayView elementText) {
            Json element = Json::parse(elementText.begin(), elementText.end(), nullptr, false);
            if (element.is_discarded())
                element = nullptr;
            std::vector<Suggestion> added = state->reader.read(element, state->reader.elementCount);
            group.insert(group.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        });
    }
    if (!group.empty())
        co_await state->delivery.deliver(std::move(group));
}

namespace {

// The report of a reply read while it streamed: the delivered suggestions and the reader's counts.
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

}  // namespace

QCoro::Task<SuggestionResponse> promptCheck(PromptPort& port, SuggestionRequest request, ModelPrompt prompt, QString sourceLabel,
                                            CheckObservers observers, std::stop_token token)
{
    SuggestionOutputParser::ParseReport report;
    if (observers.hasSuggestionObserver()) {
        auto state = std::make_shared<SuggestionFeedState>(request, sourceLabel, observers);
        // A named callback, not a temporary in the co_await expression: the compiler mishandles
        // such temporaries across the suspension.
        const OnDelta onDelta = [state](QString piece) { return feedStreamedSuggestionText(state, std::move(piece)); };
        const QString text = co_await port.stream(prompt, onDelta, token);
        if (state->delivery.hasDelivered()) {
            report = streamedReport(*state);
            SuggestionOutputParser::logDropped(report);
        } else {
            // Nothing could be placed while it streamed: the whole text decides, and what it
            // yields arrives with the response only.
            report = SuggestionOutputParser::suggestions(text, request, sourceLabel);
        }
        co_await state->delivery.finish(report.tone);
    } else {
        const QString text = co_await port.complete(prompt, token);
        report = SuggestionOutputParser::suggestions(text, request, sourceLabel);
        co_await ToneReading::deliver(report.tone, observers);
    }
    co_return SuggestionResponse{.suggestions = std::move(report.suggestions),
                                 .requestID = std::nullopt,
                                 .leftOutCount = report.leftOutCount,
                                 .answer = std::nullopt};
}
