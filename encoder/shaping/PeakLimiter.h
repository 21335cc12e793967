#pragma once
// The look-ahead true-peak limiter of "Make it loud": it lets a selection reach its
// loudness by holding back its loudest peaks instead of lowering the whole selection.
//
// The gain is found by FFmpeg's alimiter (libavfilter): a look-ahead limiter that ramps
// its gain down over the look-ahead ahead of each peak, so the peak comes out exactly at
// the limit, and back up along a smooth release. alimiter looks at sample peaks only, so
// it is not given the samples themselves: it is given, for each sample, the largest
// magnitude of the samples around it upsampled four times with libsoxr, the peaks
// between the samples included. Beside that it gets a constant pilot channel below its
// limit, which it never limits: what comes out of the pilot is alimiter's gain, sample by
// sample. The samples themselves are only multiplied by that gain, the same for every
// channel, so nothing else of their sound changes; where no peak passes the ceiling the
// gain is exactly 1 and the samples leave as they came.
//
// Samples leave in the order they came, as many as came, each with its own gain: the
// limiter's delay (its look-ahead and the upsampler's) is taken up inside, and Flush
// passes on the rest.
#include "encoder/shaping/RateConverter.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace av {

// How much the limiter lowered the samples of one run, in dB, over all its samples.
class GainReduction {
public:
    void Add(double factor);
    std::int64_t samples() const { return samples_; }
    // The reduction that this fraction of the samples (0.5: the median) does not pass.
    double QuantileDb(double fraction) const;
    double MostDb() const { return mostDb_; }
    // The share of the samples that were lowered at all.
    double LoweredShare() const;

private:
    static constexpr double kBinDb = 0.01;
    static constexpr int kBins = 4000;   // 40 dB; deeper reductions count in the last bin
    std::vector<std::int64_t> bins_ = std::vector<std::int64_t>(kBins, 0);
    std::int64_t samples_ = 0;
    std::int64_t lowered_ = 0;
    double mostDb_ = 0;
};

class PeakLimiter {
public:
    // Look-ahead (and so the gain's ramp down before a peak) and release, in ms.
    static constexpr double kAttackMs = 5;
    static constexpr double kReleaseMs = 100;

    // Limits interleaved float samples of channels channels at sampleRate that will be
    // multiplied by gain afterwards (LevelShape), so that gain × sample × the limiter's
    // gain keeps its true peak at or below ceilingDb (dBTP). Loads the FFmpeg filter
    // library; throws ToolError where it or its limiter is missing.
    // Stretches of kLoweringBlock samples (by their index) where the ceiling lies this many
    // dB lower.
    static constexpr int kLoweringBlock = 1024;
    using Lowerings = std::map<std::int64_t, double>;

    PeakLimiter(int sampleRate, int channels, double gain, double ceilingDb, const Lowerings& lowerings = {});
    ~PeakLimiter();
    PeakLimiter(const PeakLimiter&) = delete;
    PeakLimiter& operator=(const PeakLimiter&) = delete;

    using Sink = RateConverter::Sink;

    // Takes frames samples; those whose gain is known go to sink, each multiplied by it.
    void Push(const float* interleaved, int frames, const Sink& sink);
    // Passes on every sample still held.
    void Flush(const Sink& sink);

    const GainReduction& reduction() const { return reduction_; }
    // After Flush: the highest true peak let through in each block of kLoweringBlock
    // samples (a factor of full scale, the gain that follows included).
    const std::vector<float>& LimitedPeaks() const { return limitedPeaks_; }

private:
    struct Graph;

    void Detect(const float* upsampled, int frames);
    void SendDetection(bool last);
    void ReceiveGains(const Sink& sink);
    void Release(const double* gains, int count, const Sink& sink);

    int channels_;
    double ceiling_;
    double detectionScale_;   // gain and the ceiling folded into what alimiter is given
    Lowerings lowerings_;
    RateConverter upsampler_;
    std::unique_ptr<Graph> graph_;
    // The largest upsampled magnitude around each sample, not yet given to alimiter.
    std::vector<double> detection_;
    std::int64_t upsampledSeen_ = 0;
    std::int64_t framesIn_ = 0;
    std::int64_t detectionSent_ = 0;
    std::deque<float> held_;   // samples waiting for their gain, interleaved
    std::deque<double> heldDetection_;   // their detection (gain included), once sent
    std::int64_t releasedFrames_ = 0;
    std::vector<float> limitedPeaks_;
    std::vector<float> released_;
    GainReduction reduction_;
};

}  // namespace av
