#pragma once
// The hook finder's view of a song in short frames (2048 samples at its rate, hop 512):
// per frame a chroma vector (12 pitch classes from the magnitude spectrum, 60 Hz - 2 kHz),
// the mean square of its samples, eight log-spaced band powers (timbre and "fullness")
// and the spectral flux (onset strength); beside them a fine loudness envelope, the mean
// square of every 64 samples.
//
// Found while the song is still being decoded: Advance takes every frame whose samples
// have all arrived, Finish the rest, the last frames padded with silence. The result is
// the same however the samples arrive.
//
// The frames found so far may be let go of (DropFrames) once what is needed of them was
// taken: a long song keeps only their outline (analysis/SongOutline.h).
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "analysis/SampleWindow.h"

namespace analysis {
class FourierMagnitudes;
}

class HookFrames {
public:
    static constexpr int kFrame = 2048;
    static constexpr int kHop = 512;
    static constexpr int kBands = 8;
    static constexpr int kFineHop = 64;

    // FFTW must be loaded (analysis/FftwLibrary.h).
    explicit HookFrames(int rate);
    ~HookFrames();
    HookFrames(HookFrames&&) noexcept;
    HookFrames& operator=(HookFrames&&) noexcept;

    // Finds the frames complete in the song's samples so far; a set cancel flag ends the
    // work early. The window must hold every sample from FirstNeeded() on.
    void Advance(const SampleWindow& samples, const std::atomic<bool>* cancel = nullptr);
    // The samples are all there: finds the last frames.
    void Finish(const SampleWindow& samples, const std::atomic<bool>* cancel = nullptr);
    // The first sample a frame or the fine envelope still has to read.
    std::size_t FirstNeeded() const;
    // The bytes of the features held.
    std::size_t RetainedBytes() const;
    // Lets go of the room the features grew into beyond their size.
    void ShrinkToFit();
    // Lets go of every frame found so far and of the fine envelope's complete values; later
    // frames keep their numbers.
    void DropFrames();
    // The number of the first frame held, and of the frame after the last.
    std::size_t FirstFrame() const { return firstFrame_; }
    std::size_t FrameCount() const { return firstFrame_ + power_.size(); }

    // The frames held, from FirstFrame() on.
    const std::vector<float>& Chroma() const { return chroma_; }   // 12 per frame
    const std::vector<float>& Power() const { return power_; }     // mean square
    const std::vector<float>& Bands() const { return bands_; }     // kBands per frame
    const std::vector<float>& Flux() const { return flux_; }
    const std::vector<float>& FineEnergy() const { return fineEnergy_; }

private:
    // Adds frames until `frames` are found; samples past the end count as silence.
    void FindFrames(const SampleWindow& samples, std::size_t frames, const std::atomic<bool>* cancel);
    void FindFineEnergy(const SampleWindow& samples, std::size_t end);

    int rate_;
    std::unique_ptr<analysis::FourierMagnitudes> spectrum_;
    std::vector<int> pitchClass_;   // per bin, -1 outside the chroma range
    std::vector<int> band_;         // per bin, -1 outside the bands
    std::size_t fluxBins_ = 0;
    std::vector<float> window_;
    std::vector<float> mags_, logMags_, newLogMags_;
    std::size_t fineSamples_ = 0;   // samples counted in the fine envelope
    std::size_t firstFrame_ = 0;    // the frames before it were let go of
    std::size_t firstFine_ = 0;     // the fine envelope's values before it were let go of

    std::vector<float> chroma_;
    std::vector<float> power_;
    std::vector<float> bands_;
    std::vector<float> flux_;
    std::vector<float> fineEnergy_;
};
