#pragma once
// The machine's addresses on the local network: where a phone on the same Wi-Fi can reach
// the ringtone server. Only private-network addresses count (RFC 1918 IPv4, IPv6 link-local
// and unique local); loopback and public addresses never do, so the server is never
// reachable from beyond the local network, and a machine on loopback alone has no local
// network.
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

namespace phone {

enum class AddressScope {
    Loopback,      // 127.0.0.0/8, ::1
    Private,       // 10/8, 172.16/12, 192.168/16
    LinkLocal,     // fe80::/10 (needs the interface's scope id)
    UniqueLocal,   // fc00::/7
    Public,        // routable beyond the local network
    Unusable,      // unspecified, multicast, broadcast, IPv4 link-local, mapped and other special ranges
};

// The scope of an IPv4 address given in host byte order.
AddressScope ClassifyIPv4(uint32_t hostOrderAddress);
AddressScope ClassifyIPv6(const in6_addr& address);
// Private, LinkLocal and UniqueLocal: the scopes the server may listen on.
bool IsLocalNetworkScope(AddressScope scope);

// One address the server may listen on: the socket address (port 0), with the
// interface's scope id for a link-local IPv6 address.
struct LocalAddress {
    sockaddr_storage socketAddress {};
    socklen_t length = 0;
    std::string interfaceName;
    AddressScope scope = AddressScope::Unusable;

    int Family() const { return socketAddress.ss_family; }
    // "192.168.1.23", "fd12::5", "fe80::1%wlan0".
    std::string Text() const;
    // The host part of a URL: "192.168.1.23", "[fd12::5]", "[fe80::1%25wlan0]" (RFC 6874).
    std::string UrlHost() const;
};

// The outcome of looking for the machine's local-network addresses.
struct LocalNetwork {
    enum class Status { Found, NoLocalNetwork, Failed };
    Status status = Status::NoLocalNetwork;
    std::vector<LocalAddress> addresses;  // IPv4 first, then unique local, then link-local
    std::string error;                    // why the lookup failed (Failed only)

    bool Found() const { return status == Status::Found; }
};

// Reads the addresses of the interfaces that are up (getifaddrs), leaving out loopback
// interfaces and every address outside the local-network scopes.
LocalNetwork FindLocalNetwork();

// The text of an IPv4 or IPv6 socket address without its port ("192.168.1.23",
// "fe80::1"); empty for any other family.
std::string AddressText(const sockaddr* address);

}  // namespace phone
