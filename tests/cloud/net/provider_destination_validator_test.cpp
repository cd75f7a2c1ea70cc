/*
 * Checks which provider URLs and addresses may be contacted, mostly with a fixed table in place of
 * DNS. A destination passes two gates: the URL rule, which looks at the URL alone, and then the
 * kind of the addresses its host resolves to, judged against allowsPrivate and the proxy setting.
 * A refusal is a ProviderRegistryError and a failed lookup a CloudAdapterError, and the tests keep
 * the two apart. Only the resolver test near the end asks the system.
 */
#include "cloud/net/provider_destination_validator.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Builds a validator from its resolver, proxy rule and allowsPrivate, in that order. The table is
// copied into the resolver, but calls is only a pointer, so the counter must outlive the validator
// and its copies.
ProviderDestinationValidator fixed(std::map<QString, QStringList> table, bool allowsPrivate = false, bool proxied = false,
                                   int* calls = nullptr)
{
    return {[table, calls](const QString& host) -> QStringList {
                // Counted before the search, so failed lookups count too.
                if (calls)
                    ++*calls;
                const auto found = table.find(host);
                // A host missing from the table fails as an unresolvable name does, which is
                // different from a host listed with no addresses.
                if (found == table.end())
                    throw CloudAdapterError::network();
                return found->second;
            },
            [proxied](const QUrl&) { return proxied; }, allowsPrivate};
}

// False means refused as an unsafe destination and nothing else: a CloudAdapterError from the
// resolver is not caught, so a missing table entry cannot pass for a refusal.
bool passes(const ProviderDestinationValidator& v, const char* url)
{
    try {
        v.validate(QUrl(QString::fromUtf8(url)));
        return true;
    } catch (const ProviderRegistryError& error) {
        EXPECT_EQ(error.kind(), ProviderRegistryError::Kind::unsafeDestination);
        return false;
    }
}

}  // namespace

TEST(DestinationValidator, UrlRule)
{
    // Plain HTTP is allowed only to localhost or a loopback literal, HTTPS to any host; scheme and
    // host are compared without regard to case.
    for (const char* allowed : {"http://localhost:8080/v1", "http://LocalHost/", "http://[::1]:9/", "http://127.0.0.5/",
                                "https://any.example.com/x?y", "HTTPS://example.com"})
        EXPECT_TRUE(ProviderDestinationValidator::isAllowedURL(QUrl(allowed))) << allowed;
    // A private address does not earn plain HTTP. User info and fragments are refused even over
    // HTTPS, as are URLs without a host or without a scheme.
    for (const char* refused : {"http://192.168.1.10/", "http://example.com/", "ftp://example.com/", "https://u@example.com/",
                                "https://u:p@example.com/", "https://example.com/#f", "https:///path", "example.com"})
        EXPECT_FALSE(ProviderDestinationValidator::isAllowedURL(QUrl(refused))) << refused;
}

TEST(DestinationValidator, PublicAddressTable)
{
    for (const char* notPublic :
         {"0.1.2.3",          "10.0.0.1",        "127.0.0.1",   "100.64.0.1", "169.254.1.1",  "172.16.0.1",      "172.31.255.255",
          "192.0.0.1",        "192.0.2.1",       "192.168.0.1", "198.18.0.1", "198.19.255.1", "198.51.100.1",    "203.0.113.9",
          "224.0.0.1",        "255.255.255.255", "::",          "::1",        "::10.0.0.1",   "64:ff9b:1::1",    "fc00::1",
          "fd12::1",          "fe80::1",         "febf::1",     "ff02::1",    "2001:db8::1",  "::ffff:10.0.0.1", "64:ff9b::a00:1",
          "2002:0a00:0001::", "2001:0:a00:1::1", "fe80::1%en0", "localhost",  "example.com",  "1.2.3",           ""})
        EXPECT_FALSE(isPublicAddress(QString::fromUtf8(notPublic))) << notPublic;
    for (const char* isPublic : {"8.8.8.8", "172.32.0.1", "100.128.0.1", "198.20.0.1", "223.255.255.255", "2606:4700::1111",
                                 "64:ff9b::808:808", "::ffff:8.8.8.8", "2002:0808:0808::",
                                 // Teredo with a public server; client 8.8.8.8 stored inverted.
                                 "2001:0:4136:e378:8000:63bf:f7f7:f7f7"})
        EXPECT_TRUE(isPublicAddress(QString::fromUtf8(isPublic))) << isPublic;
    // Teredo whose client part (inverted) is private.
    EXPECT_FALSE(isPublicAddress(u"2001:0:4136:e378:8000:63bf:f5ff:fffe"));
    // These helpers judge text only and look nothing up, so intranet and localhost are false
    // whatever they would resolve to. Brackets around an IPv6 address are accepted.
    EXPECT_TRUE(isPrivateAddressLiteral(u"[fd00::1]"));
    EXPECT_TRUE(isPrivateAddressLiteral(u"10.1.1.1"));
    EXPECT_FALSE(isPrivateAddressLiteral(u"8.8.8.8"));
    EXPECT_FALSE(isPrivateAddressLiteral(u"intranet"));
    EXPECT_TRUE(isLoopbackLiteral(u"127.9.9.9"));
    EXPECT_TRUE(isLoopbackLiteral(u"::1"));
    EXPECT_FALSE(isLoopbackLiteral(u"localhost"));
}

