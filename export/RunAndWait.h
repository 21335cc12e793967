#pragma once
// Runs the encoder tool as a separate process and waits for it to end.
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

struct RunResult {
    bool started = false;
    int exitCode = -1;         // the tool's exit status; -1 when it did not start or was killed
    std::string message;       // the tool's last line on standard error, or why it did not start
};

// Lets another thread end a tool that RunAndWait runs for it: Stop() ends the tool at
// once if it runs, or as soon as it has started, with SIGTERM, on which the tool leaves
// no file behind. The process is never signalled once it has ended, so no other process
// that may since have its id is ever touched.
class ToolStop {
public:
    void Stop();
    bool Stopped() const;

    // Called by RunAndWait: the tool has started as pid, and it has ended (before its
    // process is reaped).
    void Started(pid_t pid);
    void Ended();

private:
    mutable std::mutex mutex_;
    pid_t pid_ = 0;
    bool stopped_ = false;
};

// Runs the program open at programFd (the very file behind the descriptor, whatever its
// name leads to by now) with the arguments (arguments[0] is the name the tool sees as
// its own), in the folder open at workingDirFd, with standard input from /dev/null and
// standard output discarded; no shell is involved. Waits without a time-out. The tool
// ends with the caller's process (PR_SET_PDEATHSIG): if the process ends first, however
// it ends, the tool is sent SIGTERM and leaves no file behind.
//
// With onProgress, the tool is also handed the write end of a pipe, named in its
// environment as AV_PROGRESS_FD (never on its command line), and each whole percentage
// it writes there ("45\n") is passed to onProgress, on the calling thread, while the
// tool runs.
//
// With stop, another thread may end the tool early (see ToolStop); the result then tells
// that it was ended by a signal.
RunResult RunAndWait(int programFd, const std::vector<std::string>& arguments, int workingDirFd,
                     const std::function<void(int percent)>& onProgress = {}, ToolStop* stop = nullptr);
