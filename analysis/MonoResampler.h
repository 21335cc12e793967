#pragma once
// Mixes decoded frames to mono floats at a fixed rate (the hook analysis's). The converter
// is made anew when the decoder's format changes within the stream. Samples that are not
// numbers come out silent and values beyond full scale are clamped, so that the analysis
// never sees them.
extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <vector>

#include "media/FfmpegPtr.h"

class MonoResampler {
public:
    explicit MonoResampler(int rate) : rate_(rate) {}
    ~MonoResampler();
    MonoResampler(const MonoResampler&) = delete;
    MonoResampler& operator=(const MonoResampler&) = delete;

    // Appends the converted samples of a frame; false when the converter cannot be made.
    bool Add(const AVFrame& frame, std::vector<float>& out);
    // Appends what the converter still holds.
    void Flush(std::vector<float>& out);

private:
    bool Matches(const AVFrame& frame) const;
    bool Configure(const AVFrame& frame);
    bool Convert(const std::uint8_t* const* in, int count, std::vector<float>& out);

    int rate_;
    media::ResamplerPtr resampler_;
    AVChannelLayout layout_{};
    int format_ = -1;
    int inRate_ = 0;
};
