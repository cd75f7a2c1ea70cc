/*
 * Decides whether a request may go to a URL, first by the URL's form and then by the numeric
 * addresses its host resolves to. The address texts are parsed to bytes and sorted into public and
 * non-public, and a destination passes when its whole list is of the kind the validator expects.
 * Since resolving blocks, lookUp does it on a pool of its own and returns a copy of the validator
 * that replays that one answer; validating with the copy therefore judges the same addresses a
 * caller can later connect to.
 */
#include "cloud/net/provider_destination_validator.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "common/async.h"

#include <QCoro/QCoroFuture>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <cstring>
#include <exception>

namespace {

using Bytes4 = std::array<std::uint8_t, 4>;
using Bytes16 = std::array<std::uint8_t, 16>;

// Takes the bytes in network order, first octet first.
bool isPublicV4(const Bytes4& a)
{
    const std::uint32_t value = (std::uint32_t(a[0]) << 24) | (std::uint32_t(a[1]) << 16) | (std::uint32_t(a[2]) << 8) | a[3];
    struct Range {
        std::uint32_t network;
        int bits;
    };
    static constexpr Range nonPublic[] = {
        {0x00000000, 8},  {0x0A000000, 8},  {0x7F000000, 8},  {0x64400000, 10}, {0xA9FE0000, 16}, {0xAC100000, 12},
        {0xC0000000, 24}, {0xC0000200, 24}, {0xC0A80000, 16}, {0xC6120000, 15}, {0xC6336400, 24}, {0xCB007100, 24},
    };
    for (const auto& range : nonPublic)
        if ((value & (~std::uint32_t(0) << (32 - range.bits))) == range.network)
            return false;
    return a[0] < 224;
}

Bytes4 v4At(const Bytes16& a, int offset)
{
    return {a[offset], a[offset + 1], a[offset + 2], a[offset + 3]};
}

// The range is half open: `from` is tested, `to` is not.
bool allZero(const Bytes16& a, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (a[i] != 0)
            return false;
    return true;
}

// Forms that carry an IPv4 address are judged by that address, so a private one cannot count as
// public by being written as IPv6.
bool isPublicV6(const Bytes16& a)
{
    // Covers the unspecified address and ::1 as well.
    if (allZero(a, 0, 12))
        return false;  // ::/96
    if (allZero(a, 0, 10) && a[10] == 0xff && a[11] == 0xff)
        return isPublicV4(v4At(a, 12));  // ::ffff:0:0/96
    if (a[0] == 0x00 && a[1] == 0x64 && a[2] == 0xff && a[3] == 0x9b) {
        if (allZero(a, 4, 12))
            return isPublicV4(v4At(a, 12));  // 64:ff9b::/96
        if (a[4] == 0x00 && a[5] == 0x01)
            return false;  // 64:ff9b:1::/48
    }
    // The mask drops the lowest bit, so first bytes fc and fd both match.
    if ((a[0] & 0xfe) == 0xfc)
        return false;  // fc00::/7
    if (a[0] == 0xfe && (a[1] & 0xc0) == 0x80)
        return false;  // fe80::/10
    if (a[0] == 0xff)
        return false;  // ff00::/8
    if (a[0] == 0x20 && a[1] == 0x01 && a[2] == 0x0d && a[3] == 0xb8)
        return false;  // 2001:db8::/32
    // The IPv4 address sits in bytes 2 to 5: 2002:a00:1:: carries 10.0.0.1.
    if (a[0] == 0x20 && a[1] == 0x02)
        return isPublicV4(v4At(a, 2));  // 6to4
    // Bytes 4 to 7 hold the server's IPv4 address and the last four the client's with all bits
    // inverted: f5ff:fffe turns back into 10.0.0.1. Both have to be public.
    if (a[0] == 0x20 && a[1] == 0x01 && a[2] == 0x00 && a[3] == 0x00) {  // Teredo
        if (!isPublicV4(v4At(a, 4)))
            return false;
        Bytes4 client = v4At(a, 12);
        for (auto& byte : client)
            byte = std::uint8_t(~byte);
        return isPublicV4(client);
    }
    // Whatever matched none of the ranges above counts as public.
    return true;
}

// The address in its textual form for `family` (AF_INET or AF_INET6), or nothing.
template <typename Bytes> std::optional<Bytes> parseAddress(int family, QStringView text)
{
    Bytes bytes{};
    const QByteArray latin = text.toLatin1();
    // inet_pton returns 1 only for a well-formed address of that family. Short forms such as 127.1
    // are refused, and a character outside Latin-1 becomes a question mark, which it refuses too.
    if (text.size() != latin.size() || inet_pton(family, latin.constData(), bytes.data()) != 1)
        return std::nullopt;
    return bytes;
}

std::optional<Bytes4> parseV4(QStringView text)
{
    return parseAddress<Bytes4>(AF_INET, text);
}

std::optional<Bytes16> parseV6(QStringView text)
{
    return parseAddress<Bytes16>(AF_INET6, text);
}

QStringView withoutBrackets(QStringView text)
{
    // URL hosts may write IPv6 as [::1], which inet_pton does not accept.
    while (text.startsWith(u'['))
        text = text.mid(1);
    while (text.endsWith(u']'))
        text.chop(1);
    return text;
}

bool isLoopbackAddress(QStringView text)
{
    if (const auto v4 = parseV4(text))
        return (*v4)[0] == 127;
    if (const auto v6 = parseV6(text))
        return allZero(*v6, 0, 15) && (*v6)[15] == 1;
    return false;
}

int defaultPort(const QString& scheme)
{
    if (scheme == u"https")
        return 443;
    if (scheme == u"http")
        return 80;
    // The same value QUrl uses for an absent port.
    return -1;
}

// The one answer of a look-up: addresses or the resolver's failure.
struct Resolution {
    QStringList addresses;
    // Null when the look-up succeeded.
    std::exception_ptr error;
};

QThreadPool& nameLookupPool()
{
    // Kept through a pointer that is not deleted, because a pool's destructor waits for its
    // threads and a stuck look-up would hold up the program's exit. With four threads of its own,
    // slow name resolution does not occupy the global pool; a fifth look-up waits.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setObjectName(QStringLiteral("com.tessivan.parlavent.name-lookup"));
        p->setMaxThreadCount(4);
        return p;
    }();
    return *pool;
}

}  // namespace

