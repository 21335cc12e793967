/*
 * Guards the stopped flag, the running tools and the pending files with one mutex: makers call
 * Begin, ToolEnded, then Finish, while StopAll stops the tools from another thread and removes the
 * leftover files.
 */
#include "ringtone/MakingStop.h"

#include <unistd.h>

#include "export/RunAndWait.h"

bool MakingStop::StopAll(std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> lock(mutex_);
    stopped_ = true;
    for (ToolStop* tool : tools_)
        tool->Stop();
    // wait_for releases the mutex while waiting, so ToolEnded can erase tools; false when some
    // tool outlives the wait.
    const bool ended = toolEnded_.wait_for(lock, wait, [this] { return tools_.empty(); });
    // No tool writes them any more (or none will be waited for): they go.
    for (const std::string& temporary : temporaries_)
        unlink(temporary.c_str());
    temporaries_.clear();
    return ended;
}

bool MakingStop::Stopped() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return stopped_;
}

bool MakingStop::Begin(ToolStop& tool, const std::string& temporary)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stopped_)
        return false;
    tools_.insert(&tool);
    temporaries_.insert(temporary);
    return true;
}

void MakingStop::ToolEnded(ToolStop& tool)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    tools_.erase(&tool);
    toolEnded_.notify_all();
}

bool MakingStop::Finish(const std::string& temporary, const std::function<void()>& commit)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // The file is forgotten before the stopped check, so StopAll never unlinks a file whose caller
    // commits or removes it.
    temporaries_.erase(temporary);
    if (stopped_)
        return false;
    if (commit)
        commit();
    return true;
}
