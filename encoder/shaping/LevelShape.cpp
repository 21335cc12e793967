/*
 * Scales the samples handed to the encoder by a gain and by raised-cosine fades at both ends of
 * the output. FactorAt builds each sample's factor from its position in the whole output, so a
 * block can be shaped on its own when it comes with the output index of its first sample. The
 * fade-out can only be worked out once the output's length is known; until then, callers pass
 * kLengthUnknown. Both Apply overloads feed that factor to ShapePlane, one channel at a time.
 */
#include "encoder/shaping/LevelShape.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace av {

namespace {

// Rises from 0 at position 0 to 1 at position 1 with no corner at either end.
double RaisedCosine(double position) { return 0.5 - 0.5 * std::cos(M_PI * position); }

// Walks one channel whose samples lie step apart. 16-bit samples are rounded and clamped to the
// 16-bit range: at a gain of 1.2, 30000 becomes 36000, which clamps to 32767.
template <typename Sample, typename Shape>
void ShapePlane(Sample* samples, int count, int step, const Shape& factorOf)
{
    for (int i = 0; i < count; ++i) {
        const double factor = factorOf(i);
        Sample& s = samples[i * step];
        if constexpr (std::is_floating_point_v<Sample>) {
            s = Sample(s * factor);
        } else {
            s = Sample(std::clamp(std::lround(s * factor), -32768L, 32767L));
        }
    }
}

}  // namespace

LevelShape::LevelShape(double gain, std::int64_t fadeSamples) : LevelShape(gain, fadeSamples, fadeSamples)
{
}

LevelShape::LevelShape(double gain, std::int64_t fadeInSamples, std::int64_t fadeOutSamples)
    : gain_(gain), fadeInSamples_(std::max<std::int64_t>(fadeInSamples, 0)),
      fadeOutSamples_(std::max<std::int64_t>(fadeOutSamples, 0))
{
}

// The factors multiply, so a sample inside both fades gets both. With fadeInSamples_ = 4, index 2
// gives gain * RaisedCosine(0.5), which is gain * 0.5.
double LevelShape::FactorAt(std::int64_t index, std::int64_t length) const
{
    double factor = gain_;
    if (index < fadeInSamples_)
        factor *= RaisedCosine(double(index) / double(fadeInSamples_));
    // fromEnd is 0 on the last sample, so its factor is 0. With fadeOutSamples_ = 4 and length =
    // 100, index 96 has fromEnd 3 and gets RaisedCosine(0.75), about 0.854.
    if (fadeOutSamples_ > 0 && length != kLengthUnknown) {
        const std::int64_t fromEnd = length - 1 - index;
        if (fromEnd < fadeOutSamples_)
            factor *= RaisedCosine(double(std::max<std::int64_t>(fromEnd, 0)) / double(fadeOutSamples_));
    }
    return factor;
}

void LevelShape::Apply(float* interleaved, int channels, int count, std::int64_t first, std::int64_t length) const
{
    // With a gain of exactly 1 and no fades, every factor would be 1, so the samples are left as
    // they are.
    if (gain_ == 1.0 && fadeInSamples_ == 0 && fadeOutSamples_ == 0)
        return;
    for (int channel = 0; channel < channels; ++channel)
        ShapePlane(interleaved + channel, count, channels, [&](int i) { return FactorAt(first + i, length); });
}

void LevelShape::Apply(AVFrame& block, int count, std::int64_t first, std::int64_t length) const
{
    if (gain_ == 1.0 && fadeInSamples_ == 0 && fadeOutSamples_ == 0)
        return;
    const auto format = AVSampleFormat(block.format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int channels = block.ch_layout.nb_channels;
    // A planar block has one plane per channel with adjacent samples. A packed block has one plane
    // where each channel starts at its own offset and its samples lie channels apart.
    const int planes = planar ? channels : 1;
    const int step = planar ? 1 : channels;
    for (int plane = 0; plane < planes; ++plane) {
        for (int channel = 0; channel < step; ++channel) {
            const auto factorOf = [&](int i) { return FactorAt(first + i, length); };
            switch (format) {
            case AV_SAMPLE_FMT_FLT:
            case AV_SAMPLE_FMT_FLTP:
                ShapePlane(reinterpret_cast<float*>(block.extended_data[plane]) + channel, count, step, factorOf);
                break;
            case AV_SAMPLE_FMT_S16:
            case AV_SAMPLE_FMT_S16P:
                ShapePlane(reinterpret_cast<std::int16_t*>(block.extended_data[plane]) + channel, count, step,
                           factorOf);
                break;
            // Blocks of any other sample format pass through unshaped.
            default:
                break;   // no encoder of ours takes another format
            }
        }
    }
}

}  // namespace av
