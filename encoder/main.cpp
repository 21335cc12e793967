// av: cuts a segment out of an audio file and encodes it as an MP3, AMR, M4R (iPhone)
// or Ogg Vorbis ringtone, or as the lossless WAV preview that the window loops.
//
//   av -i SOURCE -ss HH:MM:SS -t HH:MM:SS -acodec mp3 -ab 64 -ac 2 TARGET.mp3
//   av -i SOURCE -ss HH:MM:SS -t HH:MM:SS -f amr -acodec amr_nb -ab 32 -ac 1 -ar 8000 TARGET.amr
//   av -i SOURCE -ss HH:MM:SS -t HH:MM:SS -f ipod -acodec aac -ab 128 -ac 2 -ar 44100 TARGET.m4r
//   av -i SOURCE -ss HH:MM:SS -t HH:MM:SS -f ogg -acodec libvorbis -ab 128 -ac 2 -ar 44100 TARGET.ogg
//   av -i SOURCE -ss HH:MM:SS -t HH:MM:SS -f wav -acodec pcm_s16le TARGET.wav
//
// The WAV preview is 16-bit PCM at the source's rate and channels (at most two), or as
// -ar and -ac ask.
//
// Times may be given to the millisecond ("HH:MM:SS.mmm"); the cut starts and ends on the
// samples nearest them. "-fade MS" fades each end in and out over MS milliseconds, "-fadeout MS" the end alone
// (or, with -fade, the end over its own length); "-loudness LUFS" first
// measures the selection and then encodes it with the gain that makes it that loud (never
// below 0 dB), its peaks held at -2 dBTP by a look-ahead true-peak limiter
// (encoder/shaping/PeakLimiter.h). A loud target, any M4R or Ogg target, and one given
// "-ceiling DBTP" is decoded once written and encoded again where its true peak passes
// its ceiling, a loud one with its limiter's ceiling lowered, any other more quietly (see
// encoder/target/PeakCeiling.h). "-metadata title=TEXT" and
// "-metadata artist=TEXT" name an MP3, M4R or Ogg ringtone as a phone lists it.
//
// Exit status 0 when the target has been written; otherwise 1 and one line on
// standard error that a window can show to the user. A caller that wants to follow the
// work names a descriptor in AV_PROGRESS_FD (see encoder/command/ProgressChannel.h).
#include "encoder/NativeExport.h"
#include "encoder/command/CommandLine.h"
#include "encoder/command/ProgressChannel.h"
#include "encoder/command/Selection.h"
#include "encoder/command/ToolError.h"
#include "encoder/shaping/LevelShape.h"
#include "encoder/shaping/LoudnessMeter.h"
#include "encoder/shaping/PeakLimiter.h"
#include "encoder/source/AudioSource.h"
#include "encoder/source/NativeSource.h"
#include "encoder/target/PeakCeiling.h"
#include "encoder/target/SegmentEncoder.h"
#include "encoder/target/TargetCheck.h"
#include "encoder/target/TargetFile.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace {

// Standard input is never read: it is tied to /dev/null so that no library can wait
// on a terminal or a pipe.
void DetachStandardInput()
{
    int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        dup2(fd, STDIN_FILENO);
        if (fd != STDIN_FILENO)
            close(fd);
    }
}

