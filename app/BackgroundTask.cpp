/*
 * Runs work on a thread of its own, which signals the wake-up descriptor once it returns; the main
 * loop then calls Ended, which joins the thread before running the ended handler.
 */
#include "app/BackgroundTask.h"

BackgroundTask::BackgroundTask(std::function<void()> ended)
    : ended_(std::move(ended)), wakeUp_([this] { Ended(); })
{
}

BackgroundTask::~BackgroundTask()
{
    wakeUp_.Stop();
    if (thread_.joinable())
        thread_.join();
}

bool BackgroundTask::Start(std::function<void()> work)
{
    if (thread_.joinable() || !wakeUp_.valid())
        return false;
    // Only the handle is captured, so the thread never touches this object.
    const int handle = wakeUp_.handle();
    thread_ = std::thread([work = std::move(work), handle] {
        work();
        MainLoopWakeUp::Signal(handle);
    });
    return true;
}

void BackgroundTask::Ended()
{
    if (!thread_.joinable())
        return;
    thread_.join();
    ended_();
}
