#pragma once
// The hosted check's replies as the fake service writes them: the model's reply relayed as
// chat-completion chunks, then a "done" event with the credits echo; or one JSON object.

#include "support/cloud/hosted/fake_hosted_service.h"

namespace fake_hosted {

// The data of one chunk: a text piece of the model's reply and, optionally, a finish reason.
inline QByteArray checkChunk(const QString& content, const QByteArray& finishReason = {})
{
    Json choice{{"delta", {{"content", content}}}};
    if (!finishReason.isEmpty())
        choice["finish_reason"] = finishReason.toStdString();
    return json::serialize(Json{{"choices", Json::array({choice})}});
}

// A streamed check: one chunk event per piece (the last with finish "stop"), then "done" carrying
// `done` (the credits echo when none is given); no done event when `withDone` is false.
inline FakeReply checkStream(const FakeHostedService& service, const QStringList& pieces, bool withDone = true,
                             const QByteArray& lastFinish = "stop")
{
    QList<QByteArray> events;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        events.append(FakeHostedService::event({}, checkChunk(pieces[i], i + 1 == pieces.size() ? lastFinish : QByteArray())));
    if (withDone)
        events.append(FakeHostedService::event("done", json::serialize(Json{{"credits", service.creditsEcho()}})));
    return FakeHostedService::events(events);
}

// A check answered whole: {"content": …, "credits": …}.
inline FakeReply checkWhole(const FakeHostedService& service, const QString& content)
{
    return FakeHostedService::json(200, Json{{"content", content}, {"credits", service.creditsEcho()}},
                                   {{"X-Request-Id", "req_whole-1"}});
}

}  // namespace fake_hosted
