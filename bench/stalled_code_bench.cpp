#include <benchmark/benchmark.h>

#include "measures.h"
#include "support/test_server.h"
#include "timed_game.h"

namespace {

constexpr double kMostSimulated = 1e6;

// A code typed into the field while a server that it needs takes the connection and never answers: the real time
// from the tap to the answer, and whether the answer is "No connection".
void RedeemWhileAServerStalls(benchmark::State& state, bool rewardsAnswers) {
    engine::log::SetPrintLevel(engine::log::Level::Error);
    TestServer rewards, cheats;
    const auto drip = [](const TestServer::Request&) { return TestServer::Reply{.drips = true}; };
    rewardsAnswers ? rewards.Route("/api/claimV2/", R"({"success":0})") : rewards.Route("/api/claimV2/", drip);
    cheats.Route("/api/v2/cheats/game/redeem/late", drip);
    TimedGame game;
    game.StartWith(
        Profile().TutorialDone().Setting("servers.rewards", rewards.Url()).Setting("servers.cheats", cheats.Url()));
    for (const char* control : {"MenuButton", "SettingsButton", "PopupSettings/Codes", "PopupPasscode/Code"})
        game.Tap(control);
    game.game->Type("late");
    const std::string asking = TimedGame::TextAt("PopupPasscode/Message");
    for ([[maybe_unused]] auto once : state) {
        const double ms = Milliseconds([&] {
            game.Tap("PopupPasscode/Redeem");
            // The frames run on simulated time, far ahead of the real seconds that the servers are waited for.
            const std::function<bool()> answered = [&] { return TimedGame::TextAt("PopupPasscode/Message") != asking; };
            game.game->StepUntil(answered, kMostSimulated);
        });
        state.counters["seconds"] = ms / 1000;
    }
    state.counters["no_connection"] = TimedGame::TextAt("PopupPasscode/Message") == "No connection";
}

void ACodeWhoseServersBothStall(benchmark::State& state) {
    RedeemWhileAServerStalls(state, false);
}
BENCHMARK(ACodeWhoseServersBothStall)->Iterations(1)->UseRealTime();

void ACodeWhoseCheatsServerStalls(benchmark::State& state) {
    RedeemWhileAServerStalls(state, true);
}
BENCHMARK(ACodeWhoseCheatsServerStalls)->Iterations(1)->UseRealTime();

}  // namespace
