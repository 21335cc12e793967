#pragma once
// Measures a selection's integrated loudness and true peak (ITU-R BS.1770, EBU R128,
// through libebur128) as the encoder will receive it: at the output's sample rate and
// channel count.
#include "encoder/FfmpegPtr.h"
#include "encoder/shaping/SampleGuard.h"

#include <ebur128.h>
#include <memory>

namespace av {

class LoudnessMeter {
public:
    // withTruePeak: the true peak is measured too (it costs an upsampling).
    LoudnessMeter(int sampleRate, int channels, bool withTruePeak = true);
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    // Takes count samples of block from offset.
    void Add(const AVFrame& block, int offset, int count);
    // Takes frames samples already at the meter's rate and channel count, interleaved
    // and within full scale (the native path's blocks, see RateConverter.h).
    void Add(const float* interleaved, int frames);

    // After the last block: the integrated loudness in LUFS (-infinity for silence) and
    // the highest true peak of any channel in dBTP (-infinity for silence).
    double IntegratedLoudness();
    double TruePeakDb();

private:
    struct StateDeleter {
        void operator()(ebur128_state* state) const;
    };

    void StartResampler(const AVFrame& block);
    void Push(int count, const std::uint8_t** input);
    void Drain();

    int sampleRate_;
    int channels_;
    std::unique_ptr<ebur128_state, StateDeleter> state_;
    ResamplerPtr resampler_;
    SampleGuard sampleGuard_;
    int inRate_ = 0;
    int inFormat_ = -1;
    int inChannels_ = 0;
    bool drained_ = false;
};

// The highest true peak that a selection made loud may reach, and what its limiter keeps
// below it before encoding: lossy coding usually adds up to about a decibel to the peaks
// of sharp attacks. Where it adds more, the decoded target's check lowers the limiter's
// ceiling (encoder/target/PeakCeiling.h).
constexpr double kTruePeakCeilingDb = -1.0;
constexpr double kCodingHeadroomDb = 1.0;
// The most the limiter may take off the selection's highest peak at the first gain: a
// sparse source whose peaks stand far above its loudness stays quieter than the target
// rather than have its peaks squashed.
constexpr double kMostLimitingDb = 6.0;
// AMR's bound: its coder high-passes at 80 Hz and takes 1 to 4 LU off what goes in, most
// of it bass that the limiter would otherwise have spent its reduction on, so the same
// loudness decoded needs more limiting at the highest peak (figures in
// docs/make-it-loud.md).
constexpr double kAmrMostLimitingDb = 9.0;

// How a selection is made loud: the gain of the first round, the most that later rounds
// may raise it to, the loudness it should reach and the limiter's first ceiling.
struct LoudPlan {
    double gainDb = 0;
    double mostGainDb = 0;
    double goalLufs = 0;
    double limitDb = kTruePeakCeilingDb - kCodingHeadroomDb;
};

// The plan for a selection of this loudness and true peak (before any gain) and a target
// loudness. The goal is the target, or the selection's own loudness where it is louder:
// made loud, a ringtone is never quieter than without it, so the gain is never below
// 0 dB. It is at most what brings the highest peak kMostLimitingDb above the limiter's
// ceiling. A silent selection gets no gain.
LoudPlan PlanLoudness(double loudness, double truePeakDb, double target);

}  // namespace av
