/*
 * Summarises the samples into blocks of kBlock at construction. Each block keeps its least and
 * greatest sample. Extremes then reads single samples only at the ragged ends of a range and takes
 * whole blocks from the summary in between.
 */
#include "base/SampleSpan.h"

#include <algorithm>

SampleSpan::SampleSpan(int sampleRate, std::int64_t firstSample, std::vector<float> samples)
    : sampleRate_(sampleRate), firstSample_(firstSample), samples_(std::move(samples))
{
    // The block count is rounded up: 130 samples give 3 blocks, the last holding only 2. An empty
    // span gives none.
    const std::size_t blocks = (samples_.size() + kBlock - 1) / kBlock;
    blockMin_.resize(blocks);
    blockMax_.resize(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        const auto first = samples_.begin() + std::ptrdiff_t(b * kBlock);
        const auto last = samples_.begin() + std::ptrdiff_t(std::min(samples_.size(), (b + 1) * kBlock));
        const auto [least, greatest] = std::minmax_element(first, last);
        blockMin_[b] = *least;
        blockMax_[b] = *greatest;
    }
}

std::pair<float, float> SampleSpan::Extremes(std::int64_t from, std::int64_t to) const
{
    // Indices into the samples held.
    std::int64_t i = std::max<std::int64_t>(from, firstSample_) - firstSample_;
    // Clamps the range to the samples held and shifts it to indices; the range is half-open.
    const std::int64_t end = std::min<std::int64_t>(to, EndSample()) - firstSample_;
    if (i >= end)
        return {0.0f, 0.0f};
    // Seeding with the first sample in range avoids any sentinel value.
    float least = samples_[std::size_t(i)], greatest = least;
    const auto take = [&](float low, float high) {
        least = std::min(least, low);
        greatest = std::max(greatest, high);
    };
    // Single samples up to a block's start, whole blocks, then the single samples left.
    for (; i < end && i % kBlock != 0; ++i)
        take(samples_[std::size_t(i)], samples_[std::size_t(i)]);
    // With i at 10 and end at 200: single samples 10..63, blocks 64..127 and 128..191, then single
    // samples 192..199.
    for (; i + kBlock <= end; i += kBlock)
        take(blockMin_[std::size_t(i / kBlock)], blockMax_[std::size_t(i / kBlock)]);
    for (; i < end; ++i)
        take(samples_[std::size_t(i)], samples_[std::size_t(i)]);
    return {least, greatest};
}
