#pragma once
// What a chat summary card reaches, as the test sets it: reading Ask models over scripted sends,
// a look-up that finds the hosted service agreed to (held until the test opens its gate when it
// says so), agreements recorded in the log and answered with `agrees`, and no languages.

#include "ask/chat_summary_backend.h"
#include "common/async.h"
#include "support/ask/scripted_sends.h"
#include "support/common/call_log.h"
#include "support/review/recording_report_delivery.h"

class FakeChatSummaryBackend : public ChatSummaryBackend {
public:
    FakeChatSummaryBackend(CallLog& callLog, ScriptedSends& scripted) : log(callLog), sends(scripted) {}

    std::unique_ptr<AskModel> makeAsk() override { return readingAsk(sends, reports, store, announcer); }
    QCoro::Task<ChatSummaryLookUp> lookUp() override
    {
        if (holdLookUp)
            co_await lookUpGate.wait({});
        co_return found;
    }
    QCoro::Task<bool> agree(QString version) override
    {
        log << "agree " + version;
        co_return agrees;
    }
    QStringList pickableLanguages() override { return languages; }

    CallLog& log;
    ScriptedSends& sends;
    // The Ask models' reading language, announcer and sign-in for reports.
    ProfileStore* store = nullptr;
    Announcer* announcer = nullptr;
    // Signed in; a report's send fails.
    RecordingReportDelivery reports = [] {
        RecordingReportDelivery refusing;
        refusing.failure = SuggestionReport::Failure::Kind::failed;
        return refusing;
    }();
    ChatSummaryLookUp found{std::nullopt, true};
    bool holdLookUp = false;
    AsyncEvent lookUpGate;
    bool agrees = true;
    QStringList languages;
};
