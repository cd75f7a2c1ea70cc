#pragma once
// Sends for an Ask model that wait until the test answers them: events first (through the call's
// callback), then an answer or an error; the account's tier and the languages are what the test
// set. And a reading Ask model that sends through them.

#include "ask/ask_model.h"
#include "ask/ask_service.h"
#include "model/language_tags.h"
#include "common/async.h"
#include "review/report_delivery.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

struct ScriptedSends final : AskService {
    struct Call {
        AskRequest request;
        AskClient::OnEvent onEvent;
        AsyncEvent gate;
        std::optional<AskAnswer> answer;
        std::optional<AskError> error;
        bool otherError = false;
    };

    QCoro::Task<AskAnswer> send(AskRequest request, AskClient::OnEvent onEvent, std::stop_token token) override
    {
        auto call = std::make_shared<Call>();
        call->request = std::move(request);
        call->onEvent = std::move(onEvent);
        calls.push_back(call);
        co_await call->gate.wait(token);
        if (call->otherError)
            throw std::runtime_error("socket");
        if (call->error)
            throw *call->error;
        co_return *call->answer;
    }
    std::optional<AccountTier> accountTier() override { return tier; }
    QStringList preferredLanguages() override { return languages.value_or(::preferredLanguages()); }
    Call& last() { return *calls.back(); }
    void events(std::initializer_list<AskEvent> events)
    {
        for (const AskEvent& event : events)
            last().onEvent(event);
    }
    void answer(AskAnswer answer)
    {
        last().answer = std::move(answer);
        last().gate.set();
    }
    void fail(AskError error)
    {
        last().error = std::move(error);
        last().gate.set();
    }

    std::vector<std::shared_ptr<Call>> calls;
    std::optional<AccountTier> tier;  // signed out
    std::optional<QStringList> languages;  // the system's
};

// An empty Ask model that reads (no write-back), sending through `sends`, its problem reports
// through `reports`: the chat summary's summary and follow-ups.
inline std::unique_ptr<AskModel> readingAsk(ScriptedSends& sends, ReportDelivery& reports, ProfileStore* store = nullptr,
                                            Announcer* announcer = nullptr)
{
    AskModel::Services ask;
    ask.service = &sends;
    ask.store = store;
    ask.announcer = announcer;
    ask.reports.delivery = &reports;
    return std::make_unique<AskModel>(QString(), true, false, false, ask);
}
