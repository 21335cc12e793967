#include "encoder/target/PeakCeiling.h"

#include "encoder/command/Selection.h"
#include "encoder/command/ToolError.h"
#include "encoder/shaping/TruePeakMeter.h"
#include "encoder/source/AudioSource.h"
#include "encoder/source/NativeSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace av {

namespace {

// The margin added to the excess for the second round; each further round doubles it.
constexpr double kFirstMarginDb = 0.3;

// A name under which the target being written opens for reading: its temporary file,
// or the descriptor of a file that has no name yet.
std::string ReadablePath(const TargetFile& target)
{
    if (!target.temporaryPath().empty())
        return target.temporaryPath();
    return "/proc/self/fd/" + std::to_string(target.fd());
}

}  // namespace

std::optional<double> DecodedPeakCeilingDb(const Request& request)
{
    if (request.loudnessLufs)
        return std::min(kTruePeakCeilingDb, request.peakCeilingDb.value_or(kTruePeakCeilingDb));
    if (request.peakCeilingDb)
        return request.peakCeilingDb;
    if (request.container == Container::Ipod || request.container == Container::Ogg)
        return kUnclippedCeilingDb;
    return std::nullopt;
}

LoudGoal LoudGoalFor(const Request& request, double goalLufs, double selectionLufs, double selectionPeakDb)
{
    LoudGoal goal{goalLufs, selectionLufs, selectionPeakDb};
    if (request.container == Container::Amr) {
        goal.mostLimitingDb = kAmrMostLimitingDb;
        goal.coderShapesLevel = true;
    }
    return goal;
}

double LoweredGain(double gain, double measuredDb, double ceilingDb, int round)
{
    const double marginDb = kFirstMarginDb * std::pow(2.0, std::max(round - 1, 0));
    const double lowerByDb = std::max(measuredDb - ceilingDb, 0.0) + marginDb;
    return gain * std::pow(10.0, -lowerByDb / 20);
}

DecodedLevel MeasureDecoded(const std::string& path, const std::function<void(std::int64_t, int)>& advance,
                            std::optional<double> loudAgainst)
{
    // An MP3 target is decoded without the FFmpeg libraries, as its source may have been.
    std::unique_ptr<media::SourceFile> file;
    try {
        file = std::make_unique<media::SourceFile>(path);
    } catch (const media::SourceError& error) {
        throw ToolError(std::string("The written target cannot be read back: ") + error.what());
    }
    std::unique_ptr<LoudnessMeter> loudness;
    DecodedLevel level;
    if (const std::unique_ptr<SampleSource> native = OpenNativeSource(*file); native && native->Prepare(Selection{})) {
        TruePeakMeter meter(native->sampleRate(), native->channels());
        level.sampleRate = native->sampleRate();
        if (loudAgainst) {
            meter.NoteExcessesOver(*loudAgainst);
            loudness = std::make_unique<LoudnessMeter>(native->sampleRate(), native->channels(), false);
        }
        native->ReadSelection(Selection{}, [&](const SampleBlock& block) {
            meter.Add(block);
            if (loudness)
                loudness->Add(block.samples, block.frames);
            level.length += block.frames;
            advance(block.frames, native->sampleRate());
        });
        level.truePeakDb = meter.PeakDb();
        level.excesses = meter.Excesses();
    } else {
        AudioSource decoded(std::move(file), path);
        TruePeakMeter meter(decoded.sampleRate(), decoded.channels());
        level.sampleRate = decoded.sampleRate();
        if (loudAgainst) {
            meter.NoteExcessesOver(*loudAgainst);
            loudness = std::make_unique<LoudnessMeter>(decoded.sampleRate(), decoded.channels(), false);
        }
        decoded.ReadSelection(Selection{}, [&](const AVFrame& block, int offset, int count) {
            meter.Add(block, offset, count);
            if (loudness)
                loudness->Add(block, offset, count);
            level.length += count;
            advance(count, block.sample_rate);
        });
        level.truePeakDb = meter.PeakDb();
        level.excesses = meter.Excesses();
    }
    if (loudness)
        level.loudness = loudness->IntegratedLoudness();
    return level;
}

