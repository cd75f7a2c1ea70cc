#pragma once
// Where a request that carries the user's key may go. A destination must use HTTPS (plain HTTP
// only to this machine), carry no credentials or fragment, and every address its host resolves
// to must be of one kind: all public, or all non-public for a service saved as private-network.
// Failures are ProviderRegistryError::unsafeDestination, or the resolver's error.

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class ProviderDestinationValidator {
public:
    // Host name -> numeric address texts; throws when the name cannot be resolved.
    using Resolver = std::function<QStringList(const QString& host)>;
    using ProxyTest = std::function<bool(const QUrl& url)>;

    Resolver resolve;
    ProxyTest proxied;
    bool allowsPrivate = false;

    // The live validator: the system resolver and proxy settings, private addresses refused.
    static ProviderDestinationValidator live();
    ProviderDestinationValidator withAllowsPrivate(bool value) const;
    // For the services whose base address the build sets (the hosted API): a base on this machine,
    // as a test or development build names, is reached as the private destination it is; any
    // other base stays public.
    ProviderDestinationValidator forBuildBase(const QUrl& base) const;

    void validate(const QUrl& url) const;
    // Whether the URL's host resolves only to non-public addresses (then validated as such).
    bool isPrivateDestination(const QUrl& url) const;

    // Resolves the URL's host once, off the main thread, and returns a validator that answers
    // that host from the captured result, so that checking and connecting use one resolution.
    static QCoro::Task<ProviderDestinationValidator> lookUp(QUrl url, ProviderDestinationValidator validator);

    static void vetAddresses(const QStringList& addresses, const QUrl& url, bool allowsPrivate);
    static bool isAllowedURL(const QUrl& url);
    // Same scheme, host and port; an absent port is the scheme's default (80 for http, 443 for https).
    static bool isSameOrigin(const QUrl& a, const QUrl& b);

private:
    // The URL's rules, then its host's addresses; none when the host does not resolve here but
    // the URL goes through a proxy, which resolves it.
    std::optional<QStringList> addressesToVet(const QUrl& url) const;
};

// The check of a hosted endpoint before anything is sent: the URL's rules, then its host resolved
// off the main thread and every address vetted (a host that cannot be resolved passes only when
// the system sends the URL through a proxy). Tests pass a validator that allows loopback.
QCoro::Task<> validateDestinationSystem(QUrl url, ProviderDestinationValidator validator = ProviderDestinationValidator::live());

bool isLoopbackLiteral(QStringView text);
bool isPublicAddress(QStringView text);
bool isPrivateAddressLiteral(QStringView text);
bool isProxiedURL(const QUrl& url);
// The system resolver's numeric addresses for a host, in its order; CloudAdapterError::network
// when it fails. Blocks: call it off the main thread (lookUp does).
QStringList resolveHostAddresses(const QString& host);
