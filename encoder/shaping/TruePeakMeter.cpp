/*
 * Measures the true peak by upsampling each block with a RateConverter and keeping the largest
 * magnitude that the keepPeak_ sink sees. Once a threshold is set, the sink also counts upsampled
 * frames and closes a block in EndBlock every kExcessBlock × oversampling of them, noting each
 * block whose peak passes the threshold. Both Add overloads interleave their input into
 * interleaved_ and set non-finite values to 0. PeakDb flushes the upsampler once, closes a final
 * partial block and converts the peak to dB.
 */
#include "encoder/shaping/TruePeakMeter.h"

#include "encoder/command/ToolError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace av {

namespace {

// Four times 44.1 kHz: what BS.1770 asks of a meter at the rates of music files.
constexpr int kLowestTruePeakRate = 176400;

// A sample that is no number at all (which no decoder should give) counts as silence,
// so that the upsampler does not spread it over its neighbours.
float Finite(float sample) { return std::isfinite(sample) ? sample : 0.0f; }

}  // namespace

int TruePeakMeter::Oversampling(int sampleRate)
{
    // A ceiling division: 44100 and 48000 Hz give 4, 32000 gives 6 and 22050 gives 8. The max with
    // 1 avoids dividing by zero.
    return std::max(4, (kLowestTruePeakRate + sampleRate - 1) / std::max(sampleRate, 1));
}

TruePeakMeter::TruePeakMeter(int sampleRate, int channels)
    : channels_(channels), upsampler_(sampleRate, channels, sampleRate * Oversampling(sampleRate), channels),
      oversampling_(Oversampling(sampleRate))
{
    keepPeak_ = [this](const float* samples, int frames) {
        if (!threshold_) {
            const std::size_t count = std::size_t(frames) * std::size_t(channels_);
            for (std::size_t i = 0; i < count; ++i)
                peak_ = std::max(peak_, std::abs(samples[i]));
            return;
        }
        // Counted in upsampled frames, so one block covers kExcessBlock samples at the source
        // rate.
        const std::int64_t blockLength = std::int64_t(kExcessBlock) * oversampling_;
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels_; ++channel)
                blockPeak_ = std::max(blockPeak_, std::abs(samples[std::size_t(frame) * std::size_t(channels_) + std::size_t(channel)]));
            if (++upsampledSeen_ % blockLength == 0)
                EndBlock();
        }
    };
}

// The dB threshold becomes a linear factor: -1 dB gives about 0.891.
void TruePeakMeter::NoteExcessesOver(double thresholdDb) { threshold_ = float(std::pow(10.0, thresholdDb / 20)); }

void TruePeakMeter::EndBlock()
{
    const std::int64_t blockLength = std::int64_t(kExcessBlock) * oversampling_;
    // At 4× oversampling, the 4096th upsampled frame gives block 0, which is noted as samples 0 to
    // 1024 at the meter's rate.
    const std::int64_t block = (upsampledSeen_ - 1) / blockLength;
    if (blockPeak_ > *threshold_)
        excesses_.push_back({block * kExcessBlock, (block + 1) * kExcessBlock, 20 * std::log10(double(blockPeak_ / *threshold_))});
    peak_ = std::max(peak_, blockPeak_);
    blockPeak_ = 0;
}

void TruePeakMeter::Add(const SampleBlock& block)
{
    interleaved_.resize(std::size_t(block.frames) * std::size_t(block.channels));
    std::transform(block.samples, block.samples + interleaved_.size(), interleaved_.begin(), Finite);
    upsampler_.Push(SampleBlock{interleaved_.data(), block.channels, block.frames}, keepPeak_);
}

void TruePeakMeter::Add(const AVFrame& block, int offset, int count)
{
    const auto format = AVSampleFormat(block.format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int channels = block.ch_layout.nb_channels;
    if (channels != channels_)
        throw ToolError("Checking the written target failed: its channels changed");
    interleaved_.resize(std::size_t(count) * std::size_t(channels));
    for (int channel = 0; channel < channels; ++channel) {
        const std::uint8_t* plane = block.extended_data[planar ? channel : 0];
        // Packed stereo from offset 10 reads channel 1 at indices 21, 23, 25 and so on; planar
        // formats read each channel's own plane from offset.
        const int step = planar ? 1 : channels;
        const int first = planar ? offset : offset * channels + channel;
        for (int i = 0; i < count; ++i) {
            const int at = first + i * step;
            float sample = 0;
            switch (av_get_packed_sample_fmt(format)) {
            case AV_SAMPLE_FMT_FLT:
                sample = reinterpret_cast<const float*>(plane)[at];
                break;
            case AV_SAMPLE_FMT_S16:
                // -32768 maps to exactly -1.
                sample = float(reinterpret_cast<const std::int16_t*>(plane)[at]) / 32768.0f;
                break;
            default:
                throw ToolError("Checking the written target failed: its decoder gives an unexpected sample format");
            }
            interleaved_[std::size_t(i) * std::size_t(channels) + std::size_t(channel)] = Finite(sample);
        }
    }
    upsampler_.Push(SampleBlock{interleaved_.data(), channels, count}, keepPeak_);
}

double TruePeakMeter::PeakDb()
{
    if (!flushed_) {
        upsampler_.Flush(keepPeak_);
        // A final block shorter than a whole one is closed here. flushed_ keeps later calls from
        // flushing or closing it again.
        if (threshold_ && upsampledSeen_ % (std::int64_t(kExcessBlock) * oversampling_) != 0)
            EndBlock();
    }
    flushed_ = true;
    return peak_ > 0 ? 20 * std::log10(double(peak_)) : -HUGE_VAL;
}

}  // namespace av
