#pragma once
// 16-bit PCM in a canonical WAV file (RIFF, a "fmt " chunk of 16 bytes, "data"): the
// lossless preview that the window loops so that the user hears a ringtone, with its
// fades and loudness, before saving it. The header is written first with its sizes
// open and completed by Finish, once the length is known.
#include "encoder/target/FrameEncoder.h"
#include "encoder/target/OutputChoice.h"

#include <cstdint>
#include <vector>

namespace av {

class TargetFile;

class WavPcmEncoder : public FrameEncoder {
public:
    WavPcmEncoder(const OutputSettings& settings, TargetFile& target);

    void Encode(float* interleaved, int frames) override;
    void Finish() override;

private:
    TargetFile& target_;
    int channels_;
    std::uint64_t dataBytes_ = 0;
    std::vector<std::int16_t> out_;
};

}  // namespace av
