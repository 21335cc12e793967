#pragma once
// A private network for the network tests: the test program moves itself into a network
// namespace of its own (unshare) before it starts any thread, and gives it a veth pair
// carrying private addresses. Nothing the tests send can leave it: the namespace has no
// route to the machine's own addresses or beyond. Where namespaces are not allowed, the
// network tests skip.
#include "phone/RunProgram.h"

#include <string>

namespace phone_test {

// The pair's addresses: tlw0 carries both, tlw1 carries a public one that must never be used.
inline constexpr const char* kPrivateIPv4 = "192.168.77.1";
inline constexpr const char* kUniqueLocalIPv6 = "fd77::1";
inline constexpr const char* kPublicIPv4 = "11.22.33.44";

struct TestNetwork {
    bool ready = false;
    std::string whyNot;  // why the tests skip
};

// Call once at the start of main, before any thread exists.
TestNetwork EnterTestNetwork();
const TestNetwork& CurrentTestNetwork();

}  // namespace phone_test
