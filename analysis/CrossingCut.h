#pragma once
// Where a cut of a fixed length begins so that neither of its ends clicks. A marker holds
// whole milliseconds, and a ringtone that loops must keep its exact length, so its begin
// and end move together: of the whole milliseconds allowed for the begin, the one where
// the louder of the two end samples (at the begin and at begin + length) lies nearest
// zero, that is where both ends lie nearest a zero crossing of the wave.
#include <cstdint>
#include <vector>

class SampleSpan;

// samples are mono at rate. Returns the begin in milliseconds within [earliestMs,
// latestMs] (both at least 0); earliestMs when the song holds none of those samples.
std::int64_t QuietCutBegin(const std::vector<float>& samples, int rate, std::int64_t earliestMs,
                           std::int64_t latestMs, std::int64_t lengthMs);

// The same on the magnitudes of a song's samples at its whole milliseconds
// (msLevels[ms] of the sample at ms); a millisecond past them counts as silent.
std::int64_t QuietCutBeginAtLevels(const std::vector<float>& msLevels, std::int64_t earliestMs, std::int64_t latestMs,
                                   std::int64_t lengthMs);

// The same on stretches of the song's own samples: begins holds those of the allowed
// begins, ends those of the allowed ends (both at the song's rate). A sample neither holds
// counts as loud, so that the begin lies where both ends were read; latestMs when none.
std::int64_t QuietCutBegin(const SampleSpan& begins, const SampleSpan& ends, std::int64_t earliestMs,
                           std::int64_t latestMs, std::int64_t lengthMs);