namespace {

// Whether the decoded target passed its ceiling in more than a tenth of its blocks.
bool Widespread(const DecodedLevel& measured)
{
    if (measured.excesses.empty())
        return false;
    const std::int64_t blocks = (measured.length + TruePeakMeter::kExcessBlock - 1) / TruePeakMeter::kExcessBlock;
    return std::int64_t(measured.excesses.size()) * 10 > std::max<std::int64_t>(blocks, 1);
}

}  // namespace

bool NeedsLimiter(const RoundLevel& level, double selectionPeakDb)
{
    return level.limitDb && (!level.lowerings.empty() || selectionPeakDb + 20 * std::log10(level.gain) > *level.limitDb);
}

std::optional<RoundLevel> NextRoundLevel(const RoundLevel& level, const DecodedLevel& measured, double ceilingDb,
                                         const std::optional<LoudGoal>& loud, int round, int outputRate)
{
    const double passableDb = ceilingDb - kMeasureMarginDb;
    const bool tooHigh = measured.truePeakDb > passableDb;
    const double gainDb = 20 * std::log10(level.gain);
    const double marginDb = kFirstMarginDb * std::pow(2.0, std::max(round - 1, 0));
    // The room the decoded peak left below the ceiling, and the most gain with it.
    const double roomDb = std::max(passableDb - marginDb - measured.truePeakDb, 0.0);
    const double raisedLimitDb = level.limitDb ? std::min(*level.limitDb + roomDb, ceilingDb) : 0.0;
    double mostGainDb = 0;
    if (loud && std::isfinite(measured.loudness)) {
        const double takenDb = std::max(loud->selectionLufs + gainDb - measured.loudness, 0.0);
        mostGainDb = raisedLimitDb + loud->mostLimitingDb - loud->selectionPeakDb + takenDb;
    }
    // AMR passing its ceiling in a few stretches only is lowered there and raised at once
    // in its first rounds: each raise makes the coder overshoot in a few new places, and
    // waiting for those to pass first would spend the rounds before the loudness is
    // reached. The later half of its rounds is left to bring the peaks within the ceiling.
    const bool raiseWhileHigh =
        loud && loud->coderShapesLevel && round < kAmrMostLoudRounds / 2 && !Widespread(measured);
    const bool tooQuiet = loud && level.limitDb && (!tooHigh || raiseWhileHigh) &&
                          measured.loudness < loud->goalLufs - kLoudnessShortfallLu && gainDb < mostGainDb - 0.05;
    if (!tooHigh && !tooQuiet)
        return std::nullopt;
    RoundLevel next = level;
    next.limitedPeaks.clear();
    if (tooHigh && level.limitDb && Widespread(measured)) {
        // Passing nearly everywhere (dense noise): the whole ceiling goes down.
        double mostDb = 0;
        for (const PeakExcess& excess : measured.excesses)
            mostDb = std::max(mostDb, excess.excessDb);
        next.limitDb = *level.limitDb - mostDb - marginDb;
    } else if (tooHigh && level.limitDb) {
        // Only where it passed, so that the rest stays as loud: a stretch and the blocks
        // on either side of it, for the decoder's and the limiter's own delays.
        const double toOutput = measured.sampleRate > 0 ? double(outputRate) / measured.sampleRate : 1.0;
        // The stretch's new ceiling lies below what the limiter let through there (its
        // ceiling where that is not known) by the excess and the margin: a lossy coder's
        // overshoot at a sharp onset can be several dB over a stretch below the ceiling.
        for (const PeakExcess& excess : measured.excesses) {
            const std::int64_t at = std::int64_t(double(excess.begin) * toOutput) / PeakLimiter::kLoweringBlock;
            const auto last = std::int64_t(double(excess.end - 1) * toOutput) / PeakLimiter::kLoweringBlock + 1;
            double throughDb = -HUGE_VAL;
            for (std::int64_t block = std::max<std::int64_t>(at - 1, 0); block <= last; ++block) {
                if (std::size_t(block) < level.limitedPeaks.size() && level.limitedPeaks[std::size_t(block)] > 0)
                    throughDb = std::max(throughDb, 20 * std::log10(double(level.limitedPeaks[std::size_t(block)])));
            }
            if (!std::isfinite(throughDb))
                throughDb = *level.limitDb;
            const double lowerDb = *level.limitDb - (throughDb - excess.excessDb - marginDb);
            for (std::int64_t block = std::max<std::int64_t>(at - 1, 0); block <= last; ++block)
                next.lowerings[block] = std::max(next.lowerings[block], lowerDb);
        }
    } else if (tooHigh) {
        next.gain = LoweredGain(level.gain, measured.truePeakDb, passableDb, round);
    }
    if (tooQuiet) {
        // The stretches lowered before keep their own ceilings.
        for (auto& lowering : next.lowerings)
            lowering.second += raisedLimitDb - *level.limitDb;
        next.limitDb = raisedLimitDb;
        double raiseDb = loud->goalLufs - measured.loudness;
        if (loud->coderShapesLevel && std::isfinite(level.raisedFromLufs) && gainDb > level.raisedFromGainDb + 0.05) {
            // Each decibel of the last raise won this much loudness; a quarter of a LU per
            // dB at least, so that one round never asks for more than four times the shortfall.
            const double wonPerDb = (measured.loudness - level.raisedFromLufs) / (gainDb - level.raisedFromGainDb);
            raiseDb /= std::clamp(wonPerDb, 0.25, 1.0);
        }
        next.raisedFromGainDb = gainDb;
        next.raisedFromLufs = measured.loudness;
        next.gain = std::pow(10.0, std::min(gainDb + raiseDb, mostGainDb) / 20);
    }
    return next;
}

