#include "encoder/command/Selection.h"

#include "encoder/command/ToolError.h"

#include <algorithm>
#include <limits>

namespace av {

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = MediaTime::kPerSecond * MediaTime::kMicrosecondsPerMillisecond;

// The sample nearest a time of microseconds >= 0 at the rate (halves upward), or
// kBeyondAnyFile when it reaches that far.
std::int64_t SampleAt(std::int64_t microseconds, int sampleRate)
{
    const __int128 sample = (__int128(microseconds) * sampleRate + kMicrosecondsPerSecond / 2) / kMicrosecondsPerSecond;
    return sample >= Selection::kBeyondAnyFile ? Selection::kBeyondAnyFile : std::int64_t(sample);
}

}  // namespace

Selection SelectionFor(MediaTime start, std::optional<MediaTime> length, int sampleRate)
{
    // Decided in microseconds, where nothing can overflow: the samples below may be cut
    // short at the far end, which must not turn a real selection into an empty one.
    Selection selection;
    const std::int64_t beginUs = std::max<std::int64_t>(start.TotalMicroseconds(), 0);
    selection.begin = SampleAt(beginUs, sampleRate);
    if (length) {
        std::int64_t endUs = 0;
        if (length->TotalMicroseconds() <= 0)
            throw ToolError("The selection is empty");
        if (__builtin_add_overflow(start.TotalMicroseconds(), length->TotalMicroseconds(), &endUs))
            endUs = std::numeric_limits<std::int64_t>::max();
        if (endUs <= beginUs)
            throw ToolError("The selection is empty");
        const std::int64_t end = SampleAt(endUs, sampleRate);
        // A few milliseconds at a very low rate may not hold a single sample (a start
        // beyond any file is left for the source to find past its end).
        if (end <= selection.begin && end < Selection::kBeyondAnyFile)
            throw ToolError("The selection is empty");
        selection.end = end >= Selection::kBeyondAnyFile ? Selection::kToTheEnd : end;
    }
    return selection;
}

Selection MovedLater(const Selection& selection, std::int64_t samples)
{
    Selection moved = selection;
    moved.begin += samples;
    if (moved.end != Selection::kToTheEnd)
        moved.end += samples;
    return moved;
}

BlockPart PartInSelection(const Selection& selection, std::int64_t blockBegin, std::int64_t count)
{
    const std::int64_t blockEnd = blockBegin + count;
    const std::int64_t from = std::max(selection.begin, blockBegin);
    const std::int64_t to = std::min(selection.end, blockEnd);
    if (from >= to)
        return {};
    return {from - blockBegin, to - blockBegin};
}

}  // namespace av
