/*
 * Queues jobs on a pool of one thread for each lane, and reports their progress through a State
 * shared by the queued closure and the Job handles. Post returns without waiting for the work; Run
 * polls that state frame by frame, while Wait blocks on it.
 */
#include "engine/core/worker.h"

#include <atomic>

#include "engine/core/guard.h"
#include "engine/core/run_local.h"
#include "engine/core/task_pool.h"

namespace engine::worker {

struct Job::State {
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;
};

namespace {

struct Worker {
    TaskPool thread{1};
    Job newest;
};

struct Workers {
    Worker saves, pictures, replies;

    Worker& Of(Lane lane) { return lane == Lane::Pictures ? pictures : lane == Lane::Replies ? replies : saves; }
};

// Lives in Run's coroutine frame, so destroying the routine cancels the job; after a normal end
// the job is done and the cancel has no effect.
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

Job Post(std::function<void()> work, Lane lane) {
    const auto state = std::make_shared<Job::State>();
    Worker& worker = RunLocal<Workers>().Of(lane);
    worker.thread.Post([state, work = std::move(work)] {
        if (!state->cancelled) Guarded(nullptr, work);
        // Set for a cancelled job too, or Wait would block forever.
        state->done = true;
        state->done.notify_all();
    });
    return worker.newest = Job(state);
}

Routine Run(std::function<void()> work, Lane lane) {
    const CancelOnExit posted{Post(std::move(work), lane)};
    // Always back in a later frame, however fast the worker is, so that a run can be repeated.
    co_await NextFrame();
    co_await Until([&] { return posted.job.IsDone(); });
}

void WaitUntilIdle() {
    // The newest job of a lane is enough to wait for: its one thread has run the earlier ones by
    // then.
    for (const Lane lane : {Lane::Saves, Lane::Pictures, Lane::Replies}) RunLocal<Workers>().Of(lane).newest.Wait();
}

}  // namespace engine::worker
