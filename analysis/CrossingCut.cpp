#include "analysis/CrossingCut.h"

#include "base/MediaTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int64_t QuietCutBegin(const std::vector<float>& samples, int rate, std::int64_t earliestMs,
                           std::int64_t latestMs, std::int64_t lengthMs)
{
    earliestMs = std::max<std::int64_t>(0, earliestMs);
    latestMs = std::max(earliestMs, latestMs);
    auto level = [&](std::int64_t ms) {
        const std::int64_t at = MediaTime{ms}.ToSample(rate);
        return at < std::int64_t(samples.size()) ? std::fabs(samples[std::size_t(at)]) : 0.0f;
    };
    std::int64_t best = earliestMs;
    float quietest = std::numeric_limits<float>::max();
    for (std::int64_t ms = earliestMs; ms <= latestMs; ++ms) {
        const float louder = std::max(level(ms), level(ms + lengthMs));
        if (louder < quietest) {
            quietest = louder;
            best = ms;
        }
    }
    return best;
}
