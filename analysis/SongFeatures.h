#pragma once
// What the hook finder needs of a song before it looks at its structure: its short frames
// (analysis/HookFrames.h), its onset envelope (analysis/OnsetEnvelope.h) and the level of
// its sample at every whole millisecond (for cuts at zero crossings: a cut begins and ends
// on whole milliseconds). All are found as the samples arrive, so that a song being
// decoded on one thread is analysed on another at the same time; when the decoding ends,
// only the last frames and the song's structure are left to do.
//
// The samples themselves are let go of as soon as the frames and onsets that read them are
// found: only a few thousand are held at a time, whatever the song's length, so that a
// long song costs its features only (about a quarter of its samples' bytes).
//
// A song longer than kDetailSeconds keeps its outline only (analysis/SongOutline.h): once
// it passes that length, its frames, onsets and millisecond levels (about 11 kB a second)
// are let go of, and from then on its frames are pooled as they are found. What a
// suggestion needs in detail is found again from a few spans decoded from the file
// (HookFinder::DetailSource).
//
// One thread at a time may use an object.
#include <atomic>
#include <cstddef>
#include <vector>

#include "analysis/HookFrames.h"
#include "analysis/OnsetEnvelope.h"
#include "analysis/SongOutline.h"

class SongFeatures {
public:
    // The longest song whose detail is kept whole: 20 minutes cost about 14 MB.
    static constexpr double kDetailSeconds = 20 * 60;

    // Loads FFTW if it is not yet (throws std::runtime_error naming why it cannot be).
    explicit SongFeatures(int rate);

    // Appends the next samples and finds the features they complete; a set cancel flag
    // ends the work early.
    void Add(const float* samples, std::size_t count, const std::atomic<bool>* cancel = nullptr);
    // No more samples come: finds the last features.
    void Finish(const std::atomic<bool>* cancel = nullptr);

    // How many samples the song has had so far.
    std::size_t SampleCount() const { return sampleCount_; }
    // Per whole millisecond ms: the magnitude of the song's sample at ms (MediaTime's
    // ToSample), for every millisecond whose sample has arrived.
    const std::vector<float>& MillisecondLevels() const { return msLevels_; }
    const HookFrames& Frames() const { return frames_; }
    const OnsetEnvelope& Onsets() const { return onsets_; }
    // Whether the detail of the whole song is held (the frames, onsets and millisecond
    // levels above); otherwise only the outline, and those are empty.
    bool HasDetail() const { return !outlineOnly_; }
    const SongOutline& Outline() const { return outline_; }
    // The bytes of everything held: the features and the samples not yet let go of.
    std::size_t RetainedBytes() const;
    // The bytes of the samples held only until their features are found.
    std::size_t HeldSampleBytes() const { return recent_.capacity() * sizeof(float); }

private:
    friend class HookFinder;   // takes the features over once they are complete

    // The most samples taken in at once: a few seconds.
    static constexpr std::size_t kLargestPiece = 1 << 15;

    void AddPiece(const float* samples, std::size_t count, const std::atomic<bool>* cancel);
    // Lets go of the samples that no frame or onset still reads.
    void DropReadSamples();
    // The song has passed kDetailSeconds: keeps its outline from now on.
    void KeepOutlineOnly();

    int rate_;
    std::vector<float> recent_;      // samples [recentFirst_, sampleCount_) of the song
    std::size_t recentFirst_ = 0;
    std::size_t sampleCount_ = 0;
    std::vector<float> msLevels_;
    HookFrames frames_;
    OnsetEnvelope onsets_;
    bool outlineOnly_ = false;
    SongOutline outline_;
};