bool isLoopbackLiteral(QStringView text)
{
    return isLoopbackAddress(text);
}

bool isPublicAddress(QStringView text)
{
    if (const auto v4 = parseV4(text))
        return isPublicV4(*v4);
    if (const auto v6 = parseV6(text))
        return isPublicV6(*v6);
    // False also covers text that is no address at all, so it must not be read as "private"
    // without a parse, which isPrivateAddressLiteral does first.
    return false;
}

bool isPrivateAddressLiteral(QStringView text)
{
    const QStringView bare = withoutBrackets(text);
    return (parseV4(bare) || parseV6(bare)) && !isPublicAddress(bare);
}

bool isProxiedURL(const QUrl& url)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    // Judged by the first entry, the one Qt prefers; an empty list means a direct connection.
    return !proxies.isEmpty() && proxies.front().type() != QNetworkProxy::NoProxy
        && proxies.front().type() != QNetworkProxy::DefaultProxy;
}

QStringList resolveHostAddresses(const QString& host)
{
    // International names go out in their ASCII form; when the conversion yields nothing, the host
    // is used as it stands.
    const QByteArray name = QUrl::toAce(host).isEmpty() ? host.toUtf8() : QUrl::toAce(host);
    const auto lookup = [&](int flags) -> std::optional<QStringList> {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        // Naming one socket type keeps the resolver from listing an address once for each type.
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        hints.ai_flags = flags;
        addrinfo* results = nullptr;
        if (getaddrinfo(name.constData(), nullptr, &hints, &results) != 0 || results == nullptr)
            return std::nullopt;
        QStringList addresses;
        for (addrinfo* entry = results; entry != nullptr; entry = entry->ai_next) {
            char buffer[1025];
            // The numeric flag turns the entry into text without a reverse look-up. An entry that
            // cannot be written out is skipped, so the list may end up empty, which vetAddresses
            // refuses.
            if (getnameinfo(entry->ai_addr, entry->ai_addrlen, buffer, sizeof buffer, nullptr, 0, NI_NUMERICHOST) == 0)
                addresses.append(QString::fromUtf8(buffer));
        }
        freeaddrinfo(results);
        return addresses;
    };
    // Only configured address families, as the system would connect; a machine whose only
    // addresses are loopback ones gets none that way, so ask again without the filter.
    if (auto addresses = lookup(AI_ADDRCONFIG))
        return *addresses;
    if (auto addresses = lookup(0))
        return *addresses;
    throw CloudAdapterError::network();
}

ProviderDestinationValidator ProviderDestinationValidator::live()
{
    return {resolveHostAddresses, isProxiedURL, false};
}

ProviderDestinationValidator ProviderDestinationValidator::withAllowsPrivate(bool value) const
{
    ProviderDestinationValidator copy = *this;
    copy.allowsPrivate = value;
    return copy;
}

ProviderDestinationValidator ProviderDestinationValidator::forBuildBase(const QUrl& base) const
{
    const QString host = base.host().toLower();
    // Replaces the flag in both directions: a base on localhost gets true, any other base gets
    // false even if this validator allowed private addresses.
    return withAllowsPrivate(isAllowedURL(base) && (host == u"localhost" || isLoopbackLiteral(withoutBrackets(host))));
}

