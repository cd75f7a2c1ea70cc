#pragma once
// The check service as Auto-check in Write reaches it, in tests: each paragraph's check goes to
// `respond`; the sources, the languages offered and the update state are the test's, and the
// refreshes of the languages are counted.

#include "write/draft_check_service.h"

#include <functional>

class SettableDraftCheckService final : public DraftCheckService {
public:
    using Respond = std::function<QCoro::Task<EditorSession::InlineCheckOutcome>(InlineCheckRequest, std::stop_token)>;
    explicit SettableDraftCheckService(Respond respond) : m_respond(std::move(respond)) {}

    QCoro::Task<EditorSession::InlineCheckOutcome> check(InlineCheckRequest request, std::stop_token token) override
    {
        return m_respond(std::move(request), std::move(token));
    }
    QCoro::Task<CheckSources> sources() override { co_return answeredSources; }
    void refreshOfferedLanguages() override { ++refreshes; }
    QStringList offeredLanguages() const override { return offered; }
    bool isOutdated() const override { return outdated; }

    CheckSources answeredSources;
    QStringList offered;
    int refreshes = 0;
    bool outdated = false;

private:
    Respond m_respond;
};
