#include "framework/time/main_thread_queue.h"

#include "engine/core/guard.h"
#include "engine/core/run_local.h"

namespace Brasswick::TimeManager {

MainThreadQueue& MainThreadQueue::OfThisRun() {
    return engine::RunLocal<MainThreadQueue>();
}

void MainThreadQueue::Add(std::function<void()> action) {
    if (!action) return;
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(action));
    empty_ = false;
}

void MainThreadQueue::RunWaiting() {
    if (empty_) return;
    std::vector<std::function<void()>> batch;
    {
        const std::scoped_lock lock(mutex_);
        batch.swap(waiting_);
        empty_ = true;
    }
    for (const auto& action : batch) engine::Guarded(nullptr, action);
}

}  // namespace Brasswick::TimeManager
