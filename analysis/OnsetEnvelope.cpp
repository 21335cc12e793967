#include "analysis/OnsetEnvelope.h"

#include "analysis/FastLog.h"
#include "analysis/FourierMagnitudes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHighHz = 4000, kLowHz = 250;
constexpr double kChromaLow = 150, kChromaHigh = 2000;

}  // namespace

OnsetEnvelope::OnsetEnvelope(const std::vector<float>& samples, int rate, const std::atomic<bool>* cancel)
    : rate_(std::max(rate, 1))
{
    const std::size_t n = samples.size();
    if (n == 0)
        return;
    const std::size_t values = 1 + n / kHop;
    const std::size_t bins = kFrame / 2 + 1;
    const double binHz = double(rate_) / kFrame;
    const std::size_t highBins = std::min(bins, std::size_t(kHighHz / binHz) + 1);
    const std::size_t lowBins = std::min(bins, std::size_t(kLowHz / binHz) + 1);
    std::vector<int> pitchClass(bins, -1);
    for (std::size_t k = 1; k < bins; ++k) {
        const double hz = double(k) * binHz;
        if (hz >= kChromaLow && hz <= kChromaHigh) {
            const long midi = std::lround(12.0 * std::log2(hz / 440.0)) + 69;
            pitchClass[k] = int(((midi % 12) + 12) % 12);
        }
    }
    std::vector<float> window(kFrame);
    for (int i = 0; i < kFrame; ++i)
        window[std::size_t(i)] = float(0.5 - 0.5 * std::cos(2 * kPi * i / (kFrame - 1)));

    strength_.assign(values, 0.0f);
    low_.assign(values, 0.0f);
    chroma_.assign(values * 12, 0.0f);
    analysis::FourierMagnitudes spectrum(kFrame);
    std::vector<float> mags, logMags(bins, 0.0f);
    for (std::size_t v = 0; v < values; ++v) {
        if ((v & 1023) == 0 && cancel && cancel->load()) {
            strength_.resize(v);
            low_.resize(v);
            chroma_.resize(v * 12);
            return;
        }
        const std::size_t first = v * kHop;
        float* in = spectrum.input();
        for (int i = 0; i < kFrame; ++i) {
            const std::size_t at = first + std::size_t(i);
            in[i] = at < n ? samples[at] * window[std::size_t(i)] : 0.0f;
        }
        spectrum.Magnitudes(mags);
        float* chroma = &chroma_[v * 12];
        for (std::size_t k = 1; k < bins; ++k)
            if (pitchClass[k] >= 0)
                chroma[pitchClass[k]] += mags[k] * mags[k];
        float pitchSum = 0;
        for (int c = 0; c < 12; ++c)
            pitchSum += chroma[c];
        for (int c = 0; c < 12; ++c)
            chroma[c] = pitchSum > 0 ? chroma[c] / pitchSum : 0.0f;
        double all = 0, low = 0;
        for (std::size_t k = 1; k < highBins; ++k) {
            const float logMag = analysis::LogOnePlus(100.0f * mags[k]);
            const float rise = std::max(0.0f, logMag - logMags[k]);
            all += rise;
            if (k < lowBins)
                low += rise;
            logMags[k] = logMag;
        }
        if (v > 0) {
            strength_[v] = float(all);
            low_[v] = float(low);
        }
    }
}
