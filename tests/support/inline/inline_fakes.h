#pragma once
// Doubles of the inline settings, the AI source, the paragraphs' checks, the writing context and the
// app results' uploads; each records what it was asked and answers what the test set.

#include "common/clock.h"
#include "inline/ai_source_state.h"
#include "inline/app_results_reporter.h"
#include "inline/inline_check_service.h"
#include "inline/inline_pause.h"
#include "inline/inline_settings.h"
#include "inline/inline_writing_context.h"
#include "support/platform/in_memory_defaults.h"

#include <deque>
#include <functional>

class FakeInlineSettings final : public InlineSettings {
public:
    bool isOn() const override { return on; }
    void setOn(bool value) override
    {
        on = value;
        Q_EMIT changed();
    }
    void settleAutoCheckDefault(Defaults&, bool fresh) override { settledFresh.push_back(fresh); }
    void chooseAutoCheck(bool value, AutoCheckSource source) override
    {
        chosen.emplace_back(value, source);
        setOn(value);
    }
    bool shouldOfferAutoCheck() override
    {
        ++offerAsks;
        return offers;
    }
    bool isAppOff(const QString& bundleIdentifier, const QDateTime&) const override { return appsOff.contains(bundleIdentifier); }
    bool predictionsActive(const QString& bundleIdentifier, const QDateTime& now) const override
    {
        return predictions && !pauseEnd(now) && !isAppOff(bundleIdentifier, now);
    }
    bool needsAssistant() const override { return on || predictions; }
    std::optional<QDateTime> pauseEnd(const QDateTime& now) const override { return inlinePauseEnd(pausedUntil, now); }
    void pauseForAnHour(const QDateTime& now) override
    {
        pausedUntil = toggledInlinePause(pausedUntil, now);
        Q_EMIT changed();
    }
    std::optional<QDateTime> nextLapse(const QDateTime& now) const override { return pauseEnd(now); }
    void dropLapsed(const QDateTime& now) override
    {
        ++lapsesDropped;
        if (pausedUntil && !inlinePauseEnd(pausedUntil, now)) {
            pausedUntil.reset();
            Q_EMIT changed();
        }
    }
    Defaults& defaults() override { return store; }

    bool on = true;
    bool predictions = false;
    std::optional<QDateTime> pausedUntil;
    bool offers = false;
    int offerAsks = 0;
    int lapsesDropped = 0;
    QStringList appsOff;
    std::vector<bool> settledFresh;
    std::vector<std::pair<bool, AutoCheckSource>> chosen;
    InMemoryDefaults store;
};

class SettableAISource final : public AISourceState {
public:
    QCoro::Task<bool> hasSource() override
    {
        const bool answer = source;
        co_return answer;
    }
    std::optional<bool> ownKeySelected() override { return ownKey; }

    bool source = true;
    std::optional<bool> ownKey;
};

// Records each request and answers each in turn with what the test set (the last answer again
// once the queue is down to it; none: no issues), after `takes` on the clock when it has one. The
// providers are the ones the test set (none selected: failures read as the generic one).
class SettableInlineChecks final : public InlineCheckService {
public:
    using Answer = std::function<InlineCheckReply(const InlineCheckRequest&)>;

    explicit SettableInlineChecks(Clock* clock = nullptr) : m_clock(clock) {}

    QCoro::Task<InlineCheckReply> inlineCheck(InlineCheckRequest request, std::stop_token token) override
    {
        sent.push_back(request);
        if (m_clock != nullptr && takes.count() > 0)
            co_await m_clock->sleep(takes, token);
        Answer answer = answers.empty() ? Answer([](const InlineCheckRequest&) { return InlineCheckReply(InlineEditsReply{}); })
                                        : answers.front();
        if (answers.size() > 1)
            answers.pop_front();
        co_return answer(request);
    }
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override { co_return catalog; }

    std::deque<Answer> answers;
    std::vector<InlineCheckRequest> sent;
    CloudProviderCatalogSnapshot catalog;
    std::chrono::milliseconds takes{0};

private:
    Clock* m_clock;
};

// Records the size of each batch sent; each upload waits 60 s.
class RecordingAppResultsUploads final : public AppResultsUploads {
public:
    QCoro::Task<bool> hasSession() override
    {
        const bool answer = session;
        co_return answer;
    }
    QCoro::Task<std::optional<AppResults::UploadOutcome>> send(std::vector<AppResultLine> lines) override
    {
        batches.push_back(lines.size());
        const std::optional<AppResults::UploadOutcome> outcome = answer;
        co_return outcome;
    }
    std::chrono::seconds uploadWait() override { return std::chrono::seconds(60); }

    bool session = true;
    std::optional<AppResults::UploadOutcome> answer = AppResults::UploadOutcome::accepted;
    std::vector<std::size_t> batches;
};

// No steering, the languages and words the test set; counts the asks to refresh.
class SettableWritingContext final : public InlineWritingContext {
public:
    SuggestionSteeringContext profileSteering() const override { return {}; }
    QStringList offeredLanguages() const override { return offered; }
    void refreshOfferedLanguages() override { ++refreshes; }
    QStringList preferredLanguages() const override { return preferred; }
    const DictionaryMatcher& dictionary() const override { return words; }

    QStringList offered{QStringLiteral("en")};
    QStringList preferred{QStringLiteral("en")};
    DictionaryMatcher words;
    int refreshes = 0;
};
