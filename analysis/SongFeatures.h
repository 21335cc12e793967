#pragma once
// What the hook finder needs of a song before it looks at its structure: its mono samples
// (for cuts at zero crossings), its short frames (analysis/HookFrames.h) and its onset
// envelope (analysis/OnsetEnvelope.h). Both are found as the samples arrive, so that a
// song being decoded on one thread is analysed on another at the same time; when the
// decoding ends, only the last frames and the song's structure are left to do.
//
// One thread at a time may use an object.
#include <atomic>
#include <cstddef>
#include <vector>

#include "analysis/HookFrames.h"
#include "analysis/OnsetEnvelope.h"

class SongFeatures {
public:
    // Loads FFTW if it is not yet (throws std::runtime_error naming why it cannot be).
    explicit SongFeatures(int rate);

    // Appends the next samples and finds the features they complete; a set cancel flag
    // ends the work early.
    void Add(const float* samples, std::size_t count, const std::atomic<bool>* cancel = nullptr);
    // No more samples come: finds the last features.
    void Finish(const std::atomic<bool>* cancel = nullptr);

    const std::vector<float>& Samples() const { return samples_; }
    const HookFrames& Frames() const { return frames_; }
    const OnsetEnvelope& Onsets() const { return onsets_; }

private:
    friend class HookFinder;   // takes the features over once they are complete

    int rate_;
    std::vector<float> samples_;
    HookFrames frames_;
    OnsetEnvelope onsets_;
};
