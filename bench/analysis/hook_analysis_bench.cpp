// The time from opening a song to its ringtone suggestion being ready, for 3-, 4-, 5- and
// 10-minute synthesised songs saved as 128 kbit/s MP3 (and any files given), three ways in
// the same run, best of three each:
//  - the window's analysis (analysis/SongAnalysis): one decoding pass for the strip's levels
//    and the song's mono samples, the hook's features found on a second thread while the
//    song is decoded, then its structure and the suggestions for 30 s;
//  - the same work as two passes, as the window did before: the levels alone on one
//    thread, and on another the song decoded to mono, then its hook and suggestions;
//  - `ffmpeg -threads 1 -i FILE -f null -`, decoding the file once (a whole process).
// Besides, when the window's levels were all in.
//
//   hook_analysis_bench [FILE...]
//
// Goal: for a 4-minute song, the window's analysis within 0.6x of the two passes as they
// were, and within ffmpeg's decoding time.
#include "analysis/ColumnLevels.h"
#include "analysis/HookFinder.h"
#include "analysis/SongAnalysis.h"
#include "analysis/SongDecoder.h"
#include "bench/support/Programs.h"
#include "support/SongSynth.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr int kRuns = 3;
constexpr double kRingtoneSeconds = 30;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A song of verses, choruses and a bridge, cut to the given length.
songs::Song SongOfMinutes(int minutes)
{
    using songs::Section;
    songs::SongPlan plan{"bench", 120, 4, 2, true, {Section::Intro}, 0, 0, 0, 0, {}, false};
    const Section cycle[] = {Section::Verse, Section::Chorus, Section::Verse, Section::Chorus, Section::Bridge};
    // 32 s a section at 120 BPM.
    for (int i = 0; 16 + 32 * int(plan.sections.size() - 1) < minutes * 60 + 32; ++i)
        plan.sections.push_back(cycle[i % 5]);
    songs::Song song = songs::Synthesise(plan, 44100);
    song.samples.resize(std::size_t(minutes) * 60 * 44100);
    return song;
}

struct Times {
    double levels = 0;       // the window's levels all in
    double suggestion = 0;   // the suggestion ready
    std::size_t suggestions = 0;
};

// The window's analysis, run on the event loop as the window runs it.
Times WindowAnalysis(const std::string& path)
{
    Times times;
    const auto start = Clock::now();
    SongAnalysis analysis(path, 5, kRingtoneSeconds);
    QEventLoop loop;
    auto quitOnceBothEnded = [&] {
        if (analysis.LevelsFinished() && analysis.HookFinished())
            loop.quit();
    };
    QObject::connect(&analysis, &SongAnalysis::LevelsEnded, [&] {
        times.levels = Since(start);
        quitOnceBothEnded();
    });
    QObject::connect(&analysis, &SongAnalysis::HookEnded, [&] {
        times.suggestion = Since(start);
        times.suggestions = analysis.SuggestionsFor(kRingtoneSeconds).size();
        quitOnceBothEnded();
    });
    loop.exec();
    return times;
}

// The two passes the window made before: levels alone beside decoding and finding the hook.
Times TwoPasses(const std::string& path)
{
    Times times;
    const auto start = Clock::now();
    std::thread levels([&] {
        ColumnLevels(path, 5).Run([](const ColumnLevels::Level*, std::size_t) {});
        times.levels = Since(start);
    });
    std::vector<float> samples;
    SongDecoder(path, HookFinder::kSampleRate).Run(samples);
    times.suggestions = HookFinder(samples, HookFinder::kSampleRate).Suggestions(kRingtoneSeconds).size();
    times.suggestion = Since(start);
    levels.join();
    return times;
}

double FfmpegDecoding(const std::string& path)
{
    const auto start = Clock::now();
    bench::RunProgram({"ffmpeg", "-nostdin", "-threads", "1", "-i", path, "-f", "null", "-"});
    return Since(start);
}

void Measure(const std::string& name, const std::string& path)
{
    Times window{1e30, 1e30, 0}, before{1e30, 1e30, 0};
    double ffmpeg = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const Times w = WindowAnalysis(path);
        window = {std::min(window.levels, w.levels), std::min(window.suggestion, w.suggestion), w.suggestions};
        const Times b = TwoPasses(path);
        before = {std::min(before.levels, b.levels), std::min(before.suggestion, b.suggestion), b.suggestions};
        ffmpeg = std::min(ffmpeg, FfmpegDecoding(path));
    }
    std::printf("%-22s %9.3f %11.3f %9.3f %9.3f %14.2f %12.2f   (%zu suggestions)\n", name.c_str(), window.levels,
                window.suggestion, before.suggestion, ffmpeg, window.suggestion / before.suggestion,
                window.suggestion / ffmpeg, window.suggestions);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tallowick_hook_bench";
    std::filesystem::create_directories(dir);
    std::printf("%-22s %9s %11s %9s %9s %14s %12s\n", "song", "levels s", "suggested s", "before s", "ffmpeg s",
                "vs before", "vs ffmpeg");
    int status = 0;
    for (int minutes : {3, 4, 5, 10}) {
        const std::string wav = (dir / "song.wav").string(), mp3 = (dir / "song.mp3").string();
        const songs::Song song = SongOfMinutes(minutes);
        if (!songs::WriteWav(wav, song.samples, song.rate) ||
            std::system(("ffmpeg -y -hide_banner -loglevel error -i '" + wav + "' -ac 2 -c:a libmp3lame -b:a 128k '" + mp3 + "'").c_str()) != 0) {
            std::fprintf(stderr, "cannot make the %d-minute song\n", minutes);
            status = 1;
            break;
        }
        Measure(std::to_string(minutes) + " min", mp3);
    }
    std::filesystem::remove_all(dir);
    for (int i = 1; i < argc; ++i)
        Measure(std::filesystem::path(argv[i]).filename().string(), argv[i]);
    return status;
}
