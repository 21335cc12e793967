#pragma once
// How strongly new sound sets in, every 128 samples (about 12 ms at the hook finder's
// rate): the rise of the log magnitude spectrum from one short frame to the next, summed
// over the bins up to 4 kHz (notes, chords, drums) and, apart, over the bins below 250 Hz
// (kick drum and bass, which mark the strong beats). Beside it, the pitch classes sounding
// in each frame (chroma from 150 Hz to 2 kHz), whose change tells where chords change:
// mostly on the bar lines. The beat grid is found on them.
//
// Found while the song is still being decoded, if need be: Advance takes every value
// whose frame's samples have all arrived, Finish the rest, the last frames padded with
// silence. The result is the same however the samples arrive.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "analysis/SampleWindow.h"

namespace analysis {
class FourierMagnitudes;
}

class OnsetEnvelope {
public:
    static constexpr int kHop = 128;
    static constexpr int kFrame = 512;

    // An envelope of mono samples at rate, found by Advance and Finish. FFTW must be
    // loaded (analysis/FftwLibrary.h).
    explicit OnsetEnvelope(int rate);
    ~OnsetEnvelope();
    OnsetEnvelope(OnsetEnvelope&&) noexcept;
    OnsetEnvelope& operator=(OnsetEnvelope&&) noexcept;

    // Finds the values complete in the song's samples so far; a set cancel flag ends the
    // work early (the envelope is then cut short). The window must hold every sample from
    // FirstNeeded() on.
    void Advance(const SampleWindow& samples, const std::atomic<bool>* cancel = nullptr);
    // The samples are all there: finds the last values.
    void Finish(const SampleWindow& samples, const std::atomic<bool>* cancel = nullptr);
    // The first sample the next value reads.
    std::size_t FirstNeeded() const { return strength_.size() * kHop; }
    // The bytes of the envelope held.
    std::size_t RetainedBytes() const;
    // Lets go of the room the envelope grew into beyond its size.
    void ShrinkToFit();

    const std::vector<float>& Strength() const { return strength_; }
    const std::vector<float>& Low() const { return low_; }
    // 12 values per onset value, each frame's pitch classes as shares of its pitch content.
    const std::vector<float>& Chroma() const { return chroma_; }
    double HopSeconds() const { return double(kHop) / rate_; }
    // The time an attack reported at value i lies at: the frame's window is centred on it.
    double TimeOf(double i) const { return (i * kHop + kFrame / 2.0) / rate_; }
    // The (fractional) value index of an attack at the time.
    double IndexOf(double seconds) const { return (seconds * rate_ - kFrame / 2.0) / kHop; }

private:
    // Adds values until `values` are found; samples past the end count as silence.
    void FindValues(const SampleWindow& samples, std::size_t values, const std::atomic<bool>* cancel);

    int rate_;
    std::unique_ptr<analysis::FourierMagnitudes> spectrum_;
    std::size_t highBins_ = 0, lowBins_ = 0;
    std::vector<int> pitchClass_;   // per bin, -1 outside the chroma range
    std::vector<float> window_;
    std::vector<float> mags_, logMags_, newLogMags_;

    std::vector<float> strength_;
    std::vector<float> low_;
    std::vector<float> chroma_;
};
