/*
 * Pools frames into blocks as they arrive. Add resumes from frameCount_, so frames already pooled,
 * or no longer held by HookFrames, are skipped. A block closes after kBlockFrames frames or on the
 * last call. Each frame's flux also goes into a histogram of sixteenth-octave steps, which
 * MedianFlux walks.
 */
#include "analysis/SongOutline.h"

#include <algorithm>
#include <cmath>

namespace {

// The flux steps: sixteenths of an octave from 2^-24 up to 2^24.
constexpr int kFluxStepsPerOctave = 16, kLowestFluxOctave = -24, kFluxOctaves = 48;

}  // namespace

void SongOutline::Add(const HookFrames& frames, bool last)
{
    const std::size_t end = frames.FrameCount();
    for (std::size_t f = std::max(frameCount_, frames.FirstFrame()); f < end; ++f) {
        if (!filling_) {
            blocks_.emplace_back();
            filling_ = true;
        }
        Block& block = blocks_.back();
        const std::size_t at = f - frames.FirstFrame();
        for (int c = 0; c < 12; ++c)
            block.chroma[std::size_t(c)] += frames.Chroma()[at * 12 + std::size_t(c)];
        for (int i = 0; i < HookFrames::kBands; ++i)
            block.bands[std::size_t(i)] += frames.Bands()[at * HookFrames::kBands + std::size_t(i)];
        block.power += frames.Power()[at];
        CountFlux(frames.Flux()[at]);
        if (std::size_t(++block.frames) == kBlockFrames)
            filling_ = false;
        frameCount_ = f + 1;
    }
    if (last)
        filling_ = false;
}

void SongOutline::CountFlux(float flux)
{
    if (fluxCounts_.empty())
        fluxCounts_.assign(1 + kFluxStepsPerOctave * kFluxOctaves, 0);
    std::size_t step = 0;
    if (flux > 0) {
        const double octaves = std::log2(double(flux)) - kLowestFluxOctave;
        // Step 0 takes zero, negative or non-number flux; a flux of 1 lies 24 octaves up, giving
        // step 1 + 384 = 385; values beyond 2^-24..2^24 land in the end steps.
        step = 1 + std::size_t(std::clamp(octaves * kFluxStepsPerOctave, 0.0, double(fluxCounts_.size() - 2)));
    }
    ++fluxCounts_[step];
}

float SongOutline::MedianFlux() const
{
    std::size_t seen = 0;
    for (std::size_t step = 0; step < fluxCounts_.size(); ++step) {
        seen += fluxCounts_[step];
        // The answer is the geometric middle of the first step where the running count passes half
        // of frameCount_, so it is off by at most half a step.
        if (2 * seen > frameCount_)
            return step == 0 ? 0.0f
                             : float(std::exp2((double(step - 1) + 0.5) / kFluxStepsPerOctave + kLowestFluxOctave));
    }
    return 0;
}

std::size_t SongOutline::RetainedBytes() const
{
    return blocks_.capacity() * sizeof(Block) + fluxCounts_.capacity() * sizeof(std::size_t);
}
