#pragma once
// The stretch of a song's mono samples that is still held while its features are found:
// samples [first, first + recent.size()) of the song, the earlier ones already let go.
// Frames read through it by the song's own sample numbers; a sample past the end reads
// as silence.
#include <cstddef>
#include <vector>

struct SampleWindow {
    const std::vector<float>& recent;
    std::size_t first = 0;

    // The number of samples of the song so far.
    std::size_t End() const { return first + recent.size(); }
    // Sample `at` of the song (at >= first); silence past the end.
    float At(std::size_t at) const { return at < End() ? recent[at - first] : 0.0f; }
};
