#pragma once
// Where problem reports go: whether an account is signed in to take them, and the sending. The
// app's is the account's report call; tests use RecordingReportDelivery.

#include "model/suggestion_report.h"

#include <QCoro/QCoroTask>

class ReportDelivery {
public:
    virtual ~ReportDelivery() = default;
    // An account is signed in with its summary.
    virtual bool signedIn() const = 0;
    // Delivers a report; throws SuggestionReport::Failure when it was not taken.
    virtual QCoro::Task<> send(SuggestionReport report) = 0;
};
