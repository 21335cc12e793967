// The onset strengths' logarithm agrees with the library's over the whole range a bin's
// magnitude takes, from silence to a full-scale tone.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/FastLog.h"

TEST(LogOnePlus, AgreesWithTheLibraryFromSilenceToFullScale)
{
    for (double x = 0; x < 1e6; x = x * 1.37 + 1e-7) {
        const double expected = std::log1p(x);
        EXPECT_NEAR(analysis::LogOnePlus(float(x)), expected, 2e-6 * std::max(1.0, expected)) << "at " << x;
    }
    EXPECT_EQ(analysis::LogOnePlus(0.0f), 0.0f);
}
