/*
 * Plays the game for ten simulated hours and notes the process's resident memory at four points,
 * to show whether it grows. PlayUntil repeats a round of taps, calling ClosePopups before each.
 */
#include "timed_game.h"

namespace {

void ClosePopups(TimedGame& game) {
    // Gives up after 50 tries, so callers still check that a control can be tapped.
    for (int tries = 0; tries < 50 && !game.CanTap("MenuButton"); ++tries) {
        game.OpenPopups().empty() ? game.Step(1) : game.Back();
    }
}

void PlayUntil(TimedGame& game, double seconds) {
    // Checked once a round, and a round steps at least 6 * 3 + 20 = 38 seconds, so play can run
    // past the mark.
    while (Time().now < seconds) {
        for (const char* control : {"Slot1", "Slot2", "Slot3", "CollectionButton", "TasksButton", "HatsButton"}) {
            ClosePopups(game);
            if (game.CanTap(control)) game.Tap(control);
            game.Step(3);
        }
        ClosePopups(game);
        if (!game.Machine().empty() && game.CanTap("GrabButton")) game.Tap("GrabButton");
        game.Step(20);
    }
}

// One run without a restart: drops, eggs, refills and popups, with a picture every ten seconds.
void TenHoursOfPlay(benchmark::State& state) {
    constexpr double kHour = 3600;
    TimedGame game;
    game.StartWith(Profile().TutorialDone().Toys(1, 30).Slots(3));
    game.drawEvery = 300;
    for ([[maybe_unused]] auto once : state) {
        for (const int hours : {1, 2, 5, 10}) {
            PlayUntil(game, hours * kHour);
            state.counters[fmt::format("hour_{:02}_mb", hours)] = Megabytes("VmRSS");
        }
    }
}
BENCHMARK(TenHoursOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
