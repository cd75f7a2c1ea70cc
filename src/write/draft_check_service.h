#pragma once
// The check service as Auto-check in Write reaches it: one paragraph's inline check, the AI
// sources the cards name, the languages it offers, and whether it refuses this version of the
// app. The app implements it over the cloud operations.

#include "cloud/check_sources.h"
#include "inline/editor_session.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <stop_token>

class DraftCheckService {
public:
    virtual ~DraftCheckService() = default;

    // One paragraph's inline check; every failure comes back as an outcome.
    virtual QCoro::Task<EditorSession::InlineCheckOutcome> check(InlineCheckRequest request, std::stop_token token) = 0;
    virtual QCoro::Task<CheckSources> sources() = 0;
    // The languages the service offers, asked for again first when that is due.
    virtual void refreshOfferedLanguages() = 0;
    virtual QStringList offeredLanguages() const = 0;
    virtual bool isOutdated() const = 0;

protected:
    DraftCheckService() = default;
    DraftCheckService(const DraftCheckService&) = default;
    DraftCheckService& operator=(const DraftCheckService&) = default;
};
