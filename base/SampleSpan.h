#pragma once
// A stretch of a song's audio as mono samples (full scale -1 .. 1) at the song's own
// rate, from a known sample on: what a fine view of the strip draws, and what a search
// near a point of the song (a zero crossing) reads. Sample n of the song lies at
// n / rate seconds, on the timeline that the player and the encoder tool share.
//
// The least and greatest sample of any part of the stretch are found through a summary
// of blocks of kBlock samples, so that a pixel covering many thousands of samples costs
// a few dozen steps.
#include <cstdint>
#include <utility>
#include <vector>

class SampleSpan {
public:
    static constexpr std::int64_t kBlock = 64;

    SampleSpan() = default;
    SampleSpan(int sampleRate, std::int64_t firstSample, std::vector<float> samples);

    int SampleRate() const { return sampleRate_; }
    std::int64_t FirstSample() const { return firstSample_; }
    // One past the last sample held.
    std::int64_t EndSample() const { return firstSample_ + std::int64_t(samples_.size()); }
    const std::vector<float>& Samples() const { return samples_; }
    bool Holds(std::int64_t sample) const { return sample >= firstSample_ && sample < EndSample(); }

    // The least and the greatest of the song's samples from..to-1 that the stretch holds;
    // {0, 0} when it holds none of them.
    std::pair<float, float> Extremes(std::int64_t from, std::int64_t to) const;

private:
    int sampleRate_ = 0;
    std::int64_t firstSample_ = 0;
    std::vector<float> samples_;
    std::vector<float> blockMin_;
    std::vector<float> blockMax_;
};
