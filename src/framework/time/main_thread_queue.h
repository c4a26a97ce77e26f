#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Brasswick::TimeManager {

// Actions waiting for the main thread. The time manager runs them once a frame.
class MainThreadQueue {
public:
    static MainThreadQueue& OfThisRun();  // Main thread only; other threads are handed the reference.

    void Add(std::function<void()> action);  // From any thread.
    // Runs what is waiting now, in order, whichever of them fail. What they add waits for the next call.
    void RunWaiting();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    std::atomic<bool> empty_ = true;  // Spares the usual frame the lock.
};

}  // namespace Brasswick::TimeManager
