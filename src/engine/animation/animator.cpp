/*
 * Steps a state machine once each late frame: it advances the current state's normalised time,
 * shows the pose, then looks for a way out. Every change of state goes through Play. A current
 * state of -1 means that none has been entered yet.
 */
#include "engine/animation/animator.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

Animator& Animator::AddState(State state) {
    states_.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

void Animator::Play(std::string_view state, float normalisedTime) {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) return log::Error("{} has no state \"{}\"", Describe(), state);
    const std::string left = CurrentState();
    current_ = static_cast<int>(found - states_.begin());
    time_ = normalisedTime;
    // The new state is current and shown before either event is raised, so exit handlers already
    // see it.
    Show();
    if (!left.empty()) onStateExit.Raise(left);
    onStateEnter.Raise(std::string(state));
}

void Animator::Rebind() {
    triggers_.clear();
    bools_.clear();
    if (!states_.empty()) Play(states_.front().name);
}

void Animator::OnEnable() {
    if (current_ < 0 && !states_.empty()) Play(states_.front().name);
}

void Animator::OnDisable() {
    // Disabling the component alone keeps its place; deactivating the node forgets the state and
    // triggers but keeps the bools.
    if (GetNode().IsActiveInHierarchy()) return;
    current_ = -1;
    triggers_.clear();
}

void Animator::OnLateFrame() {
    if (current_ < 0) return OnEnable();
    const State& state = states_[current_];
    if (state.loop || time_ < 1) {
        // Time is in state lengths: 0.1 s of a 2 s state adds 0.05. A state without length ends at
        // once.
        time_ += state.length > 0 ? Time().delta * speed / state.length : 1;
        Show();
    }
    // The pose may have deactivated the node, which resets the state to -1.
    if (current_ >= 0) TakeTransition();
}

void Animator::TakeTransition() {
    const State& state = states_[current_];
    for (const Transition& transition : transitions_) {
        if (!transition.from.empty() && transition.from != state.name) continue;
        // A bool cannot re-enter the current state, or it would restart it every frame; a trigger
        // can.
        const bool byBool = transition.to != state.name && GetBool(transition.parameter) == transition.value;
        if (triggers_.erase(transition.parameter) > 0 || byBool) return Play(transition.to);
    }
    if (!state.loop && time_ >= 1 && !state.next.empty()) Play(state.next);
}

void Animator::Show() {
    const State& state = states_[current_];
    if (state.pose) state.pose(state.loop ? time_ - std::floor(time_) : Clamp01(time_));
}

}  // namespace engine
