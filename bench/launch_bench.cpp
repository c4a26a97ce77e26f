#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/harness.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "services/privacy/ccpa.h"
#include "support/temp_folder.h"

namespace {

// The studio's animation, the logo, its swell, its shrink, the fade to the title, the title, and time to read the tip.
constexpr double kIntendedSeconds = 2 + 0.6 + 0.1 + 0.2 + 0.2 + 0.6 + 2;
constexpr double kMostAddedSeconds = 1;

// A returning player's launch, up to "Tap to continue". What it adds to the intended waits is the game time beyond
// them plus all of the computing, as though none of that could be done while waiting. Nothing is drawn.
void LaunchUntilTheTapPrompt(benchmark::State& state) {
    const TempFolder folder;
    engine::log::SetPrintLevel(engine::log::Level::Error);

    double mostAdded = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto began = std::chrono::steady_clock::now();
        drive::Harness game({.dataDir = folder.Path()});
        platform::Prefs().SetInt(CCPA::kAgeKey, 30);
        game.Start();
        game.StepUntil([] { return static_cast<bool>(engine::scenes::Find("Title/TapToContinue")); }, 60);
        const std::chrono::duration<double> computing = std::chrono::steady_clock::now() - began;
        mostAdded = std::max(mostAdded, Time().now - kIntendedSeconds + computing.count());
        game.Quit();
    }

    state.counters["added_seconds"] = mostAdded;
    if (mostAdded > kMostAddedSeconds) state.SkipWithError("the launch adds more than a second to its waits");
}
BENCHMARK(LaunchUntilTheTapPrompt)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
