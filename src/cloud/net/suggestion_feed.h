#pragma once
// Reading a check's answer array while it streams, hosted or own-key: the array splitter, the
// reader of its elements, and the groups delivered to the feature's observers.

#include "cloud/net/event_stream.h"
#include "cloud/net/suggestion_reader.h"
#include "model/check_observers.h"

#include <QCoro/QCoroTask>

#include <memory>

// One streamed check: the array splitter, the reader of its elements, and the groups delivered.
struct SuggestionFeedState {
    SuggestionFeedState(const SuggestionRequest& request, const QString& sourceModel, CheckObservers observers)
        : reader(request, sourceModel), delivery(std::move(observers))
    {
    }

    StreamSplitter splitter;
    SuggestionOutputParser::Reader reader;
    SuggestionDelivery delivery;
};

// How the suggestions of one piece of reply text reach the observer.
enum class FeedGroups { perPiece, perElement };

// Reads the answers a piece of reply text completes and delivers their suggestions, as one group
// or one group per element. Never fails: an element that does not parse is read as null and
// counted as dropped.
QCoro::Task<> feedStreamedSuggestionText(std::shared_ptr<SuggestionFeedState> state, QString piece,
                                         FeedGroups groups = FeedGroups::perPiece);

// The report of a reply read while it streamed: the delivered suggestions and the reader's counts.
SuggestionOutputParser::ParseReport streamedReport(const SuggestionFeedState& state);
