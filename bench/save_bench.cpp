#include "timed_game.h"

namespace {

// The whole frame in which the record is taken, on the main thread.
void SaveOfAFinishedProfile(benchmark::State& state) {
    constexpr int kSaves = 200;
    TimedGame game;
    game.StartWith(TimedGame::Finished());
    game.Step(5);
    const auto saveEachFrame = [&] {
        for (int i = 0; i < kSaves; ++i) {
            PlayerManager::Instance()->SavePlayer();
            game.game->Frame();
        }
    };
    for ([[maybe_unused]] auto once : state) ReportFrames(state, game.Record(saveEachFrame));
}
BENCHMARK(SaveOfAFinishedProfile)->Iterations(1);

}  // namespace
