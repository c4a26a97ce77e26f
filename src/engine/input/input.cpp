/*
 * Gathers input events in a queue and, once a frame, turns them into the touches, text and back
 * press that the rest of the frame reads. The Queue functions only store actions. BeginFrame
 * clears the last frame's results, follows the injected pointers, and then runs actions until one
 * answers false; that one stays at the front and goes first in the next frame. All of it shares
 * the run's State, and touches of fingers in `kept` are held back from Touches.
 */
#include "engine/input/input.h"

#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "engine/core/lists.h"
#include "engine/core/run_local.h"
#include "engine/input/pointers.h"
#include "engine/scene/node.h"

namespace engine::input {
namespace {

struct State {
    // Each answers false when it has to wait for the next frame.
    std::deque<std::function<bool()>> queue;
    std::vector<Touch> touches;
    std::vector<Touch> unkept;  // The touches less those of fingers in `kept`.
    std::set<int> kept;
    std::map<int, Vec2> injectedPresses;  // Not among the touches yet.
    Vec3 acceleration{};
    std::string typed;
    bool backPressed = false;
    bool backTaken = false;
};

// Asked as the finger goes down, before the target that it pressed can close.
void KeepIfPressedOnAKeeper(State& state, int finger) {
    const Pointer* pointer = pointers::Find(finger);
    if (pointer && pointer->over && pointer->over->GetNode().GetInParents<KeepsTouches>()) state.kept.insert(finger);
}

// Moves within one frame add up: going from x 10 to 13 and then to 18 leaves a delta of 8.
bool Apply(int finger, TouchPhase phase, Vec2 position) {
    State& state = RunLocal<State>();
    const auto touch = std::ranges::find(state.touches, finger, &Touch::finger);
    const bool known = touch != state.touches.end();
    if (phase == TouchPhase::Began) {
        // A finger that ended in this frame has to be seen ended before it goes down again; a
        // repeated press of one still down is dropped.
        if (known) return touch->phase != TouchPhase::Ended;
        state.touches.push_back({finger, phase, position});
        pointers::Press(finger, position);
        KeepIfPressedOnAKeeper(state, finger);
        return true;
    }
    if (!known || touch->phase == TouchPhase::Ended) return true;
    // The press must show as Began for a frame, so a quick tap spans two: the press in one, the
    // moves and the end in the next.
    if (touch->phase == TouchPhase::Began) return false;

    *touch = {finger, phase, position, touch->delta + position - touch->position};
    pointers::Move(finger, position);
    if (phase == TouchPhase::Ended) pointers::Release(finger, position);
    return true;
}

// A finger injected again while its touch is listed ends that touch first. The new press waits
// until BeginFrame has dropped the old touch, one frame later.
void FollowInjectedPointers(State& state) {
    for (Touch& touch : state.touches) {
        if (!touch.injected) continue;
        const Pointer* pointer = pointers::Find(touch.finger);
        if (!pointer || state.injectedPresses.contains(touch.finger)) {
            touch.phase = TouchPhase::Ended;
        } else if (pointer->position != touch.position) {
            touch = {touch.finger, TouchPhase::Moved, pointer->position, pointer->position - touch.position, true};
        }
    }
    std::erase_if(state.injectedPresses, [&](const auto& press) {
        if (std::ranges::count(state.touches, press.first, &Touch::finger) > 0) return false;
        state.touches.push_back({.finger = press.first, .position = press.second, .injected = true});
        KeepIfPressedOnAKeeper(state, press.first);
        return true;
    });
}

void Queue(std::function<void()> action) {
    RunLocal<State>().queue.push_back([action = std::move(action)] {
        action();
        return true;
    });
}

}  // namespace

const std::vector<Touch>& Touches() {
    return RunLocal<State>().unkept;
}

std::vector<Touch> RealTouches() {
    return Filter(Touches(), [](const Touch& touch) { return !touch.injected; });
}

// Presses the pointer at once, but the touch joins the list only in the next BeginFrame.
void InjectPress(int finger, Vec2 position) {
    RunLocal<State>().injectedPresses[finger] = position;
    pointers::Press(finger, position);
}

Vec2 LastTouchPosition() {
    return pointers::LastPosition();
}

bool BackPressed() {
    return RunLocal<State>().backPressed;
}

bool TakeBackPress() {
    // Only the first caller in a frame gets true; BackPressed() goes on answering true.
    return BackPressed() && !std::exchange(RunLocal<State>().backTaken, true);
}

bool WasTyped(char letter) {
    return std::ranges::any_of(RunLocal<State>().typed,
                               [&](unsigned char typed) { return std::tolower(typed) == letter; });
}

Vec3 Acceleration() {
    return RunLocal<State>().acceleration;
}

void QueueTouch(int finger, TouchPhase phase, Vec2 position) {
    RunLocal<State>().queue.push_back([=] { return Apply(finger, phase, position); });
}

void QueueWheel(Vec2 position, float notches) {
    Queue([=] { pointers::Wheel(position, notches); });
}

void QueueText(std::string text) {
    Queue([text = std::move(text)] {
        RunLocal<State>().typed += text;
        pointers::Type(text);
    });
}

void QueueBack() {
    // A second press in the same frame answers false, and so holds up itself and whatever is
    // queued behind it until the next.
    RunLocal<State>().queue.push_back([] { return !std::exchange(RunLocal<State>().backPressed, true); });
}

void SetAcceleration(Vec3 acceleration) {
    RunLocal<State>().acceleration = acceleration;
}

void CancelTouches() {
    // Queued, so that touches queued earlier are applied first. A later move or release of a
    // cancelled finger finds it Ended, and Apply drops it.
    Queue([] {
        for (Touch& touch : RunLocal<State>().touches) {
            if (touch.injected || touch.phase == TouchPhase::Ended) continue;
            touch.phase = TouchPhase::Ended;
            touch.cancelled = true;
            pointers::Cancel(touch.finger);
        }
    });
}

void BeginFrame() {
    State& state = RunLocal<State>();
    state.typed.clear();
    state.backPressed = state.backTaken = false;
    std::erase_if(state.touches, [&state](const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return false;
        state.kept.erase(touch.finger);
        return true;
    });
    // Must come before the queue runs: once Began has turned Stationary, a move that waited for it
    // can go through.
    for (Touch& touch : state.touches)
        touch = {touch.finger, TouchPhase::Stationary, touch.position, {}, touch.injected};
    FollowInjectedPointers(state);
    while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
    state.unkept = Filter(state.touches, [&state](const Touch& touch) { return !state.kept.contains(touch.finger); });
}

}  // namespace engine::input
