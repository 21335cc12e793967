#include "phone/TestNetwork.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

namespace phone_test {

namespace {

TestNetwork current;

bool WriteFile(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    return bool(file);
}

// Enters a new network namespace: directly as root, else inside a new user namespace
// that maps the caller to root (so that `ip` may configure the namespace's links).
std::string UnshareNetwork()
{
    if (unshare(CLONE_NEWNET) == 0)
        return {};
    const std::string asRoot = std::strerror(errno);
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return "no network namespace (" + asRoot + "; as a user: " + std::strerror(errno) + ")";
    if (!WriteFile("/proc/self/setgroups", "deny") || !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
        || !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return "the user namespace could not be mapped";
    return {};
}

bool OnlyLoopbackExists()
{
    struct if_nameindex* names = if_nameindex();
    if (!names)
        return false;
    bool onlyLoopback = true;
    for (const struct if_nameindex* n = names; n->if_index != 0; ++n)
        onlyLoopback = onlyLoopback && std::strcmp(n->if_name, "lo") == 0;
    if_freenameindex(names);
    return onlyLoopback;
}

int LinkLocalAddressCount()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return 0;
    int count = 0;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET6 &&
            IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr) &&
            std::strncmp(entry->ifa_name, "tlw", 3) == 0)
            ++count;
    }
    freeifaddrs(list);
    return count;
}

}  // namespace

TestNetwork EnterTestNetwork()
{
    current = {};
    const std::string unshareError = UnshareNetwork();
    if (!unshareError.empty()) {
        current.whyNot = unshareError;
        return current;
    }
    // A safeguard: the tests go on only in a namespace that has nothing but its own loopback.
    if (!OnlyLoopbackExists()) {
        current.whyNot = "the new network namespace is not empty";
        return current;
    }
    // No duplicate address detection: the addresses are usable at once, not tentative.
    WriteFile("/proc/sys/net/ipv6/conf/all/accept_dad", "0");
    WriteFile("/proc/sys/net/ipv6/conf/default/accept_dad", "0");
    // IPv6 addresses stay when a test takes a link down and up again.
    WriteFile("/proc/sys/net/ipv6/conf/all/keep_addr_on_down", "1");
    WriteFile("/proc/sys/net/ipv6/conf/default/keep_addr_on_down", "1");
    const std::vector<std::vector<std::string>> setup = {
        {"ip", "link", "set", "lo", "up"},
        {"ip", "link", "add", "tlw0", "type", "veth", "peer", "name", "tlw1"},
        {"ip", "addr", "add", std::string(kPrivateIPv4) + "/24", "dev", "tlw0"},
        {"ip", "-6", "addr", "add", std::string(kUniqueLocalIPv6) + "/64", "dev", "tlw0", "nodad"},
        {"ip", "addr", "add", std::string(kPublicIPv4) + "/32", "dev", "tlw1"},
        {"ip", "link", "set", "tlw0", "up"},
        {"ip", "link", "set", "tlw1", "up"},
    };
    for (const auto& command : setup) {
        if (RunProgram(command).exitCode != 0) {
            current.whyNot = "could not set up the test network: " + command[0] + " " + command[1] + " " + command[2];
            return current;
        }
    }
    // The kernel gives each end of the pair its link-local address a moment after the
    // link comes up.
    for (int i = 0; i < 200 && LinkLocalAddressCount() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (LinkLocalAddressCount() < 2) {
        current.whyNot = "the test network's link-local addresses did not appear";
        return current;
    }
    current.ready = true;
    return current;
}

const TestNetwork& CurrentTestNetwork()
{
    return current;
}

}  // namespace phone_test
