/*
 * Turns a song's samples, as they arrive, into per-frame features and a fine energy envelope. The
 * constructor maps each bin once to a pitch class, a band and whether it counts for flux;
 * FindFrames windows each frame and sums its magnitudes through those maps. Advance and Finish
 * only decide how far is complete, and both resume where the last call stopped, since
 * FrameCount(), fineSamples_ and the last log magnitudes persist between calls.
 */
#include "analysis/HookFrames.h"

#include "analysis/FastLog.h"
#include "analysis/FourierMagnitudes.h"
#include "analysis/FrameTables.h"

#include <algorithm>
#include <cmath>

namespace {

// Chroma is taken from the range where the notes of chords and melodies lie.
constexpr double kChromaLow = 60, kChromaHigh = 2000;
// Bands span 60 Hz to 5 kHz, capped at the Nyquist frequency in the constructor.
constexpr double kBandLow = 60, kBandHigh = 5000;
// Only magnitudes up to here count for the onset strength.
constexpr double kFluxHigh = 4000;

}  // namespace

HookFrames::HookFrames(int rate)
    : rate_(std::max(rate, 1)), spectrum_(std::make_unique<analysis::FourierMagnitudes>(kFrame))
{
    const std::size_t bins = kFrame / 2 + 1;
    const double binHz = double(rate_) / kFrame;
    pitchClass_ = analysis::PitchClassesOfBins(kFrame, rate_, kChromaLow, kChromaHigh);
    band_.assign(bins, -1);
    const double bandHigh = std::min(kBandHigh, rate_ / 2.0);
    for (std::size_t k = 1; k < bins; ++k) {
        const double hz = double(k) * binHz;
        if (hz >= kBandLow && hz < bandHigh)
            band_[k] = std::min(kBands - 1, int(kBands * std::log(hz / kBandLow) / std::log(bandHigh / kBandLow)));
        // At 11025 Hz a bin is about 5.38 Hz wide, so bins 1 to 743 count for flux and fluxBins_
        // ends at 744.
        if (hz <= kFluxHigh)
            fluxBins_ = k + 1;
    }
    window_ = analysis::HannWindow(kFrame);
    logMags_.assign(bins, 0.0f);
    newLogMags_.assign(bins, 0.0f);
}

HookFrames::~HookFrames() = default;
HookFrames::HookFrames(HookFrames&&) noexcept = default;
HookFrames& HookFrames::operator=(HookFrames&&) noexcept = default;

void HookFrames::Advance(const SampleWindow& samples, const std::atomic<bool>* cancel)
{
    const std::size_t n = samples.End();
    if (n >= std::size_t(kFrame))
        FindFrames(samples, 1 + (n - kFrame) / kHop, cancel);
    FindFineEnergy(samples, n - n % kFineHop);
}

void HookFrames::Finish(const SampleWindow& samples, const std::atomic<bool>* cancel)
{
    const std::size_t n = samples.End();
    if (n == 0)
        return;
    // Rounded up to cover the tail: 3000 samples give 1 + 1463 / 512 = 3 frames, the last reading
    // samples 1024 to 3071.
    FindFrames(samples, n <= std::size_t(kFrame) ? 1 : 1 + (n - kFrame + kHop - 1) / kHop, cancel);
    FindFineEnergy(samples, n);
}

void HookFrames::FindFrames(const SampleWindow& samples, std::size_t frames, const std::atomic<bool>* cancel)
{
    const std::size_t bins = kFrame / 2 + 1;
    for (std::size_t f = FrameCount(); f < frames; ++f) {
        // The flag is read every 256 frames; a later call resumes at FrameCount().
        if ((f & 255) == 0 && cancel && cancel->load())
            return;
        const std::size_t first = f * kHop;
        float* in = spectrum_->input();
        double power = 0;
        for (int i = 0; i < kFrame; ++i) {
            const float v = samples.At(first + std::size_t(i));
            power += double(v) * v;
            in[i] = v * window_[std::size_t(i)];
        }
        power_.push_back(float(power / kFrame));
        spectrum_->Magnitudes(mags_);
        chroma_.resize(chroma_.size() + 12, 0.0f);
        bands_.resize(bands_.size() + kBands, 0.0f);
        // Indexed from firstFrame_, since DropFrames clears the vectors but keeps frame numbers.
        float* chroma = &chroma_[(f - firstFrame_) * 12];
        float* bandPower = &bands_[(f - firstFrame_) * kBands];
        // Bin 0 is skipped; chroma sums magnitudes, bands sum their squares.
        for (std::size_t k = 1; k < bins; ++k) {
            const float m = mags_[k];
            if (pitchClass_[k] >= 0)
                chroma[pitchClass_[k]] += m;
            if (band_[k] >= 0)
                bandPower[band_[k]] += m * m;
        }
        // The logarithms in a loop of their own, which the compiler vectorises.
        for (std::size_t k = 1; k < fluxBins_; ++k)
            newLogMags_[k] = analysis::LogOnePlus(10.0f * mags_[k]);
        double flux = 0;
        for (std::size_t k = 1; k < fluxBins_; ++k)
            flux += std::max(0.0f, newLogMags_[k] - logMags_[k]);
        // Kept for the next frame's flux across calls too, so where Advance stops does not change
        // the result.
        logMags_.swap(newLogMags_);
        // Frame 0 has no predecessor and logMags_ starts at zero, so its flux is 0 rather than its
        // whole spectrum.
        flux_.push_back(f == 0 ? 0.0f : float(flux));
    }
}

void HookFrames::FindFineEnergy(const SampleWindow& samples, std::size_t end)
{
    const std::size_t values = (end + kFineHop - 1) / kFineHop;
    fineEnergy_.resize(std::max(values, firstFine_) - firstFine_, 0.0f);
    for (std::size_t i = fineSamples_; i < end; ++i) {
        const float v = samples.At(i);
        // Each value sums v² / 64 as samples arrive, so a value split between two calls adds up
        // the same.
        fineEnergy_[i / kFineHop - firstFine_] += v * v / kFineHop;
    }
    fineSamples_ = std::max(fineSamples_, end);
}

std::size_t HookFrames::FirstNeeded() const
{
    return std::min(FrameCount() * kHop, fineSamples_);
}

std::size_t HookFrames::RetainedBytes() const
{
    return (chroma_.capacity() + power_.capacity() + bands_.capacity() + flux_.capacity() + fineEnergy_.capacity()) *
           sizeof(float);
}

void HookFrames::ShrinkToFit()
{
    for (auto* features : {&chroma_, &power_, &bands_, &flux_, &fineEnergy_})
        features->shrink_to_fit();
}

void HookFrames::DropFrames()
{
    firstFrame_ = FrameCount();
    for (auto* features : {&chroma_, &power_, &bands_, &flux_})
        features->clear();
    // A value whose samples have not all been counted stays.
    const std::size_t complete = fineSamples_ / kFineHop;
    // Only complete values go: with 1000 samples counted, values before 15 are dropped and value
    // 15 (samples 960 to 1023) stays for the rest.
    if (complete > firstFine_) {
        fineEnergy_.erase(fineEnergy_.begin(),
                          fineEnergy_.begin() + long(std::min(complete - firstFine_, fineEnergy_.size())));
        firstFine_ = complete;
    }
}
