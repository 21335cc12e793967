// The window's encoder tools end with it. SIGTERM, SIGINT or SIGHUP to the window's
// process (the program as main() runs it: window_signal_probe) during an export or a loop
// ends the tool and waits for it; the process then ends by the signal, no tool runs on,
// no file appears afterwards and no preview stays. A later start removes the previews
// that a killed run left, and never those of a window still running.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/Fixtures.h"
#include "support/ToolRuns.h"

// The test's own environment is copied into the probe's in ProbeRun.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// One run of the probe, with its runtime folder (and so its work folder) and its home.
class ProbeRun {
public:
    // The fixed variables come first and win: an inherited variable is copied only when no fixed
    // entry starts with its name followed by "=". For example, an outer HOME is dropped, while an
    // outer PATH is kept.
    ProbeRun(const std::string& runtime, const std::string& home, const std::vector<std::string>& arguments)
    {
        std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime,
                                                "HOME=" + home, "XDG_CONFIG_HOME=" + home, "LANGUAGE=en",
                                                "LC_ALL=C"};
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('='));
            if (std::none_of(environment.begin(), environment.end(),
                             [&name](const std::string& set) { return set.rfind(name + "=", 0) == 0; }))
                environment.push_back(variable);
        }
        std::vector<std::string> argv = {WINDOW_SIGNAL_PROBE_PATH};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // argp and envp point into the strings of argv and environment, which must stay unchanged
        // until execve has run.
        std::vector<char*> argp, envp;
        for (std::string& argument : argv)
            argp.push_back(argument.data());
        argp.push_back(nullptr);
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        int out[2];
        // If the pipe cannot be made, no process is started and pid_ and out_ stay at -1, so the
        // destructor has nothing to end or close.
        if (pipe(out) != 0)
            return;
        pid_ = fork();
        // The child sends its stdout into the pipe. _exit(127) runs only when execve fails, and it
        // ends the child without running the test's exit handlers.
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execve(argp[0], argp.data(), envp.data());
            _exit(127);
        }
        // The parent closes the write end, so read returns 0 once the probe ends, instead of
        // NextLine waiting out its timeout.
        close(out[1]);
        out_ = out[0];
    }
    // A probe that was not reaped, for example after a failed ASSERT in the middle of a case, is
    // killed and reaped here, so none outlives the test.
    ~ProbeRun()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            close(out_);
    }
    ProbeRun(const ProbeRun&) = delete;
    ProbeRun& operator=(const ProbeRun&) = delete;

    // The next line the probe says; empty when it says none in time or has ended.
    std::string NextLine(int timeoutMs = 60000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // pending_ keeps the bytes read past the last line returned. For example, a read of
            // "preparing\nlooping /p" returns "preparing" and keeps "looping /p" until its newline
            // arrives.
            const auto end = pending_.find('\n');
            if (end != std::string::npos) {
                const std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            // The time left is computed again on each round, so the whole call waits at most
            // timeoutMs, however many chunks arrive.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0)
                return {};
            char chunk[256];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            // n == 0 means the probe closed its output, that is, it ended.
            if (n <= 0)
                return {};
            pending_.append(chunk, std::size_t(n));
        }
    }

    // Sends the signal and waits for the probe's end; returns its wait status.
    int SignalAndWait(int signalNumber)
    {
        kill(pid_, signalNumber);
        return Reap();
    }
    // waitpid is retried only when a signal interrupts it. pid_ becomes -1, so the destructor
    // never signals a process that has already been reaped.
    int Reap()
    {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

// The names are sorted, so they can be compared with expected lists whatever order the directory
// gives.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 30000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The three moments a signal may arrive: during an export, while the loop's tool runs, or once the
// loop plays.
enum class Work { Export, LoopPrepared, LoopHeard };

}  // namespace

