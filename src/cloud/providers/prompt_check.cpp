/*
 * Prepares a check prompt and turns the model's reply into a SuggestionResponse. checkPrompt()
 * decides whether there is anything to send; promptCheck() then streams or reads whole, depending
 * on the observers, and both ways end in one ParseReport.
 */
#include "cloud/providers/prompt_check.h"

#include "cloud/providers/adapter_support.h"
#include "model/detection_request_payload.h"

std::optional<ModelPrompt> checkPrompt(const SuggestionRequest& request, const CheckObservers& observers)
{
    if (adapter_support::isBlank(request.text))
        return std::nullopt;
    const CheckTargets plan(request.text, request.steering.replacementScope() == ReplacementScope::wholeSelection,
                            request.steering.mode() == SuggestionMode::rewrite);
    // No `items` at all means the text goes on to the prompt; an empty list ends the check here.
    if (plan.items && plan.items->empty())
        return std::nullopt;
    const bool toneWanted = request.wantsToneReading(observers.hasToneObserver());
    DetectionRequestPayload::Prompt prompt = DetectionRequestPayload::prompt(request, toneWanted);
    return ModelPrompt{std::move(prompt.system), std::move(prompt.user), checkTokenBudget};
}

// The port is held by reference and must outlive the task; the other arguments are copied into the
// frame.
QCoro::Task<SuggestionResponse> promptCheck(PromptPort& port, SuggestionRequest request, ModelPrompt prompt, QString sourceLabel,
                                            CheckObservers observers, std::stop_token token)
{
    SuggestionOutputParser::ParseReport report;
    if (observers.hasSuggestionObserver()) {
        // Shared, because the callback fills the state while this coroutine reads it afterwards.
        auto state = std::make_shared<SuggestionFeedState>(request, sourceLabel, observers);
        // A named callback, not a temporary in the co_await expression: the compiler mishandles
        // such temporaries across the suspension.
        const OnDelta onDelta = [state](QString piece) { return feedStreamedSuggestionText(state, std::move(piece)); };
        const QString text = co_await port.stream(prompt, onDelta, token);
        // Once groups have been delivered, the report is built from the same state instead of a
        // second parse of the text.
        if (state->delivery.hasDelivered()) {
            report = streamedReport(*state);
            SuggestionOutputParser::logDropped(report);
        } else {
            // Nothing could be placed while it streamed: the whole text decides, and what it
            // yields arrives with the response only.
            report = SuggestionOutputParser::suggestions(text, request, sourceLabel);
        }
        // Runs after the report is settled, so a parse that throws delivers no tone.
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
