#include "encoder/shaping/PeakLimiter.h"

#include "encoder/FfmpegPtr.h"
#include "encoder/command/ToolError.h"
#include "media/FfmpegLibraries.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace av {

namespace {

// Peaks are found between the samples on this many times their rate.
constexpr int kOversampling = 4;
// alimiter is run at a fixed limit, well inside the range it takes (1/16 to 1); the
// detection is scaled to it instead, so that any ceiling can be asked for.
constexpr double kLimit = 0.5;
// The pilot channel: below the limit, so alimiter never limits for its sake.
constexpr double kPilot = 0.25;
// Detection is handed to alimiter in blocks of about this many samples.
constexpr std::size_t kBlock = 4096;

[[noreturn]] void Fail(const std::string& what, int rc)
{
    if (rc == AVERROR(ENOMEM))
        throw std::bad_alloc();
    throw ToolError("The peak limiter failed: " + what + " (" + ErrorText(rc) + ")");
}

}  // namespace

void GainReduction::Add(double factor)
{
    ++samples_;
    if (factor >= 1.0) {
        ++bins_[0];
        return;
    }
    ++lowered_;
    const double db = -20 * std::log10(std::max(factor, 1e-9));
    mostDb_ = std::max(mostDb_, db);
    ++bins_[std::size_t(std::min(int(db / kBinDb), kBins - 1))];
}

double GainReduction::QuantileDb(double fraction) const
{
    if (samples_ == 0)
        return 0;
    const auto wanted = std::int64_t(std::ceil(fraction * double(samples_)));
    std::int64_t counted = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        counted += bins_[std::size_t(bin)];
        if (counted >= wanted)
            return bin * kBinDb;
    }
    return mostDb_;
}

double GainReduction::LoweredShare() const { return samples_ > 0 ? double(lowered_) / double(samples_) : 0; }

// alimiter between a buffer source and a buffer sink, on two channels of doubles: the
// detection and the pilot.
struct PeakLimiter::Graph {
    AVFilterGraph* graph = nullptr;
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    FramePtr frame = NewFrame();
    int sampleRate = 0;

    ~Graph() { avfilter_graph_free(&graph); }

    AVFilterContext* Add(const char* filter, const char* name, const std::string& arguments)
    {
        const AVFilter* found = avfilter_get_by_name(filter);
        if (!found)
            throw ToolError(std::string("The FFmpeg filter library has no ") + filter + " filter");
        AVFilterContext* context = nullptr;
        const int rc = avfilter_graph_create_filter(&context, found, name,
                                                    arguments.empty() ? nullptr : arguments.c_str(), nullptr, graph);
        if (rc < 0)
            Fail(std::string("its ") + filter + " filter refuses " + arguments, rc);
        return context;
    }
};

PeakLimiter::PeakLimiter(int sampleRate, int channels, double gain, double ceilingDb, const Lowerings& lowerings)
    : channels_(channels), ceiling_(std::pow(10.0, ceilingDb / 20)), detectionScale_(gain * kLimit / ceiling_),
      lowerings_(lowerings),
      upsampler_(sampleRate, channels, sampleRate * kOversampling, channels), graph_(std::make_unique<Graph>())
{
    std::string error;
    if (!media::LoadFfmpegFilters(&error))
        throw ToolError("Making the ringtone loud needs " + error);
    graph_->sampleRate = sampleRate;
    graph_->graph = avfilter_graph_alloc();
    if (!graph_->graph || !graph_->frame)
        throw std::bad_alloc();
    const std::string rate = std::to_string(sampleRate);
    graph_->source = graph_->Add("abuffer", "detection",
                                 "time_base=1/" + rate + ":sample_rate=" + rate + ":sample_fmt=dbl:channel_layout=stereo");
    // level=0: no make-up gain; latency=1: each gain leaves with its own sample.
    char limiter[160];
    std::snprintf(limiter, sizeof limiter, "limit=%g:attack=%g:release=%g:level=0:latency=1:asc=0", kLimit, kAttackMs,
                  kReleaseMs);
    AVFilterContext* alimiter = graph_->Add("alimiter", "limiter", limiter);
    graph_->sink = graph_->Add("abuffersink", "gain", "");
    int rc = avfilter_link(graph_->source, 0, alimiter, 0);
    if (rc >= 0)
        rc = avfilter_link(alimiter, 0, graph_->sink, 0);
    if (rc >= 0)
        rc = avfilter_graph_config(graph_->graph, nullptr);
    if (rc < 0)
        Fail("its filters cannot be joined", rc);
}

PeakLimiter::~PeakLimiter() = default;

void PeakLimiter::Push(const float* interleaved, int frames, const Sink& sink)
{
    if (frames <= 0)
        return;
    held_.insert(held_.end(), interleaved, interleaved + std::size_t(frames) * std::size_t(channels_));
    framesIn_ += frames;
    // The upsampler only reads the block: it is handed the caller's samples as they are.
    upsampler_.Push(SampleBlock{const_cast<float*>(interleaved), channels_, frames},
                    [this](const float* upsampled, int count) { Detect(upsampled, count); });
    if (detection_.size() >= kBlock) {
        SendDetection(false);
        ReceiveGains(sink);
    }
}

