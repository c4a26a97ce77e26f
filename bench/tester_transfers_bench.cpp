#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/cheats/cheats_manager.h"
#include "framework/replay/replay_system_cheats.h"
#include "platform/call_recorder.h"
#include "support/test_server.h"
#include "timed_game.h"

namespace {

using Brasswick::OrvelFramework::ReplayInputsSystem::ReplaySystemCheats;
using OrvelFramework::Cheats::CheatsManager;

constexpr std::size_t kRoomForTheRecord = 1024;
constexpr std::size_t kMacroBytes = (8 << 20) - kRoomForTheRecord;
constexpr std::size_t kSnapshotBytes = (16 << 20) - kRoomForTheRecord;
constexpr double kSettleSeconds = 3;

// The game as a tester has it: the replay tool open and the snapshot store unlocked, with a cheats server on loopback.
// Files are synced, as on a phone.
class TesterGame {
public:
    TesterGame() {
        game_.options.durableWrites = true;
        game_.StartWith(
            Profile().TutorialDone().Setting("servers.cheats", server.Url()).Pref("CEMS", R"({"ñunlocktool":1})"));
        CheatsManager::OfRoot().OpenCheatsMenu();
        for (const char* control : {"CheatsPopup/Tools", "Tools/Choice4", "ShowReplayTool", "CheatsPopup/Close"})
            game_.Tap(control);
    }

    // Every frame from the request to some seconds after the reply, and the longest log line and toast meanwhile.
    void Measure(benchmark::State& state, const std::function<void()>& send) {
        std::size_t longestLine = 0;
        const engine::log::Listener listener{
            [&](engine::log::Level, std::string_view line) { longestLine = std::max(longestLine, line.size()); }};
        platform::Calls().Take(platform::CallKind::Toast);
        ReportFrames(state, game_.Record([&] {
            send();
            game_.Step(kSettleSeconds);
        }));
        std::size_t longestToast = 0;
        for (const std::string& toast : platform::Calls().Take(platform::CallKind::Toast))
            longestToast = std::max(longestToast, toast.size());
        state.counters["log_line_bytes"] = static_cast<double>(longestLine);
        state.counters["toast_bytes"] = static_cast<double>(longestToast);
    }

    TestServer server;

private:
    TimedGame game_;
};

void DownloadingAMacro(benchmark::State& state, const std::string& script) {
    TesterGame tester;
    const nlohmann::json reply{{"success", 1}, {"message", {{"idMacro", 7}, {"macro", script}}}};
    tester.server.Route("/api/v2/cheats/game/macros/7", reply.dump());
    for ([[maybe_unused]] auto once : state) {
        tester.Measure(state, [] { ReplaySystemCheats::DownloadAndExecuteMacro(7); });
    }
}

// A line that no input event could have made, such as a server might send.
void AMacroOfOneLongLine(benchmark::State& state) {
    DownloadingAMacro(state, "Tap 1 " + std::string(kMacroBytes - 6, '9'));
}
BENCHMARK(AMacroOfOneLongLine)->Iterations(1);

// Hours of touches.
void AMacroOfShortLines(benchmark::State& state) {
    std::string script = "Resolution 540 x 960 @ 60Hz\n";
    // Each line break is two bytes in the reply.
    for (std::size_t replyBytes = script.size() + 1; replyBytes + 9 < kMacroBytes; replyBytes += 9)
        script += "Wait 60\n";
    DownloadingAMacro(state, script);
}
BENCHMARK(AMacroOfShortLines)->Iterations(1);

void ADownloadedSnapshot(benchmark::State& state) {
    TesterGame tester;
    CheatsManager::SnapshotData reply{
        {.success = 1}, {.idSnapshot = 5, .name = "Theirs", .creationTime = "2027-02-01T09:00:00", .json = ""}};
    // Of letters that the reply need not escape, so that it is as long as the save.
    while (reply.bundle.json.size() < kSnapshotBytes) reply.bundle.json += "Progress:Level=8;Inventory:Tokens=35;";
    tester.server.Route("/api/v2/cheats/game/snapshots/5", engine::ToJsonText(reply));
    for ([[maybe_unused]] auto once : state) {
        tester.Measure(state, [] { CheatsManager::DownloadSnapshot("5"); });
        state.counters["stored"] = static_cast<double>(CheatsManager::GetAllSnapShots().size());
    }
}
BENCHMARK(ADownloadedSnapshot)->Iterations(1);

}  // namespace
