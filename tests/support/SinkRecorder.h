#pragma once
// Records what the test sound server's null sink plays (its monitor, through parec) into
// a file, as 16-bit mono at the given rate: what a listener would have heard. Spawned,
// not forked, so that it also runs in a ThreadSanitizer build; stopped with SIGTERM.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/Fixtures.h"

extern char** environ;

namespace fixtures {

class SinkRecorder {
public:
    // The test server's sink, from TALLOWICK_TEST_PULSE_SINK; empty without one.
    static std::string SinkName()
    {
        const char* name = std::getenv("TALLOWICK_TEST_PULSE_SINK");
        return name ? name : "";
    }

    SinkRecorder(const std::string& sink, int rate, const std::string& target) : target_(target)
    {
        const std::vector<std::string> argv = {"parec", "--device=" + sink + ".monitor", "--format=s16le",
                                               "--rate=" + std::to_string(rate), "--channels=1",
                                               "--latency-msec=20"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SinkRecorder() { Finish(); }
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    bool Started() const { return pid_ > 0; }
    // Stops the recording and returns its samples.
    std::vector<int16_t> Finish()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        const std::string bytes = ReadFile(target_);
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

private:
    std::string target_;
    pid_t pid_ = -1;
};

}  // namespace fixtures
