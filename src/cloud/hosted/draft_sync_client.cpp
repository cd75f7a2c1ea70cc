/*
 * Turns drafts into JSON and back, and runs the account's draft operations over HTTP. Each
 * operation builds its URL with draftsURL or call.endpoint, adapts the GET from authorizedRequest,
 * and sends it through ProfileSyncClient::send. Writes and deletions carry a revision condition,
 * so a 412 hands back the server's current draft instead of overwriting it. Replies that are
 * neither a readable success nor a named outcome are thrown, with image uploads and link fetches
 * trying DraftImageRefusal first.
 */
#include "cloud/hosted/draft_sync_client.h"

#include "common/icu_text.h"

#include <QUrlQuery>

namespace {

// An empty element is written as null rather than skipped, so the other images keep their
// positions: {A, empty, B} becomes [A, null, B].
Json imagesJson(const DraftImages& images)
{
    Json array = Json::array();
    for (const std::optional<DraftImage>& image : images)
        array.push_back(image ? Json(*image) : Json(nullptr));
    return array;
}

// Keeps "no list" apart from "empty list": a missing key or a null gives nullopt, while [] gives a
// list without elements. Any other type throws, which fails the decoding of the whole draft.
std::optional<DraftImages> imagesFrom(const Json& object)
{
    const auto found = object.find("images");
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_array())
        throw JsonDecodeError::typeMismatch("images", "Array");
    DraftImages images;
    for (const Json& element : *found)
        images.push_back(element.is_null() ? std::nullopt : std::optional(element.get<DraftImage>()));
    return images;
}

// QString's own == compares code units, so an "é" stored as one character would differ from an "e"
// followed by a combining accent. Canonical equivalence treats the two as the same text, and a
// draft that differs only in this way counts as unchanged.
bool sameText(const QString& a, const QString& b)
{
    return icu_text::canonicallyEqual(a, b);
}

bool sameText(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return icu_text::canonicallyEqualOptional(a, b);
}

}  // namespace

// A new field of RemoteDraft must be added here by hand, because a defaulted comparison would fall
// back to QString's ==. DraftPush and DraftDeletion do default theirs and reach this operator
// through their current draft.
bool operator==(const RemoteDraft& a, const RemoteDraft& b)
{
    return sameText(a.id, b.id) && sameText(a.title, b.title) && sameText(a.text, b.text) && sameText(a.profileId, b.profileId)
        && sameText(a.format, b.format) && a.rev == b.rev && sameText(a.updatedAt, b.updatedAt)
        && sameText(a.savedWith, b.savedWith) && sameText(a.deletedAt, b.deletedAt) && a.images == b.images;
}

bool operator==(const RemoteDraftItem& a, const RemoteDraftItem& b)
{
    return sameText(a.id, b.id) && a.rev == b.rev && sameText(a.title, b.title) && sameText(a.opening, b.opening)
        && sameText(a.deletedAt, b.deletedAt);
}

bool operator==(const DraftUpload& a, const DraftUpload& b)
{
    return sameText(a.title, b.title) && sameText(a.text, b.text) && sameText(a.profileId, b.profileId)
        && sameText(a.format, b.format) && sameText(a.updatedAt, b.updatedAt) && a.images == b.images;
}

void to_json(Json& json, const RemoteDraft& draft)
{
    json = Json{{"id", draft.id}, {"title", draft.title}, {"text", draft.text}};
    json::putOptional(json, "profileId", draft.profileId);
    json::putOptional(json, "format", draft.format);
    json["rev"] = draft.rev;
    json["updatedAt"] = draft.updatedAt;
    json::putOptional(json, "savedWith", draft.savedWith);
    json::putOptional(json, "deletedAt", draft.deletedAt);
    // Absent images leave the key out, and an empty list is written as [], which matches the
    // distinction imagesFrom makes when reading.
    if (draft.images)
        json["images"] = imagesJson(*draft.images);
}

