#include "analysis/MonoResampler.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>

MonoResampler::~MonoResampler()
{
    av_channel_layout_uninit(&layout_);
}

bool MonoResampler::Add(const AVFrame& frame, std::vector<float>& out)
{
    if (!Matches(frame)) {
        Flush(out);
        if (!Configure(frame))
            return false;
    }
    return Convert(frame.extended_data, frame.nb_samples, out);
}

void MonoResampler::Flush(std::vector<float>& out)
{
    if (resampler_)
        Convert(nullptr, 0, out);
}

bool MonoResampler::Matches(const AVFrame& frame) const
{
    return resampler_ && frame.format == format_ && frame.sample_rate == inRate_ &&
           av_channel_layout_compare(&frame.ch_layout, &layout_) == 0;
}

bool MonoResampler::Configure(const AVFrame& frame)
{
    resampler_.reset();
    av_channel_layout_uninit(&layout_);
    if (frame.sample_rate <= 0 || av_channel_layout_copy(&layout_, &frame.ch_layout) < 0)
        return false;
    format_ = frame.format;
    inRate_ = frame.sample_rate;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* made = nullptr;
    if (swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_FLT, rate_, &layout_, AVSampleFormat(format_), inRate_, 0,
                            nullptr) < 0)
        return false;
    resampler_.reset(made);
    return swr_init(resampler_.get()) >= 0;
}

bool MonoResampler::Convert(const std::uint8_t* const* in, int count, std::vector<float>& out)
{
    const int room = swr_get_out_samples(resampler_.get(), count);
    if (room < 0)
        return false;
    const std::size_t at = out.size();
    out.resize(at + std::size_t(room));
    auto* target = reinterpret_cast<std::uint8_t*>(out.data() + at);
    const int made = swr_convert(resampler_.get(), &target, room, const_cast<const std::uint8_t**>(in), count);
    out.resize(at + std::size_t(std::max(made, 0)));
    for (std::size_t i = at; i < out.size(); ++i)
        out[i] = std::isfinite(out[i]) ? std::clamp(out[i], -1.0f, 1.0f) : 0.0f;
    return made >= 0;
}