// Looks at the URL's text alone and resolves nothing. The name localhost is accepted for http
// here; vetAddresses later requires that it really leads to loopback.
bool ProviderDestinationValidator::isAllowedURL(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    bool schemeAllowed = scheme == u"https";
    if (scheme == u"http")
        schemeAllowed = host == u"localhost" || isLoopbackLiteral(withoutBrackets(host));
    if (!schemeAllowed)
        return false;
    if (!url.userName().isEmpty() || !url.password().isEmpty() || url.hasFragment())
        return false;
    return !host.isEmpty();
}

void ProviderDestinationValidator::vetAddresses(const QStringList& addresses, const QUrl& url, bool allowsPrivate)
{
    // The loop below would let an empty list through.
    if (addresses.isEmpty())
        throw ProviderRegistryError::unsafeDestination();
    const bool plainHttp = url.scheme().toLower() == u"http";
    for (const QString& address : addresses) {
        if (isPublicAddress(address) == allowsPrivate)
            throw ProviderRegistryError::unsafeDestination();
        // Plain http needs loopback, and loopback is not public, so it passes only with
        // allowsPrivate set.
        if (plainHttp && !isLoopbackAddress(address))
            throw ProviderRegistryError::unsafeDestination();
    }
}

std::optional<QStringList> ProviderDestinationValidator::addressesToVet(const QUrl& url) const
{
    if (!isAllowedURL(url) || url.host().isEmpty())
        throw ProviderRegistryError::unsafeDestination();
    try {
        return resolve(url.host());
    } catch (...) {
        // The resolver's failure is forgiven only if a proxy will do the resolving; without a
        // proxy test it goes on to the caller.
        if (proxied && proxied(url))
            return std::nullopt;
        throw;
    }
}

void ProviderDestinationValidator::validate(const QUrl& url) const
{
    // No list means the proxy resolves the host, so there is nothing to vet and the URL passes.
    if (const std::optional<QStringList> addresses = addressesToVet(url))
        vetAddresses(*addresses, url, allowsPrivate);
}

bool ProviderDestinationValidator::isPrivateDestination(const QUrl& url) const
{
    const std::optional<QStringList> addresses = addressesToVet(url);
    if (!addresses)
        return false;
    // A mixed list gives false here and is then refused by validate below, so the caller gets an
    // exception and not a misleading answer.
    const bool isPrivate = !addresses->isEmpty()
        && std::none_of(addresses->begin(), addresses->end(), [](const QString& a) { return isPublicAddress(a); });
    // Sets the flag to the kind just found, whatever this validator had. validate asks the
    // resolver again; a validator from lookUp gives both calls the same answer.
    withAllowsPrivate(isPrivate).validate(url);
    return isPrivate;
}

// Only resolves: nothing is vetted until the caller uses the returned validator.
QCoro::Task<ProviderDestinationValidator> ProviderDestinationValidator::lookUp(QUrl url, ProviderDestinationValidator validator)
{
    const QString host = url.host();
    if (host.isEmpty())
        throw ProviderRegistryError::unsafeDestination();
    const Resolver resolver = validator.resolve;
    auto future = QtConcurrent::run(&nameLookupPool(), [resolver, host] {
        Resolution resolution;
        try {
            resolution.addresses = resolver(host);
        } catch (...) {
            // Stored instead of thrown in the pool, so the original exception can be raised later
            // where the addresses are asked for.
            resolution.error = std::current_exception();
        }
        return resolution;
    });
    const Resolution resolution = co_await future;
    co_await resumeOnMainThread();

    ProviderDestinationValidator pinned = validator;
    // Replays the captured addresses or failure for this host. Another host goes to the original
    // resolver, which then runs, and may block, on the calling thread.
    pinned.resolve = [resolution, host, resolver](const QString& asked) -> QStringList {
        if (asked != host)
            return resolver(asked);
        if (resolution.error)
            std::rethrow_exception(resolution.error);
        return resolution.addresses;
    };
    co_return pinned;
}

bool ProviderDestinationValidator::isSameOrigin(const QUrl& a, const QUrl& b)
{
    const QString schemeA = a.scheme().toLower(), schemeB = b.scheme().toLower();
    if (schemeA != schemeB || a.host().toLower() != b.host().toLower())
        return false;
    // An absent port takes the scheme's default, so https without a port equals https with port
    // 443.
    return a.port(defaultPort(schemeA)) == b.port(defaultPort(schemeB));
}

QCoro::Task<> validateDestinationSystem(QUrl url, ProviderDestinationValidator validator)
{
    // Refusing the URL's form first means no name look-up is made for a URL that cannot pass.
    if (!ProviderDestinationValidator::isAllowedURL(url) || url.host().isEmpty())
        throw ProviderRegistryError::unsafeDestination();
    // A failed look-up does not throw here; validate meets it and accepts it only if the URL is
    // proxied.
    const ProviderDestinationValidator resolved = co_await ProviderDestinationValidator::lookUp(url, std::move(validator));
    resolved.validate(url);
}
