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
        return kTruePeakCeilingDb;
    if (request.container == Container::Ipod || request.container == Container::Ogg)
        return kUnclippedCeilingDb;
    return std::nullopt;
}

double LoweredGain(double gain, double measuredDb, double ceilingDb, int round)
{
    const double marginDb = kFirstMarginDb * std::pow(2.0, std::max(round - 1, 0));
    const double lowerByDb = std::max(measuredDb - ceilingDb, 0.0) + marginDb;
    return gain * std::pow(10.0, -lowerByDb / 20);
}

double DecodedTruePeakDb(const std::string& path, const std::function<void(std::int64_t, int)>& advance)
{
    // An MP3 target is decoded without the FFmpeg libraries, as its source may have been.
    std::unique_ptr<media::SourceFile> file;
    try {
        file = std::make_unique<media::SourceFile>(path);
    } catch (const media::SourceError& error) {
        throw ToolError(std::string("The written target cannot be read back: ") + error.what());
    }
    if (const std::unique_ptr<SampleSource> native = OpenNativeSource(*file); native && native->Prepare(Selection{})) {
        TruePeakMeter meter(native->sampleRate(), native->channels());
        native->ReadSelection(Selection{}, [&](const SampleBlock& block) {
            meter.Add(block);
            advance(block.frames, native->sampleRate());
        });
        return meter.PeakDb();
    }
    AudioSource decoded(std::move(file), path);
    TruePeakMeter meter(decoded.sampleRate(), decoded.channels());
    decoded.ReadSelection(Selection{}, [&](const AVFrame& block, int offset, int count) {
        meter.Add(block, offset, count);
        advance(count, block.sample_rate);
    });
    return meter.PeakDb();
}

std::unique_ptr<TargetFile> EncodeWithinCeiling(std::optional<double> ceilingDb, double gain,
                                                const EncodeRound& encode, ProgressChannel& progress,
                                                std::int64_t selectionSamples, int sourceRate)
{
    std::unique_ptr<TargetFile> target = encode(gain);
    if (!ceilingDb)
        return target;
    // The check's decoded samples are counted as the selection's samples they stand for.
    const auto advance = [&](std::int64_t samples, int rate) {
        if (rate > 0)
            progress.Advance(samples * sourceRate / rate);
    };
    for (int round = 1;; ++round) {
        const double peakDb = DecodedTruePeakDb(ReadablePath(*target), advance);
        if (!(peakDb > *ceilingDb - kMeasureMarginDb) || round == kMostRounds)
            return target;
        if (selectionSamples > 0)
            progress.AddToTotal(2 * selectionSamples);
        gain = LoweredGain(gain, peakDb, *ceilingDb - kMeasureMarginDb, round);
        target.reset();   // the first file goes before the next is made
        target = encode(gain);
    }
}

}  // namespace av