TEST(DestinationValidator, ResolvedAddressesMustAllBeOfOneKind)
{
    const auto table = std::map<QString, QStringList>{
        {"public.example", {"8.8.8.8", "2606:4700::1111"}},
        {"mixed.example", {"8.8.8.8", "10.0.0.1"}},
        {"lan.example", {"192.168.1.4"}},
        {"localhost", {"127.0.0.1", "::1"}},
        {"empty.example", {}},
    };
    // The flag chooses the kind of address instead of widening the choice: with it set, public
    // addresses are refused.
    const auto publicOnly = fixed(table, false);
    const auto privateOnly = fixed(table, true);
    EXPECT_TRUE(passes(publicOnly, "https://public.example/v1"));
    EXPECT_FALSE(passes(publicOnly, "https://lan.example/v1"));
    EXPECT_FALSE(passes(publicOnly, "https://mixed.example/v1"));
    // An empty answer needs its own refusal, since a check that all addresses are public holds
    // trivially for none.
    EXPECT_FALSE(passes(publicOnly, "https://empty.example/v1"));
    // The URL rule allows this one; it is the loopback addresses that are refused.
    EXPECT_FALSE(passes(publicOnly, "http://localhost:8080/v1"));
    EXPECT_TRUE(passes(privateOnly, "http://localhost:8080/v1"));
    EXPECT_TRUE(passes(privateOnly, "https://lan.example/v1"));
    EXPECT_FALSE(passes(privateOnly, "https://mixed.example/v1"));
    EXPECT_FALSE(passes(privateOnly, "https://public.example/v1"));
    // Plain HTTP reaches only loopback addresses, even when the name is localhost.
    EXPECT_THROW(ProviderDestinationValidator::vetAddresses({"192.168.1.4"}, QUrl("http://localhost/"), true),
                 ProviderRegistryError);

    // The answer follows the resolved addresses and not the validator's flag, so a public-only
    // validator can still report a private host. A mixed answer has no single kind and throws.
    EXPECT_FALSE(publicOnly.isPrivateDestination(QUrl("https://public.example/")));
    EXPECT_TRUE(publicOnly.isPrivateDestination(QUrl("https://lan.example/")));
    EXPECT_THROW(publicOnly.isPrivateDestination(QUrl("https://mixed.example/")), ProviderRegistryError);
}

TEST(DestinationValidator, UnresolvableHostsPassOnlyBehindAProxy)
{
    // Without a proxy the resolver's own error comes through. Behind one, the proxy can do the
    // resolving, so a name unknown here passes and counts as not private.
    EXPECT_THROW(fixed({}, false, false).validate(QUrl("https://nowhere.example/")), CloudAdapterError);
    EXPECT_NO_THROW(fixed({}, false, true).validate(QUrl("https://nowhere.example/")));
    EXPECT_FALSE(fixed({}, false, true).isPrivateDestination(QUrl("https://nowhere.example/")));
    // A proxy does not excuse an address of the wrong kind.
    EXPECT_FALSE(passes(fixed({{"lan.example", {"10.0.0.1"}}}, false, true), "https://lan.example/"));
}

