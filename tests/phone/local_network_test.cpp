// The machine's local-network addresses, read in the test's own network namespace where
// the interfaces and their addresses are known.
#include "phone/LocalAddresses.h"
#include "phone/TestNetwork.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using phone_test::CurrentTestNetwork;
using phone_test::RunProgram;

// The body is skipped, with the reason from namespace setup printed, whenever EnterTestNetwork did
// not finish; it is used as the first statement of each test.
#define REQUIRE_TEST_NETWORK()                                   \
    if (!CurrentTestNetwork().ready)                             \
    GTEST_SKIP() << CurrentTestNetwork().whyNot

TEST(LocalNetwork, FindsThePrivateAddressesOfInterfacesThatAreUp)
{
    REQUIRE_TEST_NETWORK();
    // In the test namespace the only interfaces are lo, tlw0 (the private IPv4 and the
    // unique-local IPv6) and tlw1 (the public IPv4), so the full expected result is known.
    const phone::LocalNetwork network = phone::FindLocalNetwork();
    ASSERT_TRUE(network.Found()) << network.error;
    std::set<std::string> texts;
    for (const phone::LocalAddress& address : network.addresses)
        texts.insert(address.Text());
    EXPECT_TRUE(texts.count(phone_test::kPrivateIPv4));
    EXPECT_TRUE(texts.count(phone_test::kUniqueLocalIPv6));
    // tlw1 is up and carries this address, so its absence shows that scope, not link state,
    // excludes it.
    EXPECT_FALSE(texts.count(phone_test::kPublicIPv4));
    EXPECT_FALSE(texts.count("127.0.0.1"));
    EXPECT_FALSE(texts.count("::1"));
    // IPv4 first; each link-local address carries its interface.
    EXPECT_EQ(network.addresses.front().Text(), phone_test::kPrivateIPv4);
    // Each veth end gets one kernel-assigned fe80:: address, so exactly two are expected, one on
    // tlw0 and one on tlw1.
    int linkLocal = 0;
    for (const phone::LocalAddress& address : network.addresses) {
        if (address.scope != phone::AddressScope::LinkLocal)
            continue;
        ++linkLocal;
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address.socketAddress);
        // A nonzero scope id ties the link-local address to its interface index; without it the
        // address could not be used to reach a peer.
        EXPECT_NE(v6->sin6_scope_id, 0u);
        EXPECT_TRUE(address.interfaceName == "tlw0" || address.interfaceName == "tlw1") << address.Text();
    }
    EXPECT_EQ(linkLocal, 2);
}

TEST(LocalNetwork, LoopbackAloneIsNoLocalNetwork)
{
    REQUIRE_TEST_NETWORK();
    // Once both veth ends are down, only lo is up, and it has loopback addresses alone.
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw0", "down"}).exitCode, 0);
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw1", "down"}).exitCode, 0);
    const phone::LocalNetwork network = phone::FindLocalNetwork();
    EXPECT_EQ(network.status, phone::LocalNetwork::Status::NoLocalNetwork);
    EXPECT_TRUE(network.addresses.empty());
    // The addresses were given without duplicate detection: they are back at once.
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw0", "up"}).exitCode, 0);
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw1", "up"}).exitCode, 0);
    EXPECT_TRUE(phone::FindLocalNetwork().Found());
}

}  // namespace
