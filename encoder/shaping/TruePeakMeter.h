#pragma once
// The true peak of decoded audio, as a phone's output would reach it: the samples are
// upsampled four times (low rates further, to at least 176.4 kHz), so that the peaks between
// samples show, and the largest magnitude of any channel is kept. Samples beyond full
// scale are taken as they are: that overshoot is what is measured. Without the FFmpeg
// libraries for interleaved float blocks; FFmpeg's decoded blocks are interleaved first.
#include "encoder/FfmpegPtr.h"
#include "encoder/shaping/RateConverter.h"
#include "encoder/shaping/SampleBlock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace av {

// A stretch of decoded samples whose true peak passed a threshold, and by how much (dB).
struct PeakExcess {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    double excessDb = 0;
};

class TruePeakMeter {
public:
    // Stretches are told in blocks of this many samples.
    static constexpr int kExcessBlock = 1024;

    TruePeakMeter(int sampleRate, int channels);

    // From now on, notes each block of kExcessBlock samples whose true peak passes
    // thresholdDb (see Excesses).
    void NoteExcessesOver(double thresholdDb);

    void Add(const SampleBlock& block);
    // Takes count samples of block from offset (float or 16-bit, planar or packed, the
    // meter's channel count). Throws ToolError for any other sample format.
    void Add(const AVFrame& block, int offset, int count);

    // After the last block: the highest true peak in dBTP (-infinity for silence).
    double PeakDb();
    // After PeakDb: the blocks noted, in order, in samples of the meter's rate.
    const std::vector<PeakExcess>& Excesses() const { return excesses_; }

private:
    // The upsampling factor for a rate: at least 4, and enough to reach 176.4 kHz.
    static int Oversampling(int sampleRate);
    void EndBlock();

    int channels_;
    RateConverter upsampler_;
    RateConverter::Sink keepPeak_;
    std::vector<float> interleaved_;
    float peak_ = 0;
    int oversampling_;
    std::int64_t upsampledSeen_ = 0;
    std::optional<float> threshold_;
    float blockPeak_ = 0;
    std::vector<PeakExcess> excesses_;
    bool flushed_ = false;
};

}  // namespace av
