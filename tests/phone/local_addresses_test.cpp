// Which addresses count as the local network: a table of IPv4 and IPv6 addresses at the
// edges of each range, and the URL host forms.
#include "phone/LocalAddresses.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using phone::AddressScope;

// One address in text form and the scope it must be classified into.
struct ScopeCase {
    const char* address;
    AddressScope scope;
};

// Text is tried as IPv4 first and as IPv6 only if that fails; a string that parses as neither
// fails the expectation, which names the text.
AddressScope ScopeOf(const char* text)
{
    in_addr v4;
    if (inet_pton(AF_INET, text, &v4) == 1)
        return phone::ClassifyIPv4(ntohl(v4.s_addr));
    in6_addr v6;
    EXPECT_EQ(inet_pton(AF_INET6, text, &v6), 1) << text;
    return phone::ClassifyIPv6(v6);
}

TEST(LocalAddresses, ClassifiesEachRangeAtItsEdges)
{
    const ScopeCase cases[] = {
        {"127.0.0.1", AddressScope::Loopback},
        {"127.255.255.254", AddressScope::Loopback},
        {"10.0.0.0", AddressScope::Private},
        {"10.255.255.255", AddressScope::Private},
        {"9.255.255.255", AddressScope::Public},
        {"11.0.0.0", AddressScope::Public},
        {"172.16.0.1", AddressScope::Private},
        {"172.31.255.254", AddressScope::Private},
        {"172.15.255.255", AddressScope::Public},
        {"172.32.0.0", AddressScope::Public},
        {"192.168.0.1", AddressScope::Private},
        {"192.168.255.255", AddressScope::Private},
        {"192.167.255.255", AddressScope::Public},
        {"192.169.0.0", AddressScope::Public},
        {"169.254.1.1", AddressScope::Unusable},
        {"100.64.0.1", AddressScope::Unusable},
        {"0.0.0.0", AddressScope::Unusable},
        {"224.0.0.1", AddressScope::Unusable},
        {"255.255.255.255", AddressScope::Unusable},
        {"8.8.8.8", AddressScope::Public},
        {"::1", AddressScope::Loopback},
        {"::", AddressScope::Unusable},
        {"fe80::1", AddressScope::LinkLocal},
        {"febf:ffff::1", AddressScope::LinkLocal},
        {"fec0::1", AddressScope::Unusable},
        {"fe7f::1", AddressScope::Public},
        {"fc00::1", AddressScope::UniqueLocal},
        {"fdff:ffff::1", AddressScope::UniqueLocal},
        {"fbff::1", AddressScope::Public},
        {"fe00::1", AddressScope::Public},
        {"ff02::1", AddressScope::Unusable},
        {"::ffff:192.168.1.1", AddressScope::Unusable},
        {"2001:db8::1", AddressScope::Unusable},
        {"2a00:1450::1", AddressScope::Public},
    };
    for (const ScopeCase& c : cases)
        EXPECT_EQ(ScopeOf(c.address), c.scope) << c.address;
}

// Loopback is not counted as local network even though it is on the machine; Public and Unusable
// are not counted either.
TEST(LocalAddresses, OnlyPrivateLinkLocalAndUniqueLocalAreTheLocalNetwork)
{
    EXPECT_TRUE(phone::IsLocalNetworkScope(AddressScope::Private));
    EXPECT_TRUE(phone::IsLocalNetworkScope(AddressScope::LinkLocal));
    EXPECT_TRUE(phone::IsLocalNetworkScope(AddressScope::UniqueLocal));
    EXPECT_FALSE(phone::IsLocalNetworkScope(AddressScope::Loopback));
    EXPECT_FALSE(phone::IsLocalNetworkScope(AddressScope::Public));
    EXPECT_FALSE(phone::IsLocalNetworkScope(AddressScope::Unusable));
}

// Each LocalAddress is built by copying a socket address into socketAddress, as FindLocalNetwork
// would fill it in, and setting the scope by hand.
TEST(LocalAddresses, UrlHostsBracketIPv6AndEncodeTheZone)
{
    phone::LocalAddress v4;
    sockaddr_in in4 {};
    in4.sin_family = AF_INET;
    inet_pton(AF_INET, "192.168.1.23", &in4.sin_addr);
    std::memcpy(&v4.socketAddress, &in4, sizeof in4);
    v4.scope = AddressScope::Private;
    // For IPv4 the URL host and the display text are the same bare dotted address.
    EXPECT_EQ(v4.UrlHost(), "192.168.1.23");
    EXPECT_EQ(v4.Text(), "192.168.1.23");

    phone::LocalAddress linkLocal;
    sockaddr_in6 in6 {};
    in6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "fe80::1", &in6.sin6_addr);
    std::memcpy(&linkLocal.socketAddress, &in6, sizeof in6);
    linkLocal.scope = AddressScope::LinkLocal;
    linkLocal.interfaceName = "wlan0";
    // A link-local address needs its zone. Text appends it after "%", while UrlHost wraps the
    // address in brackets and writes that "%" as "%25", because a bare "%" would start a percent
    // escape in a URL.
    EXPECT_EQ(linkLocal.UrlHost(), "[fe80::1%25wlan0]");
    EXPECT_EQ(linkLocal.Text(), "fe80::1%wlan0");

    // The copy keeps interfaceName "wlan0", and only the address inside socketAddress is
    // rewritten. Because UrlHost gives "[fd12::5]", the zone is shown only for the LinkLocal
    // scope, not whenever an interface name is set.
    phone::LocalAddress uniqueLocal = linkLocal;
    inet_pton(AF_INET6, "fd12::5", &reinterpret_cast<sockaddr_in6*>(&uniqueLocal.socketAddress)->sin6_addr);
    uniqueLocal.scope = AddressScope::UniqueLocal;
    EXPECT_EQ(uniqueLocal.UrlHost(), "[fd12::5]");
}

}  // namespace
