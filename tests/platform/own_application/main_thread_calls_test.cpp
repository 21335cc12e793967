// Calls from workers to the main thread around the end of the application object (this
// program makes and destroys its own). While it lives a call runs on the main thread, also
// while the main thread waits for a worker; once it has gone, a call that was waiting and
// every later one return without running and without reaching for the application (a
// progress line that came after it had gone once read its thread through a null pointer).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/MainThread.h"

TEST(MainThreadCalls, RunWhileTheApplicationLivesAndAreDroppedOnceItHasGone)
{
    int argc = 1;
    char name[] = "main_thread_calls_test";
    char* argv[] = {name, nullptr};
    std::atomic<int> ran{0};
    std::atomic<bool> onMainThread{false};
    std::atomic<bool> workerEnded{false};
    std::thread waiting;
    {
        QCoreApplication application(argc, argv);
        PrepareMainThreadCalls();
        const auto mainThread = std::this_thread::get_id();
        // The main thread waits for a worker that needs it: the wait runs the worker's call.
        std::thread worker([&] {
            RunOnMainThread([&] {
                onMainThread = std::this_thread::get_id() == mainThread;
                ++ran;
            });
            workerEnded = true;
            WakeMainThreadWait();
        });
        RunMainThreadCallsUntil([&] { return workerEnded.load(); });
        worker.join();
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(onMainThread);

        // A worker whose call waits when the application goes.
        std::atomic<bool> calling{false};
        waiting = std::thread([&] {
            calling = true;
            RunOnMainThread([&] { ++ran; });
        });
        while (!calling)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    waiting.join();
    std::thread late([&] { RunOnMainThread([&] { ++ran; }); });
    late.join();
    EXPECT_EQ(ran, 1) << "nothing runs once the application has gone";
}
