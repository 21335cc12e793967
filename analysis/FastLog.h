#pragma once
// The natural logarithm of 1 + x for x >= 0, to about 1e-6, without a library call, so
// that the compiler can vectorise a loop over a frame's bins: the onset strengths take
// it of every bin of tens of thousands of frames, and std::log1p was a sixth of the
// analysis. From the float's exponent e and mantissa m in [1, 2): ln(2^e m) = e ln 2 +
// 2 atanh(t) with t = (m - 1) / (m + 1) <= 1/3, whose series to t^9 suffices.
#include <cstdint>
#include <cstring>

namespace analysis {

inline float LogOnePlus(float x)
{
    const float y = 1.0f + x;
    std::uint32_t bits;
    std::memcpy(&bits, &y, sizeof bits);
    const float exponent = float(int(bits >> 23) - 127);
    bits = (bits & 0x007FFFFFu) | 0x3F800000u;
    float mantissa;
    std::memcpy(&mantissa, &bits, sizeof mantissa);
    const float t = (mantissa - 1.0f) / (mantissa + 1.0f);
    const float t2 = t * t;
    const float series = t * (2.0f + t2 * (2.0f / 3 + t2 * (2.0f / 5 + t2 * (2.0f / 7 + t2 * (2.0f / 9)))));
    return exponent * 0.69314718f + series;
}

}  // namespace analysis
