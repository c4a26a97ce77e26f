/*
 * Compares the game's frame times with those of the bare SDL and Box2D loop, and measures play
 * without drawing, screens with popups and the collection. Each benchmark starts its own
 * TimedGame, sets how often it draws, and collects times either through Record or through a filter
 * of its own. The results go into the benchmark's counters.
 */
#include <numeric>

#include "bare_loop.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "timed_game.h"

namespace {

constexpr int kFrames = 600;
constexpr double kSeconds = kFrames / 30.0;

double BareFrameMs() {
    // The loop lives only within this call. Its destructor calls SDL_Quit, which would close SDL
    // under any other window, so callers must finish here before the game opens one.
    BareLoop loop;
    std::vector<double> frameMs;
    for (int i = 0; i < kFrames; ++i) frameMs.push_back(Milliseconds([&] { loop.Frame(); }));
    return Median(frameMs);
}

void BareLoopAlone(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) state.counters["median_ms"] = BareFrameMs();
    // The peak belongs to the whole process, so benchmarks run earlier in it count too.
    state.counters["peak_mb"] = Megabytes("VmHWM");
}
BENCHMARK(BareLoopAlone)->Iterations(1);

void DrawnMachineFrame(benchmark::State& state) {
    const double bare = state.counters["bare_ms"] = BareFrameMs();
    TimedGame game;
    game.StartWith(Profile().TutorialDone().Toys(1, 10));
    // Set after the launch, which therefore goes undrawn. The five seconds that follow open the
    // window and draw the first frames outside the recording.
    game.drawEvery = 1;
    game.Step(5);
    for ([[maybe_unused]] auto once : state) ReportFrames(state, game.Record([&] { game.Step(kSeconds); }));
    // Reads the median that ReportFrames has just stored, so it must come after the loop.
    state.counters["times_bare"] = state.counters["median_ms"] / bare;
    // What the frame costs llvmpipe or the software renderer is mostly the pixels that it colours.
    const glm::ivec2 surface = engine::screen::SurfacePixels();
    // Pixels drawn over pixels on the surface: three full layers would give 3.
    state.counters["screens_drawn"] = static_cast<double>(engine::PixelsDrawn()) / (surface.x * surface.y);
}
BENCHMARK(DrawnMachineFrame)->Iterations(1);

// The mean, over play that has drops, prizes and popups in it.
void FrameWithoutDrawing(benchmark::State& state) {
    TimedGame game;
    game.StartWith(Profile().TutorialDone().Toys(1, 30));
    for ([[maybe_unused]] auto once : state) {
        const std::vector<double> frameMs = game.Record([&] {
            for (int drop = 0; drop < 10; ++drop) {
                while (!game.OpenPopups().empty()) game.Back();
                game.GrabNearest();
                game.Step(kSeconds);
            }
        });
        // A mean lets a few slow frames count, where a median would hide them.
        state.counters["mean_ms"] = std::reduce(frameMs.begin(), frameMs.end()) / frameMs.size();
    }
}
BENCHMARK(FrameWithoutDrawing)->Iterations(1);

// Every frame is drawn; those with a popup open are counted.
void EveryScreen(benchmark::State& state) {
    TimedGame game;
    game.drawEvery = 1;
    // Set directly, because Record would replace this filter with one that accepts everything. It
    // is asked after a frame has run, and the times stay in frameMs until they are reported below.
    game.records = [] { return !drive::OpenPopups().empty() && engine::scenes::Count() == 1; };
    for ([[maybe_unused]] auto once : state) {
        game.VisitAsNewPlayer();
        game.VisitAsRegular();
    }
    ReportFrames(state, game.frameMs);
    state.counters["peak_mb"] = Megabytes("VmHWM");
}
BENCHMARK(EveryScreen)->Iterations(1);

// Opens each world's full collection for the first time, and turns to each of its pages.
void BrowseAll540Toys(benchmark::State& state) {
    TimedGame game;
    game.StartWith(TimedGame::Finished());
    game.drawEvery = 1;
    game.Step(5);
    const auto browse = [&] {
        for (int world = 1; world <= 5; ++world) {
            PlayerManager::Instance()->SetCurrentMachineToDisplay(fmt::format("MACHINE_{:04}", world));
            game.Tap("CollectionButton");
            for (int page = 2; page <= 6; ++page) game.Tap(fmt::format("PopupCollectionContent/Page{}", page));
            game.Tap("PopupCollectionContent/Close");
        }
    };
    for ([[maybe_unused]] auto once : state) ReportFrames(state, game.Record(browse));
}
BENCHMARK(BrowseAll540Toys)->Iterations(1);

}  // namespace
