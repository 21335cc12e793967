/*
 * Takes samples a piece at a time into a short window. Each piece adds the millisecond levels it
 * completes and advances the frames and onset envelope over that window, then drops every sample
 * neither still reads. Once the count passes kDetailSeconds, KeepOutlineOnly pools the frames so
 * far into the outline and empties the detail, and later pieces pool their new frames and skip
 * onsets. Finish flushes the last frames and frees the window.
 */
#include "analysis/SongFeatures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "analysis/FftwLibrary.h"
#include "base/MediaTime.h"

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

// rate_ is declared first, so the load, or its exception, comes before frames_ and onsets_ are
// built from rate_.
SongFeatures::SongFeatures(int rate) : rate_(LoadedFftw(std::max(rate, 1))), frames_(rate_), onsets_(rate_) {}

void SongFeatures::Add(const float* samples, std::size_t count, const std::atomic<bool>* cancel)
{
    // A whole song handed over at once is taken a piece at a time, so that it is never
    // held twice.
    for (std::size_t at = 0; at < count; at += kLargestPiece)
        AddPiece(samples + at, std::min(kLargestPiece, count - at), cancel);
}

void SongFeatures::AddPiece(const float* samples, std::size_t count, const std::atomic<bool>* cancel)
{
    recent_.insert(recent_.end(), samples, samples + count);
    const std::size_t first = sampleCount_;
    sampleCount_ += count;
    // This check comes before the levels loop, so the piece that crosses the limit adds no
    // millisecond levels.
    if (!outlineOnly_ && double(sampleCount_) > kDetailSeconds * rate_)
        KeepOutlineOnly();
    for (; !outlineOnly_;) {
        // Millisecond n falls on sample MediaTime{n}.ToSample(rate_), and the loop records each
        // such sample inside this piece, which begins at song sample first.
        const auto at = std::size_t(MediaTime{std::int64_t(msLevels_.size())}.ToSample(rate_));
        if (at >= sampleCount_)
            break;
        msLevels_.push_back(std::fabs(samples[at - first]));
    }
    const SampleWindow window{recent_, recentFirst_};
    frames_.Advance(window, cancel);
    if (outlineOnly_) {
        outline_.Add(frames_);
        frames_.DropFrames();
    } else {
        onsets_.Advance(window, cancel);
    }
    DropReadSamples();
}

void SongFeatures::Finish(const std::atomic<bool>* cancel)
{
    const SampleWindow window{recent_, recentFirst_};
    frames_.Finish(window, cancel);
    if (outlineOnly_) {
        outline_.Add(frames_, true);
        frames_.DropFrames();
        outline_.ShrinkToFit();
    } else {
        onsets_.Finish(window, cancel);
    }
    recentFirst_ = sampleCount_;
    std::vector<float>().swap(recent_);
    msLevels_.shrink_to_fit();
    frames_.ShrinkToFit();
    onsets_.ShrinkToFit();
}

void SongFeatures::KeepOutlineOnly()
{
    outlineOnly_ = true;
    outline_.Add(frames_);
    frames_.DropFrames();
    std::vector<float>().swap(msLevels_);
    onsets_ = OnsetEnvelope(rate_);
}

void SongFeatures::DropReadSamples()
{
    // In outline mode the onsets read nothing, so only the frames hold samples back; needed never
    // exceeds sampleCount_, so the erase stays within recent_.
    const std::size_t onsetsNeed = outlineOnly_ ? sampleCount_ : onsets_.FirstNeeded();
    const std::size_t needed = std::min({frames_.FirstNeeded(), onsetsNeed, sampleCount_});
    if (needed <= recentFirst_)
        return;
    recent_.erase(recent_.begin(), recent_.begin() + long(needed - recentFirst_));
    recentFirst_ = needed;
}

std::size_t SongFeatures::RetainedBytes() const
{
    return HeldSampleBytes() + msLevels_.capacity() * sizeof(float) + frames_.RetainedBytes() + onsets_.RetainedBytes() +
           outline_.RetainedBytes();
}
