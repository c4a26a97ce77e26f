#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/scenes.h"

// Base of the game's managers: `class HatManager : public Singleton<HatManager>`. Main thread only.
template <class T>
class Singleton : public engine::Component {
public:
    // The manager: one found in the loaded scenes, or else a new one on a node that outlives them.
    // Empty for the rest of the run once a T has been destroyed, so code that runs while quitting tests it.
    static engine::Ref<T> Instance() {
        State& state = engine::RunLocal<State>();
        if (state.applicationIsQuitting) return {};
        if (!state.instance) state.instance = engine::scenes::FindFirst<T>();
        if (!state.instance) {
            engine::Node& node = engine::scenes::PersistentTop().AddChild("(singleton) " + engine::TypeName(typeid(T)));
            state.instance = node.Add<T>();
        }
        return state.instance;
    }

    void OnDestroy() final { engine::RunLocal<State>().applicationIsQuitting = true; }

private:
    struct State {
        engine::Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};
