/*
 * Posts one inline check and turns the complete reply into edits. check() refuses overlong text
 * and vets the endpoint, then gives HostedExchange a request builder, a sender and the rules for
 * renewing the key. The sender uses the data transport, so the accepted body arrives whole and is
 * decoded in one step. A transport failure is logged in send() and reduced to an empty result,
 * which the exchange turns into its network error.
 */
#include "cloud/hosted/inline_check_adapter.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/hosted/hosted_exchange.h"
#include "common/logging.h"
#include "model/language_tags.h"

PARLAVENT_LOGGER(lcInlineCheck, "InlineCheckAdapter")

namespace {

constexpr int supersededKeysSent = 5;

}  // namespace

// Runs anew for each attempt. The body depends on the check alone, so a resend differs only in its
// key.
HttpRequest InlineCheckAdapter::request(const InlineCheckRequest& inlineCheck, const QUuid& key, const HostedCall& call)
{
    Json body{{"source", "inline"},
              {"scope", "sentence"},
              {"text", inlineCheck.text},
              {"context", json::rawValue(inlineCheck.steering.domainProfile())},
              {"force", inlineCheck.force}};
    if (const QString instructions = clipInstructions(inlineCheck.steering.customInstructions()); !instructions.isEmpty())
        body["instructions"] = instructions;
    if (inlineCheck.languages) {
        const QStringList tags =
            normalizedLanguageTags(QStringList(inlineCheck.languages->begin(), inlineCheck.languages->end()), 10);
        // When normalization leaves no tag the key is omitted, so an empty array is not sent.
        if (!tags.isEmpty()) {
            body["languages"] = Json::array();
            for (const QString& tag : tags)
                body["languages"].push_back(tag);
        }
    }
    // The last argument is the time-out: 25 seconds instead of the default 90.
    HttpRequest post = hosted_request::make(call.endpoint(QStringLiteral("check")), QStringLiteral("POST"), call.token, key,
                                            json::serialize(body), 25);
    if (!inlineCheck.supersedes.empty()) {
        QStringList keys;
        for (const QUuid& earlier : inlineCheck.supersedes) {
            // Keeps the first keys in the caller's order: of seven superseded checks, the first
            // five are named and the last two left out.
            if (keys.size() == supersededKeysSent)
                break;
            keys.append(hosted_request::keyText(earlier));
        }
        post.headers.set(QStringLiteral("Supersedes"), keys.join(QStringLiteral(", ")));
    }
    return post;
}

// Decoding is all or nothing: one edit that fails to decode rejects the whole reply as
// malformedResponse. Offsets are not compared with the text here; the listed edits go on to
// hostedInlineReply as they came.
InlineCheckReply InlineCheckAdapter::readReply(const QByteArray& body, const HttpResponse& response,
                                               const CreditsReport::Sink& credits)
{
    const Json reply = json::parseOrDiscarded(body);
    std::vector<ListedInlineEdit> listed;
    std::optional<QString> skipped;
    std::optional<QString> language;
    try {
        const auto edits = reply.is_object() ? reply.find("edits") : reply.end();
        // An empty "edits" array is a valid reply; a missing key or a value of another type is
        // not.
        if (!reply.is_object() || edits == reply.end() || !edits->is_array())
            throw JsonDecodeError::keyNotFound("edits");
        for (const Json& edit : *edits)
            listed.push_back(ListedInlineEdit{.start = json::required<qint64>(edit, "start"),
                                              .end = json::required<qint64>(edit, "end"),
                                              .original = json::required<QString>(edit, "original"),
                                              .replacement = json::required<QString>(edit, "replacement"),
                                              .category = json::optional<QString>(edit, "category"),
                                              .spelling = json::optional<bool>(edit, "spelling")});
        skipped = json::optional<QString>(reply, "skipped");
        language = json::optional<QString>(reply, "language");
    } catch (const JsonDecodeError&) {
        throw CloudAdapterError(CloudAdapterError::Kind::malformedResponse);
    }
    // Placed after decoding so that a malformed reply reports no credits.
    CreditsReport::read(body, credits);
    return hostedInlineReply(listed, skipped, language, requestIDHeader(response));
}

QCoro::Task<InlineCheckReply> InlineCheckAdapter::check(InlineCheckRequest request, std::stop_token token)
{
    // Text of exactly textLimit units still passes.
    if (request.text.size() > textLimit)
        throw CloudAdapterError(CloudAdapterError::Kind::requestTooLong);
    const QUrl endpoint = m_call.endpoint(QStringLiteral("check"));
    co_await m_call.validate(endpoint);
    // A copy, so a renewed key stays local to this check and the request keeps the one it came
    // with.
    QUuid key = request.idempotencyKey;
    const bool forced = request.force;
    // A reused key is renewed once, an answered one only for a forced check; an answered key of
    // an unforced check ends it as alreadyAnswered.
    HostedExchange::Rules rules;
    rules.client = "Inline";
    rules.category = lcInlineCheck;
    rules.renews = [forced](const QString& code) {
        return code == QLatin1String("key_reused") || (forced && code == QLatin1String("already_answered"));
    };
    // A null pointer passes the refusal on to hostedStatusError. A forced check also ends there if
    // the service still answers "already_answered" once its single renewal is spent.
    rules.refused = [forced](const HostedExchange::Refused& refused) {
        return refused.code == QLatin1String("already_answered") && !forced
            ? std::make_exception_ptr(CloudAdapterError(CloudAdapterError::Kind::alreadyAnswered))
            : std::exception_ptr();
    };
    // Captures `this`, so the adapter must stay alive until the awaited exchange has finished.
    rules.send = [this](HttpRequest attempt, std::stop_token attemptToken) { return send(std::move(attempt), attemptToken); };
    HostedExchange exchange(m_call, std::move(rules));
    HostedExchange::Request attempt = [&](const QUuid& attemptKey) {
        return InlineCheckAdapter::request(request, attemptKey, m_call);
    };
    HostedReply reply = co_await exchange.run(attempt, key, token);
    // send() fills `body` and leaves `lines` empty, so there is no stream left to gather here.
    co_return readReply(reply.body, reply.response, m_call.credits);
}

// Replaces the exchange's default sender in order to use the data transport and log the time each
// attempt took. An exception from the transport does not leave this method.
QCoro::Task<std::optional<HostedReply>> InlineCheckAdapter::send(HttpRequest attempt, std::stop_token token)
{
    const std::chrono::milliseconds started = m_call.clock->uptime();
    std::exception_ptr failure;
    try {
        auto [body, response] = co_await m_call.data(std::move(attempt), token);
        qCInfo(lcInlineCheck, "Inline request answered %ld in %lldms", long(response.status),
               static_cast<long long>((m_call.clock->uptime() - started).count()));
        co_return HostedReply{.response = std::move(response), .lines = std::nullopt, .body = std::move(body)};
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancellation is logged at info level and other failures as critical, but both return none,
    // so the exchange raises the same network error for either.
    if (CloudAdapterError::isCancellation(failure, token))
        qCInfo(lcInlineCheck, "Inline request cancelled");
    else
        qCCritical(lcInlineCheck, "Inline transport error: %s", qUtf8Printable(cloudErrorLogText(failure)));
    co_return std::nullopt;
}
