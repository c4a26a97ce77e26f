#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"

// The run's background threads, one for each lane. Jobs of a lane run in the order in which they were posted, and may
// touch only what they were given by value: no nodes, handles or RunLocal state.
namespace engine::worker {

// The saves have a thread of their own, so that a save never waits behind a picture being decoded or a long reply of
// a server being read, or stored on the disk; each of those has its own too.
enum class Lane { Saves, Pictures, Replies };

class Job {
public:
    struct State;

    Job() = default;
    explicit Job(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsDone() const;
    // A job that has not begun never runs; one that has, runs to its end.
    void Cancel();
    // Blocks until the job has run or was dropped.
    void Wait() const;

private:
    std::shared_ptr<State> state_;
};

// An exception in `work` is logged.
Job Post(std::function<void()> work, Lane lane = Lane::Saves);

// `co_await worker::Run(work)` hops to the worker and back. Stopping the routine cancels work that has not begun.
Routine Run(std::function<void()> work, Lane lane = Lane::Saves);

// Until every lane has run all that was posted to it.
void WaitUntilIdle();

}  // namespace engine::worker
