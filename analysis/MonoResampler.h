#pragma once
// Mixes decoded frames to mono floats at a fixed rate (the hook analysis's), or at their
// own rate; and brings mono floats from one rate to that fixed rate. Mixing first and
// resampling apart gives the same samples as both at once (the converter mixes before it
// resamples), so the two may run on different threads. The converter is made anew when
// the input's format or rate changes within the stream. Samples that are not numbers come
// out silent and values beyond full scale are clamped, so that the analysis never sees
// them.
extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <vector>

#include "media/FfmpegPtr.h"

class MonoResampler {
public:
    // rate 0: each frame's own rate.
    explicit MonoResampler(int rate) : rate_(rate) {}
    ~MonoResampler();
    MonoResampler(const MonoResampler&) = delete;
    MonoResampler& operator=(const MonoResampler&) = delete;

    // Appends the converted samples of a frame; false when the converter cannot be made.
    bool Add(const AVFrame& frame, std::vector<float>& out);
    // Appends the converted samples of mono floats at the given rate.
    bool AddMono(const float* samples, int count, int rate, std::vector<float>& out);
    // The rate of what was appended last.
    int OutputRate() const { return outRate_; }
    // Appends what the converter still holds.
    void Flush(std::vector<float>& out);

private:
    bool Matches(int format, const AVChannelLayout& layout, int rate) const;
    bool Configure(int format, const AVChannelLayout& layout, int rate);
    bool Convert(const std::uint8_t* const* in, int count, std::vector<float>& out);

    int rate_;
    media::ResamplerPtr resampler_;
    AVChannelLayout layout_{};
    int format_ = -1;
    int inRate_ = 0;
    int outRate_ = 0;
};