TEST(WindowSignals, EndTheWindowsToolsAndLeaveNothing)
{
    struct Case {
        const char* what;
        int signalNumber;
        Work work;
    };
    const Case cases[] = {
        {"SIGTERM during an export", SIGTERM, Work::Export},
        {"SIGINT during an export", SIGINT, Work::Export},
        {"SIGHUP during an export", SIGHUP, Work::Export},
        {"SIGTERM while the loop is prepared", SIGTERM, Work::LoopPrepared},
        {"SIGTERM while the loop is heard", SIGTERM, Work::LoopHeard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::ScratchDir runtime, home, files;
        // The work folder sits in the run's own runtime folder, and the tool av is kept inside it.
        // That is why av is the one entry expected to remain there.
        const std::string workDir = runtime.path() + "/Quimbrel/";
        const std::string tool = workDir + "av";
        const std::string song = files.file(c.work == Work::LoopHeard ? "tone.wav" : "silence.wav");
        if (c.work == Work::LoopHeard) {
            ASSERT_TRUE(fixtures::MakeTone(song, 10, 8000, 1));
        } else {
            ASSERT_TRUE(fixtures::MakeLongSilence(song, 20));
        }
        const std::string target = files.file("ring.mp3");
        ProbeRun probe(runtime.path(), home.path(),
                       c.work == Work::Export ? std::vector<std::string>{"export", song, target}
                                              : std::vector<std::string>{"loop", song});
        std::string preview;
        switch (c.work) {
        case Work::Export:
            ASSERT_EQ(probe.NextLine(), "exporting");
            break;
        case Work::LoopPrepared:
            ASSERT_EQ(probe.NextLine(), "preparing");
            // After "preparing", the test waits until a process of the tool is running, so the
            // signal reaches the window while its tool is at work.
            ASSERT_TRUE(WaitUntil([&] { return !fixtures::ProcessesRunning(tool).empty(); }));
            break;
        case Work::LoopHeard: {
            ASSERT_EQ(probe.NextLine(), "preparing");
            const std::string line = probe.NextLine();
            ASSERT_EQ(line.rfind("looping ", 0), 0u) << line;
            // 8 is the length of "looping ", so preview is the file path the probe printed.
            preview = line.substr(8);
            EXPECT_TRUE(fs::exists(preview));
            break;
        }
        }
        // The single running tool is required only in the two cases the signal is meant to
        // interrupt.
        if (c.work != Work::LoopHeard) {
            EXPECT_EQ(fixtures::ProcessesRunning(tool).size(), 1u) << "the tool is at work when the signal comes";
        }

        const int status = probe.SignalAndWait(c.signalNumber);
        // Ended by the signal itself: a shell reports 128 + its number.
        EXPECT_TRUE(WIFSIGNALED(status)) << status;
        // WTERMSIG is meaningful only for a process ended by a signal, hence the 0 otherwise.
        EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, c.signalNumber);
        EXPECT_TRUE(fixtures::ProcessesRunning(tool).empty()) << "no tool runs on";
        EXPECT_EQ(Entries(workDir), std::vector<std::string>{"av"}) << "no preview stays";
        if (!preview.empty()) {
            EXPECT_FALSE(fs::exists(preview));
        }
        // Nothing appears later either: the song alone is in its folder.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(Entries(files.path()), std::vector<std::string>{fs::path(song).filename().string()});
    }
}

TEST(WindowSignals, AStartRemovesThePreviewsOfAKilledRunButNotThoseOfARunningWindow)
{
    // All three probes share one runtime folder, and so one work folder, which is what lets a
    // later start find the previews the other runs left.
    fixtures::ScratchDir runtime, files;
    const std::string workDir = runtime.path() + "/Quimbrel/";
    const std::string song = files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(song, 10, 8000, 1));
    const auto startLoop = [&](ProbeRun& probe) {
        EXPECT_EQ(probe.NextLine(), "preparing");
        const std::string line = probe.NextLine();
        EXPECT_EQ(line.rfind("looping ", 0), 0u) << line;
        // A line too short to hold a path gives an empty string, which the ASSERT_FALSE checks
        // below then catch.
        return line.size() > 8 ? line.substr(8) : std::string();
    };

    ProbeRun running(runtime.path(), files.path(), {"loop", song});
    const std::string runningPreview = startLoop(running);
    ProbeRun killed(runtime.path(), files.path(), {"loop", song});
    const std::string killedPreview = startLoop(killed);
    ASSERT_FALSE(runningPreview.empty());
    ASSERT_FALSE(killedPreview.empty());
    // SIGKILL cannot be handled, so the killed window leaves its preview behind.
    killed.SignalAndWait(SIGKILL);
    ASSERT_TRUE(fs::exists(killedPreview)) << "a killed run cannot remove its preview";

    ProbeRun later(runtime.path(), files.path(), {"idle"});
    // The test expects the cleanup to be finished by the time the probe says "started".
    ASSERT_EQ(later.NextLine(), "started");
    EXPECT_FALSE(fs::exists(killedPreview));
    // The killed run's preview had a folder of its own, and that folder is removed too.
    EXPECT_FALSE(fs::exists(fs::path(killedPreview).parent_path()));
    EXPECT_TRUE(fs::exists(runningPreview)) << "the running window keeps its preview";

    const int status = running.SignalAndWait(SIGTERM);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_FALSE(fs::exists(runningPreview));
    later.SignalAndWait(SIGTERM);
    // Once every window has ended, the shared work folder holds only the tool.
    EXPECT_EQ(Entries(workDir), std::vector<std::string>{"av"});
}
