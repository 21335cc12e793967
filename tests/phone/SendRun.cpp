/*
 * Starts the program under env, which unsets the display variables, changes into the folder `in`
 * and sets XDG_RUNTIME_DIR, with standard output on a pipe and standard error in a file in the
 * runtime folder. ReadMore appends raw pipe data to pending_, and LineStartingWith and Wait cut
 * complete lines from it into lines_, which Printed and Lines read. Wait clears pid_ once it reaps
 * the child, so the destructor kills and reaps only a program still running.
 */
#include "phone/SendRun.h"

#include "support/Fixtures.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

extern char** environ;

namespace phone_test {

SendRun::SendRun(const std::string& runtime, const std::string& in, const std::vector<std::string>& args)
{
    // Set before the pipe is made, so Errors has a path even when the start fails.
    errorPath_ = runtime + "/stderr";
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> argv{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "-C", in,
                                  "XDG_RUNTIME_DIR=" + runtime, TALLOWICK_PATH, "--ringtone", "--send"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& word : argv)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawnp(&pid_, "env", &actions, nullptr, pointers.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    // Kept even when the spawn fails: with the write end closed, reading it ends at once.
    output_ = pipeFds[0];
}

SendRun::~SendRun()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0)
        close(output_);
}

std::string SendRun::LineStartingWith(const std::string& prefix, std::chrono::seconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        // Every complete line goes into lines_, matching or not, so Printed sees it later; an
        // unfinished last line waits in pending_ for more data.
        for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            lines_.push_back(line);
            if (line.rfind(prefix, 0) == 0)
                return line;
        }
        if (!ReadMore(deadline))
            return {};
    }
}

int SendRun::Wait(std::chrono::seconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    // Output is drained first, until end of file or the deadline, and then the child is polled
    // every 20 ms; after CloseOutput, a program killed by SIGPIPE (13) reports 141.
    while (ReadMore(deadline)) {
    }
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            pid_ = -1;
            for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
                lines_.push_back(pending_.substr(0, end));
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        usleep(20000);
    }
}

void SendRun::Signal(int signalNumber)
{
    kill(pid_, signalNumber);
}

void SendRun::CloseOutput()
{
    close(output_);
    // Marked closed so ReadMore stops reading and the destructor does not close it again.
    output_ = -1;
}

bool SendRun::Printed(const std::string& line) const
{
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::string SendRun::Errors() const
{
    return fixtures::ReadFile(errorPath_);
}

bool SendRun::ReadMore(std::chrono::steady_clock::time_point deadline)
{
    // Time left in milliseconds: with 1500 left, poll waits at most 1500 ms. A time-out, end of
    // file and errors all return false, and one call reads at most 4096 bytes.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (output_ < 0 || left.count() <= 0)
        return false;
    pollfd waiting{output_, POLLIN, 0};
    if (poll(&waiting, 1, int(left.count())) != 1)
        return false;
    char buffer[4096];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    pending_.append(buffer, size_t(got));
    return true;
}

}  // namespace phone_test
