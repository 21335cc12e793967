/*
 * Converts interleaved float blocks in two stages: channels are mixed into mixed_ when the counts
 * differ, then libsoxr changes the rate when the rates differ. All output goes through Emit, which
 * counts outputFrames_ against round(inputFrames_ × outRate / inRate) and drops any frames past
 * that count. Flush drains the resampler and then pads with silence up to the same count, so it
 * belongs after the last Push.
 */
#include "encoder/shaping/RateConverter.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace av {

namespace {

// About 0.7071: the mono sample goes to both channels at about -3 dB each.
constexpr float kMonoToStereo = float(M_SQRT1_2);
// Frames per drain call, and per chunk of silence, in Flush.
constexpr std::size_t kFlushFrames = 4096;

}  // namespace

RateConverter::RateConverter(int inRate, int inChannels, int outRate, int outChannels)
    : inRate_(inRate), inChannels_(inChannels), outRate_(outRate), outChannels_(outChannels)
{
    if (inRate_ != outRate_) {
        soxr_error_t error = nullptr;
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
        resampler_ = soxr_create(inRate_, outRate_, unsigned(outChannels_), &error, &io, &quality, &runtime);
        // A failed creation is reported as std::bad_alloc.
        if (!resampler_ || error)
            throw std::bad_alloc();
    }
}

RateConverter::~RateConverter()
{
    if (resampler_)
        soxr_delete(resampler_);
}

void RateConverter::Push(const SampleBlock& block, const Sink& sink)
{
    const std::size_t frames = std::size_t(block.frames);
    if (frames == 0)
        return;
    inputFrames_ += block.frames;
    const float* input = block.samples;
    if (inChannels_ != outChannels_) {
        mixed_.resize(frames * std::size_t(outChannels_));
        if (outChannels_ == 2) {
            for (std::size_t i = 0; i < frames; ++i)
                mixed_[2 * i] = mixed_[2 * i + 1] = block.samples[i] * kMonoToStereo;
        } else {
            for (std::size_t i = 0; i < frames; ++i)
                mixed_[i] = (block.samples[2 * i] + block.samples[2 * i + 1]) * 0.5f;
        }
        input = mixed_.data();
    }
    if (!resampler_) {
        Emit(input, block.frames, sink);
        return;
    }
    // The expected output plus a margin: 1024 frames from 44100 to 176400 Hz give 4096 + 64 = 4160
    // frames.
    const std::size_t room = std::size_t(double(frames) * outRate_ / inRate_) + 64;
    converted_.resize(room * std::size_t(outChannels_));
    std::size_t used = 0;
    // soxr may take only part of the input per call, so the loop resumes at used; it stops when a
    // call neither takes nor makes anything.
    while (used < frames) {
        std::size_t took = 0, made = 0;
        const soxr_error_t error = soxr_process(resampler_, input + used * std::size_t(outChannels_), frames - used,
                                                &took, converted_.data(), room, &made);
        if (error)
            throw std::bad_alloc();
        used += took;
        Emit(converted_.data(), std::int64_t(made), sink);
        if (took == 0 && made == 0)
            break;
    }
}

void RateConverter::Flush(const Sink& sink)
{
    if (resampler_) {
        converted_.resize(kFlushFrames * std::size_t(outChannels_));
        for (;;) {
            std::size_t made = 0;
            // Null input tells soxr that the input has ended, so it gives out its buffered tail.
            if (soxr_process(resampler_, nullptr, 0, nullptr, converted_.data(), kFlushFrames, &made) || made == 0)
                break;
            Emit(converted_.data(), std::int64_t(made), sink);
        }
    }
    // The resampler's last samples may fall short of the exact length by a sample or two.
    const std::int64_t wanted = std::llround(double(inputFrames_) * outRate_ / inRate_);
    // Without a resampler outputFrames_ already equals inputFrames_, so nothing is padded.
    std::vector<float> silence(kFlushFrames * std::size_t(outChannels_), 0.0f);
    while (outputFrames_ < wanted)
        Emit(silence.data(), std::min<std::int64_t>(std::int64_t(kFlushFrames), wanted - outputFrames_), sink);
}

void RateConverter::Emit(const float* samples, std::int64_t frames, const Sink& sink)
{
    // Nothing beyond the exact length is passed on.
    const std::int64_t wanted = std::llround(double(inputFrames_) * outRate_ / inRate_);
    // Example: 1000 frames from 48000 to 44100 Hz allow llround(918.75) = 919 frames in all.
    const std::int64_t take = resampler_ ? std::min(frames, std::max<std::int64_t>(wanted - outputFrames_, 0)) : frames;
    if (take <= 0)
        return;
    outputFrames_ += take;
    sink(samples, int(take));
}

}  // namespace av