void from_json(const Json& json, RemoteDraft& draft)
{
    // Decoding goes into a local first, so a key that throws halfway leaves the caller's draft as
    // it was.
    RemoteDraft decoded;
    decoded.id = json::required<QString>(json, "id");
    decoded.title = json::required<QString>(json, "title");
    decoded.text = json::required<QString>(json, "text");
    decoded.profileId = json::optional<QString>(json, "profileId");
    decoded.format = json::optional<QString>(json, "format");
    decoded.rev = json::required<qint64>(json, "rev");
    decoded.updatedAt = json::required<QString>(json, "updatedAt");
    decoded.savedWith = json::optional<QString>(json, "savedWith");
    decoded.deletedAt = json::optional<QString>(json, "deletedAt");
    decoded.images = imagesFrom(json);
    draft = std::move(decoded);
}

void from_json(const Json& json, RemoteDraftItem& item)
{
    // The item is assigned only after every key has been read, so a throw leaves it untouched.
    // Title and opening may be missing here, whereas a full draft must have its title.
    item = RemoteDraftItem{.id = json::required<QString>(json, "id"),
                           .rev = json::required<qint64>(json, "rev"),
                           .title = json::optional<QString>(json, "title"),
                           .opening = json::optional<QString>(json, "opening"),
                           .deletedAt = json::optional<QString>(json, "deletedAt")};
}

void to_json(Json& json, const DraftUpload& upload)
{
    json = Json{{"title", upload.title},
                {"text", upload.text},
                {"profileId", upload.profileId ? Json(*upload.profileId) : Json(nullptr)},
                {"format", upload.format}};
    json::putOptional(json, "updatedAt", upload.updatedAt);
    // Without images the key is missing altogether, unlike profileId with its explicit null; an
    // empty list still goes out as [].
    if (upload.images)
        json["images"] = imagesJson(*upload.images);
}

// Maps the error code of a reply to a case. For example, {"error": "storage_full", "used": 90,
// "limit": 100} gives full with 90 and 100; the amounts are passed on for that case alone and
// count as 0 when missing. An unknown code or a missing "error" gives nullopt, which lets
// throwImageRefusal fall back to the general refusal.
std::optional<DraftImageRefusal> DraftImageRefusal::read(QByteArrayView body)
{
    const Json refusal = json::parseOrDiscarded(body);
    try {
        const QString code = json::required<QString>(refusal, "error");
        const qint64 used = json::optional<qint64>(refusal, "used").value_or(0);
        const qint64 limit = json::optional<qint64>(refusal, "limit").value_or(0);
        if (code == QLatin1String("image_too_large"))
            return DraftImageRefusal(Case::tooLarge);
        if (code == QLatin1String("not_an_image") || code == QLatin1String("not_fetchable"))
            return DraftImageRefusal(Case::notAnImage);
        if (code == QLatin1String("storage_full"))
            return DraftImageRefusal(Case::full, used, limit);
        if (code == QLatin1String("images_unavailable"))
            return DraftImageRefusal(Case::off);
    } catch (const JsonDecodeError&) {
    }
    return std::nullopt;
}

const char* DraftImageRefusal::what() const noexcept
{
    switch (m_case) {
    case Case::full: return "full";
    case Case::tooLarge: return "tooLarge";
    case Case::notAnImage: return "notAnImage";
    case Case::off: return "off";
    }
    return "unknown";
}

