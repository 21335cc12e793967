// Ringtones for many songs at once: `tallowick --ringtone` on 40 generated 3-minute songs
// (verses, choruses and a bridge; 128 kbit/s stereo MP3) with its default parallelism (one
// song per core) against the same command limited to one song at a time (--jobs 1), in
// the same run, interleaved, RUNS times each; prints the wall times of each pair of runs and
// their ratio, and the medians (goal: at most 0.6x). On a shared machine the other load
// changes from one pair to the next, so the median of the pairs' ratios is the figure.
//
//   ringtone_batch_bench [FOLDER [RUNS [FORMAT]]]
//
// The songs are made in FOLDER (default: /tmp/tallowick-ringtone-bench) the first time
// and kept for later runs; the ringtones go to a folder beside them and are replaced each
// run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/Programs.h"
#include "support/SongSynth.h"

namespace {

constexpr int kSongs = 40;
constexpr double kSongSeconds = 180;

// The i-th song: three tempos, twelve keys, four timbres, a few without drums; the
// sections are as many bars as make about three minutes.
songs::Song MakeSong(int i)
{
    const double bpms[] = {84, 112, 140};
    const double bpm = bpms[i % 3];
    // Intro and outro take half a section each: seven sections in all.
    const int bars = int(kSongSeconds / 7 / (240.0 / bpm) + 0.5);
    songs::SongPlan plan{"bench", bpm, i % 12, i % 4, i % 7 != 3, songs::PopStructure(), bars, 0, 0, 0, {}, false};
    return songs::Synthesise(plan, 44100);
}

bool MakeSongs(const std::string& folder, std::vector<std::string>& paths)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < kSongs; ++i) {
        const std::string mp3 = folder + "/song" + std::to_string(i + 1) + ".mp3";
        paths.push_back(mp3);
        if (bench::Exists(mp3))
            continue;
        const std::string wav = folder + "/making.wav";
        const songs::Song song = MakeSong(i);
        if (!songs::WriteWav(wav, song.samples, song.rate) ||
            bench::RunProgram({"ffmpeg", "-nostdin", "-y", "-i", wav, "-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k",
                               mp3}) != 0)
            return false;
        std::filesystem::remove(wav);
    }
    return true;
}

// One run of the command; the wall time in seconds, or -1 when it did not end well.
double RunBatch(const std::string& tallowick, const std::vector<std::string>& songs, const std::string& out,
                const std::string& format, const std::vector<std::string>& extra)
{
    std::vector<std::string> argv{tallowick, "--ringtone", "-q", "--replace", "-f", format, "-o", out};
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.insert(argv.end(), songs.begin(), songs.end());
    const auto start = std::chrono::steady_clock::now();
    const int status = bench::RunProgram(argv);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "/tmp/tallowick-ringtone-bench";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string format = argc > 3 ? argv[3] : "m4r";
    std::vector<std::string> songs;
    std::printf("making %d songs of about %.0f s in %s ...\n", kSongs, kSongSeconds, folder.c_str());
    std::fflush(stdout);
    if (!MakeSongs(folder, songs)) {
        std::fprintf(stderr, "cannot make the songs (ffmpeg with libmp3lame is needed)\n");
        return 1;
    }
    const std::string out = folder + "/ringtones";
    std::filesystem::create_directories(out);

    std::vector<double> parallel, serial, ratios;
    for (int run = 0; run < runs; ++run) {
        const double many = RunBatch(TALLOWICK_PATH, songs, out, format, {});
        const double one = RunBatch(TALLOWICK_PATH, songs, out, format, {"--jobs", "1"});
        if (many < 0 || one < 0) {
            std::fprintf(stderr, "tallowick --ringtone failed\n");
            return 1;
        }
        std::printf("run %d: default parallelism %.2f s, one song at a time %.2f s, ratio %.2f\n", run + 1, many,
                    one, many / one);
        std::fflush(stdout);
        parallel.push_back(many);
        serial.push_back(one);
        ratios.push_back(many / one);
    }
    const double many = bench::Median(parallel), one = bench::Median(serial), ratio = bench::Median(ratios);
    std::printf("%d songs to %s on %u cores, medians of %d runs: default %.2f s, --jobs 1 %.2f s, ratio %.2f "
                "(goal 0.6)\n",
                kSongs, format.c_str(), std::thread::hardware_concurrency(), runs, many, one, ratio);
    return ratio <= 0.6 ? 0 : 2;
}
