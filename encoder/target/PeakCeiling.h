#pragma once
// Keeping a ringtone below its peak ceiling as a phone decodes it. A lossy encoder adds
// its own overshoot to the peaks, largest on dense, loudly mastered music, and it varies
// with the exact input, so no fixed margin before the encoder is enough. Instead the
// written target is decoded and its true peak measured; while it passes the ceiling, the
// selection is encoded again with the gain lowered by the excess and a margin.
#include "encoder/command/CommandLine.h"
#include "encoder/command/ProgressChannel.h"
#include "encoder/shaping/LoudnessMeter.h"
#include "encoder/target/TargetFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace av {

// What a decoded target may reach, in dBTP: the loudness option's ceiling
// (kTruePeakCeilingDb) when the selection is made loud; for M4R and Ogg otherwise a
// margin below full scale, so that they never clip; none for MP3 and AMR without the
// loudness option, whose output is written as it always was, nor for the WAV preview
// without it, which no lossy coding can push past full scale.
constexpr double kUnclippedCeilingDb = -0.5;
std::optional<double> DecodedPeakCeilingDb(const Request& request);

// The true peak of a decoded target is measured by upsampling
// (encoder/shaping/TruePeakMeter.h); a round is taken as passing only this far below its
// ceiling, for what two meters of the ITU-R BS.1770 kind may differ by.
constexpr double kMeasureMarginDb = 0.1;
// At most this many encodings of one selection; the last one is kept whatever it measures.
constexpr int kMostRounds = 4;

// The gain factor for the round after one whose target decoded to measuredDb with
// gain: lowered by the excess over ceilingDb and a margin that grows with each round
// (round counts from 1, the round just measured).
double LoweredGain(double gain, double measuredDb, double ceilingDb, int round);

// Decodes the whole audio file at path and returns the highest true peak of its
// channels in dBTP (-infinity for silence). advance(samples, rate) is called with each
// decoded block's length and rate. Throws ToolError when the file cannot be decoded.
double DecodedTruePeakDb(const std::string& path, const std::function<void(std::int64_t, int)>& advance);

// Encodes the selection with gain into a new target file (one round) and returns it.
using EncodeRound = std::function<std::unique_ptr<TargetFile>(double gain)>;

// Runs rounds of encode until the target decodes within ceilingDb (none: one round, no
// check) and returns the target to commit. A round is selectionSamples of the source's
// rate long (0: unknown), and progress counts each check and each extra round.
std::unique_ptr<TargetFile> EncodeWithinCeiling(std::optional<double> ceilingDb, double gain,
                                                const EncodeRound& encode, ProgressChannel& progress,
                                                std::int64_t selectionSamples, int sourceRate);

}  // namespace av