std::unique_ptr<TargetFile> EncodeWithinCeiling(std::optional<double> ceilingDb, RoundLevel level,
                                                const std::optional<LoudGoal>& loud, const EncodeRound& encode,
                                                ProgressChannel& progress, std::int64_t selectionSamples,
                                                int sourceRate, int outputRate)
{
    std::unique_ptr<TargetFile> target = encode(level);
    if (!ceilingDb)
        return target;
    // The check's decoded samples are counted as the selection's samples they stand for.
    const auto advance = [&](std::int64_t samples, int rate) {
        if (rate > 0)
            progress.Advance(samples * sourceRate / rate);
    };
    const int rounds = !loud ? kMostRounds : loud->coderShapesLevel ? kAmrMostLoudRounds : kMostLoudRounds;
    const std::optional<double> loudAgainst =
        loud ? std::optional<double>(*ceilingDb - kMeasureMarginDb) : std::nullopt;
    // Made loud, the last round that kept its ceiling stays at hand while a louder one is
    // tried: should that one pass the ceiling in the end, the kept one is written.
    std::unique_ptr<TargetFile> kept;
    for (int round = 1; round < rounds; ++round) {
        const DecodedLevel measured = MeasureDecoded(ReadablePath(*target), advance, loudAgainst);
        const std::optional<RoundLevel> next = NextRoundLevel(level, measured, *ceilingDb, loud, round, outputRate);
        if (!next)
            return target;
        if (selectionSamples > 0)
            progress.AddToTotal(2 * selectionSamples);
        if (loud && !(measured.truePeakDb > *ceilingDb - kMeasureMarginDb))
            kept = std::move(target);
        level = *next;
        target.reset();   // the earlier file goes before the next is made
        target = encode(level);
    }
    // The last round: made loud, it is checked too, and the kept round replaces it where
    // it passes its ceiling; any other is kept whatever it would measure.
    if (!loud) {
        progress.Advance(selectionSamples);
        return target;
    }
    const DecodedLevel last = MeasureDecoded(ReadablePath(*target), advance, loudAgainst);
    if (last.truePeakDb > *ceilingDb - kMeasureMarginDb && kept)
        return kept;
    return target;
}

}  // namespace av
