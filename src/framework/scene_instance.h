#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/scenes.h"

namespace Brasswick {

// Where the run keeps its one T.
template <class T>
engine::Ref<T>& StoredInstance() {
    return engine::RunLocal<engine::Ref<T>>();
}

// The stored T, else the first one in the loaded scenes, which is then stored. Nothing is created.
template <class T>
engine::Ref<T> SceneInstance(engine::Search search = engine::Search::ActiveOnly) {
    engine::Ref<T>& stored = StoredInstance<T>();
    if (!stored) stored = engine::scenes::FindFirst<T>(search);
    return stored;
}

}  // namespace Brasswick
