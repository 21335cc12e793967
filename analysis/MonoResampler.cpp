/*
 * Mixes audio to mono floats through one swresample context, which is kept as long as the input's
 * sample format, channel layout and rate stay the same. Add and AddMono check the input against
 * the stored settings with Matches. On a change they drain the old context into out with Flush,
 * then rebuild it with Configure, so samples it still holds are not lost at the switch.
 */
#include "analysis/MonoResampler.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <limits>

MonoResampler::~MonoResampler()
{
    // layout_ holds the copy made in Configure; uninit releases it.
    av_channel_layout_uninit(&layout_);
}

bool MonoResampler::Add(const AVFrame& frame, std::vector<float>& out)
{
    // Before the first Configure resampler_ is empty, so Matches is false and the first frame
    // always configures; the Flush that comes first then does nothing.
    if (!Matches(frame.format, frame.ch_layout, frame.sample_rate)) {
        Flush(out);
        if (!Configure(frame.format, frame.ch_layout, frame.sample_rate))
            return false;
    }
    return Convert(frame.extended_data, frame.nb_samples, out);
}

bool MonoResampler::AddMono(const float* samples, int count, int rate, std::vector<float>& out)
{
    const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (!Matches(AV_SAMPLE_FMT_FLT, mono, rate)) {
        Flush(out);
        if (!Configure(AV_SAMPLE_FMT_FLT, mono, rate))
            return false;
    }
    // swr_convert takes one pointer per plane; packed mono floats are a single plane, so the
    // address of this one pointer serves as the plane array.
    const auto* in = reinterpret_cast<const std::uint8_t*>(samples);
    return Convert(&in, count, out);
}

void MonoResampler::Flush(std::vector<float>& out)
{
    // A null input with count 0 drains what the converter still buffers.
    if (resampler_)
        Convert(nullptr, 0, out);
}

bool MonoResampler::Matches(int format, const AVChannelLayout& layout, int rate) const
{
    return resampler_ && format == format_ && rate == inRate_ && av_channel_layout_compare(&layout, &layout_) == 0;
}

bool MonoResampler::Configure(int format, const AVChannelLayout& layout, int rate)
{
    resampler_.reset();
    av_channel_layout_uninit(&layout_);
    if (rate <= 0 || av_channel_layout_copy(&layout_, &layout) < 0)
        return false;
    format_ = format;
    inRate_ = rate;
    // With rate_ 0 and input at 44100 Hz, the output stays at 44100 Hz and the context only mixes.
    outRate_ = rate_ > 0 ? rate_ : rate;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* made = nullptr;
    if (swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_FLT, outRate_, &layout_, AVSampleFormat(format_), inRate_, 0,
                            nullptr) < 0)
        return false;
    resampler_.reset(made);
    return swr_init(resampler_.get()) >= 0;
}

bool MonoResampler::Convert(const std::uint8_t* const* in, int count, std::vector<float>& out)
{
    // An upper bound on the output for count new samples plus those buffered, so out is grown once
    // and trimmed after.
    const int room = swr_get_out_samples(resampler_.get(), count);
    if (room < 0)
        return false;
    const std::size_t at = out.size();
    out.resize(at + std::size_t(room));
    auto* target = reinterpret_cast<std::uint8_t*>(out.data() + at);
    const int made = swr_convert(resampler_.get(), &target, room, const_cast<const std::uint8_t**>(in), count);
    // A negative result (an error) appends nothing.
    out.resize(at + std::size_t(std::max(made, 0)));
    // Mixed at the song's own rate, the samples are still to be resampled: only what is
    // not a number goes, so that clamping happens once, after the resampling, as when
    // both are done at once.
    const float limit = rate_ > 0 ? 1.0f : std::numeric_limits<float>::max();
    for (std::size_t i = at; i < out.size(); ++i)
        out[i] = std::isfinite(out[i]) ? std::clamp(out[i], -limit, limit) : 0.0f;
    return made >= 0;
}
