/*
 * Computes the onset envelope one value at a time. Value v windows kFrame samples from v*kHop,
 * takes their magnitude spectrum, adds the power of each bin to its pitch class, and sums how far
 * the log magnitudes rose since the previous frame. FindValues resumes from the number of values
 * already stored, so each call extends the envelope without recomputing it; logMags_ carries the
 * previous frame between calls.
 */
#include "analysis/OnsetEnvelope.h"

#include "analysis/FastLog.h"
#include "analysis/FourierMagnitudes.h"
#include "analysis/FrameTables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHighHz = 4000, kLowHz = 250;
constexpr double kChromaLow = 150, kChromaHigh = 2000;

}  // namespace

OnsetEnvelope::OnsetEnvelope(int rate)
    : rate_(std::max(rate, 1)), spectrum_(std::make_unique<analysis::FourierMagnitudes>(kFrame))
{
    const std::size_t bins = kFrame / 2 + 1;
    const double binHz = double(rate_) / kFrame;
    // At 22050 Hz, for example, binHz is about 43.07, and 4000 / 43.07 truncates to 92, so
    // highBins_ is 93.
    highBins_ = std::min(bins, std::size_t(kHighHz / binHz) + 1);
    lowBins_ = std::min(bins, std::size_t(kLowHz / binHz) + 1);
    pitchClass_ = analysis::PitchClassesOfBins(kFrame, rate_, kChromaLow, kChromaHigh);
    window_ = analysis::HannWindow(kFrame);
    logMags_.assign(bins, 0.0f);
    newLogMags_.assign(bins, 0.0f);
}

OnsetEnvelope::~OnsetEnvelope() = default;
OnsetEnvelope::OnsetEnvelope(OnsetEnvelope&&) noexcept = default;
OnsetEnvelope& OnsetEnvelope::operator=(OnsetEnvelope&&) noexcept = default;

void OnsetEnvelope::Advance(const SampleWindow& samples, const std::atomic<bool>* cancel)
{
    // Only frames lying wholly in the samples: with End 1000, 1 + 488/128 = 4 values, the last
    // reading 384 to 895.
    if (samples.End() >= std::size_t(kFrame))
        FindValues(samples, 1 + (samples.End() - kFrame) / kHop, cancel);
}

void OnsetEnvelope::Finish(const SampleWindow& samples, const std::atomic<bool>* cancel)
{
    // Every frame starting before the end: with End 1000, 1 + 1000/128 = 8 values, the last padded
    // with silence by At.
    if (samples.End() > 0)
        FindValues(samples, 1 + samples.End() / kHop, cancel);
}

std::size_t OnsetEnvelope::RetainedBytes() const
{
    return (strength_.capacity() + low_.capacity() + chroma_.capacity()) * sizeof(float);
}

void OnsetEnvelope::ShrinkToFit()
{
    for (auto* values : {&strength_, &low_, &chroma_})
        values->shrink_to_fit();
}

void OnsetEnvelope::FindValues(const SampleWindow& samples, std::size_t values, const std::atomic<bool>* cancel)
{
    const std::size_t bins = kFrame / 2 + 1;
    for (std::size_t v = strength_.size(); v < values; ++v) {
        // Checked every 1024 values; a value is never left half added, so strength_, low_ and
        // chroma_ stay in step.
        if ((v & 1023) == 0 && cancel && cancel->load())
            return;
        const std::size_t first = v * kHop;
        float* in = spectrum_->input();
        for (int i = 0; i < kFrame; ++i)
            in[i] = samples.At(first + std::size_t(i)) * window_[std::size_t(i)];
        spectrum_->Magnitudes(mags_);
        chroma_.resize(chroma_.size() + 12, 0.0f);
        float* chroma = &chroma_[v * 12];
        // Bin 0 (DC) carries no pitch.
        for (std::size_t k = 1; k < bins; ++k)
            if (pitchClass_[k] >= 0)
                chroma[pitchClass_[k]] += mags_[k] * mags_[k];
        float pitchSum = 0;
        for (int c = 0; c < 12; ++c)
            pitchSum += chroma[c];
        for (int c = 0; c < 12; ++c)
            chroma[c] = pitchSum > 0 ? chroma[c] / pitchSum : 0.0f;
        // The logarithms in a loop of their own, which the compiler vectorises.
        for (std::size_t k = 1; k < highBins_; ++k)
            newLogMags_[k] = analysis::LogOnePlus(100.0f * mags_[k]);
        double all = 0, low = 0;
        for (std::size_t k = 1; k < highBins_; ++k) {
            // Only rises count; a decaying bin adds nothing.
            const float rise = std::max(0.0f, newLogMags_[k] - logMags_[k]);
            all += rise;
            if (k < lowBins_)
                low += rise;
        }
        logMags_.swap(newLogMags_);
        // The first frame has no predecessor, since logMags_ starts at zero, so its rise would be
        // the whole spectrum.
        strength_.push_back(v > 0 ? float(all) : 0.0f);
        low_.push_back(v > 0 ? float(low) : 0.0f);
    }
}
