#pragma once
// One piece of blocking work (a copy onto a phone, a bus call, reading a phone's folders)
// run on a thread of its own so that the window never waits, and a handler run on the
// main thread once it has ended. What the work produces is left in the caller's own
// variables: the thread has been joined before the handler runs, so it reads them safely.
// Made, used and destroyed on the main thread; destroying it waits for running work.
#include <functional>
#include <thread>

#include "platform/MainLoopWakeUp.h"

class BackgroundTask {
public:
    // ended runs on the main thread after each work has returned.
    explicit BackgroundTask(std::function<void()> ended);
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Runs work on a new thread; refused (false) while earlier work runs.
    bool Start(std::function<void()> work);
    bool Running() const { return thread_.joinable(); }

private:
    void Ended();

    std::function<void()> ended_;
    MainLoopWakeUp wakeUp_;
    std::thread thread_;
};
