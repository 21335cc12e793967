#include "strip/CutPoint.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// How many milliseconds either side of the crossing are weighed.
constexpr int64_t kSearchMs = 3;

bool Crosses(float a, float b)
{
    return (a <= 0 && b >= 0) || (a >= 0 && b <= 0);
}

}  // namespace

MediaTime QuietCutPoint(const std::vector<float>& mono, int rate, int64_t first, MediaTime wanted)
{
    if (mono.size() < 2 || rate <= 0)
        return wanted;
    const int64_t target = wanted.ToSample(rate) - first;
    // The crossing nearest the wanted sample: of each pair that changes sign, its quieter side.
    int64_t crossing = -1;
    for (int64_t i = 0; i + 1 < int64_t(mono.size()); ++i) {
        if (!Crosses(mono[size_t(i)], mono[size_t(i + 1)]))
            continue;
        const int64_t quieter = std::fabs(mono[size_t(i)]) <= std::fabs(mono[size_t(i + 1)]) ? i : i + 1;
        if (crossing < 0 || std::llabs(quieter - target) < std::llabs(crossing - target))
            crossing = quieter;
    }
    if (crossing < 0)
        return wanted;
    // A marker holds whole milliseconds, whose samples seldom fall on a crossing of a tone
    // above a few hundred hertz: of the milliseconds around the crossing, the one whose
    // sample lies nearest zero.
    const MediaTime near = MediaTime::FromSample(first + crossing, rate);
    MediaTime best = near;
    float quietest = std::numeric_limits<float>::max();
    for (int64_t ms = near.milliseconds - kSearchMs; ms <= near.milliseconds + kSearchMs; ++ms) {
        const int64_t at = MediaTime{ms}.ToSample(rate) - first;
        if (ms < 0 || at < 0 || at >= int64_t(mono.size()))
            continue;
        // Of two equally quiet, the one nearer the crossing.
        if (std::fabs(mono[size_t(at)]) < quietest) {
            quietest = std::fabs(mono[size_t(at)]);
            best = MediaTime{ms};
        }
    }
    return best;
}
