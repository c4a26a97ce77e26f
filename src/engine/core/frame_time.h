#pragma once

#include <cstdint>

#include "engine/core/run_local.h"

namespace engine {

inline constexpr float kPhysicsStep = 1.0f / 50;

// The run's time in seconds. It moves only between frames, and only the Runtime moves it.
struct FrameTime {
    float delta = 0;           // Game time that this frame covers.
    float realDelta = 0;       // The same, without the time scale or the limit on long frames.
    double now = 0;            // Game time since the run began.
    double realNow = 0;        // Real time since the run began, pauses included.
    double sceneLoadedAt = 0;  // `now` when the last scene was loaded in single mode.
    float scale = 1;           // Game seconds a real second.
    std::int64_t frame = 0;

    double SinceSceneLoad() const { return now - sceneLoadedAt; }
};

inline FrameTime& Time() {
    return RunLocal<FrameTime>();
}

}  // namespace engine
