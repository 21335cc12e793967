#pragma once
// Runs a piece of work for each of a list of items on a fixed number of threads: each
// thread takes the next item not yet taken, so at most that many items are worked on at
// once (and held in memory), and a slow item holds up no other. Each item's outcome is
// handed to `report` as soon as it is done, one at a time, in the order they end.
#include <cstddef>
#include <functional>

class RingtoneBatch {
public:
    explicit RingtoneBatch(int threads);

    // Works through items 0 .. count-1 with work(item), which returns whether the item
    // succeeded and must not throw; report(item, succeeded) is called under a lock.
    // Returns how many items failed. Returns once every item is done.
    std::size_t Run(std::size_t count, const std::function<bool(std::size_t item)>& work,
                    const std::function<void(std::size_t item, bool succeeded)>& report) const;

private:
    int threads_;
};
