#pragma once
// Hands the converted samples to a FrameEncoder, each shaped by LevelShape (gain and
// fades) and limited to full scale just before it is encoded, as SegmentEncoder does for
// the FFmpeg encoders. The last fade's samples are held back until the end is known, so
// that the fade ends on the output's last sample. Made loud, the samples pass the peak
// limiter first (encoder/shaping/PeakLimiter.h), which hands them on as many as came.
#include "encoder/shaping/LevelShape.h"
#include "encoder/shaping/PeakLimiter.h"
#include "encoder/target/FrameEncoder.h"

#include <cstdint>
#include <vector>

namespace av {

class ShapedFeed {
public:
    // limiter, if given, takes the samples before they are shaped.
    ShapedFeed(FrameEncoder& encoder, const LevelShape& shape, int channels, PeakLimiter* limiter = nullptr);

    void Write(const float* interleaved, int frames);
    // Encodes the held-back rest and completes the encoder's file.
    void Finish();

private:
    void Hold(const float* interleaved, int frames);
    void Pass(std::size_t frames, std::int64_t length);

    FrameEncoder& encoder_;
    LevelShape shape_;
    int channels_;
    PeakLimiter* limiter_;
    std::vector<float> pending_;
    std::int64_t passed_ = 0;   // frames handed to the encoder so far
};

}  // namespace av
