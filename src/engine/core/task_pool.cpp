/*
 * Runs posted tasks on a fixed set of threads that take them in order from one queue under a
 * mutex; the destructor joins the threads.
 */
#include "engine/core/task_pool.h"

namespace engine {

TaskPool::TaskPool(int threadCount) {
    while (std::ssize(threads_) < threadCount) threads_.emplace_back(&TaskPool::Serve, this);
}

TaskPool::~TaskPool() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void TaskPool::Post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    changed_.notify_one();
}

void TaskPool::Serve() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
        // An empty queue here means the pool is closing; tasks still queued are run first.
        if (tasks_.empty()) return;
        const std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Released so that other threads can post and take tasks meanwhile.
        lock.unlock();
        task();
    }
}

}  // namespace engine
