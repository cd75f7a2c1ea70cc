/*
 * Checks the text side of signing in: making proof keys, building the account service's addresses
 * and the authorize URL, and parsing what comes back as a callback request or a pasted code. The
 * state that goes out in the authorize URL is the one the parsers must find again, and the tests
 * share one fixed value for it. A parser refuses input by returning an empty optional, while an
 * error sent to the callback is an outcome of its own.
 */
#include "cloud/account/sign_in_addresses.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The API address has a path so that two uses of it can be told apart: the me endpoint keeps /v1,
// and the resource indicator drops it.
const AccountEndpoints endpoints{QUrl("https://account.example"), QUrl("https://api.example/v1"), "mac"};
// The challenge here is not derived from the verifier. The URL tests only need text they can
// recognise.
const PKCE pkce{"verifier", "challenge", "state-abc"};

// Names come back in URL order. The query is split while still encoded, so an escaped & inside a
// value can't start a new item.
QStringList itemNames(const QUrl& url)
{
    QStringList names;
    for (const auto& item : queryItems(url.query(QUrl::FullyEncoded)))
        names.append(item.first);
    return names;
}

TEST(PKCE, ChallengeIsRfc7636S256)
{
    // This pair is the worked example in RFC 7636, so the hash and its encoding are checked
    // against an outside value.
    EXPECT_EQ(PKCE::challengeFor("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(PKCE, FreshTokensAre43Base64UrlCharacters)
{
    // A SHA-256 digest has 256 bits. At 6 bits a character that takes 43 characters once the =
    // padding is left off.
    const QRegularExpression shape("^[A-Za-z0-9_-]{43}$");
    const PKCE made = PKCE::make();
    for (const QString& text : {made.verifier, made.challenge, made.state})
        EXPECT_TRUE(shape.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(made.challenge, PKCE::challengeFor(made.verifier));
    EXPECT_NE(made.verifier, made.state);
    EXPECT_NE(PKCE::make().verifier, made.verifier);
}

TEST(SignInAddresses, EndpointsAndPages)
{
    EXPECT_EQ(endpoints.tokenEndpointURL(), QUrl("https://account.example/api/auth/oauth2/token"));
    EXPECT_EQ(endpoints.revokeEndpointURL(), QUrl("https://account.example/api/auth/oauth2/revoke"));
    EXPECT_EQ(endpoints.signedInPageURL().toString(), "https://account.example/signed-in?client=mac");
    EXPECT_EQ(endpoints.codePageRedirectURI(), "https://account.example/code?client=mac");
    EXPECT_EQ(endpoints.meEndpointURL(), QUrl("https://api.example/v1/me"));
    EXPECT_EQ(endpoints.resourceIndicator(), "https://api.example");
    EXPECT_EQ(AccountEndpoints::live().clientID, "mac");
    EXPECT_EQ(AccountEndpoints::live().accountServiceBaseURL.scheme(), "https");
}

TEST(SignInAddresses, ErrorPageKeepsOnlyPlainCodes)
{
    // The "(none)" fallback keeps a missing error item distinct from any code the page might show.
    const auto shown = [](const QString& code) {
        return queryValue("error", queryItems(endpoints.signInErrorPageURL(code).query(QUrl::FullyEncoded))).value_or("(none)");
    };
    EXPECT_EQ(shown("access_denied"), "access_denied");
    EXPECT_EQ(shown(QString(64, u'a')), QString(64, u'a'));
    // These fail on a capital letter, emptiness, a length one over the accepted 64, a space, and
    // markup. Each is replaced by a fixed code, so the page still gets an error item.
    for (const QString& code : {QString("Access_denied"), QString(), QString(65, u'a'), QString("access denied"), QString("<b>")})
        EXPECT_EQ(shown(code), "invalid_request") << code.toStdString();
    EXPECT_EQ(endpoints.signInErrorPageURL("x").path(), "/error");
}

TEST(AuthorizeURL, ItemsInOrderAndEncoded)
{
    const QUrl plain = authorizeURL(endpoints, "http://127.0.0.1:5000/callback", pkce, false, std::nullopt);
    EXPECT_EQ(plain.path(), "/api/auth/oauth2/authorize");
    EXPECT_EQ(itemNames(plain),
              (QStringList{"response_type", "client_id", "redirect_uri", "scope", "state", "code_challenge",
                           "code_challenge_method", "resource"}));
    const QString query = plain.query(QUrl::FullyEncoded);
    EXPECT_TRUE(query.contains("scope=openid%20email%20offline_access")) << query.toStdString();
    const auto items = queryItems(query);
    EXPECT_EQ(queryValue("redirect_uri", items), "http://127.0.0.1:5000/callback");
    EXPECT_EQ(queryValue("state", items), "state-abc");
    EXPECT_EQ(queryValue("code_challenge", items), "challenge");
    EXPECT_EQ(queryValue("code_challenge_method", items), "S256");
    EXPECT_EQ(queryValue("resource", items), "https://api.example");
    EXPECT_EQ(queryValue("client_id", items), "mac");

    // The flag adds prompt and max_age, and the name adds device_name. They follow the eight items
    // checked above, which mid(8) skips.
    const QUrl again = authorizeURL(endpoints, "r", pkce, true, QString("Ada's laptop+1 & co=#"));
    EXPECT_EQ(itemNames(again).mid(8), (QStringList{"prompt", "max_age", "device_name"}));
    EXPECT_EQ(queryValue("prompt", queryItems(again.query(QUrl::FullyEncoded))), "login");
    EXPECT_EQ(queryValue("max_age", queryItems(again.query(QUrl::FullyEncoded))), "0");
    EXPECT_EQ(queryValue("device_name", queryItems(again.query(QUrl::FullyEncoded))), "Ada's laptop+1 & co=#");
    // A bare + is read as a space by form decoders, & would start a new item and # would end the
    // query, so all three must be escaped.
    EXPECT_TRUE(again.query(QUrl::FullyEncoded).contains("%2B1%20%26%20co%3D%23"));
}

TEST(AuthorizeURL, DeviceNameIsTrimmedAndCut)
{
    EXPECT_EQ(sanitizedDeviceName(QString("   ")), std::nullopt);
    EXPECT_EQ(sanitizedDeviceName(std::nullopt), std::nullopt);
    EXPECT_EQ(sanitizedDeviceName(QString(" \n desk \t")), "desk");
    EXPECT_EQ(sanitizedDeviceName(QString(70, u'x')), QString(64, u'x'));
    // Characters, not UTF-16 units: an emoji with a modifier counts once; a space at the cut goes.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    // The emoji and its modifier take four UTF-16 units together. A cut at 64 units would keep 16
    // of them, while the expected text keeps 64, or 256 units.
    EXPECT_EQ(sanitizedDeviceName(emoji.repeated(70)), emoji.repeated(64));
    // The input has 66 characters. The cut at 64 leaves 63 letters and one space, so trimming has
    // to happen after the cut as well as before it.
    EXPECT_EQ(sanitizedDeviceName(QString(63, u'y') + "  z"), QString(63, u'y'));
    // A blank name leaves device_name out altogether, not present with an empty value.
    EXPECT_EQ(itemNames(authorizeURL(endpoints, "r", pkce, false, QString("  "))).size(), 8);
}

TEST(CallbackRequest, AcceptsOnlyThisAttemptsCallback)
{
    const QString host = "127.0.0.1:5000";
    const auto parse = [&](const QString& request) { return parseCallbackRequest(request, host, "state-abc"); };
    const auto code = [](const char* value) { return std::optional(CallbackOutcome{CallbackOutcome::Kind::code, value}); };
    const auto error = [](const char* value) { return std::optional(CallbackOutcome{CallbackOutcome::Kind::error, value}); };
    const QString good = "GET /callback?code=abc&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000\r\nUser-Agent: x";
    EXPECT_EQ(parse(good), code("abc"));
    // The items may come in either order, the header name in any case and without a space after
    // its colon, and the code is percent-decoded.
    EXPECT_EQ(parse("GET /callback?state=state-abc&code=a%2Fb HTTP/1.1\r\nHOST:127.0.0.1:5000"), code("a/b"));
    // An error wins even when a code comes with it.
    EXPECT_EQ(parse("GET /callback?state=state-abc&error=access_denied&code=abc HTTP/1.1\r\nHost: 127.0.0.1:5000"),
              error("access_denied"));
    // An empty error still counts as an error, whereas an empty code is refused below.
    EXPECT_EQ(parse("GET /callback?state=state-abc&error= HTTP/1.1\r\nHost: 127.0.0.1:5000"), error(""));

    // The entries vary the method, version, path, host, state, code and request line. A repeated
    // state is refused even though both copies match. In the last entry the right host comes
    // second, so a parser that let the later Host header win would accept it.
    const QStringList refused{
        "POST /callback?code=abc&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /callback?code=abc&state=state-abc HTTP/2\r\nHost: 127.0.0.1:5000",
        "GET /callback/?code=abc&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /callback?code=abc&state=state-abc HTTP/1.1\r\nHost: localhost:5000",
        "GET /callback?code=abc&state=state-abc HTTP/1.1\r\nAccept: */*",
        "GET /callback?code=abc&state=state-abc HTTP/1.1",
        "GET /callback?code=abc&state=other HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /callback?code=abc&state=state-abc&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /callback?code=abc&code=def&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /callback?code=&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /callback?code&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET http://evil.example/callback?code=abc&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5000",
        "GET /callback?code=abc&state=state-abc HTTP/1.1 extra\r\nHost: 127.0.0.1:5000",
        "GET /callback?code=abc&state=state-abc HTTP/1.1\r\nHost: 127.0.0.1:5001\r\nHost: 127.0.0.1:5000",
    };
    for (const QString& request : refused)
        EXPECT_EQ(parse(request), std::nullopt) << request.toStdString();
}

TEST(PastedCode, CodeHashStateOnly)
{
    // Whitespace around the pasted text is dropped before it is split at the #.
    EXPECT_EQ(parsePastedCode(" \n code-1#state-abc\n\t", "state-abc"), "code-1");
    // In order: a second #, no code, no state, no # at all, another attempt's state, and nothing
    // pasted.
    for (const char* pasted : {"code-1#state-abc#x", "#state-abc", "code-1#", "code-1", "code-1#other", ""})
        EXPECT_EQ(parsePastedCode(pasted, "state-abc"), std::nullopt) << pasted;
}

TEST(ConstantTimeEquals, ComparesBytes)
{
    EXPECT_TRUE(constantTimeEquals("", ""));
    EXPECT_TRUE(constantTimeEquals("abc", "abc"));
    EXPECT_FALSE(constantTimeEquals("abc", "abd"));
    // A shared prefix is not enough: the lengths must match too.
    EXPECT_FALSE(constantTimeEquals("abc", "abcd"));
    // In UTF-8 the accented letter is two bytes and "e" is one, so no accent folding may take
    // place.
    EXPECT_FALSE(constantTimeEquals(QString::fromUtf8("\xC3\xA9"), "e"));
}

}  // namespace
