/*
 * Builds the per-frame lookup tables: a Hann window, and a map from each FFT bin to a pitch class.
 */
#include "analysis/FrameTables.h"

#include <cmath>
#include <cstddef>

namespace analysis {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

std::vector<float> HannWindow(int size)
{
    std::vector<float> window(std::size_t(size > 0 ? size : 0));
    for (int i = 0; i < size; ++i)
        window[std::size_t(i)] = float(0.5 - 0.5 * std::cos(2 * kPi * i / (size - 1)));
    return window;
}

std::vector<int> PitchClassesOfBins(int frameSize, int rate, double lowHz, double highHz)
{
    const std::size_t bins = std::size_t(frameSize / 2 + 1);
    const double binHz = double(rate) / frameSize;
    std::vector<int> pitchClass(bins, -1);
    for (std::size_t k = 1; k < bins; ++k) {
        const double hz = double(k) * binHz;
        if (hz >= lowHz && hz <= highHz) {
            // Nearest MIDI note with A440 as 69: 261.6 Hz gives lround(12 log2(0.5946)) = -9, note
            // 60, pitch class 0 (C).
            const long midi = std::lround(12.0 * std::log2(hz / 440.0)) + 69;
            pitchClass[k] = int(((midi % 12) + 12) % 12);
        }
    }
    return pitchClass;
}

}  // namespace analysis
