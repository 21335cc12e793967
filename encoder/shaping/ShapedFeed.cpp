/*
 * Gathers samples in pending_, after the peak limiter when there is one, and encodes all but the
 * last fade's length as they come. Finish passes the rest once the total length is known. Pass
 * shapes, clamps and encodes a run from the front of pending_, then drops it; passed_ counts the
 * frames already encoded.
 */
#include "encoder/shaping/ShapedFeed.h"

#include "encoder/shaping/SampleGuard.h"

namespace av {

ShapedFeed::ShapedFeed(FrameEncoder& encoder, const LevelShape& shape, int channels, PeakLimiter* limiter)
    : encoder_(encoder), shape_(shape), channels_(channels), limiter_(limiter)
{
}

void ShapedFeed::Write(const float* interleaved, int frames)
{
    if (limiter_)
        limiter_->Push(interleaved, frames, [this](const float* limited, int count) { Hold(limited, count); });
    else
        Hold(interleaved, frames);
}

void ShapedFeed::Hold(const float* interleaved, int frames)
{
    pending_.insert(pending_.end(), interleaved, interleaved + std::size_t(frames) * std::size_t(channels_));
    const std::size_t held = std::size_t(shape_.endFadeSamples());
    const std::size_t buffered = pending_.size() / std::size_t(channels_);
    // Example: with endFadeSamples 4410 and 5000 frames buffered, 590 go on and 4410 stay.
    if (buffered > held)
        Pass(buffered - held, LevelShape::kLengthUnknown);
}

void ShapedFeed::Finish()
{
    // The limiter's remaining samples arrive through Hold before the final count is taken.
    if (limiter_)
        limiter_->Flush([this](const float* limited, int count) { Hold(limited, count); });
    const std::size_t buffered = pending_.size() / std::size_t(channels_);
    if (buffered > 0)
        Pass(buffered, passed_ + std::int64_t(buffered));
    encoder_.Finish();
}

void ShapedFeed::Pass(std::size_t frames, std::int64_t length)
{
    const std::size_t values = frames * std::size_t(channels_);
    // passed_ tells LevelShape where these frames start in the output.
    shape_.Apply(pending_.data(), channels_, int(frames), passed_, length);
    // Resampling and gain may overshoot full scale a little; the encoder is given none of it.
    LimitToFullScale(pending_.data(), values);
    encoder_.Encode(pending_.data(), int(frames));
    passed_ += std::int64_t(frames);
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(values));
}

}  // namespace av
