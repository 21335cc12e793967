#pragma once
// The signals that end the ringtone command, SIGINT, SIGTERM and SIGHUP (Ctrl+C, a
// service manager or `timeout`, a terminal closed), sent to its process alone or to its
// whole process group: they are taken on a thread of their own, which first lets the
// command end what it runs in order (its encoder tools stopped, nothing half-written
// left) and then ends the program by the same signal, so that the exit status is 128 +
// the signal's number as with any program that a signal ends.
#include <csignal>
#include <functional>
#include <thread>

class EndingSignals {
public:
    // From now on the signals are held back from the calling thread and from every thread
    // it starts, and taken on a thread of their own, which calls onSignal(signal) and
    // then ends the program. Made before the program starts any other thread.
    explicit EndingSignals(std::function<void(int signal)> onSignal);
    // Stops taking them and gives them back their usual effect: one that arrives later
    // ends the program at once.
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    void Watch();

    std::function<void(int)> onSignal_;
    sigset_t earlier_;
    int signalFd_ = -1;
    int wakeFd_ = -1;
    std::thread thread_;
};