// The message as one printable line: a path may hold line breaks or control bytes.
void Report(const std::string& message)
{
    std::string line = message;
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// The export through the FFmpeg libraries: every source and output that the native
// path does not take. file is the source already opened, or nullptr when opening it
// failed (AudioSource then opens it again and tells why).
int RunWithFfmpeg(const av::Request& request, std::unique_ptr<media::SourceFile> file)
{
    av_log_set_level(AV_LOG_QUIET);
    av::AudioSource source = file ? av::AudioSource(std::move(file), request.source) : av::AudioSource(request.source);
    const av::OutputSettings settings = av::ChooseOutput(request, source.sampleRate(), source.channels());
    const av::Selection selection =
        av::MovedLater(av::SelectionFor(request.start, request.length, source.sampleRate()),
                       av::EncoderLeadSamples(settings, source.sampleRate()));

    av::ProgressChannel progress = av::ProgressChannel::FromEnvironment();
    const std::optional<double> ceilingDb = av::DecodedPeakCeilingDb(request);
    const std::int64_t sourceEnd = source.lengthSamples() > 0 ? source.lengthSamples() : av::Selection::kToTheEnd;
    // Made loud, the selection is read once more to measure it; a target with a peak
    // ceiling is decoded once more to check it.
    const int passes = (request.loudnessLufs ? 1 : 0) + 1 + (ceilingDb ? 1 : 0);
    std::int64_t selectionSamples = 0;
    if (sourceEnd != av::Selection::kToTheEnd || selection.end != av::Selection::kToTheEnd) {
        selectionSamples = std::min(selection.end, sourceEnd) - std::min(selection.begin, sourceEnd);
        progress.SetTotal(passes * selectionSamples);
    }

    av::RoundLevel level;
    std::optional<av::LoudGoal> loud;
    double selectionPeakDb = -HUGE_VAL;
    bool readBefore = false;
    if (request.loudnessLufs) {
        av::LoudnessMeter meter(settings.sampleRate, settings.channels);
        source.ReadSelection(selection, [&](const AVFrame& block, int offset, int count) {
            meter.Add(block, offset, count);
            progress.Advance(count);
        });
        selectionPeakDb = meter.TruePeakDb();
        const double selectionLufs = meter.IntegratedLoudness();
        const av::LoudPlan plan = av::PlanLoudness(selectionLufs, selectionPeakDb, *request.loudnessLufs);
        level.gain = std::pow(10.0, plan.gainDb / 20);
        level.limitDb = std::min(plan.limitDb, *ceilingDb - av::kCodingHeadroomDb);
        loud = av::LoudGoalFor(request, plan.goalLufs, selectionLufs, selectionPeakDb);
        readBefore = true;
    }
    const std::int64_t fadeSamples = std::int64_t(request.fadeMs.value_or(0)) * settings.sampleRate / 1000;
    const std::int64_t fadeOutSamples =
        request.fadeOutMs ? std::int64_t(*request.fadeOutMs) * settings.sampleRate / 1000 : fadeSamples;

    const auto encodeRound = [&](av::RoundLevel& round) {
        if (readBefore)
            source.Rewind();
        readBefore = true;
        auto target = std::make_unique<av::TargetFile>(request.target);
        std::unique_ptr<av::PeakLimiter> limiter;
        if (av::NeedsLimiter(round, selectionPeakDb))
            limiter = std::make_unique<av::PeakLimiter>(settings.sampleRate, settings.channels, round.gain, *round.limitDb,
                                                            round.lowerings);
        av::SegmentEncoder encoder(settings, *target, av::LevelShape(round.gain, fadeSamples, fadeOutSamples),
                                   limiter.get());
        const std::int64_t taken = source.ReadSelection(selection, [&](const AVFrame& block, int offset, int count) {
            encoder.Write(block, offset, count);
            progress.Advance(count);
        });
        if (taken == 0 && !source.metAudio())
            throw av::ToolError("The source holds no audio that can be decoded");
        if (taken == 0)
            throw av::ToolError("The selection is empty: the start lies beyond the end of the source");
        encoder.Finish();
        if (limiter)
            round.limitedPeaks = limiter->LimitedPeaks();
        return target;
    };
    const std::unique_ptr<av::TargetFile> target = av::EncodeWithinCeiling(
        ceilingDb, level, loud, encodeRound, progress, selectionSamples, source.sampleRate(),
                            settings.sampleRate);
    target->Commit();
    progress.Finish();
    return 0;
}

int Run(const std::vector<std::string>& args)
{
    const av::Request request = av::ParseCommandLine(args);
    av::CheckTargetMayBeReplaced(request.source, request.target);
    std::unique_ptr<media::SourceFile> file;
    try {
        file = std::make_unique<media::SourceFile>(request.source);
    } catch (const media::SourceError&) {
        return RunWithFfmpeg(request, nullptr);
    }
    // The common path: a plain MP3, WAV or FLAC source written as MP3, AMR or the WAV
    // preview, read and encoded without the FFmpeg libraries. Whatever it cannot vouch
    // for is handed to the FFmpeg path before anything has been written.
    if (av::NativeEncoderFor(request)) {
        if (auto native = av::OpenNativeSource(*file)) {
            const av::OutputSettings settings = av::ChooseOutput(request, native->sampleRate(), native->channels());
            const av::Selection selection = av::MovedLater(
                av::SelectionFor(request.start, request.length, native->sampleRate()),
                av::EncoderLeadSamples(settings, native->sampleRate()));
            if (native->Prepare(selection)) {
                av::RunNativeExport(request, settings, selection, *native);
                return 0;
            }
        }
    }
    return RunWithFfmpeg(request, std::move(file));
}

}  // namespace

int main(int argc, char** argv)
{
    DetachStandardInput();
    // A write past the file-size limit then fails with EFBIG, which is told like any
    // other failure, instead of ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const av::ToolError& error) {
        Report(error.what());
    } catch (const std::bad_alloc&) {
        Report("Out of memory");
    } catch (const std::exception& error) {
        Report(std::string("Unexpected failure: ") + error.what());
    }
    return 1;
}
