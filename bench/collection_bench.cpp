/*
 * Times how long the game takes to show full collections, frame by frame. The benchmark builds one
 * Collector, which launches the game and gets past the title untimed, then has it browse the
 * worlds in turn. Each tap adds its frames to one shared list, and the list is sorted at the end
 * for the median, the worst and the count over budget.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "drive/harness.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "foundation/player/player_manager.h"
#include "support/profile.h"
#include "support/temp_folder.h"

namespace {

constexpr int kWorlds = 5;
constexpr int kToysAWorld = 108;
constexpr int kPages = 6;
constexpr int kFramesALook = 15;
constexpr double kFrameBudgetMs = 33;

// The game in a window, with a player who owns every toy. Every frame from the first tap on is drawn and timed.
class Collector {
public:
    Collector() {
        Profile profile;
        for (int world = 1; world <= kWorlds; ++world) profile.Toys(world, kToysAWorld);
        profile.TutorialDone().Install();
        game_.Start();
        game_.StepUntil([] { return drive::Harness::FindControl("TapToContinue").has_value(); }, 60);
        game_.Tap(PlaceOf("TapToContinue"));
        game_.Step(5);
        // These draws bypass Timed, so they leave nothing in frameMs_.
        for (int i = 0; i < kFramesALook; ++i) window_.Draw();
    }

    void Browse(int world) {
        PlayerManager::Instance()->SetCurrentMachineToDisplay(fmt::format("MACHINE_{:04}", world));
        TapAndLook("CollectionButton");
        for (int page = 2; page <= kPages; ++page) TapAndLook(fmt::format("PopupCollectionContent/Page{}", page));
        TapAndLook("PopupCollectionContent/Close");
    }

    const std::vector<double>& FrameMs() const { return frameMs_; }

private:
    static Vec2 PlaceOf(const std::string& control) {
        return drive::Harness::FindControl(control).value().rect.Centre();
    }

    void TapAndLook(const std::string& control) {
        // The control is looked up while the lambda is being made, before the clock starts. A
        // missing control throws from value().
        Timed([this, place = PlaceOf(control)] { game_.Down(place); });
        Timed([this] { game_.Up(); });
        // With the press and the release, a tap records 17 times. A world takes 7 taps, so five
        // worlds give 7 * 17 * 5 = 595.
        for (int i = 0; i < kFramesALook; ++i) Timed([this] { game_.Frame(); });
    }

    void Timed(const std::function<void()>& frame) {
        const auto began = std::chrono::steady_clock::now();
        frame();
        window_.Draw();
        frameMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }

    // Declared before game_, which takes its path, and so destroyed after it.
    TempFolder folder_;
    drive::Harness game_{{.dataDir = folder_.Path(), .durableWrites = false}};
    engine::Window window_{"Collection benchmark", 540, 960};
    std::vector<double> frameMs_;
};

// Opens each world's full collection for the first time, and turns to each of its pages.
void BrowseAll540Toys(benchmark::State& state) {
    // Without a display the window needs SDL's dummy driver, chosen before the Collector opens it.
    // The final 0 keeps a driver that the caller has already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::log::SetPrintLevel(engine::log::Level::Error);
    Collector collector;
    for ([[maybe_unused]] auto iteration : state) {
        for (int world = 1; world <= kWorlds; ++world) collector.Browse(world);
    }

    std::vector<double> frames = collector.FrameMs();
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    // Needs the sorted list; a frame of exactly 33 ms is within budget.
    state.counters["over_33_ms"] = static_cast<double>(frames.end() - std::ranges::upper_bound(frames, kFrameBudgetMs));
}
// One iteration, since a second would open collections that have been opened before.
BENCHMARK(BrowseAll540Toys)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
