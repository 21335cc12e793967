/*
 * Lists the machine's network-interface addresses and classifies each one as IPv4 or IPv6. It
 * keeps only the private, link-local and unique-local ones and orders them so IPv4 comes first.
 * LocalAddress then renders each kept address as plain text or as a URL host, adding the interface
 * name for link-local addresses.
 */
#include "phone/LocalAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace phone {

namespace {

// The block must have its host bits already zero. A prefix of 12 gives the mask 0xFFF00000. A
// prefix of 0 is handled apart, because shifting a 32-bit value by 32 is undefined.
bool InIPv4Block(uint32_t address, uint32_t block, int prefixLength)
{
    const uint32_t mask = prefixLength == 0 ? 0 : ~uint32_t(0) << (32 - prefixLength);
    return (address & mask) == block;
}

// The order in which the addresses are offered: an IPv4 address is what a phone on
// Wi-Fi reaches most surely; a link-local address needs a scope that few phones accept.
int Preference(const LocalAddress& address)
{
    if (address.Family() == AF_INET)
        return 0;
    return address.scope == AddressScope::UniqueLocal ? 1 : 2;
}

}  // namespace

// The address must be in host byte order, so the caller applies ntohl first. The tests run in
// order, and the first block that matches decides the scope.
AddressScope ClassifyIPv4(uint32_t a)
{
    if (InIPv4Block(a, 0x7F000000, 8))
        return AddressScope::Loopback;
    if (InIPv4Block(a, 0x0A000000, 8) || InIPv4Block(a, 0xAC100000, 12) || InIPv4Block(a, 0xC0A80000, 16))
        return AddressScope::Private;
    if (InIPv4Block(a, 0x00000000, 8)       // "this network"
        || InIPv4Block(a, 0x64400000, 10)   // shared address space of carrier-grade NAT
        || InIPv4Block(a, 0xA9FE0000, 16)   // IPv4 link-local
        || InIPv4Block(a, 0xC0000000, 24)   // IETF protocol assignments
        || InIPv4Block(a, 0xC0000200, 24)   // documentation
        || InIPv4Block(a, 0xC6120000, 15)   // benchmarking
        || InIPv4Block(a, 0xC6336400, 24)   // documentation
        || InIPv4Block(a, 0xCB007100, 24)   // documentation
        || InIPv4Block(a, 0xE0000000, 4)    // multicast
        || InIPv4Block(a, 0xF0000000, 4))   // reserved, broadcast
        return AddressScope::Unusable;
    return AddressScope::Public;
}

AddressScope ClassifyIPv6(const in6_addr& address)
{
    const uint8_t* b = address.s6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&address))
        return AddressScope::Loopback;
    // Mapped and compatible IPv4 forms are marked Unusable, so an IPv4 address is only ever
    // offered in its own family.
    if (IN6_IS_ADDR_UNSPECIFIED(&address) || IN6_IS_ADDR_V4MAPPED(&address) || IN6_IS_ADDR_V4COMPAT(&address)
        || IN6_IS_ADDR_MULTICAST(&address))
        return AddressScope::Unusable;
    // This tests the top 10 bits for fe80::/10, while fc00::/7 tests the top 7 bits through the
    // mask 0xFE.
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80)
        return AddressScope::LinkLocal;
    if ((b[0] & 0xFE) == 0xFC)
        return AddressScope::UniqueLocal;
    // Without this test, fec0::/10 would fall through and be reported as Public.
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0)  // deprecated site-local
        return AddressScope::Unusable;
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0D && b[3] == 0xB8)  // documentation
        return AddressScope::Unusable;
    return AddressScope::Public;
}

bool IsLocalNetworkScope(AddressScope scope)
{
    return scope == AddressScope::Private || scope == AddressScope::LinkLocal || scope == AddressScope::UniqueLocal;
}

std::string AddressText(const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = {};
    // The text is empty when inet_ntop fails.
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        if (inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text))
            return text;
    } else if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        if (inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text))
            return text;
    }
    return {};
}

std::string LocalAddress::Text() const
{
    std::string text = AddressText(reinterpret_cast<const sockaddr*>(&socketAddress));
    if (scope == AddressScope::LinkLocal)
        text += "%" + interfaceName;
    return text;
}

std::string LocalAddress::UrlHost() const
{
    const std::string address = AddressText(reinterpret_cast<const sockaddr*>(&socketAddress));
    if (Family() == AF_INET)
        return address;
    // Inside a URL the '%' before the zone must itself be percent-encoded, so it is written as
    // "%25".
    if (scope == AddressScope::LinkLocal)
        return "[" + address + "%25" + interfaceName + "]";
    return "[" + address + "]";
}

LocalNetwork FindLocalNetwork()
{
    LocalNetwork network;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        network.status = LocalNetwork::Status::Failed;
        network.error = std::string("the network interfaces could not be read: ") + std::strerror(errno);
        return network;
    }
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // Entries are skipped if they have no address, belong to an interface that is down, or
        // belong to a loopback interface.
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        LocalAddress address;
        address.interfaceName = entry->ifa_name ? entry->ifa_name : "";
        if (entry->ifa_addr->sa_family == AF_INET) {
            sockaddr_in v4;
            // The port is cleared so the stored address can be bound with port 0. For IPv6 the
            // flow info is cleared as well.
            std::memcpy(&v4, entry->ifa_addr, sizeof v4);
            v4.sin_port = 0;
            address.scope = ClassifyIPv4(ntohl(v4.sin_addr.s_addr));
            std::memcpy(&address.socketAddress, &v4, sizeof v4);
            address.length = sizeof v4;
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            sockaddr_in6 v6;
            std::memcpy(&v6, entry->ifa_addr, sizeof v6);
            v6.sin6_port = 0;
            v6.sin6_flowinfo = 0;
            address.scope = ClassifyIPv6(v6.sin6_addr);
            // A link-local address means something only on its own interface.
            v6.sin6_scope_id = address.scope == AddressScope::LinkLocal ? if_nametoindex(entry->ifa_name) : 0;
            // if_nametoindex returns 0 when it cannot find the interface. A link-local address
            // without a scope id cannot be used, so it is dropped.
            if (address.scope == AddressScope::LinkLocal && v6.sin6_scope_id == 0)
                continue;
            std::memcpy(&address.socketAddress, &v6, sizeof v6);
            address.length = sizeof v6;
        } else {
            continue;
        }
        // Public, Loopback and Unusable addresses are dropped here.
        if (IsLocalNetworkScope(address.scope))
            network.addresses.push_back(address);
    }
    freeifaddrs(list);
    // The stable sort keeps getifaddrs's own order among addresses of equal preference.
    std::stable_sort(network.addresses.begin(), network.addresses.end(),
                     [](const LocalAddress& a, const LocalAddress& b) { return Preference(a) < Preference(b); });
    // NoLocalNetwork covers interfaces that were read but have no kept address. Failed is used
    // only when getifaddrs fails.
    network.status = network.addresses.empty() ? LocalNetwork::Status::NoLocalNetwork : LocalNetwork::Status::Found;
    return network;
}

}  // namespace phone
