/*
 * Shares items among threads through an atomic counter; the calling thread works too, and
 * reporting is serialised by a mutex.
 */
#include "cli/RingtoneBatch.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

RingtoneBatch::RingtoneBatch(int threads) : threads_(std::max(1, threads))
{
}

std::size_t RingtoneBatch::Run(std::size_t count, const std::function<bool(std::size_t)>& work,
                               const std::function<void(std::size_t, bool)>& report) const
{
    std::atomic<std::size_t> next{0};
    std::mutex reporting;
    std::size_t failed = 0;
    const auto worker = [&] {
        // next++ is atomic, so each item is taken exactly once; a thread stops once the counter
        // passes count.
        for (std::size_t item = next++; item < count; item = next++) {
            const bool succeeded = work(item);
            // The lock covers both the failure count and report.
            std::lock_guard<std::mutex> lock(reporting);
            if (!succeeded)
                ++failed;
            report(item, succeeded);
        }
    };
    // No more threads than items; the calling thread is one of them.
    const std::size_t helpers = std::min<std::size_t>(std::size_t(threads_), count);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < helpers; ++i)
        threads.emplace_back(worker);
    worker();
    for (std::thread& thread : threads)
        thread.join();
    return failed;
}
