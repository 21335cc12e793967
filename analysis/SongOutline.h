#pragma once
// The outline of a song too long to keep its frames (analysis/HookFrames.h): the frames
// pooled into blocks of kBlockFrames (about half a second at the hook finder's rate, its
// finest block), per block the sums of the frames' chroma, band powers and mean squares,
// 88 bytes a block (about 6 MB for ten hours); beside them how strong the frames' onsets
// were, counted on a logarithmic scale, for the median onset strength. The hook finder
// searches a long song's structure on it and pools its blocks further.
//
// One thread at a time may use an object.
#include <array>
#include <cstddef>
#include <vector>

#include "analysis/HookFrames.h"

class SongOutline {
public:
    static constexpr std::size_t kBlockFrames = 11;

    struct Block {
        std::array<float, 12> chroma{};
        std::array<float, HookFrames::kBands> bands{};
        float power = 0;   // the sum of the frames' mean squares
        int frames = 0;
    };

    // Pools the frames held in `frames` that are not yet pooled (they must follow the
    // last ones pooled); a block whose frames have not all come waits, unless `last`.
    void Add(const HookFrames& frames, bool last = false);

    const std::vector<Block>& Blocks() const { return blocks_; }
    // The number of frames pooled.
    std::size_t FrameCount() const { return frameCount_; }
    // About the median onset strength (spectral flux) of the frames, within 5 %.
    float MedianFlux() const;
    std::size_t RetainedBytes() const;
    void ShrinkToFit() { blocks_.shrink_to_fit(); }

private:
    void CountFlux(float flux);

    std::vector<Block> blocks_;   // the last may still be filling
    std::size_t frameCount_ = 0;
    bool filling_ = false;        // the last block waits for frames
    // Frames per step of a sixteenth of an octave of flux; the first counts no flux at all.
    std::vector<std::size_t> fluxCounts_;
};
