// A late cut in a long constant-rate MP3 without a Xing/Info frame: av cuts 10 seconds at
// 00:00:20 and at 09:59:00 out of a 10-hour file (a tone, 32 kbit/s mono, encoded with
// -write_xing 0, 144 MB), each run with the file dropped from the
// page cache first (posix_fadvise DONTNEED), interleaved; the medians of the wall time and
// of the bytes av read (rchar of its /proc/PID/io, read before it is reaped). The late cut
// lands by arithmetic on the bit rate and confirms the frames there, instead of stepping
// over every header of the file. Goals: late <= 1.2 x early, at most 16 MB read.
//
//   late_cut_bench [work-folder [runs [av]]]   (default /tmp/tallowick-late-cut-bench, 9 runs,
//                                               this build's av; another av to compare)
#include "bench/support/Programs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    double megabytesRead = 0;
};

// The bytes a process has read (rchar), from its /proc entry while it is a zombie.
long long ReadChars(pid_t pid)
{
    long long value = -1;
    const std::string path = "/proc/" + std::to_string(pid) + "/io";
    if (FILE* io = std::fopen(path.c_str(), "r")) {
        char key[64];
        long long number = 0;
        while (std::fscanf(io, "%63s %lld", key, &number) == 2)
            if (std::strcmp(key, "rchar:") == 0)
                value = number;
        std::fclose(io);
    }
    return value;
}

Run TimedRun(const std::vector<std::string>& argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0].c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    siginfo_t info{};
    waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.megabytesRead = double(ReadChars(pid)) / 1e6;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s ...\n", argv[0].c_str());
        std::exit(1);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : "/tmp/tallowick-late-cut-bench";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    const std::string av = argc > 3 ? argv[3] : AV_TOOL_PATH;
    mkdir(dir.c_str(), 0755);

    // One stream encoded whole (a few minutes, once): minutes encoded apart and joined
    // would each be padded on their own, and their frames drift from the places one
    // stream's bit rate gives (such a file is walked, as before).
    const std::string source = dir + "/ten-hours-no-info.mp3";
    if (!bench::Exists(source)) {
        std::printf("making %s (a few minutes) ...\n", source.c_str());
        std::fflush(stdout);
        if (bench::RunProgram({"ffmpeg", "-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                               "sine=frequency=440:duration=36000:sample_rate=44100", "-ac", "1", "-c:a", "libmp3lame",
                               "-b:a", "32k", "-write_xing", "0", "-id3v2_version", "0", "-write_id3v1", "0", "-f",
                               "mp3", source}) != 0) {
            std::fprintf(stderr, "cannot make the source with ffmpeg\n");
            return 1;
        }
    }

    auto cut = [&](const std::string& start) {
        return std::vector<std::string>{av, "-i", source, "-ss", start, "-t", "00:00:10", "-acodec", "mp3", "-ab", "64",
                                        "-ac", "2", dir + "/cut-" + start.substr(0, 2) + ".mp3"};
    };
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"av 00:00:20", cut("00:00:20")},
        {"av 09:59:00", cut("09:59:00")},
    };
    std::map<std::string, std::vector<double>> seconds, read;
    for (int run = 0; run < runs; ++run)
        for (const auto& [name, command] : cases) {
            bench::DropFromPageCache(source);
            const Run r = TimedRun(command);
            seconds[name].push_back(r.seconds);
            read[name].push_back(r.megabytesRead);
        }
    std::printf("%-14s %10s %10s %10s %12s   (%d runs, source dropped from the page cache)\n", "cut", "median s",
                "min s", "max s", "MB read", runs);
    for (const auto& [name, command] : cases) {
        const auto& t = seconds[name];
        std::printf("%-14s %10.3f %10.3f %10.3f %12.2f\n", name.c_str(), bench::Median(t),
                    *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()),
                    bench::Median(read[name]));
    }
    const double ratio = bench::Median(seconds["av 09:59:00"]) / bench::Median(seconds["av 00:00:20"]);
    const double lateRead = bench::Median(read["av 09:59:00"]);
    std::printf("\nlate / early %.2f (goal <= 1.2) %s\n", ratio, ratio <= 1.2 ? "met" : "MISSED");
    std::printf("late cut read %.2f MB (goal <= 16) %s\n", lateRead, lateRead <= 16 ? "met" : "MISSED");
    return ratio <= 1.2 && lateRead <= 16 ? 0 : 2;
}
