#pragma once
// Keeping a ringtone below its peak ceiling as a phone decodes it. A lossy encoder adds
// its own overshoot to the peaks, largest on dense, loudly mastered music, and it varies
// with the exact input, so no fixed margin before the encoder is enough. Instead the
// written target is decoded and its true peak measured; while it passes the ceiling, the
// selection is encoded again with the gain lowered by the excess and a margin. A selection
// made loud keeps its gain: its limiter's ceiling is lowered instead, so that it stays
// loud, and where the decoded ringtone falls short of its loudness the gain is raised.
#include "encoder/command/CommandLine.h"
#include "encoder/command/ProgressChannel.h"
#include "encoder/shaping/LoudnessMeter.h"
#include "encoder/shaping/PeakLimiter.h"
#include "encoder/shaping/TruePeakMeter.h"
#include "encoder/target/TargetFile.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace av {

// What a decoded target may reach, in dBTP: the loudness option's ceiling
// (kTruePeakCeilingDb) when the selection is made loud, or the one asked for with
// -ceiling where that is lower; without loudness the one asked for with -ceiling, else
// for M4R and Ogg a margin below full scale, so that they never clip; none for MP3 and
// AMR without either option, whose output is written as it always was, nor for the WAV
// preview without them, which no lossy coding can push past full scale.
constexpr double kUnclippedCeilingDb = -0.5;
std::optional<double> DecodedPeakCeilingDb(const Request& request);

// The true peak of a decoded target is measured by upsampling
// (encoder/shaping/TruePeakMeter.h); a round is taken as passing only this far below its
// ceiling, for what two meters of the ITU-R BS.1770 kind may differ by.
constexpr double kMeasureMarginDb = 0.1;
// At most this many encodings of one selection; the last one is kept whatever it measures.
constexpr int kMostRounds = 4;
// Made loud, a round may also be encoded again louder, where the coder took loudness off.
constexpr int kMostLoudRounds = 5;

// The gain factor for the round after one whose target decoded to measuredDb with
// gain: lowered by the excess over ceilingDb and a margin that grows with each round
// (round counts from 1, the round just measured).
double LoweredGain(double gain, double measuredDb, double ceilingDb, int round);

// Decodes the whole audio file at path and measures the highest true peak of its
// channels in dBTP (-infinity for silence). advance(samples, rate) is called with each
// decoded block's length and rate. Throws ToolError when the file cannot be decoded.
// With loudAgainst, the integrated loudness (LUFS) is measured too (else it is NaN), and
// the stretches whose true peak passes loudAgainst (dBTP) are noted.
struct DecodedLevel {
    double truePeakDb = -HUGE_VAL;
    double loudness = std::nan("");
    int sampleRate = 0;
    std::int64_t length = 0;            // samples decoded
    std::vector<PeakExcess> excesses;   // in samples of sampleRate
};
DecodedLevel MeasureDecoded(const std::string& path, const std::function<void(std::int64_t, int)>& advance,
                            std::optional<double> loudAgainst);

// The level of one encode round: the gain factor, and the limiter's ceiling in dBTP where
// the round is made loud (none: no limiter), lowered further in the stretches where an
// earlier round decoded above the ceiling.
struct RoundLevel {
    double gain = 1.0;
    std::optional<double> limitDb;
    PeakLimiter::Lowerings lowerings;
    // Filled by the round where it ran its limiter: PeakLimiter::LimitedPeaks.
    std::vector<float> limitedPeaks;
    // The gain (dB) and decoded loudness of the round that a raise for loudness last
    // started from, to size the next raise by what that one won (NaN: none yet).
    double raisedFromGainDb = std::nan("");
    double raisedFromLufs = std::nan("");
};

// Whether a round needs its limiter: only where the selection's true peak (before any
// gain) would pass the round's limiter ceiling at its gain. Otherwise the round is
// written with its gain alone, exactly as without a limiter.
bool NeedsLimiter(const RoundLevel& level, double selectionPeakDb);

// What a round made loud should decode to: its goal loudness, and the selection's own
// loudness and true peak (before any gain), which bound the gain a round may take, with
// the most limiting at that peak its kind of target allows.
struct LoudGoal {
    double goalLufs = 0;
    double selectionLufs = 0;
    double selectionPeakDb = 0;
    double mostLimitingDb = kMostLimitingDb;
    // AMR: its coder's level depends on what it is given, and a raise in gain wins less
    // loudness there the more the limiter works, so a raise is sized by what the last
    // one won, and it gets more rounds (each one is cheap at 8000 Hz mono).
    bool coderShapesLevel = false;
};
// The goal's bounds for the request's kind of target: AMR's own (kAmrMostLimitingDb,
// kAmrMostLoudRounds), kMostLimitingDb and kMostLoudRounds for the others.
LoudGoal LoudGoalFor(const Request& request, double goalLufs, double selectionLufs, double selectionPeakDb);
constexpr int kAmrMostLoudRounds = 8;
// A decoded ringtone made loud this much below its goal is encoded again, louder.
constexpr double kLoudnessShortfallLu = 0.5;

// The level of the round after one that decoded to measured, or none where that round
// passes: within ceilingDb and, made loud, near enough its goal or at its most gain.
// Passing its ceiling, a loud round gets its limiter's ceiling lowered where it passed
// (by the excess and a margin that grows with each round), any other a lower gain
// (LoweredGain). Falling short of its loudness within its ceiling, a loud round gets the
// shortfall as gain, and the limiter's ceiling raised by the room its decoded peak left
// (up to ceilingDb): a lossy coder, AMR above all, lowers the loudness and the peaks
// alike. The gain stays within the goal's mostLimitingDb of limiting at the selection's highest
// peak, plus what the limiter and the coder took off the loudness.
// outputRate is the rate of the encoder's samples.
std::optional<RoundLevel> NextRoundLevel(const RoundLevel& level, const DecodedLevel& measured, double ceilingDb,
                                         const std::optional<LoudGoal>& loud, int round, int outputRate);

// Encodes the selection at level into a new target file (one round) and returns it.
using EncodeRound = std::function<std::unique_ptr<TargetFile>(RoundLevel& level)>;

// Runs rounds of encode until the target decodes within ceilingDb (none: one round, no
// check) and, made loud, near its goal; returns the target to commit. A round is
// selectionSamples of the source's rate long (0: unknown), and progress counts each check
// and each extra round.
std::unique_ptr<TargetFile> EncodeWithinCeiling(std::optional<double> ceilingDb, RoundLevel level,
                                                const std::optional<LoudGoal>& loud, const EncodeRound& encode,
                                                ProgressChannel& progress, std::int64_t selectionSamples,
                                                int sourceRate, int outputRate);

}  // namespace av
