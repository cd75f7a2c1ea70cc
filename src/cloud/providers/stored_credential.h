#pragma once
// The content of one secret-store item: the user's API key for a provider, or the account
// session. Stored as a small JSON document:
//   {"key": {"_0": {"key": "..."}}}
//   {"oauth": {"_0": {"methodID", "accessToken", "refreshToken"?, "expiresAt": seconds since 2001}}}

#include "common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

struct StoredKeyCredential {
    QString key;
    friend bool operator==(const StoredKeyCredential&, const StoredKeyCredential&) = default;
};

struct StoredOAuthCredential {
    QString methodID;
    QString accessToken;
    std::optional<QString> refreshToken;
    QDateTime expiresAt;
    friend bool operator==(const StoredOAuthCredential& a, const StoredOAuthCredential& b)
    {
        return a.methodID == b.methodID && a.accessToken == b.accessToken && a.refreshToken == b.refreshToken
            && a.expiresAt.toMSecsSinceEpoch() == b.expiresAt.toMSecsSinceEpoch();
    }
};

using StoredCredential = std::variant<StoredKeyCredential, StoredOAuthCredential>;

namespace stored_credential {
QByteArray encode(const StoredCredential& credential);
// Throws JsonDecodeError.
StoredCredential decode(QByteArrayView data);
}  // namespace stored_credential
