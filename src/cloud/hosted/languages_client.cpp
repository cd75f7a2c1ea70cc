/*
 * Fetches the list of languages the hosted check accepts, and holds the small parts needed to post
 * a report. A fetch builds the GET, has the call validate the address before anything is sent,
 * turns a status outside 200 to 299 into unexpectedStatus, and lets the reply reader clean the
 * tags. The report half sends nothing itself: it gives the address, the log category and a decoder
 * for refusals.
 */
#include "cloud/hosted/languages_client.h"

#include "common/logging.h"
#include "model/language_tags.h"

#include <limits>

PARLAVENT_LOGGER(lcLanguagesClient, "LanguagesClient")
PARLAVENT_LOGGER(lcReportClient, "ReportClient")

namespace LanguagesClient {

HttpRequest request(const HostedCall& call)
{
    return hosted_request::make(call.endpoint(QStringLiteral("languages")), QStringLiteral("GET"), std::nullopt, std::nullopt,
                                std::nullopt, 30);
}

QStringList readReply(const QByteArray& body)
{
    const Json reply = json::parseOrDiscarded(body);
    QStringList tags;
    try {
        for (const QString& tag : json::required<std::vector<QString>>(reply, "check"))
            tags.append(tag.toLower());
    } catch (const JsonDecodeError&) {
        throw CloudAdapterError(CloudAdapterError::Kind::malformedResponse);
    }
    // The limit is the largest possible count, so no tag is dropped for number. The emptiness test
    // comes after the cleaning, so a list left with nothing usable fails like an unreadable body.
    tags = normalizedLanguageTags(tags, std::numeric_limits<qsizetype>::max());
    if (tags.isEmpty())
        throw CloudAdapterError(CloudAdapterError::Kind::malformedResponse);
    return tags;
}

QCoro::Task<QStringList> fetch(HostedCall call, std::stop_token token)
{
    HttpRequest get = request(call);
    co_await call.validate(get.url);
    const auto [body, response] = co_await hosted_request::fetchData(call, std::move(get), token, lcLanguagesClient, "Languages");
    if (response.status < 200 || response.status > 299) {
        qCInfo(lcLanguagesClient, "Languages refused: %ld", long(response.status));
        throw CloudAdapterError(CloudAdapterError::Kind::unexpectedStatus);
    }
    co_return readReply(body);
}

}  // namespace LanguagesClient

namespace ReportClient {

QUrl endpointURL(const HostedCall& call)
{
    return call.endpoint(QStringLiteral("feedback"));
}

const QLoggingCategory& logger()
{
    return lcReportClient();
}

std::optional<Refusal> decodeRefusal(QByteArrayView body)
{
    const Json value = json::parseOrDiscarded(body);
    // Nothing is returned for a body that is no JSON object or whose "error" has the wrong type.
    if (!value.is_object())
        return std::nullopt;
    try {
        return Refusal{json::optional<QString>(value, "error")};
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

}  // namespace ReportClient
