#pragma once
// The true peak of decoded audio, as a phone's output would reach it: the samples are
// upsampled four times (low rates further, to at least 176.4 kHz), so that the peaks between
// samples show, and the largest magnitude of any channel is kept. Samples beyond full
// scale are taken as they are: that overshoot is what is measured. Without the FFmpeg
// libraries for interleaved float blocks; FFmpeg's decoded blocks are interleaved first.
#include "encoder/FfmpegPtr.h"
#include "encoder/shaping/RateConverter.h"
#include "encoder/shaping/SampleBlock.h"

#include <vector>

namespace av {

class TruePeakMeter {
public:
    TruePeakMeter(int sampleRate, int channels);

    void Add(const SampleBlock& block);
    // Takes count samples of block from offset (float or 16-bit, planar or packed, the
    // meter's channel count). Throws ToolError for any other sample format.
    void Add(const AVFrame& block, int offset, int count);

    // After the last block: the highest true peak in dBTP (-infinity for silence).
    double PeakDb();

private:
    // The upsampling factor for a rate: at least 4, and enough to reach 176.4 kHz.
    static int Oversampling(int sampleRate);

    int channels_;
    RateConverter upsampler_;
    RateConverter::Sink keepPeak_;
    std::vector<float> interleaved_;
    float peak_ = 0;
    bool flushed_ = false;
};

}  // namespace av
