#pragma once

#include "framework/scene_instance.h"

namespace OrvelFramework::OrvelCloud::Utils {

// A component of which the loaded scenes hold one. Unlike the game's Singleton, it ends with its scene.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (const engine::Ref<T> found = Brasswick::SceneInstance<T>()) return *found;
        T& made = engine::scenes::ActiveTop().AddChild("Controller").template Add<T>();
        Brasswick::StoredInstance<T>() = made;
        return made;
    }

    void OnCreate() override {
        engine::Ref<T>& stored = Brasswick::StoredInstance<T>();
        if (!stored) stored = static_cast<T*>(this);
        if (stored.Get() != this) GetNode().Destroy();
    }
};

}  // namespace OrvelFramework::OrvelCloud::Utils