namespace DraftSyncClient {

namespace {

// Each segment is lowercased and percent-encoded by itself, so a slash inside an id can't start a
// new path level: the segment "AB/1" gives the path drafts/ab%2F1. A flag is added as a query, for
// example trash=true.
QUrl draftsURL(const HostedCall& call, const QStringList& segments = {}, const QString& flag = {})
{
    QString path = QStringLiteral("drafts");
    for (const QString& segment : segments)
        path += u'/' + QString::fromUtf8(QUrl::toPercentEncoding(segment.toLower()));
    QUrl url = call.endpoint(path);
    if (!flag.isEmpty())
        url.setQuery(QUrlQuery{{flag, QStringLiteral("true")}});
    return url;
}

// Catches std::exception and not just JsonDecodeError, because the JSON library throws types of
// its own. An unreadable body thus becomes nullopt, and the caller throws its usual refusal
// instead of a decoding error.
template <typename T> std::optional<T> decoded(const QByteArray& body)
{
    const Json value = json::parseOrDiscarded(body);
    try {
        if (!value.is_object())
            return std::nullopt;
        return value.get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// {"current": draft} of a 412.
std::optional<RemoteDraft> changedCurrent(const QByteArray& body)
{
    const Json value = json::parseOrDiscarded(body);
    // The object check must come first, since the lookup of "current" is meant for objects only. A
    // 412 without a readable draft gives nullopt, and put and remove then throw, as they would
    // have no current draft to return.
    if (!value.is_object() || !value.contains("current"))
        return std::nullopt;
    try {
        return value.at("current").get<RemoteDraft>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The image refusal of an unaccepted reply, else the account-sync refusal.
[[noreturn]] void throwImageRefusal(const QByteArray& body, const HttpResponse& response)
{
    // The body is tried before the status: a named image refusal says more than the general one,
    // which is built from the response alone.
    if (std::optional<DraftImageRefusal> refusal = DraftImageRefusal::read(body))
        throw *refusal;
    throw ProfileSyncClient::refusal(response);
}

}  // namespace

HttpRequest authorizedRequest(const QUrl& url, const HostedCall& call)
{
    // Passing no JSON body means make sets no Content-Type. Methods that send something set their
    // own afterwards, which is how uploadImage can send the image's type.
    return hosted_request::make(url, QStringLiteral("GET"), call.token, std::nullopt, std::nullopt, 30);
}

QCoro::Task<std::vector<RemoteDraftItem>> list(bool trashed, HostedCall call, std::stop_token token)
{
    HttpRequest request = authorizedRequest(draftsURL(call, {}, trashed ? QStringLiteral("trash") : QString()), call);
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(request), call, token);
    if (response.status == 200) {
        const Json value = json::parseOrDiscarded(body);
        try {
            // The entries are decoded as one vector, so a single bad entry fails the whole list.
            // The catch then leads to the throw below, and the caller never takes a partial list
            // for the full one.
            if (value.is_object() && value.contains("drafts") && value.at("drafts").is_array())
                co_return value.at("drafts").get<std::vector<RemoteDraftItem>>();
        } catch (const std::exception&) {
        }
    }
    throw ProfileSyncClient::refusal(response);
}

QCoro::Task<RemoteDraft> get(QString id, HostedCall call, std::stop_token token)
{
    HttpRequest request = authorizedRequest(draftsURL(call, {id}), call);
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(request), call, token);
    if (response.status == 200)
        if (std::optional<RemoteDraft> draft = decoded<RemoteDraft>(body))
            co_return *draft;
    throw ProfileSyncClient::refusal(response);
}

// Creates or updates a draft, depending on `rev`. With a revision, If-Match lets the write through
// only while the server still holds that revision; without one, If-None-Match: * lets it through
// only if no such draft exists yet. Passing nullopt for a known draft is therefore not a way to
// force an overwrite.
QCoro::Task<DraftPush> put(QString id, DraftUpload upload, std::optional<qint64> rev, HostedCall call, std::stop_token token)
{
    HttpRequest request = authorizedRequest(draftsURL(call, {id}), call);
    request.method = QStringLiteral("PUT");
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    if (rev)
        request.headers.set(QStringLiteral("If-Match"), ProfileSyncClient::revisionHeader(*rev));
    else
        request.headers.set(QStringLiteral("If-None-Match"), QStringLiteral("*"));
    request.body = json::serialize(Json(upload));
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(request), call, token);
    // The new revision is read from the ETag header, not from the body. A success status without a
    // readable one ends in the throw, because `saved` has to carry the revision for the next
    // If-Match.
    if (response.status == 200 || response.status == 201)
        if (const std::optional<qint64> saved = ProfileSyncClient::etag(response))
            co_return DraftPush{.outcome = DraftPush::Outcome::saved, .rev = *saved, .current = std::nullopt};
    if (response.status == 404)
        co_return DraftPush{.outcome = DraftPush::Outcome::gone, .rev = 0, .current = std::nullopt};
    // The server's draft goes back to the caller, who can compare or merge it and put again with
    // that draft's rev.
    if (response.status == 412)
        if (std::optional<RemoteDraft> current = changedCurrent(body))
            co_return DraftPush{.outcome = DraftPush::Outcome::changed, .rev = 0, .current = std::move(current)};
    throw ProfileSyncClient::refusal(response);
}

// The revision condition covers both moving to the trash and deleting for good, so a draft edited
// elsewhere in the meantime comes back as `changed`. Unlike put, a 404 has no outcome here and is
// thrown.
QCoro::Task<DraftDeletion> remove(QString id, qint64 rev, bool forGood, HostedCall call, std::stop_token token)
{
    HttpRequest request = authorizedRequest(draftsURL(call, {id}, forGood ? QStringLiteral("forever") : QString()), call);
    request.method = QStringLiteral("DELETE");
    request.headers.set(QStringLiteral("If-Match"), ProfileSyncClient::revisionHeader(rev));
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(request), call, token);
    if (response.status == 204)
        co_return DraftDeletion{.outcome = DraftDeletion::Outcome::deleted, .current = std::nullopt};
    if (response.status == 412)
        if (std::optional<RemoteDraft> current = changedCurrent(body))
            co_return DraftDeletion{.outcome = DraftDeletion::Outcome::changed, .current = std::move(current)};
    throw ProfileSyncClient::refusal(response);
}

QCoro::Task<QByteArray> image(QString draftID, QString imageID, HostedCall call, std::stop_token token)
{
    HttpRequest request = authorizedRequest(draftsURL(call, {draftID, QStringLiteral("images"), imageID}), call);
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(request), call, token);
    // An empty body can't be an image, so it is treated as a refusal even with status 200.
    if (response.status == 200 && !body.isEmpty())
        co_return body;
    throw ProfileSyncClient::refusal(response);
}

