#pragma once
// The addresses of the account service that sign-in builds, the proof key (PKCE, S256) of one
// sign-in attempt, and the parsers of what comes back: the browser's request to the loopback
// listener and a code the user pastes. No network work, no state.
//
// The account service's origin and the client values it knows ("client_id", the "client" query
// of its pages) are build settings (PARLAVENT_ACCOUNT_SERVICE_URL, PARLAVENT_SIGN_IN_CLIENT).

#include "model/account_values.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

// The account service and hosted API that a sign-in talks to.
struct AccountEndpoints {
    QUrl accountServiceBaseURL;  // origin, no path, no trailing slash
    QUrl hostedServiceBaseURL;  // ends in "/v1"
    QString clientID;

    // The build's addresses, made once.
    static const AccountEndpoints& live();

    QUrl tokenEndpointURL() const;  // "api/auth/oauth2/token"
    QUrl revokeEndpointURL() const;  // "api/auth/oauth2/revoke"
    QUrl authorizeEndpointURL() const;  // "api/auth/oauth2/authorize", no query
    QUrl signedInPageURL() const;  // "signed-in?client=<client>"
    // "error?error=<code>", the code kept only when it matches ^[a-z_]{1,64}$, else "invalid_request".
    QUrl signInErrorPageURL(const QString& errorCode) const;
    QString codePageRedirectURI() const;  // "<base>/code?client=<client>"
    QUrl meEndpointURL() const;  // the hosted API's "me"
    QString resourceIndicator() const;  // the hosted API's origin
};

// The proof key of one sign-in attempt: each text is 43 characters of unpadded base64url.
struct PKCE {
    QString verifier;  // 32 random bytes; sent only in the token exchange
    QString challenge;  // SHA-256 of the verifier; sent in the authorize address
    QString state;  // 32 more random bytes; sent in the authorize address and expected back

    // 32 bytes of the system's secure random source; AccountSignInError::network when it fails.
    static QString randomToken();
    static QString challengeFor(const QString& verifier);
    // Draws the verifier, computes its challenge, then draws the state.
    static PKCE make();

    friend bool operator==(const PKCE&, const PKCE&) = default;
};

// What a loopback callback carried: an authorization code, or the error code the service reported.
struct CallbackOutcome {
    enum class Kind { code, error };
    Kind kind = Kind::code;
    QString value;
    friend bool operator==(const CallbackOutcome&, const CallbackOutcome&) = default;
};

// The address that opens a sign-in in the browser. Items in order: response_type, client_id,
// redirect_uri, scope, state, code_challenge, code_challenge_method, resource, then prompt and
// max_age when re-authenticating, then device_name when one is left after sanitizing.
QUrl authorizeURL(const AccountEndpoints& endpoints, const QString& redirectURI, const PKCE& pkce, bool reauthenticate,
                  const std::optional<QString>& deviceName);
// Trimmed, cut to 64 characters (grapheme clusters) and trimmed again; none when nothing is left.
std::optional<QString> sanitizedDeviceName(const std::optional<QString>& name);

// The header block of one request (without its blank line), the Host value it must carry, and the
// attempt's state -> the outcome, or none for anything that is not a callback of this attempt.
std::optional<CallbackOutcome> parseCallbackRequest(const QString& request, const QString& host, const QString& state);
// "<code>#<state>", trimmed -> the code, or none.
std::optional<QString> parsePastedCode(const QString& pasted, const QString& state);
// Compares the UTF-8 bytes without stopping early.
bool constantTimeEquals(const QString& a, const QString& b);

// Query items as written ("name" without "=" has no value), decoded.
using QueryItems = std::vector<std::pair<QString, std::optional<QString>>>;
QueryItems queryItems(const QString& encodedQuery);
// The value of the one item of that name (exact case); none when no item or several have it,
// or when the item has no value.
std::optional<QString> queryValue(const QString& name, const QueryItems& items);
