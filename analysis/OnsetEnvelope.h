#pragma once
// How strongly new sound sets in, every 128 samples (about 12 ms at the hook finder's
// rate): the rise of the log magnitude spectrum from one short frame to the next, summed
// over the bins up to 4 kHz (notes, chords, drums) and, apart, over the bins below 250 Hz
// (kick drum and bass, which mark the strong beats). Beside it, the pitch classes sounding
// in each frame (chroma from 150 Hz to 2 kHz), whose change tells where chords change:
// mostly on the bar lines. The beat grid is found on them.
#include <atomic>
#include <cstddef>
#include <vector>

class OnsetEnvelope {
public:
    static constexpr int kHop = 128;
    static constexpr int kFrame = 512;

    // samples are mono at rate; a set cancel flag ends the work early (the envelope is
    // then cut short).
    OnsetEnvelope(const std::vector<float>& samples, int rate, const std::atomic<bool>* cancel = nullptr);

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
    int rate_;
    std::vector<float> strength_;
    std::vector<float> low_;
    std::vector<float> chroma_;
};
