#pragma once
// Problem reports that go nowhere: signed in unless told, every report kept, and each send taken
// or failed as the test tells, in order.

#include "review/report_delivery.h"

#include <optional>
#include <vector>

class RecordingReportDelivery final : public ReportDelivery {
public:
    bool signedIn() const override { return isSignedIn; }
    QCoro::Task<> send(SuggestionReport report) override
    {
        sent.push_back(report);
        std::optional<SuggestionReport::Failure::Kind> outcome = failure;
        if (!outcomes.empty()) {
            outcome = outcomes.front();
            outcomes.erase(outcomes.begin());
        }
        if (outcome)
            throw SuggestionReport::Failure(*outcome);
        co_return;
    }

    bool isSignedIn = true;
    std::vector<SuggestionReport> sent;
    // The outcomes of the next sends, in order (none: taken); past them, `failure` (none: taken).
    std::vector<std::optional<SuggestionReport::Failure::Kind>> outcomes;
    std::optional<SuggestionReport::Failure::Kind> failure;
};