QCoro::Task<> uploadImage(QString draftID, QString imageID, QByteArray bytes, QString mimeType, HostedCall call,
                          std::stop_token token)
{
    // The image's address includes its draft, so both ids are needed. No revision header is set,
    // so this PUT has no condition as a draft's does.
    HttpRequest request = authorizedRequest(draftsURL(call, {draftID, QStringLiteral("images"), imageID}), call);
    request.method = QStringLiteral("PUT");
    request.headers.set(QStringLiteral("Content-Type"), mimeType);
    request.body = std::move(bytes);
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(request), call, token);
    if (response.status == 200 || response.status == 201)
        co_return;
    throwImageRefusal(body, response);
}

QCoro::Task<QByteArray> fetchImage(QString link, HostedCall call, std::stop_token token)
{
    HttpRequest request = authorizedRequest(call.endpoint(QStringLiteral("images/fetch")), call);
    request.method = QStringLiteral("POST");
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    // The link travels inside the JSON body, so it needs no URL encoding. The path has no draft
    // id: the caller gets the bytes and nothing here attaches them to a draft.
    request.body = json::serialize(Json{{"url", link}});
    const auto [body, response] = co_await ProfileSyncClient::send(std::move(request), call, token);
    if (response.status == 200 && !body.isEmpty())
        co_return body;
    // This call never returns, which is why the coroutine needs no co_return after it.
    throwImageRefusal(body, response);
}

}  // namespace DraftSyncClient
