#pragma once
// The services of a check as a test scripts them: the AI source records each request, streams
// `groups` (each after `groupDelay` on `clock`, when one is set), then the tone reading, then
// fails with `failure` or answers with the groups and `answer`; the profile, the languages and
// the element's app are what the test set.

#include "common/clock.h"
#include "flows/check_start_services.h"

#include <chrono>
#include <exception>
#include <vector>

class ScriptedCheckServices final : public CheckStartServices {
public:
    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers,
                                                std::stop_token token) override
    {
        requests.push_back(request);
        SuggestionResponse response;
        for (const auto& group : groups) {
            if (clock)
                co_await clock->sleep(groupDelay, token);
            observers.suggestions(group);
            response.suggestions.insert(response.suggestions.end(), group.begin(), group.end());
        }
        if (tone)
            observers.tone(*tone);
        if (failure)
            std::rethrow_exception(failure);
        response.suggestions.insert(response.suggestions.end(), answer.begin(), answer.end());
        co_return response;
    }
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override
    {
        // A copy: GCC 12 moves from a member named in co_return.
        co_return CloudProviderCatalogSnapshot(catalog);
    }
    // The one profile for its id, else none; it is also the default one.
    std::optional<WritingProfile> profile(const std::optional<QUuid>& id) override
    {
        if (id == writingProfile.id)
            return writingProfile;
        return std::nullopt;
    }
    WritingProfile defaultProfile() override { return writingProfile; }
    QStringList preferredLanguages() override { return preferred; }
    std::optional<RunningApplication> applicationOf(const AXElement&) override { return app; }
    QStringList offeredLanguages() override { return offered; }

    // The texts of the requests, in order.
    QStringList checkedTexts() const
    {
        QStringList texts;
        for (const SuggestionRequest& request : requests)
            texts << request.text;
        return texts;
    }

    std::vector<SuggestionRequest> requests;
    std::vector<std::vector<Suggestion>> groups;
    std::vector<Suggestion> answer;
    std::optional<ToneReading> tone;
    std::exception_ptr failure;
    Clock* clock = nullptr;
    std::chrono::milliseconds groupDelay{100};
    CloudProviderCatalogSnapshot catalog;
    WritingProfile writingProfile;
    QStringList preferred;
    std::optional<RunningApplication> app;
    QStringList offered;
};