TEST(DestinationValidator, LookUpResolvesOnceAndReplaysTheAnswer)
{
    int calls = 0;
    const auto base = fixed({{"public.example", {"8.8.8.8"}}, {"other.example", {"1.1.1.1"}}}, false, false, &calls);
    // The answer is fetched once and kept, so the addresses that were checked are the ones used
    // later, even if DNS would by then say something else.
    const auto pinned = runTask(ProviderDestinationValidator::lookUp(QUrl("https://public.example/v1"), base));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pinned.resolve("public.example"), QStringList{"8.8.8.8"});
    pinned.validate(QUrl("https://public.example/chat"));
    EXPECT_EQ(calls, 1);
    // Only the host looked up is pinned; another one goes to the base resolver and raises the
    // count to 2.
    EXPECT_EQ(pinned.resolve("other.example"), QStringList{"1.1.1.1"});
    EXPECT_EQ(calls, 2);

    // A failed lookup does not throw here. It is kept as well, and comes out when the host is
    // resolved.
    const auto failed = runTask(ProviderDestinationValidator::lookUp(QUrl("https://nowhere.example/"), base));
    EXPECT_THROW(failed.resolve("nowhere.example"), CloudAdapterError);
    EXPECT_THROW(runTask(ProviderDestinationValidator::lookUp(QUrl("file:///etc/passwd"), base)), ProviderRegistryError);
}

TEST(DestinationValidator, SameOrigin)
{
    // Compares scheme, host and port and ignores the path. A missing port stands for the scheme's
    // default, so https without one equals 443, while http without one is 80 and differs from 443.
    const auto same = [](const char* a, const char* b) { return ProviderDestinationValidator::isSameOrigin(QUrl(a), QUrl(b)); };
    EXPECT_TRUE(same("https://h.example/a", "https://h.example:443/b"));
    EXPECT_TRUE(same("https://H.Example/a", "https://h.example/b"));
    EXPECT_TRUE(same("http://h.example/a", "http://h.example:80/b"));
    EXPECT_FALSE(same("http://h.example/a", "http://h.example:443/b"));
    EXPECT_FALSE(same("https://h.example/a", "http://h.example/a"));
    EXPECT_FALSE(same("https://h.example/a", "https://h.example:8443/a"));
    EXPECT_FALSE(same("https://h.example/a", "https://g.example/a"));
}

TEST(DestinationValidator, SystemResolverGivesNumericAddresses)
{
    EXPECT_EQ(resolveHostAddresses("127.0.0.1"), QStringList{"127.0.0.1"});
    EXPECT_THROW(resolveHostAddresses("name.invalid"), CloudAdapterError);
}

TEST(DestinationValidator, BuildBaseOnThisMachineIsReachedAsPrivate)
{
    // The IPv6 key has no brackets because QUrl::host() returns the address without them.
    const auto table = std::map<QString, QStringList>{{"api.example", {"8.8.8.8"}},
                                                      {"localhost", {"127.0.0.1"}},
                                                      {"127.0.0.1", {"127.0.0.1"}},
                                                      {"::1", {"::1"}},
                                                      {"lan.example", {"10.0.0.2"}}};
    const struct {
        const char* base;
        bool allowsPrivate;
    } cases[] = {
        {"https://api.example/v1", false},
        {"http://127.0.0.1:47613/v1", true},
        {"http://localhost:8080/v1", true},
        {"http://[::1]:9/v1", true},
        // Only this machine: a base elsewhere on the network stays a public destination.
        {"https://lan.example/v1", false},
        {"http://lan.example/v1", false},
    };
    for (const auto& c : cases) {
        // The table validator starts with private addresses off, so a true flag can only come from
        // forBuildBase having recognised a loopback base.
        const ProviderDestinationValidator validator = fixed(table).forBuildBase(QUrl(c.base));
        EXPECT_EQ(validator.allowsPrivate, c.allowsPrivate) << c.base;
        const bool reachable = std::string_view(c.base).find("lan.example") == std::string_view::npos;
        EXPECT_EQ(passes(validator, c.base), reachable) << c.base;
    }
}
