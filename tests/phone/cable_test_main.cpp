// Entry point of the cable tests: the program enters a mount namespace of its own with
// empty RAM disks over /media and /mnt first, while it is still single-threaded (every
// thread started later, GIO's among them, shares it). See tests/phone/StandInPhones.h.
#include "phone/StandInPhones.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    const phone_test::PrivateMedia media = phone_test::EnterPrivateMedia();
    ::testing::InitGoogleTest(&argc, argv);
    if (!media.ready)
        std::fprintf(stderr, "Cable tests skip: %s\n", media.whyNot.c_str());
    return RUN_ALL_TESTS();
}
