/*
 * Runs the game frame by frame on a simulated clock and feeds it touches, keys and text. Input
 * methods queue an event and then call Frame, so the game has handled it by the time they return.
 * Frame is the one place that moves time on by a frame, waits for background work and notices a
 * quit request. Once ended_ is set, Frame does nothing and stepping stops.
 */
#include "drive/harness.h"

#include <chrono>
#include <fstream>

#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "platform/desktop/simulated_clock.h"
#include "platform/http.h"

namespace drive {
namespace {

using engine::TouchPhase;

constexpr int kFinger = 0;
constexpr double kFullPatience = 1;
constexpr double kLeastPatience = 0.001;

platform::DesktopOptions DeviceOptions(const Harness::Options& options) {
    const auto start = engine::DateTime::Parse(options.now);
    // Runs while game_ is being initialised, so a bad time throws before a game exists.
    if (!start)
        throw std::invalid_argument("--now: " + options.now + " is not a time such as 2027-03-01T10:00:00-06:00");
    return {options.dataDir, SettingsFiles(options.settingsFile), options.language, start, options.durableWrites};
}

void AdvanceClocks(double seconds) {
    platform::Get<platform::SimulatedClock>().Advance(seconds);
}

}  // namespace

Harness::Harness(const Options& options)
    : game_(DeviceOptions(options), options.seed), aroundFrame_(options.aroundFrame), patience_(kFullPatience) {
    engine::screen::FitInto(options.size);
}

void Harness::Start() {
    game_.Start();
    Frame();
}

double Harness::FrameSeconds() {
    // Read afresh for each frame, so a new target rate applies from the next one. A rate of 60
    // gives about 0.0167 seconds.
    return 1.0 / engine::TheApplication().targetFrameRate;
}

void Harness::Frame() {
    if (ended_) return;
    engine::Application& application = engine::TheApplication();
    // The exchange clears the request as it reads it, so each one is applied once.
    if (const auto size = std::exchange(application.requestedResolution, std::nullopt)) engine::screen::FitInto(*size);
    const double seconds = FrameSeconds();
    // The clocks move before the game runs, by the same amount the game is told, so both agree
    // within the frame.
    AdvanceClocks(seconds);
    // Captures locals by reference, so aroundFrame_ must call it before returning and not keep it.
    // If it is never called, the clocks advance but the game does not.
    const auto frame = [&] { application.paused ? game_.Sleep(seconds) : game_.Frame(seconds); };
    aroundFrame_ ? aroundFrame_(frame) : frame();
    AwaitBackgroundWork();
    if (application.quitRequested) Quit();
}

// Background work takes no simulated time, so that runs repeat. Only a server that keeps us waiting is left behind.
void Harness::AwaitBackgroundWork() {
    engine::worker::WaitUntilIdle();
    const auto began = std::chrono::steady_clock::now();
    platform::Http().WaitForRequests(patience_);
    const bool ranOut = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() >= patience_;
    // A wait that returns in time restores full patience, so a server that stalls for a while
    // costs little and later replies are waited for again.
    patience_ = ranOut ? std::max(patience_ / 2, kLeastPatience) : kFullPatience;
}

void Harness::Step(double seconds) {
    StepUntil([] { return false; }, seconds);
}

bool Harness::StepUntil(const std::function<bool()>& condition, double seconds) {
    // Subtracting frame lengths leaves tiny remainders, which must not buy an extra frame. A real
    // part of a frame does run a whole one: at 60 frames a second, 0.02 seconds takes two.
    constexpr double kTolerance = 1e-6;
    // The condition is tested before the first frame, so one that already holds succeeds without
    // any time passing.
    while (!condition()) {
        if (seconds < kTolerance || ended_) return false;
        seconds -= FrameSeconds();
        Frame();
    }
    return true;
}

void Harness::Down(Vec2 pixel) {
    engine::input::QueueTouch(kFinger, TouchPhase::Began, finger_ = engine::screen::FromSurface(pixel));
    Frame();
}

void Harness::Move(Vec2 pixel) {
    engine::input::QueueTouch(kFinger, TouchPhase::Moved, finger_ = engine::screen::FromSurface(pixel));
    Frame();
}

void Harness::Up() {
    // Lifts the finger where the last Down or Move left it, which is why both store the converted
    // position.
    engine::input::QueueTouch(kFinger, TouchPhase::Ended, finger_);
    Frame();
}

void Harness::Tap(Vec2 pixel) {
    Down(pixel);
    Up();
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
    // Rounds down but keeps at least one move. At 60 frames a second, 0.11 seconds gives 6 moves,
    // or 8 frames with Down and Up. The last move has a fraction of exactly 1 and so lands on the
    // target.
    const int frames = std::max(1, static_cast<int>(seconds / FrameSeconds()));
    Down(from);
    for (int i = 1; i <= frames; ++i) Move(engine::Lerp(from, to, static_cast<float>(i) / frames));
    Up();
}

std::optional<Control> Harness::FindControl(std::string_view pattern) {
    std::optional<Control> found;
    for (Control& control : Controls()) {
        // Controls come back to front, so letting later matches overwrite earlier ones leaves the
        // frontmost.
        if (PathMatches(control.path, pattern)) found = std::move(control);
    }
    return found;
}

void Harness::Back() {
    engine::input::QueueBack();
    Frame();
}

void Harness::Type(const std::string& text) {
    engine::input::QueueText(text);
    Frame();
}

void Harness::Pause() {
    if (ended_) return;
    game_.GetRuntime().SetFocused(false);
    game_.GetRuntime().SetPaused(true);
}

void Harness::Resume() {
    if (ended_) return;
    game_.GetRuntime().SetPaused(false);
    game_.GetRuntime().SetFocused(true);
    Frame();
}

// Passes the time in one leap instead of frame by frame: an hour costs the single frame that
// Resume runs. A game that was already paused comes out resumed.
void Harness::Skip(double seconds) {
    Pause();
    AdvanceClocks(seconds);
    game_.Sleep(seconds);
    Resume();
}

void Harness::Quit() {
    ended_ = true;
    game_.GetRuntime().Quit();
}

void Harness::Shot(const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    // The flush is part of the test because the stream buffers; otherwise a failed write could go
    // unnoticed until the destructor, which reports nothing.
    if (!(out << engine::CaptureScreen().EncodePng()).flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace drive
