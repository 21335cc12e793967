#include "platform/MainThread.h"

#include <QCoreApplication>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/MainLoopWakeUp.h"

namespace {

// Calls waiting for the main thread. The queue and each call's completion are guarded by
// one mutex, so everything a call reads or writes is handed between the threads by it;
// an event file descriptor only wakes the main thread's event loop, which also runs
// inside modal dialogs.
class MainThreadCalls {
public:
    MainThreadCalls() : mainThread_(std::this_thread::get_id()), wakeUp_([this] { RunWaitingCalls(); }) {}

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

    void Run(const std::function<void()>& function)
    {
        Call call{function};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (closed_)
                return;
            waiting_.push_back(&call);
        }
        changed_.notify_all();
        MainLoopWakeUp::Signal(wakeUp_.handle());
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&call] { return call.done; });
    }

    void RunUntil(const std::function<bool()>& done)
    {
        for (;;) {
            RunWaitingCalls();
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return !waiting_.empty() || done(); });
            if (waiting_.empty())
                return;
        }
    }

    void Wake()
    {
        // Taken and let go, so that a wait that has just found done() false is already
        // waiting when the notice comes.
        { std::lock_guard<std::mutex> lock(mutex_); }
        changed_.notify_all();
    }

    // The application object is going: the calls waiting now and all later ones end
    // without running.
    void Close()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closed_ = true;
            for (Call* call : waiting_)
                call->done = true;
            waiting_.clear();
        }
        changed_.notify_all();
        wakeUp_.Stop();
    }

private:
    struct Call {
        const std::function<void()>& function;
        bool done = false;
    };

    void RunWaitingCalls()
    {
        for (;;) {
            Call* call = nullptr;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (waiting_.empty())
                    return;
                call = waiting_.front();
                waiting_.pop_front();
            }
            call->function();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                call->done = true;
            }
            changed_.notify_all();
        }
    }

    const std::thread::id mainThread_;
    MainLoopWakeUp wakeUp_;
    std::mutex mutex_;
    // A call queued or done, or a waiting main thread's condition changed.
    std::condition_variable changed_;
    std::deque<Call*> waiting_;
    bool closed_ = false;
};

// Made on the main thread and kept until the process ends, so that a worker never
// reaches something that the window's destruction has freed; closed when the
// application object goes.
std::atomic<MainThreadCalls*> calls{nullptr};

void CloseMainThreadCalls()
{
    if (MainThreadCalls* current = calls.load())
        current->Close();
    // A later application object prepares calls of its own.
    calls.store(nullptr);
}

}  // namespace

void PrepareMainThreadCalls()
{
    if (calls.load())
        return;
    calls.store(new MainThreadCalls);
    qAddPostRoutine(CloseMainThreadCalls);
}

void RunOnMainThread(const std::function<void()>& function)
{
    MainThreadCalls* current = calls.load();
    if (!current)
        return;
    if (current->OnMainThread()) {
        function();
        return;
    }
    current->Run(function);
}

void RunMainThreadCallsUntil(const std::function<bool()>& done)
{
    if (MainThreadCalls* current = calls.load())
        current->RunUntil(done);
}

void WakeMainThreadWait()
{
    if (MainThreadCalls* current = calls.load())
        current->Wake();
}