void PeakLimiter::Flush(const Sink& sink)
{
    upsampler_.Flush([this](const float* upsampled, int count) { Detect(upsampled, count); });
    SendDetection(true);
    ReceiveGains(sink);
}

void PeakLimiter::Detect(const float* upsampled, int frames)
{
    // Upsampled sample k lies nearest to sample (k + 2) / 4: each sample's detection is
    // the largest magnitude from half a sample before it to half a sample after it.
    for (int i = 0; i < frames; ++i, ++upsampledSeen_) {
        const std::int64_t frame = (upsampledSeen_ + kOversampling / 2) / kOversampling;
        const std::size_t at = std::size_t(frame - detectionSent_);
        if (at >= detection_.size())
            detection_.resize(at + 1, 0.0);
        const float* values = upsampled + std::size_t(i) * std::size_t(channels_);
        for (int channel = 0; channel < channels_; ++channel)
            detection_[at] = std::max(detection_[at], double(std::abs(values[channel])));
    }
}

void PeakLimiter::SendDetection(bool last)
{
    std::size_t count = detection_.size();
    if (last) {
        // The last upsampled samples lie past the last sample: they count for it.
        const auto frames = std::size_t(framesIn_ - detectionSent_);
        for (std::size_t i = frames; i < count && frames > 0; ++i)
            detection_[frames - 1] = std::max(detection_[frames - 1], detection_[i]);
        count = std::min(count, frames);
    } else if (count > 0) {
        // The newest sample may still get upsampled samples after it.
        --count;
    }
    if (count > 0) {
        AVFrame* frame = graph_->frame.get();
        av_frame_unref(frame);
        frame->format = AV_SAMPLE_FMT_DBL;
        frame->sample_rate = graph_->sampleRate;
        frame->nb_samples = int(count);
        av_channel_layout_default(&frame->ch_layout, 2);
        frame->pts = detectionSent_;
        int rc = av_frame_get_buffer(frame, 0);
        if (rc < 0)
            Fail("no room for its samples", rc);
        auto* pairs = reinterpret_cast<double*>(frame->data[0]);
        std::int64_t block = -1;
        double scale = detectionScale_;
        for (std::size_t i = 0; i < count; ++i) {
            // A lower ceiling in a stretch is a larger detection there.
            const std::int64_t at = (detectionSent_ + std::int64_t(i)) / kLoweringBlock;
            if (at != block) {
                block = at;
                const auto lowered = lowerings_.find(block);
                scale = detectionScale_ * (lowered == lowerings_.end() ? 1.0 : std::pow(10.0, lowered->second / 20));
            }
            pairs[2 * i] = detection_[i] * scale;
            heldDetection_.push_back(detection_[i] * detectionScale_ / kLimit * ceiling_);
            pairs[2 * i + 1] = kPilot;
        }
        rc = av_buffersrc_add_frame_flags(graph_->source, frame, AV_BUFFERSRC_FLAG_KEEP_REF);
        av_frame_unref(frame);
        if (rc < 0)
            Fail("it refuses samples", rc);
        detection_.erase(detection_.begin(), detection_.begin() + std::ptrdiff_t(count));
        detectionSent_ += std::int64_t(count);
    }
    if (last) {
        const int rc = av_buffersrc_add_frame_flags(graph_->source, nullptr, 0);
        if (rc < 0)
            Fail("it cannot be ended", rc);
    }
}

void PeakLimiter::ReceiveGains(const Sink& sink)
{
    AVFrame* frame = graph_->frame.get();
    for (;;) {
        av_frame_unref(frame);
        const int rc = av_buffersink_get_frame(graph_->sink, frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            break;
        if (rc < 0)
            Fail("it gives no gain", rc);
        Release(reinterpret_cast<const double*>(frame->data[0]), frame->nb_samples, sink);
    }
    av_frame_unref(frame);
}

void PeakLimiter::Release(const double* gains, int count, const Sink& sink)
{
    const std::size_t heldFrames = held_.size() / std::size_t(channels_);
    const auto frames = std::size_t(std::min<std::int64_t>(count, std::int64_t(heldFrames)));
    if (frames == 0)
        return;
    released_.resize(frames * std::size_t(channels_));
    for (std::size_t i = 0; i < frames; ++i) {
        // The pilot came out multiplied by the gain; never more than unity.
        const double gain = std::min(gains[2 * i + 1] / kPilot, 1.0);
        reduction_.Add(gain);
        const auto block = std::size_t(releasedFrames_ / kLoweringBlock);
        if (block >= limitedPeaks_.size())
            limitedPeaks_.resize(block + 1, 0.0f);
        limitedPeaks_[block] = std::max(limitedPeaks_[block], float(heldDetection_.front() * gain));
        heldDetection_.pop_front();
        ++releasedFrames_;
        for (int channel = 0; channel < channels_; ++channel) {
            const std::size_t at = i * std::size_t(channels_) + std::size_t(channel);
            released_[at] = gain == 1.0 ? held_[at] : float(double(held_[at]) * gain);
        }
    }
    held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(frames * std::size_t(channels_)));
    sink(released_.data(), int(frames));
}

}  // namespace av
