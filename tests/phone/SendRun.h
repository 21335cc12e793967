#pragma once
// `tallowick --ringtone --send` run as its own process by a network test: started with no
// display and its work folder in a runtime folder of the test, its standard output read
// line by line as it comes and its standard error kept.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace phone_test {

class SendRun {
public:
    // Runs the program in the folder `in` with the arguments after --ringtone --send.
    SendRun(const std::string& runtime, const std::string& in, const std::vector<std::string>& args);
    ~SendRun();
    SendRun(const SendRun&) = delete;
    SendRun& operator=(const SendRun&) = delete;

    // Reads standard output until a line starts with `prefix` (that line), or until the
    // output ends or the time runs out (empty).
    std::string LineStartingWith(const std::string& prefix, std::chrono::seconds within);
    // Waits for the program to end: its exit status, 128 + N for signal N, -1 on time-out.
    int Wait(std::chrono::seconds within);
    void Signal(int signalNumber);
    // Stops reading standard output, as a reader such as `head` that has had its lines.
    void CloseOutput();
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Printed(const std::string& line) const;
    std::string Errors() const;

private:
    bool ReadMore(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    std::string errorPath_;
};

}  // namespace phone_test
