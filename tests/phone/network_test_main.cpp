// Entry point of the network tests: the program enters its own network namespace first,
// while it is still single-threaded (unshare refuses a user namespace to a threaded
// process, and every thread started later inherits the namespace).
#include "phone/TestNetwork.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const phone_test::TestNetwork& network = phone_test::EnterTestNetwork();
    ::testing::InitGoogleTest(&argc, argv);
    if (!network.ready)
        std::fprintf(stderr, "Network tests skip: %s\n", network.whyNot.c_str());
    return RUN_ALL_TESTS();
}
