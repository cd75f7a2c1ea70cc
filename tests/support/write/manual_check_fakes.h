#pragma once
// The check shortcut's cloud leg as Write's manual check calls it, and the services of an editor
// model that use it: records what is sent and answers what the test set, at once or when the test
// lets a held reply go.

#include "common/clock.h"
#include "support/common/held_replies.h"
#include "support/review/recording_report_delivery.h"
#include "write/write_editor_model.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace test_support {

inline Suggestion fix(qint64 location, const QString& original, const QString& replacement)
{
    Suggestion suggestion;
    suggestion.range = {location, original.size()};
    suggestion.original = original;
    suggestion.replacement = replacement;
    suggestion.sourceModel = QStringLiteral("model");
    return suggestion;
}

inline CheckOutcome answered(std::vector<Suggestion> list, qint64 leftOut = 0)
{
    return {CheckOutcome::Suggestions{std::move(list), leftOut, SuggestionReport::Answer{SuggestionReport::ParlaventAnswer{}}}};
}

// Answers with `next`, at once or, while `holds`, when release() lets the oldest reply go; the
// problem reports about its answers go to `reports`.
class FakeCheckLeg {
public:
    std::vector<SuggestionRequest> requests;
    CheckOutcome next = answered({});
    HeldReplies held;  // answers wait while held.holds
    RecordingReportDelivery reports;

    QCoro::Task<CheckOutcome> respond(SuggestionRequest request, std::stop_token token)
    {
        requests.push_back(request);
        co_await held.wait(token);
        CheckOutcome outcome = next;
        co_return outcome;
    }
};

inline QCoro::Task<CheckSources> hostedSources()
{
    co_return CheckSources{CheckSources::Cloud{QStringLiteral("Parlavent"), {}, {}, true, false, std::nullopt}};
}

inline ManualInputServices manualCheckServices(FakeCheckLeg& leg, Clock& clock)
{
    ManualInputServices services;
    services.requestSuggestions = [&leg](SuggestionRequest request, std::stop_token token) {
        return leg.respond(std::move(request), std::move(token));
    };
    services.currentSources = [] { return hostedSources(); };
    services.profile = [](const std::optional<QUuid>&) { return WritingProfile(); };
    services.reports.delivery = &leg.reports;
    services.reports.clock = &clock;
    services.clock = &clock;
    return services;
}

}  // namespace test_support
