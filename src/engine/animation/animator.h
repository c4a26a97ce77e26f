#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// A state machine whose states are poses over time. It begins in its first state whenever its node is activated.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::function<void(float)> pose;  // Shows the state at a time from 0 to 1.
        std::string next;                 // Entered when a state that does not loop has ended.
    };

    // Taken when `parameter` is a set trigger (which it uses up), or a bool that has the given value.
    struct Transition {
        std::string from;  // Empty for any state.
        std::string to;
        std::string parameter;
        bool value = true;
    };

    Event<const std::string&> onStateEnter;
    Event<const std::string&> onStateExit;
    float speed = 1;

    Animator& AddState(State state);
    Animator& AddTransition(Transition transition);

    // An unknown state is logged as an error.
    void Play(std::string_view state, float normalisedTime = 0);
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const { return bools_.contains(name) && bools_.at(name); }
    // Back to the start of the first state, with no trigger or bool set.
    void Rebind();

    std::string CurrentState() const { return current_ < 0 ? "" : states_[current_].name; }
    float NormalisedTime() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void TakeTransition();
    void Show();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    int current_ = -1;
    float time_ = 0;
};

}  // namespace engine
