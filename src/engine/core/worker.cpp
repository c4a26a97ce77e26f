#include "engine/core/worker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/guard.h"
#include "engine/core/run_local.h"

namespace engine::worker {

struct Job::State {
    std::function<void()> work;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;
};

namespace {

class Worker {
public:
    // What was posted still runs: it may be the last save.
    ~Worker() {
        if (!thread_.joinable()) return;
        Enqueue(nullptr);
        thread_.join();
    }

    Job Post(std::function<void()> work) {
        if (!thread_.joinable()) thread_ = std::thread(&Worker::Serve, this);
        const auto state = std::make_shared<Job::State>();
        state->work = std::move(work);
        Enqueue(state);
        return newest = Job(state);
    }

    Job newest;

private:
    void Enqueue(std::shared_ptr<Job::State> job) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(job));
        posted_.notify_one();
    }

    std::shared_ptr<Job::State> Take() {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, [this] { return !queue_.empty(); });
        auto job = std::move(queue_.front());
        queue_.pop_front();
        return job;
    }

    void Serve() {
        while (const auto job = Take()) {
            if (!job->cancelled) Guarded(nullptr, job->work);
            job->work = nullptr;
            job->done = true;
            job->done.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::shared_ptr<Job::State>> queue_;
    std::thread thread_;
};

struct CancelOnExit {
    Job job;
    ~CancelOnExit() { job.Cancel(); }
};

}  // namespace

bool Job::IsDone() const {
    return !state_ || state_->done;
}

void Job::Cancel() {
    if (state_) state_->cancelled = true;
}

void Job::Wait() const {
    if (state_) state_->done.wait(false);
}

Job Post(std::function<void()> work) {
    return RunLocal<Worker>().Post(std::move(work));
}

Routine Run(std::function<void()> work) {
    const CancelOnExit posted{Post(std::move(work))};
    // Always back in a later frame, however fast the worker is, so that a run can be repeated.
    co_await NextFrame();
    co_await Until([&] { return posted.job.IsDone(); });
}

void WaitUntilIdle() {
    RunLocal<Worker>().newest.Wait();
}

}  // namespace engine::worker
