/*
 * Exports a selection through the native encoders. With a loudness goal, the selection is first
 * read through a loudness meter to plan a gain and a limiter ceiling. EncodeWithinCeiling then
 * calls a round callback that builds a fresh target, encoder and optional limiter and streams the
 * selection into them. Every source read goes through ReadConverted, which advances the shared
 * ProgressChannel. Only the target that EncodeWithinCeiling returns is committed.
 */
#include "encoder/NativeExport.h"

#include "encoder/command/ProgressChannel.h"
#include "encoder/command/ToolError.h"
#include "encoder/shaping/LevelShape.h"
#include "encoder/shaping/LoudnessMeter.h"
#include "encoder/shaping/PeakLimiter.h"
#include "encoder/shaping/RateConverter.h"
#include "encoder/shaping/SampleGuard.h"
#include "encoder/shaping/ShapedFeed.h"
#include "encoder/source/ReadAhead.h"
#include "encoder/target/AmrNbEncoder.h"
#include "encoder/target/LameMp3Encoder.h"
#include "encoder/target/PeakCeiling.h"
#include "encoder/target/TargetFile.h"
#include "encoder/target/WavPcmEncoder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace av {

namespace {

// Reads the selection through a rate converter into sink (at the output's rate and
// channel count); NaN and samples beyond full scale are mended before conversion.
std::int64_t ReadConverted(SampleSource& source, const Selection& selection, const OutputSettings& settings,
                           ProgressChannel& progress, const RateConverter::Sink& sink)
{
    // A converter is built on each call, so each pass starts with nothing held from an earlier
    // pass.
    RateConverter converter(source.sampleRate(), source.channels(), settings.sampleRate, settings.channels);
    const std::int64_t taken = source.ReadSelection(selection, [&](const SampleBlock& block) {
        LimitToFullScale(block.samples, std::size_t(block.frames) * std::size_t(block.channels));
        converter.Push(block, sink);
        // Progress counts source frames, the same unit as the caller's selectionSamples total, not
        // converted output frames.
        progress.Advance(block.frames);
    });
    // Emits what the converter still holds after the last block, so the end of the selection
    // reaches sink.
    converter.Flush(sink);
    return taken;
}

}  // namespace

bool NativeEncoderFor(const Request& request)
{
    return (request.codec == Codec::Mp3 && request.container == Container::Mp3) ||
           (request.codec == Codec::AmrNb && request.container == Container::Amr) ||
           (request.codec == Codec::Pcm16 && request.container == Container::Wav);
}

void RunNativeExport(const Request& request, const OutputSettings& settings, const Selection& selection,
                     SampleSource& source)
{
    ProgressChannel progress = ProgressChannel::FromEnvironment();
    const std::optional<double> ceilingDb = DecodedPeakCeilingDb(request);
    const std::int64_t sourceEnd = source.lengthSamples() > 0 ? source.lengthSamples() : Selection::kToTheEnd;
    // One pass to encode, plus one to measure loudness and one to decode and check the ceiling:
    // with both, a 100,000-sample selection totals 300,000.
    const int passes = (request.loudnessLufs ? 1 : 0) + 1 + (ceilingDb ? 1 : 0);
    std::int64_t selectionSamples = 0;
    if (sourceEnd != Selection::kToTheEnd || selection.end != Selection::kToTheEnd) {
        // Both ends are clipped to the source. In a 1,000,000-sample source, begin 900,000 with an
        // open end gives 100,000, and a begin past the end gives 0. With neither length known, no
        // total is set and nothing is told until Finish.
        selectionSamples = std::min(selection.end, sourceEnd) - std::min(selection.begin, sourceEnd);
        progress.SetTotal(passes * selectionSamples);
    }

    RoundLevel level;
    std::optional<LoudGoal> loud;
    double selectionPeakDb = -HUGE_VAL;
    if (request.loudnessLufs) {
        LoudnessMeter meter(settings.sampleRate, settings.channels);
        ReadConverted(source, selection, settings, progress,
                      [&](const float* samples, int frames) { meter.Add(samples, frames); });
        selectionPeakDb = meter.TruePeakDb();
        const double selectionLufs = meter.IntegratedLoudness();
        const LoudPlan plan = PlanLoudness(selectionLufs, selectionPeakDb, *request.loudnessLufs);
        // Decibels to a linear factor: 6 dB gives about 1.995 and 0 dB gives 1.
        level.gain = std::pow(10.0, plan.gainDb / 20);
        // The limiter ceiling is the lower of the plan's and the decoded ceiling less
        // kCodingHeadroomDb.
        level.limitDb = std::min(plan.limitDb, *ceilingDb - kCodingHeadroomDb);
        loud = LoudGoalFor(request, plan.goalLufs, selectionLufs, selectionPeakDb);
    }
    // Counted at the output rate and widened to 64 bits before multiplying: 500 ms at 8000 Hz is
    // 4000 samples.
    const std::int64_t fadeSamples = std::int64_t(request.fadeMs.value_or(0)) * settings.sampleRate / 1000;
    // Without -fadeout the end fades as long as the start; -fadeout alone leaves the start at 0.
    const std::int64_t fadeOutSamples =
        request.fadeOutMs ? std::int64_t(*request.fadeOutMs) * settings.sampleRate / 1000 : fadeSamples;

    // Each call opens a new TargetFile and returns it uncommitted.
    const auto encodeRound = [&](RoundLevel& round) {
        auto target = std::make_unique<TargetFile>(request.target);
        std::unique_ptr<FrameEncoder> encoder;
        if (settings.codec == Codec::AmrNb)
            encoder = std::make_unique<AmrNbEncoder>(settings, *target);
        else if (settings.codec == Codec::Pcm16)
            encoder = std::make_unique<WavPcmEncoder>(settings, *target);
        else
            encoder = std::make_unique<LameMp3Encoder>(settings, *target);
        std::unique_ptr<PeakLimiter> limiter;
        if (NeedsLimiter(round, selectionPeakDb))
            limiter = std::make_unique<PeakLimiter>(settings.sampleRate, settings.channels, round.gain, *round.limitDb,
                                                            round.lowerings);
        ShapedFeed feed(*encoder, LevelShape(round.gain, fadeSamples, fadeOutSamples), settings.channels,
                        limiter.get());
        // Decoding runs beside the encoder, which takes most of the time.
        const std::int64_t taken = ReadAhead(
            settings.channels,
            [&](const SampleSink& sink) { return ReadConverted(source, selection, settings, progress, sink); },
            [&](const float* samples, int frames) { feed.Write(samples, frames); });
        // metAudio tells apart the two causes of nothing taken: no decodable audio, or a start
        // past the end.
        if (taken == 0 && !source.metAudio())
            throw ToolError("The source holds no audio that can be decoded");
        if (taken == 0)
            throw ToolError("The selection is empty: the start lies beyond the end of the source");
        feed.Finish();
        // round is a reference, so the count set here reaches EncodeWithinCeiling.
        if (limiter)
            round.limitedPeaks = limiter->LimitedPeaks();
        return target;
    };
    const std::unique_ptr<TargetFile> target =
        EncodeWithinCeiling(ceilingDb, level, loud, encodeRound, progress, selectionSamples, source.sampleRate(),
                            settings.sampleRate);
    // Advance stops at 99, so 100 is told only here, after the commit.
    target->Commit();
    progress.Finish();
}

}  // namespace av
