/*
 * Feeds audio into a libebur128 state, first converting it to packed float at the meter's sample
 * rate and channel count. Frames in any other rate, format or channel count go through a
 * resampler, which is rebuilt whenever any of the three changes. Interleaved float blocks that
 * already match go to the meter directly. IntegratedLoudness and TruePeakDb first drain the
 * resampler, so the samples it still holds are counted. PlanLoudness turns the two measurements
 * into a gain.
 */
#include "encoder/shaping/LoudnessMeter.h"

#include "encoder/command/ToolError.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include <ebur128.h>

namespace av {

void LoudnessMeter::StateDeleter::operator()(ebur128_state* state) const { ebur128_destroy(&state); }

LoudnessMeter::LoudnessMeter(int sampleRate, int channels, bool withTruePeak)
    : sampleRate_(sampleRate), channels_(channels),
      state_(ebur128_init(unsigned(channels), static_cast<unsigned long>(sampleRate),
                          EBUR128_MODE_I | (withTruePeak ? EBUR128_MODE_TRUE_PEAK : 0)))
{
    // A null state from ebur128_init is reported as an allocation failure.
    if (!state_)
        throw std::bad_alloc();
}

LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::StartResampler(const AVFrame& block)
{
    // The old resampler may still hold samples; they are measured before it is replaced.
    if (resampler_)
        Drain();
    AVChannelLayout in{};
    // A layout with no channel order is given the default layout for its channel count.
    if (block.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in, block.ch_layout.nb_channels);
    else if (av_channel_layout_copy(&in, &block.ch_layout) < 0)
        throw std::bad_alloc();
    AVChannelLayout out{};
    av_channel_layout_default(&out, channels_);
    SwrContext* swr = nullptr;
    int rc = swr_alloc_set_opts2(&swr, &out, AV_SAMPLE_FMT_FLT, sampleRate_, &in, AVSampleFormat(block.format),
                                 block.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    resampler_.reset(swr);
    // resampler_ already owns the context before the checks, so it is freed even when setup
    // throws.
    if (rc >= 0)
        rc = swr_init(swr);
    if (rc < 0)
        throw ToolError("Measuring the loudness failed: " + ErrorText(rc));
    inRate_ = block.sample_rate;
    inFormat_ = block.format;
    inChannels_ = block.ch_layout.nb_channels;
    drained_ = false;
}

void LoudnessMeter::Add(const AVFrame& block, int offset, int count)
{
    // Any change in rate, sample format or channel count starts a new resampler.
    if (!resampler_ || block.sample_rate != inRate_ || block.format != inFormat_ ||
        block.ch_layout.nb_channels != inChannels_)
        StartResampler(block);
    std::vector<const std::uint8_t*> input = sampleGuard_.Planes(block, offset, count);
    Push(count, input.data());
}

void LoudnessMeter::Add(const float* interleaved, int frames)
{
    if (frames > 0 && ebur128_add_frames_float(state_.get(), interleaved, std::size_t(frames)) != EBUR128_SUCCESS)
        throw std::bad_alloc();
}

void LoudnessMeter::Push(int count, const std::uint8_t** input)
{
    // This is an upper bound on what the resampler can return for count more input samples,
    // counting what it already holds. If the bound is zero or less, nothing is converted.
    const int room = swr_get_out_samples(resampler_.get(), count);
    if (room <= 0)
        return;
    std::vector<float> converted(std::size_t(room) * std::size_t(channels_));
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(converted.data())};
    const int got = swr_convert(resampler_.get(), out, room, input, count);
    if (got < 0)
        throw ToolError("Measuring the loudness failed: " + ErrorText(got));
    if (got > 0 && ebur128_add_frames_float(state_.get(), converted.data(), std::size_t(got)) != EBUR128_SUCCESS)
        throw std::bad_alloc();
}

void LoudnessMeter::Drain()
{
    // Pushing no input flushes the samples buffered in the resampler. drained_ ensures this
    // happens only once.
    if (resampler_ && !drained_)
        Push(0, nullptr);
    drained_ = true;
}

double LoudnessMeter::IntegratedLoudness()
{
    Drain();
    double loudness = -HUGE_VAL;
    if (ebur128_loudness_global(state_.get(), &loudness) != EBUR128_SUCCESS)
        return -HUGE_VAL;
    return loudness;
}

double LoudnessMeter::TruePeakDb()
{
    Drain();
    double highest = 0;
    // A channel whose true peak cannot be read is skipped. If no channel can be read, the result
    // is -infinity.
    for (int channel = 0; channel < channels_; ++channel) {
        double peak = 0;
        if (ebur128_true_peak(state_.get(), unsigned(channel), &peak) == EBUR128_SUCCESS)
            highest = std::max(highest, peak);
    }
    // For example, a linear peak of 0.5 gives about -6.02 dBTP.
    return highest > 0 ? 20 * std::log10(highest) : -HUGE_VAL;
}

LoudPlan PlanLoudness(double loudness, double truePeakDb, double target)
{
    LoudPlan plan;
    // For silence, only the goal is set; the gain and the most gain stay 0 dB.
    if (!std::isfinite(loudness) || !std::isfinite(truePeakDb)) {
        plan.goalLufs = loudness;
        return plan;
    }
    plan.goalLufs = std::max(target, loudness);
    // For example, with the default limitDb of -2, loudness -20, true peak -3 and target -14:
    // mostGainDb = -2 + 6 + 3 = 7, and gainDb = clamp(6, 0, 7) = 6.
    plan.mostGainDb = std::max(plan.limitDb + kMostLimitingDb - truePeakDb, 0.0);
    plan.gainDb = std::clamp(target - loudness, 0.0, plan.mostGainDb);
    return plan;
}

}  // namespace av
