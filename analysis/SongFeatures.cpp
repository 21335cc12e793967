#include "analysis/SongFeatures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "analysis/FftwLibrary.h"

namespace {

// FFTW is opened by the first analysis, not at the program's start.
int LoadedFftw(int rate)
{
    std::string why;
    if (!analysis::LoadFftw(&why))
        throw std::runtime_error("FFTW cannot be loaded (" + why + ")");
    return rate;
}

}  // namespace

SongFeatures::SongFeatures(int rate) : rate_(LoadedFftw(std::max(rate, 1))), frames_(rate_), onsets_(rate_) {}

void SongFeatures::Add(const float* samples, std::size_t count, const std::atomic<bool>* cancel)
{
    samples_.insert(samples_.end(), samples, samples + count);
    frames_.Advance(samples_, cancel);
    onsets_.Advance(samples_, cancel);
}

void SongFeatures::Finish(const std::atomic<bool>* cancel)
{
    frames_.Finish(samples_, cancel);
    onsets_.Finish(samples_, cancel);
}
