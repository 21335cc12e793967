/*
 * Picks the begin of a fixed-length cut by scanning each whole millisecond allowed and keeping the
 * one where the louder of its two end samples is smallest. The three entry points share
 * QuietestBegin and differ only in how they read a level at a millisecond: from mono samples, from
 * per-millisecond magnitudes, or from two spans of the song's samples.
 */
#include "analysis/CrossingCut.h"

#include "base/MediaTime.h"
#include "base/SampleSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The begin in [earliestMs, latestMs] whose two ends' levels (level(ms) of a sample at a
// whole millisecond) are the least loud, the earliest of equals; when every level is the
// greatest a float holds, the latest or the earliest as asked.
template <typename Level>
std::int64_t QuietestBegin(std::int64_t earliestMs, std::int64_t latestMs, std::int64_t lengthMs, bool latestIfNone,
                           Level level)
{
    // Clamping keeps the loop running at least once: earliest -5 and latest -10 both become 0.
    earliestMs = std::max<std::int64_t>(0, earliestMs);
    latestMs = std::max(earliestMs, latestMs);
    std::int64_t best = latestIfNone ? latestMs : earliestMs;
    // A level equal to the float maximum never passes the strict test below, so where every level
    // is that maximum best keeps its default.
    float quietest = std::numeric_limits<float>::max();
    for (std::int64_t ms = earliestMs; ms <= latestMs; ++ms) {
        const float louder = std::max(level(ms), level(ms + lengthMs));
        // Strict less-than keeps the earliest of equal levels.
        if (louder < quietest) {
            quietest = louder;
            best = ms;
        }
    }
    return best;
}

}  // namespace

std::int64_t QuietCutBegin(const std::vector<float>& samples, int rate, std::int64_t earliestMs,
                           std::int64_t latestMs, std::int64_t lengthMs)
{
    return QuietestBegin(earliestMs, latestMs, lengthMs, false, [&](std::int64_t ms) {
        const std::int64_t at = MediaTime{ms}.ToSample(rate);
        // A sample past the end reads as 0, silent.
        return at < std::int64_t(samples.size()) ? std::fabs(samples[std::size_t(at)]) : 0.0f;
    });
}

std::int64_t QuietCutBeginAtLevels(const std::vector<float>& msLevels, std::int64_t earliestMs, std::int64_t latestMs,
                                   std::int64_t lengthMs)
{
    return QuietestBegin(earliestMs, latestMs, lengthMs, false, [&](std::int64_t ms) {
        return ms < std::int64_t(msLevels.size()) ? msLevels[std::size_t(ms)] : 0.0f;
    });
}

std::int64_t QuietCutBegin(const SampleSpan& begins, const SampleSpan& ends, std::int64_t earliestMs,
                           std::int64_t latestMs, std::int64_t lengthMs)
{
    return QuietestBegin(earliestMs, latestMs, lengthMs, true, [&](std::int64_t ms) {
        // begins is checked first, so a sample both spans hold is read from begins.
        for (const SampleSpan* span : {&begins, &ends}) {
            const std::int64_t at = MediaTime{ms}.ToSample(span->SampleRate());
            if (span->Holds(at))
                return std::fabs(span->Samples()[std::size_t(at - span->FirstSample())]);
        }
        return std::numeric_limits<float>::max();
    });
}
