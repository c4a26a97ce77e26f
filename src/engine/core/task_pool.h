#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads that take tasks in the order in which they were posted. Every task has run when the pool is destroyed.
class TaskPool {
public:
    explicit TaskPool(int threadCount);
    ~TaskPool();

    void Post(std::function<void()> task);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
