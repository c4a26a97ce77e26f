#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/run_local.h"

namespace engine {

// What game code may ask of the running application.
struct Application {
    Event<> beforeFirstScene;
    int targetFrameRate = 60;
    int qualityLevel = 0;
    std::optional<Vec2> requestedResolution;  // The window, or the harness, takes it up before the next frame.
    bool paused = false;
    bool quitRequested = false;
    int exitCode = 0;

    // The run ends after this frame.
    void Quit(int code = 0) {
        quitRequested = true;
        exitCode = code;
    }
};

inline Application& TheApplication() {
    return RunLocal<Application>();
}

// One run of the application. It owns every scene and all RunLocal state, and is moved on from outside.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed);
    ~Runtime();

    // Raises beforeFirstScene and asks for scene 0, if there is one.
    void Start();

    // In this order: scene loads, starts, input, physics steps, OnFrame, routines, tweens, OnLateFrame,
    // end-of-frame routines, destruction, layout.
    void Frame(double realSeconds);
    // Real time that passes without frames.
    void Sleep(double realSeconds);

    bool IsPaused() const { return TheApplication().paused; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Calls OnAppQuit, once, and waits for the worker.
    void Quit();

    // After the components have heard of a pause, a loss of focus or the quit: the moment to flush.
    Event<> onSuspended;

private:
    RunStorage storage_;
    double unsimulated_ = 0;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace engine
