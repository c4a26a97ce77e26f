/*
 * Moves one run of the game forward. Frame advances the clocks first, so that everything it calls
 * afterwards reads the new time, and then goes through the engine's systems in a fixed order.
 * SetPaused, SetFocused and Quit ignore a call that changes nothing; otherwise they tell the
 * components first and raise onSuspended last, and not when the run is resumed.
 */
#include "engine/runtime.h"

#include "engine/animation/tween.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

// After a hitch the game slows down for a moment instead of jumping.
constexpr double kLongestFrame = 1.0 / 3;

void Broadcast(const std::function<void(Component&)>& call) {
    for (const Ref<Component> component : scenes::FindAll<Component>()) {
        // An earlier callback may have led to this component's end, so the Ref is tested just
        // before its call.
        if (component) Guarded(component, [&] { call(*component); });
    }
}

}  // namespace

Runtime::Runtime(std::uint64_t seed) {
    random::Seed(seed);
    // Nodes use these to the last, so they must be older than any scene.
    RunLocal<Lifecycle>();
    InvalidateLayout();
}

Runtime::~Runtime() {
    // Destroying the scenes calls back into components, which may start new routines, hence the
    // second stop below.
    StopEveryRoutine();
    scenes::DestroyAll();
    StopEveryRoutine();
    worker::WaitUntilIdle();
}

void Runtime::Start() {
    TheApplication().beforeFirstScene.Raise();
    if (scenes::RegisteredCount() > 0) scenes::Load(0);
}

void Runtime::Frame(double realSeconds) {
    FrameTime& time = Time();
    // A hitch of one second at scale 1 gives a third of a second of game time, while realNow still
    // moves by the full second.
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * time.scale;
    time.realDelta = static_cast<float>(realSeconds);
    time.delta = static_cast<float>(gameSeconds);
    time.realNow += realSeconds;
    time.now += gameSeconds;
    ++time.frame;

    Lifecycle& lifecycle = RunLocal<Lifecycle>();
    scenes::AdvanceOperations();
    lifecycle.RunStarts();
    input::BeginFrame();
    // The remainder is carried into the next frame. If the step were 0.02 s, 0.05 s would make two
    // steps and leave 0.01 s, which is passed on below as 0.5 of a step.
    for (unsimulated_ += gameSeconds; unsimulated_ >= kPhysicsStep; unsimulated_ -= kPhysicsStep) {
        lifecycle.Run(FramePhase::PhysicsStep);
        physics::Step();
        ResumeRoutines(RoutinePhase::PhysicsStep);
    }
    physics::ShowBetweenSteps(static_cast<float>(unsimulated_ / kPhysicsStep));
    lifecycle.Run(FramePhase::Frame);
    ResumeRoutines(RoutinePhase::Frame);
    tween::Advance(time.delta);
    lifecycle.Run(FramePhase::LateFrame);
    ResumeRoutines(RoutinePhase::EndOfFrame);
    lifecycle.DestroyPending();
    UpdateLayout();
}

void Runtime::Sleep(double realSeconds) {
    Time().realNow += realSeconds;
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(TheApplication().paused, paused) == paused) return;
    if (paused) input::CancelTouches();
    Broadcast([&](Component& component) { component.OnAppPause(paused); });
    if (paused) onSuspended.Raise();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    Broadcast([&](Component& component) { component.OnAppFocus(focused); });
    if (!focused) onSuspended.Raise();
}

void Runtime::Quit() {
    if (std::exchange(quit_, true)) return;
    Broadcast([](Component& component) { component.OnAppQuit(); });
    worker::WaitUntilIdle();
    onSuspended.Raise();
}

}  // namespace engine
