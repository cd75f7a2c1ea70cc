/*
 * Reads and changes the account's word list over HTTP. A pull and a push start from the same
 * authorized GET, which a push turns into a POST, and both go out through ProfileSyncClient::send.
 * A 200 counts as success only when its body yields both the words and the revision; a few other
 * statuses become outcomes, and the rest are thrown as ProfileSyncClient's refusal. Nothing is
 * kept between calls, so the caller must hold on to the revision that its next pull sends.
 */
#include "cloud/hosted/dictionary_client.h"

#include "common/logging.h"

PARLAVENT_LOGGER(lcDictionaryClient, "DictionaryClient")

namespace DictionaryClient {

namespace {

// {"words": [...], "rev": n}
std::optional<std::pair<QStringList, qint64>> readReply(const QByteArray& body)
{
    const Json reply = json::parseOrDiscarded(body);
    // A missing or mistyped key discards the whole reply, so words never come back without the
    // revision they belong to.
    try {
        const std::vector<QString> words = json::required<std::vector<QString>>(reply, "words");
        return std::pair{QStringList(words.begin(), words.end()), json::required<qint64>(reply, "rev")};
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

Json wordArray(const QStringList& words)
{
    Json array = Json::array();
    for (const QString& word : words)
        array.push_back(word);
    return array;
}

}  // namespace

HttpRequest pullRequest(const HostedCall& call)
{
    HttpRequest get = ProfileSyncClient::request(call, QStringLiteral("me/dictionary"));
    get.headers.set(QStringLiteral("Accept"), QStringLiteral("application/json"));
    return get;
}

QCoro::Task<DictionaryPull> pull(std::optional<qint64> knownRev, HostedCall call, std::stop_token token)
{
    HttpRequest get = pullRequest(call);
    if (knownRev)
        get.headers.set(QStringLiteral("If-None-Match"), ProfileSyncClient::revisionHeader(*knownRev));
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(get), call, token);
    // A 304 only makes sense as the answer to If-None-Match, so without a known revision it ends
    // in the throw. The 0 is just a filler: the revision the caller sent still holds.
    if (knownRev && response.status == 304)
        co_return DictionaryPull{.outcome = DictionaryPull::Outcome::unchanged, .words = {}, .rev = 0};
    if (response.status == 200)
        if (const auto reply = readReply(body))
            co_return DictionaryPull{.outcome = DictionaryPull::Outcome::words, .words = reply->first, .rev = reply->second};
    throw ProfileSyncClient::refusal(response);
}

QCoro::Task<DictionaryPush> push(QStringList add, QStringList remove, HostedCall call, std::stop_token token)
{
    HttpRequest post = pullRequest(call);
    post.method = QStringLiteral("POST");
    post.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    Json changes = Json::object();
    // An empty list leaves its key out; with both lists empty the body is {}.
    if (!add.isEmpty())
        changes["add"] = wordArray(add);
    if (!remove.isEmpty())
        changes["remove"] = wordArray(remove);
    post.body = json::serialize(changes);
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(post), call, token);
    if (response.status == 200)
        if (const auto reply = readReply(body))
            co_return DictionaryPush{.outcome = DictionaryPush::Outcome::saved, .words = reply->first, .rev = reply->second};
    if (response.status == 400) {
        qCCritical(lcDictionaryClient, "Dictionary change refused as invalid");
        co_return DictionaryPush{.outcome = DictionaryPush::Outcome::refused, .words = {}, .rev = 0};
    }
    if (response.status == 409) {
        qCInfo(lcDictionaryClient, "Dictionary full: nothing applied");
        co_return DictionaryPush{.outcome = DictionaryPush::Outcome::full, .words = {}, .rev = 0};
    }
    throw ProfileSyncClient::refusal(response);
}

}  // namespace DictionaryClient
