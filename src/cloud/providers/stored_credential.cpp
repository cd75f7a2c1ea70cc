/*
 * Converts a credential to its JSON document and back. The single outer member, "key" or "oauth",
 * names the variant's alternative, and its content sits under "_0"; encode and decode must agree
 * on these names, or items already stored become unreadable.
 */
#include "cloud/providers/stored_credential.h"

namespace stored_credential {

QByteArray encode(const StoredCredential& credential)
{
    Json document = Json::object();
    if (const auto* key = std::get_if<StoredKeyCredential>(&credential)) {
        document["key"] = {{"_0", {{"key", key->key}}}};
    } else {
        // The variant has two alternatives, so what is not a key must be the OAuth session and
        // this std::get cannot throw.
        const auto& oauth = std::get<StoredOAuthCredential>(credential);
        Json payload = {{"methodID", oauth.methodID}, {"accessToken", oauth.accessToken}};
        json::putOptional(payload, "refreshToken", oauth.refreshToken);
        payload["expiresAt"] = json::secondsSinceReferenceDate(oauth.expiresAt);
        document["oauth"] = {{"_0", payload}};
    }
    return json::serialize(document);
}

StoredCredential decode(QByteArrayView data)
{
    const Json document = json::parse(data);
    if (!document.is_object())
        throw JsonDecodeError::typeMismatch({}, "Dictionary");
    // The outer name decides which fields are required below; a refresh token is the one field
    // that may be absent.
    const std::string which = json::oneKeyCase(document, {"key", "oauth"});
    const Json payload = json::required<Json>(document[which], "_0");
    if (which == "key")
        return StoredKeyCredential{json::required<QString>(payload, "key")};
    return StoredOAuthCredential{
        .methodID = json::required<QString>(payload, "methodID"),
        .accessToken = json::required<QString>(payload, "accessToken"),
        .refreshToken = json::optional<QString>(payload, "refreshToken"),
        .expiresAt = json::dateFromReferenceSeconds(json::required<double>(payload, "expiresAt")),
    };
}

}  // namespace stored_credential
